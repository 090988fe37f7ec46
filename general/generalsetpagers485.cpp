/*
 * Edits the common record of the RS485 general settings. importParameter copies the record into
 * m_general and shows its colour, background, rate and check mode, and each control's slot writes
 * its change back into m_general. The check mode also goes to ProcessSettings on import and on
 * every choice.
 */
#include "general/generalsetpagers485.h"

#include "dialogs/imagelabel.h"
#include "general/colorlabel.h"
#include "model/panelparameter.h"
#include "model/processsettings.h"
#include "platform/logging.h"
#include "rs485/messagelist.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <iterator>

namespace {

// Item i of the rate list shows entry i, and importParameter finds a record's rate by its position
// here.
const int BaudRates[] = {9600, 19200, 38400, 57600, 115200};

} // namespace

generalSetPageRS485::generalSetPageRS485(QWidget *parent, const Panel_S &panel)
    : QWidget(parent), m_panel(panel)
{
    setStyleSheet(QStringLiteral("QScrollBar:vertical{border:0px solid grey;width: 20px;}"));
    m_colorLabel = new ColorLabel;
    m_baudRateCombo = new QComboBox;
    for (int rate : BaudRates)
        m_baudRateCombo->addItem(QString::number(rate));
    m_baudRateCombo->setCurrentIndex(0);
    m_verfyCombo = new QComboBox;
    // The item's index is stored as the check code, so this order is the code order: CRC 0, XOR 1,
    // Modbus RTU CRC 2.
    m_verfyCombo->addItems({QStringLiteral("CRC"), QStringLiteral("XOR"), QStringLiteral("Modbus RTU CRC")});
    m_verfyCombo->setCurrentIndex(0);
    const PanelParameter *catalogue = PanelParameter::instance();
    m_backgroundLabel = new ImageLabel(this, catalogue->mainBgDir(), 7, m_panel);
    m_backgroundLabel->setImagePath(catalogue->defaultMainBg());

    auto *group = new QGroupBox(tr("common settings"));
    auto *form = new QFormLayout(group);
    form->addRow(tr("text color"), m_colorLabel);
    form->addRow(tr("Baud rate"), m_baudRateCombo);
    form->addRow(tr("Verification"), m_verfyCombo);
    form->addRow(tr("background"), m_backgroundLabel);
    auto *grid = new QGridLayout(this);
    grid->addWidget(group, 0, 0);

    connect(m_colorLabel, &ColorLabel::onClicked, this, &generalSetPageRS485::sSetColor);
    connect(m_backgroundLabel, &ImageLabel::eImageChange, this, &generalSetPageRS485::sImageGeneralBackground);
    connect(m_baudRateCombo, &QComboBox::currentTextChanged, this, &generalSetPageRS485::sChangeSaveBaudrate);
    connect(m_verfyCombo, &QComboBox::currentIndexChanged, this, &generalSetPageRS485::sChangeSaveVerfy);
}

void generalSetPageRS485::importParameter(GeneralCommon_S general)
{
    qCDebug(lcGeneral) << "general widget import rs485";
    m_general = general;
    // An empty or unreadable name gives an invalid colour, which leaves the swatch showing what it
    // showed before.
    m_colorLabel->showColor(QColor::fromString(m_general.font_color));
    m_backgroundLabel->setImagePath(m_general.background);
    const int rate = m_general.general_485.baud_rate;
    int rateIndex = 0;
    // For example, 38400 gives index 2, and an unknown rate leaves 0.
    for (int i = 0; i < int(std::size(BaudRates)); ++i) {
        if (BaudRates[i] == rate)
            rateIndex = i;
    }
    // A rate the list does not hold is shown as "9600" and kept until an item is chosen.
    m_baudRateCombo->setCurrentIndex(rateIndex);
    // The check mode always follows the project opened here, also when the list's entry
    // does not change. A code the list does not hold shows no entry and is kept until one
    // is chosen: the message windows and the export refuse it and send the installer here,
    // where any choice then counts.
    const int verfy = m_general.general_485.verfy;
    // Signals are blocked so that a -1 index is neither stored as the code nor sent to
    // ProcessSettings; the record's own code is sent afterwards.
    m_verfyCombo->blockSignals(true);
    m_verfyCombo->setCurrentIndex(MessageList::isKnownMode(verfy) ? verfy : -1);
    m_verfyCombo->blockSignals(false);
    ProcessSettings::setRs485CheckMode(verfy);
    qCDebug(lcGeneral) << "general widget import rs485 end";
}

void generalSetPageRS485::sSetColor()
{
    const QString name = m_colorLabel->chooseColor(this);
    // Cancel leaves both the colour and the record unchanged.
    if (name.isEmpty())
        return;
    m_general.font_color = name;
    qCDebug(lcGeneral) << "font colour" << name;
    emit eSetColor(name);
}

void generalSetPageRS485::sImageGeneralBackground(QString path)
{
    // The page keeps the path; nothing is emitted for it.
    m_general.background = path;
}

void generalSetPageRS485::sChangeSaveBaudrate(QString text)
{
    qCDebug(lcGeneral) << "Baudrate" << text;
    // The item texts are BaudRates' numbers, so the text converts back to the rate.
    m_general.general_485.baud_rate = text.toInt();
}

void generalSetPageRS485::sChangeSaveVerfy(int index)
{
    qCDebug(lcGeneral) << "verification" << index;
    m_general.general_485.verfy = index;
    // The program's mode changes at once, not only when the record is saved.
    ProcessSettings::setRs485CheckMode(index);
}
