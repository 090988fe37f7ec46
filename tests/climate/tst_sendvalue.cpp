// The table of the values temperature mode 3 sends per degree: its rows, the order of the two
// lists it hands back, Cancel, and lists shorter than the sixteen degrees.

#include "climate/temperaturesendvaluesettingdialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

// Each test makes the dialog directly. setValueLists takes the cool list first and the heat list
// second, and sSendTempValueListPara carries them in that same order.
class tst_SendValue : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreTheDegreesHeatingLeft();
    void okHandsBackTheCoolListFirst();
    void cancelHandsBackNothing();
    void shortListsShowTheStartValues_data();
    void shortListsShowTheStartValues();
};

namespace {

// For example, range(32, 16) gives 32 to 47, the start values of the cool list.
QList<int> range(int first, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << first + i;
    return list;
}

// The tests take index 0 of this list as the box of the first degree.
QList<QSpinBox *> boxes(const QDialog &dialog, const QString &group)
{
    return dialog.findChild<QGroupBox *>(group)->findChildren<QSpinBox *>();
}

QList<int> shown(const QDialog &dialog, const QString &group)
{
    QList<int> values;
    for (const QSpinBox *box : boxes(dialog, group))
        values << box->value();
    return values;
}

} // namespace

void tst_SendValue::rowsAreTheDegreesHeatingLeft()
{
    TemperatureSendValueSettingDialog dialog;
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Temperature send values"));
    auto *heat = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox_heat"));
    auto *cool = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox_cool"));
    QCOMPARE(heat->title(), QStringLiteral("Heat mode"));
    QCOMPARE(cool->title(), QStringLiteral("Cool mode"));
    // Heat mode is placed left of Cool mode.
    QVERIFY(heat->mapTo(&dialog, QPoint()).x() < cool->mapTo(&dialog, QPoint()).x());
    for (QGroupBox *group : {heat, cool}) {
        auto *grid = qobject_cast<QGridLayout *>(group->layout());
        QCOMPARE(grid->rowCount(), 16);
        for (int row = 0; row < 16; ++row) {
            auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
            auto *box = qobject_cast<QSpinBox *>(grid->itemAtPosition(row, 1)->widget());
            // The rows run from 16℃ at row 0 up to 31℃ at row 15. Each value is limited to 0
            // through 255.
            QCOMPARE(label->text(), QStringLiteral("Adapt to %1℃").arg(16 + row));
            QCOMPARE(box->minimum(), 0);
            QCOMPARE(box->maximum(), 255);
        }
    }
}

void tst_SendValue::okHandsBackTheCoolListFirst()
{
    auto *dialog = new TemperatureSendValueSettingDialog;
    // WA_DeleteOnClose and the QPointer guard let the test see that OK closes the dialog and
    // deletes it once deferred deletions are processed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TemperatureSendValueSettingDialog> guard(dialog);
    // The cool list is 32 to 47 and the heat list is 16 to 31, so the heat group shows 16 first
    // even though it is passed second.
    dialog->setValueLists(range(32, 16), range(16, 16));
    QCOMPARE(shown(*dialog, QStringLiteral("groupBox_heat")), range(16, 16));
    QCOMPARE(shown(*dialog, QStringLiteral("groupBox_cool")), range(32, 16));
    // The spin box clamps 300 to its maximum, so the first cool value handed back is 255.
    boxes(*dialog, QStringLiteral("groupBox_cool")).at(0)->setValue(300);
    dialog->show();

    QSignalSpy spy(dialog, &TemperatureSendValueSettingDialog::sSendTempValueListPara);
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    QCOMPARE(spy.count(), 1);
    QList<int> cool = range(32, 16);
    cool[0] = 255;
    // The cool list comes first in the signal and the heat list second.
    QCOMPARE(spy.first().at(0).value<QList<int>>(), cool);
    QCOMPARE(spy.first().at(1).value<QList<int>>(), range(16, 16));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void tst_SendValue::cancelHandsBackNothing()
{
    TemperatureSendValueSettingDialog dialog;
    dialog.setValueLists(range(32, 16), range(16, 16));
    dialog.show();
    QSignalSpy spy(&dialog, &TemperatureSendValueSettingDialog::sSendTempValueListPara);
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_cancel"))->click();
    // Cancel emits nothing, hides the dialog and leaves its result Rejected.
    QCOMPARE(spy.count(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_SendValue::shortListsShowTheStartValues_data()
{
    QTest::addColumn<QList<int>>("cool");
    QTest::addColumn<QList<int>>("heat");
    QTest::addColumn<QList<int>>("shownCool");
    QTest::addColumn<QList<int>>("shownHeat");

    // Empty lists show the start values: cool 32 to 47 and heat 16 to 31.
    QTest::newRow("empty") << QList<int>() << QList<int>() << range(32, 16) << range(16, 16);
    // The three values given fill the first three degrees. Each missing degree keeps the start
    // value of its position, so the fourth shows 32 + 3 = 35 and the last shows 47.
    QTest::newRow("three cool values") << QList<int> {1, 2, 3} << range(100, 16)
                                       << (QList<int> {1, 2, 3} + range(35, 13)) << range(100, 16);
    // Lists longer than sixteen are cut to their first sixteen values.
    QTest::newRow("longer lists") << range(0, 20) << range(50, 18) << range(0, 16) << range(50, 16);
}

// A list from elsewhere may be short: the missing degrees show what a new control sends, and
// OK hands back all sixteen.
void tst_SendValue::shortListsShowTheStartValues()
{
    QFETCH(QList<int>, cool);
    QFETCH(QList<int>, heat);
    QFETCH(QList<int>, shownCool);
    QFETCH(QList<int>, shownHeat);

    TemperatureSendValueSettingDialog dialog;
    dialog.setValueLists(cool, heat);
    QCOMPARE(shown(dialog, QStringLiteral("groupBox_cool")), shownCool);
    QCOMPARE(shown(dialog, QStringLiteral("groupBox_heat")), shownHeat);
    QSignalSpy spy(&dialog, &TemperatureSendValueSettingDialog::sSendTempValueListPara);
    // The save is called directly on a dialog that was never shown, and it still hands back all
    // sixteen values of each list.
    dialog.sEditSaveAndQuit();
    QCOMPARE(spy.first().at(0).value<QList<int>>(), shownCool);
    QCOMPARE(spy.first().at(1).value<QList<int>>(), shownHeat);
}

QTEST_MAIN(tst_SendValue)
#include "tst_sendvalue.moc"
