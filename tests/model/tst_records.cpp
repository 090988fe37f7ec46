/*
 * Exercises the project record structs and the thermostat column table that flattens a
 * Thermostat_S into one positional row. The copy tests change a copy deeply, through nested
 * members, list elements and appended entries, then check that the source kept its values and that
 * operator!= sees the change. The column tests rebuild the expected column order and compare it
 * with thermostatColumnNames. They push a record through thermostatColumnValues and back through
 * setThermostatColumnValues, and resolve bus objects by name with thermostatObject and
 * thermostatAddrColumn. Each slot ending in _data fills rows that QTest feeds one at a time to its
 * namesake through QFETCH, and the last test sends a record across a queued signal.
 */
#include "model/projectrecords.h"
#include "model/recorddefaults.h"

#include <QSet>
#include <QtTest>

// A QObject subclass so moc exposes the private slots as test functions; the moc output is
// included at the end of the file.
class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void copyOfPageIsIndependent();
    void copiesOfListRecordsAreIndependent_data();
    void copiesOfListRecordsAreIndependent();
    void generalCopyKeepsItsOwnLogicList();
    void thermostatColumnsAreTheTableColumns();
    void thermostatColumnsRoundTrip();
    void thermostatObjectsLandInTheirOwnColumns();
    void thermostatObjectLookup_data();
    void thermostatObjectLookup();
    void recordsTravelThroughQueuedSignals();
};

// Checks the value semantics of Page_S: the copy gets a second switch entry, a renamed first entry
// and a page_l item, and none of these may reach the source.
void tst_Records::copyOfPageIsIndependent()
{
    Page_S page;
    PageEntry<Switch_S> entry;
    entry.page = 1;
    entry.node.name = QStringLiteral("hall");
    page.switch_l.append(entry);

    // Taken while the source holds one entry, so later changes to the copy's list and to its first
    // element show up in the source only if the two share storage.
    Page_S copy = page;
    copy.switch_l.append(entry);
    // Writes into an element of the copy's list rather than replacing the list, which is the case
    // where a shared element would leak into the source.
    copy.switch_l[0].node.name = QStringLiteral("kitchen");
    PageInfo_S info;
    info.page_number = 1;
    copy.page_l.append(info);

    QCOMPARE(page.switch_l.count(), 1);
    QCOMPARE(page.switch_l.at(0).node.name, QStringLiteral("hall"));
    QVERIFY(page.page_l.isEmpty());
    // operator!= must report a difference once any list differs.
    QVERIFY(page != copy);
}

// A function that changes the copy deeply; the source must stay as it was.
using Mutation = std::function<bool()>;
// Registers the std::function alias with the meta-type system, which QTest::addColumn and QFETCH
// need to store and hand back a column value.
Q_DECLARE_METATYPE(Mutation)

