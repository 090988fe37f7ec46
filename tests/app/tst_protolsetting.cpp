/*
 * Data-driven tests of the ProtolSetting dialog: it is built with a Panel_S of type and size,
 * radio buttons are clicked in the order a string gives, and a QSignalSpy catches the Panel_S that
 * sendPanel emits when OK is clicked. The rows expect types 0 to 49 to preselect KNX and types 50
 * to 99, and 200, to preselect RS485. Switching a KNX type to RS485 adds 50, and switching back
 * subtracts it, while 200 keeps its value in either family. Cancel emits nothing and leaves the
 * dialog rejected.
 */
#include "app/protolsetting.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class tst_ProtolSetting : public QObject
{
    Q_OBJECT

private slots:
    void okSendsTheTypeLeftByTheClicks_data();
    void okSendsTheTypeLeftByTheClicks();
    void incomingFamilyIsPreselected_data();
    void incomingFamilyIsPreselected();
    void cancelSendsNothing();
};

void tst_ProtolSetting::okSendsTheTypeLeftByTheClicks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("clicks"); // k = KNX, r = RS485
    QTest::addColumn<int>("sent");
    QTest::newRow("untouched knx") << 7 << "" << 7;
    // One RS485 click on KNX type 7 is expected to send 57, which is 50 higher.
    QTest::newRow("rs485") << 7 << "r" << 57;
    // Clicking KNX after RS485 undoes the shift, so the type sent is the incoming 7 again.
    QTest::newRow("rs485 then knx") << 7 << "rk" << 7;
    QTest::newRow("rs485 twice") << 7 << "rr" << 57;
    QTest::newRow("knx on knx") << 7 << "k" << 7;
    QTest::newRow("incoming rs485 back to knx") << 57 << "k" << 7;
    // 49 is the highest KNX type in these rows, and RS485 turns it into 99, the top of the RS485
    // range.
    QTest::newRow("edge 49") << 49 << "r" << 99;
    // 200 falls outside the 0 to 99 arithmetic, so neither family changes it.
    QTest::newRow("type 200 rs485") << 200 << "r" << 200;
    QTest::newRow("type 200 knx") << 200 << "rk" << 200;
}

void tst_ProtolSetting::okSendsTheTypeLeftByTheClicks()
{
    QFETCH(int, type);
    QFETCH(QString, clicks);
    QFETCH(int, sent);

    // The size passes through untouched and is checked against the emitted panel below.
    ProtolSetting dialog(nullptr, Panel_S{type, QSize(480, 272)});
    QSignalSpy spy(&dialog, &ProtolSetting::sendPanel);
    // Any character other than 'r' clicks the KNX radio, so an empty string clicks nothing.
    for (const QChar c : clicks)
        (c == QLatin1Char('r') ? dialog.rs485Radio() : dialog.knxRadio())->click();
    dialog.okButton()->click();

    QCOMPARE(spy.count(), 1);
    const Panel_S panel = spy.at(0).at(0).value<Panel_S>();
    QCOMPARE(panel.panel_type, sent);
    QCOMPARE(panel.panel_size, QSize(480, 272));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_ProtolSetting::incomingFamilyIsPreselected_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("rs485");
    QTest::newRow("knx 0") << 0 << false;
    QTest::newRow("knx 49") << 49 << false;
    QTest::newRow("rs485 50") << 50 << true;
    QTest::newRow("rs485 99") << 99 << true;
    QTest::newRow("200 is an rs485 panel") << 200 << true;
}

void tst_ProtolSetting::incomingFamilyIsPreselected()
{
    QFETCH(int, type);
    QFETCH(bool, rs485);
    ProtolSetting dialog(nullptr, Panel_S{type, QSize(320, 240)});
    QCOMPARE(dialog.rs485Radio()->isChecked(), rs485);
    QCOMPARE(dialog.knxRadio()->isChecked(), !rs485);
    // The dialog must block the whole application, not only a parent window.
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);

    // OK without a click keeps the family the model came with.
    QSignalSpy spy(&dialog, &ProtolSetting::sendPanel);
    dialog.okButton()->click();
    // With no click, the type sent is the incoming one, whatever its family.
    QCOMPARE(spy.at(0).at(0).value<Panel_S>().panel_type, type);
}

void tst_ProtolSetting::cancelSendsNothing()
{
    ProtolSetting dialog(nullptr, Panel_S{3, QSize(320, 240)});
    QSignalSpy spy(&dialog, &ProtolSetting::sendPanel);
    dialog.rs485Radio()->click();
    dialog.cancelButton()->click();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_ProtolSetting)
#include "tst_protolsetting.moc"
