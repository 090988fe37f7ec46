/*
 * KNX variant of the background-music dialog. Each object group (power, play/stop, mode, source,
 * previous/next, volume) is built as its own grid, collected in m_objectLayouts and then split
 * over two columns. mSetParameter shows each object through the show helpers. OK first checks
 * eleven addresses, then reads every widget back through the read helpers and lets SendValueRules
 * judge the record before it is emitted. The mode and source send-data choices run applySendData,
 * which presets and locks their value boxes. The volume length decides which volume rows are
 * shown.
 */
#include "climate/bgmusicsettingdialog_knx.h"

#include "climate/climatedialogs.h"
#include "model/busformat.h"
#include "model/controlrules.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "model/sendvaluerules.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The first three object groups stand in the left column, the others in the right one.
constexpr int LeftGroups = 3;
constexpr int DefaultVolume = 5;

} // namespace

bgMusicSettingDialog_Knx::bgMusicSettingDialog_Knx(QWidget *parent, const Panel_S &panel)
    : BgMusicSettingDialog(parent, panel)
{
    // buildWindow creates the widgets through buildTelegramBox, so the connections to
    // m_mode.sendData and m_source.sendData must come after it; before it those pointers are null.
    buildWindow();
    showFixedName();
    connect(m_mode.sendData, &QComboBox::currentIndexChanged, this,
            &bgMusicSettingDialog_Knx::combobox_mode_sendData_index_changed);
    connect(m_source.sendData, &QComboBox::currentIndexChanged, this,
            &bgMusicSettingDialog_Knx::combobox_source_sendData_index_changed);
}

bgMusicSettingDialog_Knx::~bgMusicSettingDialog_Knx() = default;

QList<MySettingWidget::Row> bgMusicSettingDialog_Knx::addObjectGroup(const QString &title,
                                                                      const QList<QPair<QString, QWidget *>> &rows)
{
    // Every group gets its own grid with its title across both columns; the order of
    // m_objectLayouts decides which column the group lands in.
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(title), 0, 0, 1, 2, Qt::AlignCenter);
    m_objectLayouts << grid;
    // Row 0 is the title's.
    return addRows(grid, QList<QPair<QString, QWidget *>> {{QString(), nullptr}} + rows).mid(1);
}

bgMusicSettingDialog_Knx::OnOffWidgets bgMusicSettingDialog_Knx::buildOnOffGroup(const QString &title,
                                                                                 const QStringList &sendValues,
                                                                                 const QString &object)
{
    OnOffWidgets widgets;
    // Names follow the object key, for example comboBox_power_send_value.
    widgets.sendValue = newChoiceBox(sendValues, QStringLiteral("comboBox_%1_send_value").arg(object));
    widgets.setAddr = newKnxAddressEdit(QStringLiteral("lineEdit_%1_set_addr").arg(object));
    widgets.statusAddr = newKnxAddressEdit(QStringLiteral("lineEdit_%1_status_addr").arg(object));
    addObjectGroup(title, {
        {tr("send value setting:"), widgets.sendValue},
        {tr("status setting group addr."), widgets.setAddr},
        {tr("feedback status group addr."), widgets.statusAddr},
    });
    return widgets;
}