void tst_Records::copiesOfListRecordsAreIndependent_data()
{
    QTest::addColumn<Mutation>("mutation");
    // Brace-initialised with 0 and a 480x272 size; every lambda captures it by value, so each row
    // calls its factory with the same panel.
    const Panel_S knx { 0, QSize(480, 272) };

    // Each row returns true only when the source still holds its original value after the copy was
    // changed; most rows also require source != copy, so the equality operator must cover the
    // changed member.
    QTest::newRow("curtain open button image") << Mutation([knx] {
        Curtain_S source = RecordDefaults::newCurtain(knx);
        source.part.open.image = QStringLiteral("a.png");
        Curtain_S copy = source;
        copy.part.open.image = QStringLiteral("b.png");
        return source.part.open.image == QLatin1String("a.png") && source != copy;
    });
    QTest::newRow("air meter page 2") << Mutation([knx] {
        AirMeter_S source = RecordDefaults::newAirMeter(knx);
        AirMeter_S copy = source;
        copy.pages[1].functions[2].addr = QStringLiteral("1/2/3");
        // The default air meter has an empty address in function 2 of page 1; setting it on the
        // copy must leave that slot empty in the source.
        return source.pages.at(1).functions[2].addr.isEmpty() && source != copy;
    });
    QTest::newRow("custom telegram") << Mutation([knx] {
        Customize_S source = RecordDefaults::newCustomize(knx);
        Customize_S copy = source;
        copy.telegram.list[5].addr = QStringLiteral("1/1/1");
        copy.telegram.list.append(CustomTelegram());
        // The default customize record holds six telegrams; the copy edits index 5 and appends a
        // seventh, so the source must still count six, with index 5 empty.
        return source.telegram.list.count() == 6 && source.telegram.list.at(5).addr.isEmpty();
    });
    QTest::newRow("air condition send values") << Mutation([knx] {
        Aircondiction source = RecordDefaults::newAircondiction(knx);
        Aircondiction copy = source;
        copy.temp_setting.temp_heat[0] = 99;
        copy.mode_objects[3].obj_set_addr = QStringLiteral("2/2/2");
        // 16 is the factory's default for temp_heat[0]; the copy writes 99 there and an address
        // into mode_objects[3].
        return source.temp_setting.temp_heat.at(0) == 16
            && source.mode_objects[3].obj_set_addr.isEmpty();
    });
    QTest::newRow("thermostat object") << Mutation([knx] {
        Thermostat_S source = RecordDefaults::newThermostat(knx);
        Thermostat_S copy = source;
        copy.objects.modes.obj_fan_mode_manual.status.addr = QStringLiteral("3/3/3");
        return source.objects.modes.obj_fan_mode_manual.status.addr.isEmpty() && source != copy;
    });
    QTest::newRow("music choice values") << Mutation([knx] {
        Background_Music source = RecordDefaults::newBackgroundMusic(knx);
        Background_Music copy = source;
        copy.music_format_obj.status_value[2] = 7;
        // The default status_value[2] is 2; the copy writes 7.
        return source.music_format_obj.status_value[2] == 2 && source != copy;
    });
    QTest::newRow("rs485 catalogue icons") << Mutation([] {
        // Default-constructed without a panel, so this lambda captures nothing; the source starts
        // with one icon and no positions.
        CataloguePage_485 source;
        source.icons << QStringLiteral("1.png");
        CataloguePage_485 copy = source;
        copy.icons[0] = QStringLiteral("2.png");
        copy.positions.append(QPointF(1, 1));
        return source.icons == QStringList { QStringLiteral("1.png") } && source.positions.isEmpty();
    });
    QTest::newRow("one-key custom scenes") << Mutation([knx] {
        Onekey_S source;
        // One factory scene is appended so that there is an element to change through the copy.
        source.custom_scenes.append(RecordDefaults::newScene(knx));
        Onekey_S copy = source;
        copy.custom_scenes[0].group_add = QStringLiteral("4/4/4");
        return source.custom_scenes.at(0).group_add.isEmpty() && source != copy;
    });
}

void tst_Records::copiesOfListRecordsAreIndependent()
{
    QFETCH(Mutation, mutation);
    // Runs the current row's lambda; on a false return QTest reports the row's tag.
    QVERIFY(mutation());
}

// Assigns into an existing General_S instead of copy-constructing it, so the copy-assignment path
// is the one checked.
void tst_Records::generalCopyKeepsItsOwnLogicList()
{
    General_S source;
    source.general.logic_function_list.append(Logic_Function());
    General_S copy;
    copy = source;
    copy.general.logic_function_list.append(Logic_Function());
    // day_enable[6] starts at 0, which the last check relies on.
    copy.timeswitch.day_enable[6] = 1;
    QCOMPARE(source.general.logic_function_list.count(), 1);
    QCOMPARE(source.timeswitch.day_enable[6], 0);
}

