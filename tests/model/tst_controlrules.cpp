// The rules that tie a control's values: a record the program writes passes the repairs of a
// record read or pasted unchanged, a record no window writes is put right the way the
// windows would, and the values a thermostat puts in use belong to objects it uses.

#include "model/controlrules.h"
#include "model/recorddefaults.h"

#include <QSet>
#include <QtTest>

namespace {

Panel_S panel(int type)
{
    return Panel_S {type, QSize(480, 272)};
}

Curtain_S curtain(int panelType, int type, int length)
{
    Curtain_S r = RecordDefaults::newCurtain(panel(panelType));
    r.part.curtain_type = type;
    r.base.length = length;
    return r;
}

Thermostat_S thermostat(int system, int initialMode)
{
    Thermostat_S r = RecordDefaults::newThermostat(panel(3));
    r.system_control_type = system;
    r.init_mode_temperature = initialMode;
    return r;
}

} // namespace

class tst_ControlRules : public QObject
{
    Q_OBJECT

private slots:
    void curtainSettledAsTheWindowsLeaveIt_data();
    void curtainSettledAsTheWindowsLeaveIt();
    void curtainLengthFollowsTheButtonType_data();
    void curtainLengthFollowsTheButtonType();
    void thermostatSettledAsTheWindowsLeaveIt_data();
    void thermostatSettledAsTheWindowsLeaveIt();
    void thermostatValuesInUseBelongToItsObjectsInUse();
};

void tst_ControlRules::curtainSettledAsTheWindowsLeaveIt_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("settledType");
    QTest::addColumn<int>("settledLength");

    // What the tree and the dialog store stays.
    for (int length : {0, 1, 5}) {
        QTest::addRow("knx 2 buttons, length %d", length) << 3 << 0 << length << 0 << length;
        QTest::addRow("knx 3 buttons, length %d", length) << 3 << 1 << length << 1 << length;
        QTest::addRow("rs485 2 buttons, length %d", length) << 53 << 0 << length << 0 << length;
    }
    QTest::newRow("knx slider") << 3 << 2 << 4 << 2 << 4;
    // What none of them stores is put right.
    QTest::newRow("knx slider of another length") << 3 << 2 << 0 << 2 << 4;
    QTest::newRow("rs485 slider") << 53 << 2 << 4 << 1 << 4;
    QTest::newRow("type 200 rs485 slider") << 200 << 2 << 0 << 1 << 0;
    QTest::newRow("knx type 3") << 3 << 3 << 1 << 1 << 1;
    QTest::newRow("knx type -1") << 3 << -1 << 1 << 1 << 1;
}

void tst_ControlRules::curtainSettledAsTheWindowsLeaveIt()
{
    QFETCH(int, panelType);
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(int, settledType);
    QFETCH(int, settledLength);
    Curtain_S record = curtain(panelType, type, length);
    Curtain_S expected = record;
    expected.part.curtain_type = settledType;
    expected.base.length = settledLength;
    ControlRules::Curtain::settle(record);
    QCOMPARE(record, expected);
    QVERIFY(ControlRules::Curtain::isOffered(record.part.curtain_type, panelType));
}

void tst_ControlRules::curtainLengthFollowsTheButtonType_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    // The button types chosen one after the other.
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("lengthAfter");

    const int newLength = RecordDefaults::newCurtain(panel(3)).base.length;
    QTest::newRow("1 Bit, slider: one byte") << 3 << 1 << 0 << QList<int>{2} << 4;
    QTest::newRow("1 Bit, slider, 3 buttons") << 3 << 1 << 0 << QList<int>{2, 1} << 0;
    QTest::newRow("4 Bit, slider, 2 buttons") << 3 << 1 << 2 << QList<int>{2, 0} << 2;
    QTest::newRow("2 Byte, 2 buttons, slider, slider, 3 buttons") << 3 << 1 << 5 << QList<int>{0, 2, 2, 1} << 5;
    QTest::newRow("4 Bit, slider, 2 buttons, 3 buttons") << 3 << 1 << 2 << QList<int>{2, 0, 1} << 2;
    // A slider read from a file or set up by a paste has no length of its buttons.
    QTest::newRow("read as a slider, 3 buttons") << 3 << 2 << 4 << QList<int>{1} << newLength;
    // On an RS485 panel the length is a KNX field, saved as it stands.
    QTest::newRow("rs485 type 3 slider, 2 buttons") << 53 << 2 << 3 << QList<int>{0} << 3;
}

