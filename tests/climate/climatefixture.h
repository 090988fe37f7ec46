#pragma once

// Shared by the climate and media dialog tests: records with a distinct value in every field
// of both bus families, the texts OK stores for them, the messages a refused OK shows, and
// the rows of an RS485 telegram preview.

#include "../dialogs/dialogfixture.h"
#include "scriptedseams.h"

#include "model/busformat.h"
#include "fields/fieldcheck.h"
#include "model/climaterecords.h"
#include "model/processsettings.h"
#include "model/recorddefaults.h"
#include "rs485/messageshow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace ClimateFixture {

using DialogFixture::panel;

// What every test leaves behind it: no dialog open, the first layout pattern, the CRC check.
inline void resetAfterTest()
{
    Testing::closeAllWindows();
    DialogFixture::setLayoutPattern(0);
    ProcessSettings::setRs485CheckMode(0);
}

// An address as OK stores it: typed dots become slashes.
inline QString stored(QString address)
{
    return address.replace(QLatin1Char('.'), QLatin1Char('/'));
}

// Every message shown, as "title: text".
inline QStringList shown(const Testing::ScriptedMessages &messages)
{
    QStringList texts;
    for (const Testing::ShownMessage &message : messages.shown)
        texts << message.title + QStringLiteral(": ") + message.text;
    return texts;
}

// The message a refused OK shows for a field of the dialog, as "title: text": the field named
// by its label and surroundings, what it holds and the form it takes.
inline QString refusalOf(QWidget *field)
{
    const Fields::Refusal refusal = Fields::refusal(field);
    return refusal.title + QStringLiteral(": ") + refusal.text;
}

inline QString refusalOf(const QWidget *dialog, const QByteArray &field)
{
    QWidget *widget = dialog->findChild<QWidget *>(QString::fromLatin1(field));
    return widget ? refusalOf(widget) : QStringLiteral("<no field %1>").arg(QString::fromLatin1(field));
}

// OK on a dialog left as it was filled hands the record back in one save, without a message:
// the expected record is the filled one with its typed dots stored as slashes. Under a free
// layout pattern too, where a full-page control's place still only shows.
template <class Record, class Dialog, class Signal>
void checkOkKeepsTheRecord(Dialog *dialog, Signal signal, const Record &expected)
{
    Testing::ScriptedMessages messages;
    int saves = 0;
    const Record saved = DialogFixture::okAndCatch<Record>(dialog, signal, &saves);
    QCOMPARE(shown(messages), QStringList());
    QCOMPARE(saves, 1);
    QCOMPARE(saved.pos, expected.pos);
    QVERIFY(saved == expected);
}

// A KNX panel shows its KNX fields: its RS485 fields hold what no RS485 check would pass, and
// the other way round, so a save proves the other family's fields are neither checked nor
// rewritten. Shown addresses are typed partly with dots.
inline Aircondiction fullAirCondition(int type)
{
    const bool knx = BusFormat::isKnx(type);
    Aircondiction r = RecordDefaults::newAircondiction(panel(type));
    r.name = QStringLiteral("Office");
    r.pos = QPointF(12.7, 30.2);
    r.rs485.mode = 2;
    r.rs485.speed = 3;
    r.rs485.isOpen = 1;
    r.rs485.temperature = 24;
    r.rs485.mode_addr = knx ? QStringLiteral("300/1") : QStringLiteral("1.2");
    r.rs485.speed_addr = knx ? QStringLiteral("x") : QStringLiteral("3/4");
    r.rs485.temp_up_down_addr = knx ? QStringLiteral("1/2/3") : QStringLiteral("255.0");
    r.rs485.open_close_addr = knx ? QStringLiteral("01/2") : QStringLiteral("7/8");
    const QString bad = QStringLiteral("1/2");  // a KNX address that is never complete
    r.is_celsius = 0;
    r.is_auto_change = 1;
    r.auto_change_time_value = 45;
    r.temperature_sensor_mode = 1;
    r.temperature_correction = -12;
    r.temperature_internal_percent = 70;
    r.is_active_read_temp = 1;
    r.period_active_read_temp = 45;
    r.power.workmode_power = 1;
    r.power.obj_set_power_addr = knx ? QStringLiteral("1/0/1") : bad;
    r.power.obj_status_power_addr = knx ? QStringLiteral("1.0.2") : bad;
    AcTemperature_S &t = r.temp_setting;
    t.workmode_temperature = 2;
    t.workmode_temp_updown = 1;
    t.obj_set_temp_updown_addr = knx ? QStringLiteral("1/0/3") : bad;
    t.obj_set_settemp_addr = knx ? QStringLiteral("1/0/4") : bad;
    t.obj_status_settemp_addr = knx ? QStringLiteral("1/0/5") : bad;
    t.obj_status_indoortemp_addr = knx ? QStringLiteral("15.7.255") : bad;
    t.temp_heat.clear();
    t.temp_cool.clear();
    for (int i = 0; i < 16; ++i) {
        t.temp_heat << 100 + i;
        t.temp_cool << 200 + i;
    }
    AcWorkMode_S &f = r.fanspeed_obj;
    f.workmode = 1;
    f.obj_set_addr = knx ? QStringLiteral("1/1/1") : bad;
    f.obj_set_value_0 = 10;
    f.obj_set_value_1 = 20;
    f.obj_set_value_2 = 30;
    f.obj_set_value_3 = 40;
    f.obj_status_addr = knx ? QStringLiteral("1/1/2") : bad;
    f.obj_status_value_0 = 11;
    f.obj_status_value_1 = 21;
    f.obj_status_value_2 = 31;
    f.obj_status_value_3 = 41;
    AcWorkMode_S &m = r.mode_obj;
    m.workmode = 2;
    m.obj_set_addr = knx ? QStringLiteral("1/2/1") : bad;
    m.obj_set_value_0 = 5;
    m.obj_set_value_1 = 6;
    m.obj_set_value_2 = 7;
    m.obj_set_value_3 = 8;
    m.obj_status_addr = knx ? QStringLiteral("1/2/2") : bad;
    m.obj_status_value_0 = 15;
    m.obj_status_value_1 = 16;
    m.obj_status_value_2 = 17;
    m.obj_status_value_3 = 18;
    // Lengths 1 to 4 with a value at the top of each range, feedback lengths 5 and 4.
    const int tops[] = {3, 15, 63, 255};
    for (int n = 0; n < 4; ++n) {
        AcModeObject_S &o = r.mode_objects[size_t(n)];
        o.obj_set_addr = knx ? QStringLiteral("2.%1.1").arg(n) : bad;
        o.obj_set_len = n + 1;
        o.obj_set_val = tops[n];
        o.obj_status_addr = knx ? QStringLiteral("2/%1/2").arg(n) : bad;
        o.obj_status_len = n % 2 == 0 ? 5 : 4;
        o.obj_status_val = n % 2 == 0 ? 1000 + n : 200 + n;
    }
    return r;
}