// Rebuilds the full column order the table must have, then compares it with thermostatColumnNames
// and the text flags of thermostatColumns.
void tst_Records::thermostatColumnsAreTheTableColumns()
{
    // The panel reads the table by position; this is the order it expects.
    const QString expected = QStringLiteral(
        "page,x,y,system_control_type,heat_cool_share_object,init_is_celsius,init_timer_enable,"
        "init_timer_period,init_show_indoor_oudoor,init_mode_temperature,init_mode_scene,"
        "temperature_sensor_type,temperature_sensor_period,temperature_sensor_correction,"
        "humidity_sensor_type,humidity_sensor_period,humidity_sensor_correction,"
        "setpoint_value_cool_comfort,setpoint_value_cool_standby,setpoint_value_cool_night,"
        "setpoint_value_cool_protect,setpoint_value_heat_comfort,setpoint_value_heat_standby,"
        "setpoint_value_heat_night,setpoint_value_heat_protect,cool_heat_distans,"
        "pi_delay_setpoint,fan_mode_auto_enable,cool_control_type,"
        "cool_continuous_control_para_index,cool_continuous_proportional_range,"
        "cool_continuous_reset_time,cool_continuous_min_value,cool_continuous_max_value,"
        "cool_continuous_variation_value,cool_continuous_send_period,cool_pwm_control_para_index,"
        "cool_pwm_proportional_range,cool_pwm_reset_time,cool_pwm_min_value,cool_pwm_max_value,"
        "cool_pwm_send_period,heat_control_type,heat_continuous_control_para_index,"
        "heat_continuous_proportional_range,heat_continuous_reset_time,heat_continuous_min_value,"
        "heat_continuous_max_value,heat_continuous_variation_value,heat_continuous_send_period,"
        "heat_pwm_control_para_index,heat_pwm_proportional_range,heat_pwm_reset_time,"
        "heat_pwm_min_value,heat_pwm_max_value,heat_pwm_send_period,share_control_type,"
        "share_continuous_cool_control_para_index,share_continuous_cool_proportional_range,"
        "share_continuous_cool_reset_time,share_continuous_cool_min_value,"
        "share_continuous_cool_max_value,share_continuous_heat_control_para_index,"
        "share_continuous_heat_proportional_range,share_continuous_heat_reset_time,"
        "share_continuous_heat_min_value,share_continuous_heat_max_value,"
        "share_continuous_variation_value,share_continuous_send_period,"
        "share_pwm_cool_control_para_index,share_pwm_cool_proportional_range,"
        "share_pwm_cool_reset_time,share_pwm_cool_min_value,share_pwm_cool_max_value,"
        "share_pwm_heat_control_para_index,share_pwm_heat_proportional_range,"
        "share_pwm_heat_reset_time,share_pwm_heat_min_value,share_pwm_heat_max_value,"
        "share_pwm_send_period");
    // The 80 scalar columns come first in exactly this order, followed by three columns per bus
    // object.
    QStringList expectedNames = expected.split(QLatin1Char(','));
    // 50 object names, 42 before the '|' marker and 8 after it; the marker stands for the single
    // fanspeed_worktype column that sits between the two groups.
    const QStringList objects = QStringLiteral(
        "temperature_indoor_status temperature_outdoor_status humidity_status cool_temperature_set "
        "heat_temperature_set share_temperature_set button_mode_cool_set button_mode_cool_status "
        "button_mode_heat_set button_mode_heat_status button_mode_comfort_set "
        "button_mode_comfort_status button_mode_standby_set button_mode_standby_status "
        "button_mode_night_set button_mode_night_status button_mode_protect_set "
        "button_mode_protect_status button_fanspeed_set button_fanspeed_status "
        "button_fan_mode_auto_set button_fan_mode_auto_status obj_setpoint_status_cool_comfort "
        "obj_setpoint_status_cool_standby obj_setpoint_status_cool_night "
        "obj_setpoint_status_cool_protect obj_setpoint_status_heat_comfort "
        "obj_setpoint_status_heat_standby obj_setpoint_status_heat_night "
        "obj_setpoint_status_heat_protect obj_pi_cool_continuous_set obj_pi_cool_pwm_set "
        "obj_pi_heat_continuous_set obj_pi_heat_pwm_set obj_pi_share_continuous_set "
        "obj_pi_share_pwm_set obj_fan_mode_manual_set_addr obj_fan_mode_manual_status_addr "
        "obj_pi_auto_enable_set obj_pi_auto_enable_status obj_pi_auto_disable_set "
        "obj_pi_auto_disable_status | obj_fanspeed_lvl0_set obj_fanspeed_lvl0_status "
        "obj_fanspeed_lvl1_set obj_fanspeed_lvl1_status obj_fanspeed_lvl2_set "
        "obj_fanspeed_lvl2_status obj_fanspeed_lvl3_set obj_fanspeed_lvl3_status")
        .split(QLatin1Char(' '));
    // Each object adds its _addr, _length and _value columns in that order; for example,
    // temperature_indoor_status gives temperature_indoor_status_addr,
    // temperature_indoor_status_length and temperature_indoor_status_value.
    for (const QString &object : objects) {
        if (object == QLatin1String("|")) {
            expectedNames << QStringLiteral("fanspeed_worktype");
            continue;
        }
        // The manual fan-mode objects keep their doubled address ending on the address
        // column only.
        const QString stem = object.endsWith(QLatin1String("_addr")) ? object.chopped(5) : object;
        expectedNames << object + QLatin1String("_addr") << stem + QLatin1String("_length")
                      << stem + QLatin1String("_value");
    }
    // These two close the row: 80 scalars, 150 object columns, fanspeed_worktype and these two
    // make the 233 checked below.
    expectedNames << QStringLiteral("rh_worktype") << QStringLiteral("fanspeed_value_auto_send_enable");

    const QStringList names = thermostatColumnNames();
    QCOMPARE(names.count(), 233);
    // Building a set from the names and still getting 233 shows that no two columns share a name.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).count(), 233);
    QCOMPARE(names, expectedNames);
    QVERIFY(names.contains(QStringLiteral("obj_fan_mode_manual_set_addr_addr")));
    QVERIFY(names.contains(QStringLiteral("obj_fan_mode_manual_status_addr_addr")));
    // The plain name is only an object name and never a column.
    QVERIFY(!names.contains(QStringLiteral("obj_fan_mode_manual_set_addr")));

    int textColumns = 0;
    for (const ThermostatColumn &column : thermostatColumns()) {
        // A column is text exactly when its name ends in _addr; every other column holds a number.
        QCOMPARE(column.isText, column.name.endsWith(QLatin1String("_addr")));
        textColumns += column.isText ? 1 : 0;
    }
    // One text column per bus object, so 50.
    QCOMPARE(textColumns, 50);
}