// valueText and feedbackText hold %1 for the number 1 to 4 of the mode or source.
bgMusicSettingDialog_Knx::ChoiceWidgets bgMusicSettingDialog_Knx::buildChoiceGroup(const QString &title,
                                                                                   const QString &valueText,
                                                                                   const QString &feedbackText,
                                                                                   const QString &object)
{
    ChoiceWidgets widgets;
    widgets.sendData = newChoiceBox(OptionTexts::texts(OptionTexts::MusicCustomOrDefault),
                                    QStringLiteral("comboBox_%1_send_data").arg(object));
    widgets.setAddr = newKnxAddressEdit(QStringLiteral("lineEdit_%1_set_addr").arg(object));
    widgets.statusAddr = newKnxAddressEdit(QStringLiteral("lineEdit_%1_status_addr").arg(object));
    QList<QPair<QString, QWidget *>> setRows {{tr("send value setting:"), widgets.sendData},
                                              {tr("status setting group addr."), widgets.setAddr}};
    QList<QPair<QString, QWidget *>> statusRows {{tr("feedback status group addr."), widgets.statusAddr}};
    const FieldRanges::Range range = FieldRanges::BgMusicSendValue;
    // The boxes are named from 0 but labelled from 1: spinBox_mode_value_0 sits beside "mode 1
    // value:".
    for (int i = 0; i < 4; ++i) {
        widgets.setValues[size_t(i)] = newNumberBox(QStringLiteral("spinBox_%1_value_%2").arg(object).arg(i), range);
        widgets.statusValues[size_t(i)] =
            newNumberBox(QStringLiteral("spinBox_%1_feedback_value_%2").arg(object).arg(i), range);
        setRows.append({valueText.arg(i + 1), widgets.setValues[size_t(i)]});
        statusRows.append({feedbackText.arg(i + 1), widgets.statusValues[size_t(i)]});
    }
    // All four set-value rows come before the feedback rows, under the feedback address.
    addObjectGroup(title, setRows + statusRows);
    return widgets;
}

QWidget *bgMusicSettingDialog_Knx::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"), this);
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));

    // The choices as the property tree's rows name them.
    m_power = buildOnOffGroup(tr("--power parameter setting--"), OptionTexts::texts(OptionTexts::MusicPowerValue),
                              QStringLiteral("power"));
    m_playStop = buildOnOffGroup(tr("--play-stop parameter setting--"),
                                 OptionTexts::texts(OptionTexts::MusicPlayStopValue), QStringLiteral("playstop"));
    m_mode = buildChoiceGroup(tr("--mode parameter setting--"), tr("mode %1 value:"), tr("mode %1 feedback value:"),
                              QStringLiteral("mode"));
    m_source = buildChoiceGroup(tr("--music-source parameter setting--"), tr("music source %1 value:"),
                                tr("music source %1 feedback value:"), QStringLiteral("source"));

    m_preNextSendValue =
        newChoiceBox(OptionTexts::texts(OptionTexts::MusicTrackValue), QStringLiteral("comboBox_prenext_send_value"));
    m_preNextSetAddr = newKnxAddressEdit(QStringLiteral("lineEdit_prenext_set_addr"));
    addObjectGroup(tr("--previous/next track parameter setting--"), {
        {tr("send value setting:"), m_preNextSendValue},
        {tr("status setting group addr."), m_preNextSetAddr},
    });

    // A volume object of one bit steps, one of a byte sends the level: named as every window
    // names the two lengths.
    m_volumeType =
        newChoiceBox({OptionTexts::lengthName(BusFormat::OneBitCode), OptionTexts::lengthName(BusFormat::OneByteCode)},
                     QStringLiteral("comboBox_volume_type"));
    m_volumeSendValue =
        newChoiceBox(OptionTexts::texts(OptionTexts::MusicVolumeValue), QStringLiteral("comboBox_volume_send_value"));
    // The 1-byte volume object takes the same 0-100 as the RS485 volume, so 100 stays 100.
    m_volumeDefault = newNumberBox(QStringLiteral("spinBox_volume_default"), FieldRanges::BgMusicVolume);
    // This default holds only until mSetParameter writes the record's volum_init.
    m_volumeDefault->setValue(DefaultVolume);
    m_volumeSetAddr = newKnxAddressEdit(QStringLiteral("lineEdit_volume_set_addr"));
    m_volumeStatusAddr = newKnxAddressEdit(QStringLiteral("lineEdit_volume_status_addr"));
    const QList<Row> volumeRows = addObjectGroup(tr("--volume parameter setting--"), {
        {tr("length:"), m_volumeType},
        {tr("send value setting:"), m_volumeSendValue},
        {tr("default value:"), m_volumeDefault},
        {tr("status setting group addr."), m_volumeSetAddr},
        {tr("feedback status group addr."), m_volumeStatusAddr},
    });
    // volumeRows index 0 is length, 1 send value, 2 default, 3 set address and 4 feedback address;
    // the set-address row is never hidden.
    m_volumeSendValueRow = volumeRows.at(1);
    m_volumeDefaultRow = volumeRows.at(2);
    m_volumeStatusRow = volumeRows.at(4);
    connect(m_volumeType, &QComboBox::currentIndexChanged, this, &bgMusicSettingDialog_Knx::VolumnTypeChanged);

    auto *grid = new QGridLayout(box);
    // The box takes the size its contents need and is not stretched.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (int column = 0; column < 2; ++column) {
        auto *side = new QGroupBox(this);
        auto *groups = new QVBoxLayout(side);
        const int first = column == 0 ? 0 : LeftGroups;
        // The right column takes every group from LeftGroups on, so a group added later lands
        // there.
        const int end = column == 0 ? LeftGroups : int(m_objectLayouts.size());
        for (int i = first; i < end; ++i)
            groups->addLayout(m_objectLayouts.at(i));
        grid->addWidget(side, 0, column);
    }
    return box;
}