void tst_ControlRules::curtainLengthFollowsTheButtonType()
{
    QFETCH(int, panelType);
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(QList<int>, chosen);
    QFETCH(int, lengthAfter);
    Curtain_S record = curtain(panelType, type, length);
    for (int next : std::as_const(chosen)) {
        const int before = record.part.curtain_type;
        record.part.curtain_type = next;
        ControlRules::Curtain::typeChosen(record, before);
        QCOMPARE(ControlRules::Curtain::lengthInUse(record), record.base.length);
    }
    QCOMPARE(record.base.length, lengthAfter);
    // What the tree and the dialog leave stays through the repairs of a record read back.
    const Curtain_S written = record;
    ControlRules::Curtain::settle(record);
    QCOMPARE(record, written);
}

void tst_ControlRules::thermostatSettledAsTheWindowsLeaveIt_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("initialMode");
    QTest::addColumn<int>("settledMode");

    QTest::newRow("cooling only starts cooling") << 0 << 0 << 0;
    QTest::newRow("heating only starts heating") << 1 << 1 << 1;
    QTest::newRow("both, cooling") << 2 << 0 << 0;
    QTest::newRow("both, heating") << 2 << 1 << 1;
    QTest::newRow("heating only stored cooling") << 1 << 0 << 1;
    QTest::newRow("cooling only stored heating") << 0 << 1 << 0;
    // A system the list does not hold does both, as every window treats it.
    QTest::newRow("system 5 keeps its state") << 5 << 1 << 1;
}

void tst_ControlRules::thermostatSettledAsTheWindowsLeaveIt()
{
    QFETCH(int, system);
    QFETCH(int, initialMode);
    QFETCH(int, settledMode);
    Thermostat_S record = thermostat(system, initialMode);
    Thermostat_S expected = record;
    expected.init_mode_temperature = settledMode;
    ControlRules::Thermostat::settle(record);
    QCOMPARE(record, expected);
}

// Every value the tree shows and a save checks is one of an object whose address the dialog
// checks, each once; a single-mode system has no value of the other mode's button.
void tst_ControlRules::thermostatValuesInUseBelongToItsObjectsInUse()
{
    for (int system : {0, 1, 2}) {
        for (int share : {0, 1}) {
            for (int fanAuto : {0, 1}) {
                for (int fanLevels : {0, 1}) {
                    Thermostat_S r = thermostat(system, 0);
                    r.heat_cool_share_object = share;
                    r.fan_mode_auto_enable = fanAuto;
                    r.fanspeed_worktype = fanLevels;
                    const QStringList objects = ControlRules::Thermostat::objectsInUse(r);
                    const QStringList values = ControlRules::Thermostat::valuesInUse(r);
                    const QString state = QStringLiteral("system %1, share %2, fan auto %3, levels %4")
                                              .arg(system).arg(share).arg(fanAuto).arg(fanLevels);
                    QVERIFY2(QSet<QString>(objects.cbegin(), objects.cend()).size() == objects.size(),
                             qPrintable(state));
                    QVERIFY2(QSet<QString>(values.cbegin(), values.cend()).size() == values.size(),
                             qPrintable(state));
                    for (const QString &name : objects)
                        QVERIFY2(thermostatObject(r, name), qPrintable(state + QStringLiteral(": ") + name));
                    for (const QString &name : values)
                        QVERIFY2(objects.contains(name), qPrintable(state + QStringLiteral(": ") + name));
                    const bool coolButton = values.contains(QStringLiteral("button_mode_cool_set"));
                    const bool heatButton = values.contains(QStringLiteral("button_mode_heat_set"));
                    QCOMPARE(coolButton, system != 1);
                    QCOMPARE(heatButton, system != 0);
                    QCOMPARE(values.contains(QStringLiteral("obj_fanspeed_lvl1_set")), fanLevels != 0);
                    QCOMPARE(values.contains(QStringLiteral("button_fan_mode_auto_set")), fanAuto != 0);
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(tst_ControlRules)
#include "tst_controlrules.moc"