// Writes a row from a changed factory record and reads it back into a blank one; the full equality
// then shows that every member the columns carry survives both directions.
void tst_Records::thermostatColumnsRoundTrip()
{
    Thermostat_S source = RecordDefaults::newThermostat(Panel_S { 0, QSize(480, 480) });
    source.pos = QPointF(12, 34);
    source.setpoint_value_cool_comfort = 235;
    source.fanspeed_value_auto_send_enable = true;
    source.objects.modes.obj_fan_mode_manual.set.addr = QStringLiteral("1/2/3");
    source.objects.control.obj_pi_auto_disable.status.value = 1;

    // The second argument is the page number, which lands in column 0, as checked below.
    const QVariantList values = thermostatColumnValues(source, 4);
    QCOMPARE(values.count(), 233);
    const QStringList names = thermostatColumnNames();
    // The bool is stored as the integer 1.
    QCOMPARE(values.at(names.indexOf(QStringLiteral("fanspeed_value_auto_send_enable"))).toInt(), 1);
    QCOMPARE(values.at(names.indexOf(QStringLiteral("obj_fan_mode_manual_set_addr_addr"))).toString(),
             QStringLiteral("1/2/3"));
    QCOMPARE(values.at(names.indexOf(QStringLiteral("setpoint_value_cool_comfort"))).toInt(), 235);
    QCOMPARE(values.at(0).toInt(), 4);

    // panel and name are not among the 233 columns, so they are copied by hand, or the equality
    // would fail on them.
    Thermostat_S back;
    back.panel = source.panel;
    back.name = source.name;
    int page = 0;
    // page is an output argument, filled from column 0.
    setThermostatColumnValues(back, page, values);
    QCOMPARE(page, 4);
    QVERIFY(back == source);

    // A row from an older table with fewer columns fills what it has and keeps the rest.
    Thermostat_S partial = RecordDefaults::newThermostat(source.panel);
    // The first five values are page, x, y, system_control_type and heat_cool_share_object, so pos
    // comes from x and y, while cool_heat_distans, the 26th column, keeps the factory default of
    // 20.
    setThermostatColumnValues(partial, page, values.mid(0, 5));
    QCOMPARE(partial.pos, QPointF(12, 34));
    QCOMPARE(partial.cool_heat_distans, 20);
}

