/*
 * Builds and fills the RS485 dimming dialog: the device address, a button that previews its
 * dimming telegrams, and the dimming mode. Saving writes the address, and the mode together with
 * its function code, into the copy held in m_parameter. It then emits that copy and closes.
 */
#include "dialogs/dimmingsetwid_rs485.h"

#include "model/busformat.h"
#include "model/optiontexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DimmingSetWid_Rs485::DimmingSetWid_Rs485(QWidget *parent, const Panel_S &panel)
    : DimmingSetWid(parent, panel)
{
    buildWindow();
    // Connected after buildWindow, since the button only exists once buildTelegramBox has run.
    connect(m_showMessageButton, &QPushButton::clicked, this, &DimmingSetWid_Rs485::showMessage);
}

QWidget *DimmingSetWid_Rs485::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    m_addrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_addr"));
    m_showMessageButton = newButton(tr("Show messages"), QStringLiteral("pushButton_show_message"));
    m_modeBox = newChoiceBox(OptionTexts::texts(OptionTexts::DimmingMode), QStringLiteral("comboBox_mode"));

    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("addr")), 0, 0);
    grid->addWidget(m_addrEdit, 0, 1);
    grid->addWidget(m_showMessageButton, 0, 2);
    grid->addWidget(new QLabel(tr("mode")), 1, 0);
    grid->addWidget(m_modeBox, 1, 1);
    return box;
}

void DimmingSetWid_Rs485::mSetParameter(Dimming_S stru)
{
    // The whole record is kept, so its KNX part is emitted again untouched.
    m_parameter = stru;
    showCommonFields();
    m_addrEdit->setText(m_parameter.addr);
    showChoice(m_modeBox, m_parameter.mode);
}

void DimmingSetWid_Rs485::sEditSaveAndQuit()
{
    if (!acceptFields())
        return;
    readCommonFields();
    m_parameter.addr = storedText(m_addrEdit);
    // The panel tells the modes apart by the function code alone; a mode the list does not
    // hold keeps its code.
    if (m_modeBox->currentIndex() >= 0) {
        // The combo index is the mode number, so the order of the DimmingMode texts must match the
        // numbering BusFormat::dimmingFunction expects.
        m_parameter.mode = m_modeBox->currentIndex();
        // Derived from the mode rather than read from a widget, so the stored mode and function
        // code are set together.
        m_parameter.function = BusFormat::dimmingFunction(m_parameter.mode);
    }
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}

void DimmingSetWid_Rs485::showMessage()
{
    // The edit itself is passed, not m_parameter.addr, so an address that has not been saved yet
    // can be previewed.
    openMessagePreview(m_addrEdit, QStringLiteral("dimming"), 50);
}