// What OK hands back for fullAirCondition: the shown addresses with slashes.
inline Aircondiction savedAirCondition(Aircondiction r)
{
    const bool knx = BusFormat::isKnx(r.panel.panel_type);
    if (knx) {
        for (QString *address : {&r.power.obj_status_power_addr, &r.temp_setting.obj_status_indoortemp_addr})
            *address = stored(*address);
        for (AcModeObject_S &o : r.mode_objects)
            o.obj_set_addr = stored(o.obj_set_addr);
    } else {
        r.rs485.mode_addr = stored(r.rs485.mode_addr);
        r.rs485.temp_up_down_addr = stored(r.rs485.temp_up_down_addr);
    }
    return r;
}

inline Background_Music fullBgMusic(int type)
{
    const bool knx = BusFormat::isKnx(type);
    const QString bad = QStringLiteral("1/2");
    Background_Music r = RecordDefaults::newBackgroundMusic(panel(type));
    r.name = QStringLiteral("Lounge");
    r.pos = QPointF(250.9, 10.5);
    r.isOpen = 1;
    r.isPlay = 1;
    r.volume = 77;
    r.mode = 3;
    r.voice_source = 2;
    BgMusicRs485_S &a = r.rs485_addr;
    a.mode_addr = knx ? QStringLiteral("300/1") : QStringLiteral("7.8");
    a.source_addr = knx ? QStringLiteral("x") : QStringLiteral("1/1");
    a.open_close_addr = knx ? QStringLiteral("1/2/3") : QStringLiteral("1/2");
    a.play_stop_addr = knx ? QStringLiteral("01/2") : QStringLiteral("0/0");
    a.volume_addr = knx ? QStringLiteral("256/0") : QStringLiteral("255/255");
    a.music_former_next_addr = knx ? QStringLiteral("a/b") : QStringLiteral("9.10");
    r.power = {1, knx ? QStringLiteral("3/0/1") : bad, knx ? QStringLiteral("3.0.2") : bad};
    r.playstop = {1, knx ? QStringLiteral("3/0/3") : bad, knx ? QStringLiteral("3/0/4") : bad};
    r.prenext = {1, knx ? QStringLiteral("3/0/5") : bad};
    r.volume_obj = {1, 1, 100, knx ? QStringLiteral("3/0/6") : bad, knx ? QStringLiteral("3/0/7") : bad};
    r.mode_obj = {1, knx ? QStringLiteral("3/1/1") : bad, {10, 20, 30, 40}, knx ? QStringLiteral("3.1.2") : bad,
                  {11, 21, 31, 41}};
    // Left at "default" but holding values of its own, which stay as they are.
    r.music_format_obj = {0, knx ? QStringLiteral("3/2/1") : bad, {7, 7, 7, 7}, knx ? QStringLiteral("3/2/2") : bad,
                          {255, 0, 255, 0}};
    return r;
}