void bgMusicSettingDialog_Knx::showOnOff(const OnOffWidgets &widgets, const BgMusicOnOff_S &object)
{
    showChoice(widgets.sendValue, object.setting_value);
    widgets.setAddr->setText(object.set_addr);
    widgets.statusAddr->setText(object.status_addr);
}

void bgMusicSettingDialog_Knx::readOnOff(const OnOffWidgets &widgets, BgMusicOnOff_S &object)
{
    object.setting_value = chosen(widgets.sendValue, object.setting_value);
    object.set_addr = storedText(widgets.setAddr);
    object.status_addr = storedText(widgets.statusAddr);
}

// The choice comes first: a rule it runs may preset the values, and the stored ones then take
// their place, so a record set to "default" keeps the values it holds.
void bgMusicSettingDialog_Knx::showChoiceObject(const ChoiceWidgets &widgets, const BgMusicChoice_S &object)
{
    showChoice(widgets.sendData, object.setting_value);
    widgets.setAddr->setText(object.set_addr);
    widgets.statusAddr->setText(object.status_addr);
    // i runs over set_value's size and indexes status_value and both widget arrays alike.
    for (size_t i = 0; i < object.set_value.size(); ++i) {
        widgets.setValues[i]->setValue(object.set_value[i]);
        widgets.statusValues[i]->setValue(object.status_value[i]);
    }
    // Editability follows the stored choice alone: a nonzero setting_value unlocks the eight
    // boxes, even if the preset from the choice's signal locked them.
    enableValues(widgets, object.setting_value != 0);
}

void bgMusicSettingDialog_Knx::readChoiceObject(const ChoiceWidgets &widgets, BgMusicChoice_S &object)
{
    object.setting_value = chosen(widgets.sendData, object.setting_value);
    object.set_addr = storedText(widgets.setAddr);
    object.status_addr = storedText(widgets.statusAddr);
    for (size_t i = 0; i < object.set_value.size(); ++i) {
        object.set_value[i] = widgets.setValues[i]->value();
        object.status_value[i] = widgets.statusValues[i]->value();
    }
}

void bgMusicSettingDialog_Knx::enableValues(const ChoiceWidgets &widgets, bool enabled)
{
    for (size_t i = 0; i < widgets.setValues.size(); ++i) {
        widgets.setValues[i]->setEnabled(enabled);
        widgets.statusValues[i]->setEnabled(enabled);
    }
}

void bgMusicSettingDialog_Knx::applySendData(const ChoiceWidgets &widgets, int index)
{
    // If any of the four slots has a fixed value (not below 0), every set and feedback box is
    // locked, including slots left unchanged. If all four give -1, no value changes and all boxes
    // stay editable.
    bool fixed = false;
    for (size_t i = 0; i < widgets.setValues.size(); ++i) {
        const int value = ControlRules::BackgroundMusic::fixedChoiceValue(index, int(i));
        if (value < 0)
            continue;
        fixed = true;
        widgets.setValues[i]->setValue(value);
        widgets.statusValues[i]->setValue(value);
    }
    enableValues(widgets, !fixed);
}