void tst_Records::thermostatObjectsLandInTheirOwnColumns()
{
    // Each bus object reached through its own member, so a column table that pointed a
    // name at the wrong member (heating where cooling was meant) shows here.
    Thermostat_S record = RecordDefaults::newThermostat(Panel_S());
    // A reference into record, so the writes through the pointers below change the record that is
    // flattened afterwards.
    ThermostatObjects_S &o = record.objects;
    const QList<QPair<QString, ThermostatObject_S *>> objects = {
        {"temperature_indoor_status", &o.measure.temperature_indoor_status},
        {"temperature_outdoor_status", &o.measure.temperature_outdoor_status},
        {"humidity_status", &o.measure.humidity_status},
        {"heat_temperature_set", &o.temperature.heat_temperature_set},
        {"cool_temperature_set", &o.temperature.cool_temperature_set},
        {"share_temperature_set", &o.temperature.share_temperature_set},
        {"button_mode_cool_set", &o.modes.button_mode_cool.set},
        {"button_mode_cool_status", &o.modes.button_mode_cool.status},
        {"button_mode_heat_set", &o.modes.button_mode_heat.set},
        {"button_mode_heat_status", &o.modes.button_mode_heat.status},
        {"button_mode_comfort_set", &o.modes.button_mode_comfort.set},
        {"button_mode_comfort_status", &o.modes.button_mode_comfort.status},
        {"button_mode_standby_set", &o.modes.button_mode_standby.set},
        {"button_mode_standby_status", &o.modes.button_mode_standby.status},
        {"button_mode_night_set", &o.modes.button_mode_night.set},
        {"button_mode_night_status", &o.modes.button_mode_night.status},
        {"button_mode_protect_set", &o.modes.button_mode_protect.set},
        {"button_mode_protect_status", &o.modes.button_mode_protect.status},
        {"button_fanspeed_set", &o.modes.button_fanspeed.set},
        {"button_fanspeed_status", &o.modes.button_fanspeed.status},
        {"button_fan_mode_auto_set", &o.modes.button_fan_mode_auto.set},
        {"button_fan_mode_auto_status", &o.modes.button_fan_mode_auto.status},
        {"obj_fan_mode_manual_set", &o.modes.obj_fan_mode_manual.set},
        {"obj_fan_mode_manual_status", &o.modes.obj_fan_mode_manual.status},
        {"obj_fanspeed_lvl0_set", &o.modes.obj_fanspeed_lvl0.set},
        {"obj_fanspeed_lvl0_status", &o.modes.obj_fanspeed_lvl0.status},
        {"obj_fanspeed_lvl1_set", &o.modes.obj_fanspeed_lvl1.set},
        {"obj_fanspeed_lvl1_status", &o.modes.obj_fanspeed_lvl1.status},
        {"obj_fanspeed_lvl2_set", &o.modes.obj_fanspeed_lvl2.set},
        {"obj_fanspeed_lvl2_status", &o.modes.obj_fanspeed_lvl2.status},
        {"obj_fanspeed_lvl3_set", &o.modes.obj_fanspeed_lvl3.set},
        {"obj_fanspeed_lvl3_status", &o.modes.obj_fanspeed_lvl3.status},
        {"obj_setpoint_status_cool_comfort", &o.setpoint_status.obj_setpoint_status_cool_comfort},
        {"obj_setpoint_status_cool_standby", &o.setpoint_status.obj_setpoint_status_cool_standby},
        {"obj_setpoint_status_cool_night", &o.setpoint_status.obj_setpoint_status_cool_night},
        {"obj_setpoint_status_cool_protect", &o.setpoint_status.obj_setpoint_status_cool_protect},
        {"obj_setpoint_status_heat_comfort", &o.setpoint_status.obj_setpoint_status_heat_comfort},
        {"obj_setpoint_status_heat_standby", &o.setpoint_status.obj_setpoint_status_heat_standby},
        {"obj_setpoint_status_heat_night", &o.setpoint_status.obj_setpoint_status_heat_night},
        {"obj_setpoint_status_heat_protect", &o.setpoint_status.obj_setpoint_status_heat_protect},
        {"obj_pi_heat_continuous_set", &o.control.obj_pi_heat_continuous_set},
        {"obj_pi_heat_pwm_set", &o.control.obj_pi_heat_pwm_set},
        {"obj_pi_cool_continuous_set", &o.control.obj_pi_cool_continuous_set},
        {"obj_pi_cool_pwm_set", &o.control.obj_pi_cool_pwm_set},
        {"obj_pi_share_continuous_set", &o.control.obj_pi_share_continuous_set},
        {"obj_pi_share_pwm_set", &o.control.obj_pi_share_pwm_set},
        {"obj_pi_auto_enable_set", &o.control.obj_pi_auto_enable.set},
        {"obj_pi_auto_enable_status", &o.control.obj_pi_auto_enable.status},
        {"obj_pi_auto_disable_set", &o.control.obj_pi_auto_disable.set},
        {"obj_pi_auto_disable_status", &o.control.obj_pi_auto_disable.status},
    };
    // Guards the list itself: one entry per bus object, matching the 50 text columns.
    QCOMPARE(objects.count(), 50);
    // Gives each object distinct data: its own name as address, 100+i as length and 200+i as
    // value. For example, entry 3, heat_temperature_set, gets 103 and 203, so any swapped column
    // shows a mismatched number.
    for (int i = 0; i < objects.count(); ++i) {
        objects.at(i).second->addr = objects.at(i).first;
        objects.at(i).second->length = 100 + i;
        objects.at(i).second->value = 200 + i;
    }
    const QStringList names = thermostatColumnNames();
    const QVariantList values = thermostatColumnValues(record, 1);
    for (int i = 0; i < objects.count(); ++i) {
        const QString &object = objects.at(i).first;
        // The two manual fan-mode objects keep the doubled _addr_addr address column; their length
        // and value columns use the plain name.
        const QString addrColumn = object.startsWith(QLatin1String("obj_fan_mode_manual_"))
            ? object + QLatin1String("_addr_addr")
            : object + QLatin1String("_addr");
        QVERIFY2(names.contains(addrColumn), qPrintable(addrColumn));
        QCOMPARE(values.at(names.indexOf(addrColumn)).toString(), object);
        QCOMPARE(values.at(names.indexOf(object + QLatin1String("_length"))).toInt(), 100 + i);
        QCOMPARE(values.at(names.indexOf(object + QLatin1String("_value"))).toInt(), 200 + i);
    }
}