inline Background_Music savedBgMusic(Background_Music r)
{
    const bool knx = BusFormat::isKnx(r.panel.panel_type);
    if (knx) {
        r.power.status_addr = stored(r.power.status_addr);
        r.mode_obj.status_addr = stored(r.mode_obj.status_addr);
    } else {
        r.rs485_addr.mode_addr = stored(r.rs485_addr.mode_addr);
        r.rs485_addr.music_former_next_addr = stored(r.rs485_addr.music_former_next_addr);
    }
    return r;
}

inline Rgb_knx fullRgb(int type)
{
    Rgb_knx r = RecordDefaults::newRgb(panel(type));
    r.name = QStringLiteral("Strip");
    r.pos = QPointF(0.5, 199.75);
    r.RGB_obj_type = 1;
    r.RGB_Page_R_Dimming = QStringLiteral("4/0/1");
    r.RGB_Page_G_Dimming = QStringLiteral("4.0.2");
    r.RGB_Page_B_Dimming = QStringLiteral("4/0/3");
    r.RGB_Page_R_Status = QStringLiteral("4/0/4");
    r.RGB_Page_G_Status = QStringLiteral("4/0/5");
    r.RGB_Page_B_Status = QString();
    r.RGB_addr_one_obj_set = QStringLiteral("4/1/1");
    r.RGB_addr_one_obj_status = QStringLiteral("4.1.2");
    r.RGB_white_channel_enable = 1;
    r.RGB_addr_white_channel_set = QStringLiteral("4/2/1");
    r.RGB_addr_white_channel_status = QStringLiteral("4/2/2");
    return r;
}

inline Rgb_knx savedRgb(Rgb_knx r)
{
    r.RGB_Page_G_Dimming = stored(r.RGB_Page_G_Dimming);
    r.RGB_addr_one_obj_status = stored(r.RGB_addr_one_obj_status);
    return r;
}

// Two pages in use; the other two hold what an earlier edit left, unchecked.
inline AirMeter_S fullAirMeter(int type)
{
    AirMeter_S r = RecordDefaults::newAirMeter(panel(type));
    r.name = QStringLiteral("Bedroom air");
    r.icon = QStringLiteral(":/images/3.5_inch_h/icon/airmeter/0.png");
    r.pos = QPointF(3.5, 4.25);
    r.page_num = 2;
    for (int p = 0; p < 4; ++p) {
        AirMeterPage_S &page = r.pages[p];
        page.aqi_addr = p < 2 ? QStringLiteral("5.%1.0").arg(p) : QStringLiteral("bad");
        for (int k = 0; k < 4; ++k) {
            AirMeterFunction_S &function = page.functions[size_t(k)];
            function.id = (k + p) % 5;
            function.addr = p < 2 ? QStringLiteral("5/%1/%2").arg(p).arg(k + 1) : QStringLiteral("0/0/0");
            function.length = p < 2 ? 5 : 1;
        }
    }
    return r;
}

inline AirMeter_S savedAirMeter(AirMeter_S r)
{
    for (int p = 0; p < r.page_num && p < r.pages.size(); ++p)
        r.pages[p].aqi_addr = stored(r.pages[p].aqi_addr);
    return r;
}

// The telegram texts of the rows of a preview labelled so, in grid order.
inline QStringList previewRows(const QDialog *preview, const QString &label)
{
    QStringList texts;
    auto *grid = preview ? qobject_cast<QGridLayout *>(preview->layout()) : nullptr;
    if (!grid)
        return texts;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column + 1 < grid->columnCount(); ++column) {
            QLayoutItem *cell = grid->itemAtPosition(row, column);
            auto *text = cell ? qobject_cast<QLabel *>(cell->widget()) : nullptr;
            QLayoutItem *next = grid->itemAtPosition(row, column + 1);
            auto *edit = next ? qobject_cast<QLineEdit *>(next->widget()) : nullptr;
            if (text && edit && text->text() == label)
                texts << edit->text();
        }
    }
    return texts;
}

// The telegram rows of a preview: the telegrams shown, and how many rows show none but say
// that their function has no address.
struct PreviewTelegrams
{
    QStringList shown;
    int withoutAddress = 0;
};

inline PreviewTelegrams previewTelegrams(const QDialog *preview)
{
    PreviewTelegrams rows;
    for (const QLineEdit *edit : preview->findChildren<QLineEdit *>()) {
        if (!edit->text().isEmpty())
            rows.shown << edit->text();
        else if (edit->placeholderText() == QLatin1String("No address set"))
            ++rows.withoutAddress;
    }
    return rows;
}

} // namespace ClimateFixture