void bgMusicSettingDialog_Knx::combobox_mode_sendData_index_changed(int index)
{
    applySendData(m_mode, index);
}

void bgMusicSettingDialog_Knx::combobox_source_sendData_index_changed(int index)
{
    applySendData(m_source, index);
}

void bgMusicSettingDialog_Knx::showVolumeRows(int volumeType)
{
    // A 1-bit volume object steps up and down; a 1-byte one sends a level and reports it.
    m_volumeSendValueRow.setShown(volumeType == 0);
    m_volumeDefaultRow.setShown(volumeType != 0);
    m_volumeStatusRow.setShown(volumeType != 0);
}

void bgMusicSettingDialog_Knx::VolumnTypeChanged(int index)
{
    showVolumeRows(index);
    qCDebug(lcClimate) << "VolumnTypeChanged index = " << index;
}

void bgMusicSettingDialog_Knx::mSetParameter(Background_Music parameter)
{
    m_parameter = parameter;
    showCommonFields();
    showChoiceObject(m_mode, m_parameter.mode_obj);
    showChoiceObject(m_source, m_parameter.music_format_obj);
    showOnOff(m_playStop, m_parameter.playstop);
    showOnOff(m_power, m_parameter.power);
    showChoice(m_preNextSendValue, m_parameter.prenext.obj_prenext_setting_value);
    m_preNextSetAddr->setText(m_parameter.prenext.obj_set_prenext_addr);
    const BgMusicVolume_S &volume = m_parameter.volume_obj;
    showChoice(m_volumeSendValue, volume.obj_volum_setting_value);
    m_volumeSetAddr->setText(volume.obj_set_volum_addr);
    m_volumeStatusAddr->setText(volume.obj_status_volum_addr);
    // The default is written before the type is chosen, so both exist whatever the shown rows.
    m_volumeDefault->setValue(volume.volum_init);
    showChoice(m_volumeType, volume.volum_type);
    // currentIndexChanged fires only on a change, so a record whose type equals the box's current
    // index would otherwise keep the wrong rows.
    showVolumeRows(volume.volum_type);
}

void bgMusicSettingDialog_Knx::sEditSaveAndQuit()
{
    qCDebug(lcClimate) << "ok button click";
    // Hidden rows are checked too: they are stored.
    const QList<QWidget *> addresses {m_mode.setAddr, m_mode.statusAddr, m_source.setAddr, m_source.statusAddr,
                                      m_playStop.setAddr, m_playStop.statusAddr, m_power.setAddr,
                                      m_power.statusAddr, m_preNextSetAddr, m_volumeSetAddr, m_volumeStatusAddr};
    if (!acceptFields(addresses))
        return;
    // From here the widgets overwrite m_parameter; if the rule check below refuses, the record
    // already holds these edits, but nothing is emitted and the dialog stays open.
    Background_Music &r = m_parameter;
    r.name = m_nameEdit->text();
    readChoiceObject(m_mode, r.mode_obj);
    readChoiceObject(m_source, r.music_format_obj);
    readOnOff(m_playStop, r.playstop);
    readOnOff(m_power, r.power);
    r.prenext.obj_prenext_setting_value = chosen(m_preNextSendValue, r.prenext.obj_prenext_setting_value);
    r.prenext.obj_set_prenext_addr = storedText(m_preNextSetAddr);
    BgMusicVolume_S &volume = r.volume_obj;
    volume.volum_type = chosen(m_volumeType, volume.volum_type);
    volume.obj_volum_setting_value = chosen(m_volumeSendValue, volume.obj_volum_setting_value);
    volume.volum_init = m_volumeDefault->value();
    volume.obj_set_volum_addr = storedText(m_volumeSetAddr);
    volume.obj_status_volum_addr = storedText(m_volumeStatusAddr);

    // The send-value rules see the whole filled record and get this dialog as the parent for
    // anything they show.
    if (!SendValueRules::checkBgMusic(r, this))
        return;
    emit eSaveSwitchParameter(r);
    closeSaved();
}
