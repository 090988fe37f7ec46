// The program's spin boxes: every digit typed stays, also out of range and after the field
// is left; a refused text never becomes the value; arrows go to the nearest end; the wheel
// turns a box only while it has the focus.

#include "fields/decimalbox.h"
#include "fields/fieldmark.h"
#include "fields/numberbox.h"

#include "wheel.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with a box and a line edit to move the focus to, shown and active.
struct Form
{
    QWidget window;
    QLineEdit *other = new QLineEdit(&window);

    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Replaces the box's text by typed keys, then leaves the box for the other field.
void typeAndLeave(QAbstractSpinBox *box, QLineEdit *other, const QString &keys)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, keys);
    other->setFocus();
}

} // namespace

class tst_NumberBox : public QObject
{
    Q_OBJECT

private slots:
    void wholeNumbersKeepWhatWasTyped_data();
    void wholeNumbersKeepWhatWasTyped();
    void decimalsKeepWhatWasTyped_data();
    void decimalsKeepWhatWasTyped();
    void refusedTextOutlivesHidingAndReturn();
    void untouchedBoxShowsItsValueUnmarked();
    void arrowGoesToTheNearestEnd();
    void tooltipStatesTheRange();
    void wheelScrollsThePageUnlessTheBoxHasTheFocus();
};

void tst_NumberBox::wholeNumbersKeepWhatWasTyped_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("value");

    // The box starts one above its minimum; a refused text leaves it there.
    QTest::newRow("scene value 300 stays 300") << 0 << 63 << "300" << "300" << false << 1;
    QTest::newRow("dimming interval 500") << 1 << 10 << "500" << "500" << false << 2;
    QTest::newRow("air-condition interval 999") << 10 << 300 << "999" << "999" << false << 11;
    QTest::newRow("below the range") << 10 << 300 << "7" << "7" << false << 11;
    QTest::newRow("in range") << 0 << 63 << "42" << "42" << true << 42;
    QTest::newRow("letters refused at the key") << 0 << 63 << "4x2" << "42" << true << 42;
    QTest::newRow("minus refused without negatives") << 0 << 63 << "-4" << "4" << true << 4;
    QTest::newRow("negative range takes a minus") << -50 << 50 << "-51" << "-51" << false << -49;
    QTest::newRow("negative in range") << -50 << 50 << "-25" << "-25" << true << -25;
    QTest::newRow("emptied") << 0 << 63 << "" << "" << false << 1;
}

void tst_NumberBox::wholeNumbersKeepWhatWasTyped()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, taken);
    QFETCH(int, value);
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(minimum, maximum);
    box->setValue(minimum + 1);
    QSignalSpy changed(box, &QSpinBox::valueChanged);
    form.show();
    typeAndLeave(box, form.other, keys);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->isAccepted(), taken);
    QCOMPARE(FieldMark::isSet(box), !taken);
    // Only the text that is taken changes the value, once: no half-typed number passes.
    QCOMPARE(changed.count(), taken ? 1 : 0);
}

void tst_NumberBox::decimalsKeepWhatWasTyped_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    // A comfort setpoint of 5.0 to 40.0 that starts at 21.0.
    QTest::newRow("99 stays 99") << "99" << "99" << 21.0;
    QTest::newRow("too many decimals") << "21.55" << "21.55" << 21.0;
    QTest::newRow("below") << "4.9" << "4.9" << 21.0;
    QTest::newRow("in range") << "25.5" << "25.5" << 25.5;
    QTest::newRow("whole in range") << "30" << "30.0" << 30.0;
    QTest::newRow("letter refused at the key") << "2x5" << "25.0" << 25.0;
}

void tst_NumberBox::decimalsKeepWhatWasTyped()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, value);
    Form form;
    auto *box = new DecimalBox(&form.window);
    box->setLocale(QLocale::c());
    box->setDecimals(1);
    box->setRange(5.0, 40.0);
    box->setValue(21.0);
    form.show();
    typeAndLeave(box, form.other, keys);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->value(), value);
    QCOMPARE(FieldMark::isSet(box), value == 21.0);
}

void tst_NumberBox::refusedTextOutlivesHidingAndReturn()
{
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(0, 63);
    form.show();
    typeAndLeave(box, form.other, QStringLiteral("300"));
    // A tab switched away and back hides and shows the box.
    box->hide();
    box->show();
    QCOMPARE(box->text(), QStringLiteral("300"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QStringLiteral("300"));
    QCOMPARE(box->value(), 0);
    // Corrected, the text becomes the value when the box is taken.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("63"));
    QVERIFY(box->takeText());
    QCOMPARE(box->value(), 63);
    QVERIFY(!FieldMark::isSet(box));
}

// A box shown with the value it was made with has no text before its first show; that is
// no refused entry, and the value set later is shown without a red frame.
void tst_NumberBox::untouchedBoxShowsItsValueUnmarked()
{
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(0, 1);
    box->setEnabled(false);
    form.show();
    QCOMPARE(box->text(), QStringLiteral("0"));
    QVERIFY(!FieldMark::isSet(box));
    box->setEnabled(true);
    box->setValue(0);
    box->hide();
    box->show();
    QVERIFY(!FieldMark::isSet(box));
    QVERIFY(box->takeText());
}

void tst_NumberBox::arrowGoesToTheNearestEnd()
{
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(10, 300);
    box->setValue(20);
    form.show();
    typeAndLeave(box, form.other, QStringLiteral("999"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), 300);
    QCOMPARE(box->text(), QStringLiteral("300"));
    typeAndLeave(box, form.other, QStringLiteral("3"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->value(), 10);
    // In range the arrows step as ever.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), 11);
}

void tst_NumberBox::tooltipStatesTheRange()
{
    NumberBox whole;
    whole.setRange(15, 300);
    QCOMPARE(whole.ruleText(), QStringLiteral("Enter a whole number from 15 to 300."));
    DecimalBox tenths;
    tenths.setLocale(QLocale::c());
    tenths.setDecimals(1);
    tenths.setRange(5.0, 40.0);
    QCOMPARE(tenths.ruleText(), QStringLiteral("Enter a number from 5.0 to 40.0 in steps of 0.1."));
}

void tst_NumberBox::wheelScrollsThePageUnlessTheBoxHasTheFocus()
{
    QScrollArea area;
    area.resize(200, 150);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *box = new NumberBox;
    box->setRange(0, 100);
    box->setValue(50);
    column->addWidget(box);
    column->addSpacing(1000);
    area.setWidget(page);
    area.show();
    QApplication::setActiveWindow(&area);
    QVERIFY(QTest::qWaitForWindowActive(&area));
    area.setFocus();

    const auto wheel = [box] { Testing::turnWheel(box, -120); };
    QVERIFY(!box->hasFocus());
    wheel();
    QCOMPARE(box->value(), 50);
    QVERIFY(area.verticalScrollBar()->value() > 0);

    box->setFocus();
    const int scrolled = area.verticalScrollBar()->value();
    wheel();
    QCOMPARE(box->value(), 49);
    QCOMPARE(area.verticalScrollBar()->value(), scrolled);
}

QTEST_MAIN(tst_NumberBox)
#include "tst_numberbox.moc"