// Each row gives an object name, its expected address column, and the length and value a factory
// thermostat gives that object.
void tst_Records::thermostatObjectLookup_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("addrColumn");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("value");
    QTest::newRow("measurement") << "temperature_indoor_status" << "temperature_indoor_status_addr" << 5 << 0;
    QTest::newRow("heat status") << "button_mode_heat_status" << "button_mode_heat_status_addr" << 0 << 1;
    QTest::newRow("protect set") << "button_mode_protect_set" << "button_mode_protect_set_addr" << 4 << 4;
    QTest::newRow("manual fan set") << "obj_fan_mode_manual_set" << "obj_fan_mode_manual_set_addr_addr" << 0 << 1;
    QTest::newRow("manual fan status") << "obj_fan_mode_manual_status" << "obj_fan_mode_manual_status_addr_addr" << 0 << 1;
    QTest::newRow("fan level 3") << "obj_fanspeed_lvl3_status" << "obj_fanspeed_lvl3_status_addr" << 4 << 3;
    QTest::newRow("pi enable") << "obj_pi_auto_enable_set" << "obj_pi_auto_enable_set_addr" << 0 << 1;
    QTest::newRow("pi disable") << "obj_pi_auto_disable_status" << "obj_pi_auto_disable_status_addr" << 0 << 0;
}

