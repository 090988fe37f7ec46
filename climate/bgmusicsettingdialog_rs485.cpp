/*
 * Builds the RS485 music dialog's telegram box of four choice boxes, a volume box and six address
 * edits, and fills them from a Background_Music record in mSetParameter. The preview button builds
 * a fresh record from the address edits as typed, without saving anything. OK checks the addresses
 * in addressEdits order, then writes the choices, name, volume and addresses into the kept record,
 * emits it and closes. Fields this dialog never shows are carried through from the record last
 * set.
 */
#include "climate/bgmusicsettingdialog_rs485.h"

#include "climate/climatedialogs.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

bgMusicSettingDialog_rs485::bgMusicSettingDialog_rs485(QWidget *parent, const Panel_S &panel)
    : BgMusicSettingDialog(parent, panel)
{
    buildWindow();
    // Unlike the KNX dialog, whose showMessage does nothing, this one shows the preview button and
    // wires it to showMessage.
    m_messagesButton->setVisible(true);
    connect(m_messagesButton, &QPushButton::clicked, this, &bgMusicSettingDialog_rs485::showMessage);
}

QWidget *bgMusicSettingDialog_rs485::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"), this);
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    // The choices as the property tree's rows and the page's picture name them.
    m_modeBox = newChoiceBox(OptionTexts::texts(OptionTexts::MusicMode), QStringLiteral("comboBox_mode"));
    m_statusBox = newChoiceBox(OptionTexts::texts(OptionTexts::Power), QStringLiteral("comboBox_status"));
    m_playBox = newChoiceBox(OptionTexts::texts(OptionTexts::MusicPlay), QStringLiteral("comboBox_play_status"));
    m_sourceBox = newChoiceBox(OptionTexts::texts(OptionTexts::MusicSource), QStringLiteral("comboBox_audio_source"));
    m_volumeBox = newNumberBox(QStringLiteral("spinBox_volume"), FieldRanges::BgMusicVolume);
    m_modeAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_mode_addr"));
    m_statusAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_status_addr"));
    m_volumeAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_volume_addr"));
    m_playAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_play_addr"));
    m_sourceAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_audio_source_addr"));
    m_changeAddrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_music_change_addr"));

    // Labels and widgets go in as pairs, one row each, in this order: the five values first, then
    // the six addresses.
    addRows(new QGridLayout(box), {
        {tr("mode"), m_modeBox},
        {tr("status"), m_statusBox},
        {tr("volume"), m_volumeBox},
        {tr("play status"), m_playBox},
        {tr("audio source"), m_sourceBox},
        {tr("mode addr"), m_modeAddrEdit},
        {tr("status addr"), m_statusAddrEdit},
        {tr("volume addr"), m_volumeAddrEdit},
        {tr("play addr"), m_playAddrEdit},
        {tr("audio source addr"), m_sourceAddrEdit},
        {tr("music change addr"), m_changeAddrEdit},
    });
    return box;
}

void bgMusicSettingDialog_rs485::mSetParameter(Background_Music parameter)
{
    // The whole record is kept so that OK writes into it and the KNX fields and the panel leave
    // unchanged.
    m_parameter = parameter;
    showCommonFields();
    showChoice(m_statusBox, m_parameter.isOpen);
    showChoice(m_playBox, m_parameter.isPlay);
    showChoice(m_modeBox, m_parameter.mode);
    showChoice(m_sourceBox, m_parameter.voice_source);
    m_volumeBox->setValue(m_parameter.volume);
    const BgMusicRs485_S &a = m_parameter.rs485_addr;
    m_modeAddrEdit->setText(a.mode_addr);
    m_statusAddrEdit->setText(a.open_close_addr);
    m_volumeAddrEdit->setText(a.volume_addr);
    m_playAddrEdit->setText(a.play_stop_addr);
    m_sourceAddrEdit->setText(a.source_addr);
    m_changeAddrEdit->setText(a.music_former_next_addr);
}

void bgMusicSettingDialog_rs485::showMessage()
{
    // The addresses as they stand, unsaved: the preview reads them itself.
    Background_Music typed;
    BgMusicRs485_S &a = typed.rs485_addr;
    a.mode_addr = m_modeAddrEdit->text();
    a.open_close_addr = m_statusAddrEdit->text();
    a.volume_addr = m_volumeAddrEdit->text();
    a.play_stop_addr = m_playAddrEdit->text();
    a.source_addr = m_sourceAddrEdit->text();
    a.music_former_next_addr = m_changeAddrEdit->text();
    // The shared helper checks the address fields first and opens no preview when one is refused;
    // with all six empty it names the mode address, the first in addressEdits.
    ClimateDialogs::showRs485Messages(this, typed, addressEdits());
}

QList<QWidget *> bgMusicSettingDialog_rs485::addressEdits() const
{
    // This order differs from the layout's: mode, music change, status, play, audio source,
    // volume.
    return {m_modeAddrEdit, m_changeAddrEdit, m_statusAddrEdit, m_playAddrEdit, m_sourceAddrEdit, m_volumeAddrEdit};
}

void bgMusicSettingDialog_rs485::sEditSaveAndQuit()
{
    // On a refused address OK returns here, leaving the dialog open and the record untouched.
    if (!acceptFields(addressEdits()))
        return;
    Background_Music &r = m_parameter;
    r.isOpen = chosen(m_statusBox, r.isOpen);
    r.isPlay = chosen(m_playBox, r.isPlay);
    r.mode = chosen(m_modeBox, r.mode);
    r.name = m_nameEdit->text();
    r.voice_source = chosen(m_sourceBox, r.voice_source);
    r.volume = m_volumeBox->value();
    BgMusicRs485_S &a = r.rs485_addr;
    a.mode_addr = storedText(m_modeAddrEdit);
    a.music_former_next_addr = storedText(m_changeAddrEdit);
    a.open_close_addr = storedText(m_statusAddrEdit);
    a.play_stop_addr = storedText(m_playAddrEdit);
    a.source_addr = storedText(m_sourceAddrEdit);
    a.volume_addr = storedText(m_volumeAddrEdit);
    qCDebug(lcClimate) << "BgMusicSettingDialog::m_parameter" << r.isOpen << r.isPlay << r.mode << r.voice_source;
    // Listeners get the finished record before the dialog closes.
    emit eSaveSwitchParameter(r);
    closeSaved();
}
