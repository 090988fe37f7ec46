/*
 * Forwards the page list's calls to a GeneralParameter that it creates without a parent and
 * deletes in its destructor. The constructor wires its two signals straight to the holder's
 * setters.
 */
#include "model/datahandler.h"

#include "model/generalparameter.h"

DataHandler::DataHandler(QObject *parent)
    : QObject(parent)
    , m_general_parameter(new GeneralParameter())
{
    // Connected once here, so emitting either signal reaches the holder with no slot of this class
    // in between.
    connect(this, &DataHandler::setCurrentPageNum, m_general_parameter,
            &GeneralParameter::setCurrentPageNum);
    connect(this, &DataHandler::setCataloguePageIcon, m_general_parameter,
            &GeneralParameter::setGeneralCataloguePageIcon);
}

DataHandler::~DataHandler()
{
    delete m_general_parameter;
}

GeneralParameter *DataHandler::generalParameter() const
{
    return m_general_parameter;
}

void DataHandler::setPanel(const Panel_S &panel)
{
    m_general_parameter->setPanel(panel);
}

void DataHandler::pageAdd()
{
    m_general_parameter->pageAdd();
}

void DataHandler::pageDelete(int index)
{
    m_general_parameter->pageDelete(index);
}

void DataHandler::sSetCurrentPageName(int index, const QString &text)
{
    m_general_parameter->setPageName(index, text);
}

void DataHandler::sSetCurrentPageNameList(const QStringList &list)
{
    m_general_parameter->setPageNameList(list);
}