void tst_Records::thermostatObjectLookup()
{
    QFETCH(QString, object);
    QFETCH(QString, addrColumn);
    QFETCH(int, length);
    QFETCH(int, value);
    Thermostat_S record = RecordDefaults::newThermostat(Panel_S());
    // Gives a pointer into record, or null for an unknown name, as the last check shows.
    ThermostatObject_S *found = thermostatObject(record, object);
    QVERIFY(found);
    QCOMPARE(found->length, length);
    QCOMPARE(found->value, value);
    QCOMPARE(thermostatAddrColumn(object), addrColumn);
    // Writing through the pointer must change the record itself, so the flattened row shows the
    // new address in that object's column.
    found->addr = QStringLiteral("7/7/7");
    const QStringList names = thermostatColumnNames();
    QCOMPARE(thermostatColumnValues(record, 1).at(names.indexOf(addrColumn)).toString(),
             QStringLiteral("7/7/7"));
    // The name list covers the same 50 objects as the column table.
    QCOMPARE(thermostatObjectNames().count(), 50);
    QVERIFY(!thermostatObject(record, QStringLiteral("no_such_object")));
}

// Only carries a Thermostat_S by value through a signal, so that queued delivery can be tested.
class Carrier : public QObject
{
    Q_OBJECT
signals:
    void eRecord(Thermostat_S);
};

void tst_Records::recordsTravelThroughQueuedSignals()
{
    // A queued connection copies the argument into an event, which needs the type registered at
    // run time.
    qRegisterMetaType<Thermostat_S>();
    Carrier carrier;
    Thermostat_S received;
    // Queued even though sender and receiver share a thread, so the slot runs only when events are
    // processed.
    connect(&carrier, &Carrier::eRecord, this, [&received](Thermostat_S r) { received = r; },
            Qt::QueuedConnection);
    Thermostat_S sent = RecordDefaults::newThermostat(Panel_S { 3, QSize(800, 480) });
    emit carrier.eRecord(sent);
    // Changed after the emit: the queued copy was made at emit time, so this name must not arrive.
    sent.name = QStringLiteral("changed after the emit");
    // Delivers the pending call; without it, received would still be default-constructed.
    QCoreApplication::processEvents();
    // received carries the factory name, the same as a default panel gets, not the changed one.
    QCOMPARE(received.name, RecordDefaults::newThermostat(Panel_S()).name);
    QCOMPARE(received.panel, (Panel_S { 3, QSize(800, 480) }));
}

// Runs with a QCoreApplication only, which provides the event loop that processEvents uses in the
// queued-signal test.
QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
