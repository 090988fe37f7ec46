#pragma once

#include "model/panelrecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

class GeneralParameter;

// The main window's way to the general settings: owns the holder and relays the page
// list's signals to it.
class DataHandler : public QObject
{
    Q_OBJECT

public:
    explicit DataHandler(QObject *parent = nullptr);
    ~DataHandler() override;

    GeneralParameter *generalParameter() const;
    void setPanel(const Panel_S &panel);

public slots:
    void pageAdd();
    void pageDelete(int index);
    void sSetCurrentPageName(int index, const QString &text);
    void sSetCurrentPageNameList(const QStringList &list);

signals:
    void setCurrentPageNum(int num);
    void setCataloguePageIcon(const QString &icon);

private:
    GeneralParameter *m_general_parameter;
};
