// The program's spin boxes: every key typed stays, also out of range, out of form and after
// the field is left; a refused text never becomes the value; a box with decimals reads ","
// and "." alike and shows the interface language's sign; a moved range keeps the number;
// arrows go to the nearest end; the wheel turns a box only while it has the focus.

#include "fields/decimalbox.h"
#include "fields/fieldmark.h"
#include "fields/numberbox.h"
#include "fields/numberfield.h"

#include "wheel.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTranslator>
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
    void decimalsShowTheInterfaceLanguagesSign_data();
    void decimalsShowTheInterfaceLanguagesSign();
    void movedRangeKeepsTheNumber_data();
    void movedRangeKeepsTheNumber();
    void movedRangeKeepsTheSuffixedNumber();
    void storedNumberIsShownAsStored_data();
    void storedNumberIsShownAsStored();
    void keysNeverTearTheSuffix();
    void refusedTextOutlivesHidingAndReturn();
    void untouchedBoxShowsItsValueUnmarked();
    void arrowGoesToTheNearestEnd();
    void arrowOnNoNumberBringsBackTheValue();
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
    // No key is refused: a key dropped would join the digits around it into another number.
    QTest::newRow("letter stays") << 0 << 63 << "4x2" << "4x2" << false << 1;
    QTest::newRow("1a stays") << 0 << 63 << "1a" << "1a" << false << 1;
    QTest::newRow("2.5 never makes 25") << 0 << 63 << "2.5" << "2.5" << false << 1;
    QTest::newRow("2,5 never makes 25") << 0 << 63 << "2,5" << "2,5" << false << 1;
    // Qt read a comma as a thousands separator in a box that goes past 999.
    QTest::newRow("1,2 never makes 12") << 0 << 65535 << "1,2" << "1,2" << false << 1;
    QTest::newRow("1.000 never makes 1000") << 0 << 65535 << "1.000" << "1.000" << false << 1;
    QTest::newRow("minus stays without negatives") << 0 << 63 << "-4" << "-4" << false << 1;
    QTest::newRow("plus sign") << 0 << 63 << "+42" << "42" << true << 42;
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
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    // A comfort setpoint of 5.0 to 40.0 that starts at 21.0, on a desktop of each locale.
    for (const char *locale : {"C", "de_DE", "en_US"}) {
        QTest::addRow("%s: 99 stays 99", locale) << QString::fromLatin1(locale) << "99" << "99" << 21.0;
        QTest::addRow("%s: too many decimals", locale) << QString::fromLatin1(locale) << "21.55" << "21.55" << 21.0;
        QTest::addRow("%s: below", locale) << QString::fromLatin1(locale) << "4.9" << "4.9" << 21.0;
        QTest::addRow("%s: in range", locale) << QString::fromLatin1(locale) << "25.5" << "25.5" << 25.5;
        QTest::addRow("%s: whole in range", locale) << QString::fromLatin1(locale) << "30" << "30.0" << 30.0;
        QTest::addRow("%s: letter stays", locale) << QString::fromLatin1(locale) << "2x5" << "2x5" << 21.0;
        // Either sign is the decimal sign, whatever the desktop's locale; the value is shown
        // with the interface language's, here English.
        QTest::addRow("%s: comma", locale) << QString::fromLatin1(locale) << "25,5" << "25.5" << 25.5;
        QTest::addRow("%s: comma, nothing after it", locale) << QString::fromLatin1(locale) << "25," << "25.0" << 25.0;
        QTest::addRow("%s: comma with a trailing zero", locale) << QString::fromLatin1(locale) << "25,50" << "25.5" << 25.5;
        QTest::addRow("%s: 26,5 never makes 265", locale) << QString::fromLatin1(locale) << "26,5" << "26.5" << 26.5;
        QTest::addRow("%s: two commas", locale) << QString::fromLatin1(locale) << "1,2,3" << "1,2,3" << 21.0;
        QTest::addRow("%s: comma and point", locale) << QString::fromLatin1(locale) << "2,5.1" << "2,5.1" << 21.0;
        QTest::addRow("%s: comma, too many decimals", locale) << QString::fromLatin1(locale) << "21,55" << "21,55" << 21.0;
    }
}

void tst_NumberBox::decimalsKeepWhatWasTyped()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(QString, locale);
    // The desktop's locale: a German one has the comma for its decimal sign and the point
    // for its thousands separator.
    QLocale::setDefault(QLocale(locale));
    Form form;
    auto *box = new DecimalBox(&form.window);
    box->setDecimals(1);
    box->setRange(5.0, 40.0);
    box->setValue(21.0);
    form.show();
    typeAndLeave(box, form.other, keys);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->value(), value);
    QCOMPARE(FieldMark::isSet(box), value == 21.0);
}

void tst_NumberBox::decimalsShowTheInterfaceLanguagesSign_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("rule");

    QTest::newRow("English") << "" << "2.5" << "Enter a number from 0.1 to 25.0 in steps of 0.1.";
    QTest::newRow("German") << "tr_de" << "2,5" << "Geben Sie eine Zahl von 0,1 bis 25,0 in Schritten von 0,1 ein.";
    QTest::newRow("Chinese") << "tr_SC" << "2.5" << "";
}

// The interface language's sign in the box and in its rule, whichever sign was typed.
void tst_NumberBox::decimalsShowTheInterfaceLanguagesSign()
{
    QFETCH(QString, translation);
    QFETCH(QString, shown);
    QFETCH(QString, rule);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + translation));
        QCoreApplication::installTranslator(&translator);
    }
    for (const QString &keys : {QStringLiteral("2,5"), QStringLiteral("2.5")}) {
        Form form;
        auto *box = new DecimalBox(&form.window);
        box->setDecimals(1);
        box->setRange(0.1, 25.0);
        box->setValue(1.0);
        form.show();
        typeAndLeave(box, form.other, keys);
        QCOMPARE(box->value(), 2.5);
        QCOMPARE(box->text(), shown);
        if (!rule.isEmpty())
            QCOMPARE(box->ruleText(), rule);
    }
    QCoreApplication::removeTranslator(&translator);
}

void tst_NumberBox::movedRangeKeepsTheNumber_data()
{
    QTest::addColumn<bool>("typed");

    QTest::newRow("chosen") << false;
    QTest::newRow("typed") << true;
}

// A length that sends less than the number shown leaves the number as it is, framed and
// refused with the new range; no cut value is reported. A length that sends it again
// takes it.
void tst_NumberBox::movedRangeKeepsTheNumber()
{
    QFETCH(bool, typed);
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(0, 255);
    box->setValue(typed ? 0 : 50);
    QSignalSpy changed(box, &QSpinBox::valueChanged);
    form.show();
    if (typed) {
        typeAndLeave(box, form.other, QStringLiteral("50"));
        changed.clear();
    }

    Fields::setRangeKeepingNumber(box, 0, 3);
    QCOMPARE(box->text(), QStringLiteral("50"));
    QVERIFY(!box->isAccepted());
    QVERIFY(FieldMark::isSet(box));
    QCOMPARE(box->ruleText(), QStringLiteral("Enter a whole number from 0 to 3."));
    QVERIFY(changed.isEmpty());
    // Hidden and shown again, as a tab switched away and back, it still holds the number.
    box->hide();
    box->show();
    QCOMPARE(box->text(), QStringLiteral("50"));

    Fields::setRangeKeepingNumber(box, 0, 255);
    QCOMPARE(box->text(), QStringLiteral("50"));
    QVERIFY(box->isAccepted());
    QVERIFY(!FieldMark::isSet(box));
    QCOMPARE(box->value(), 50);
    for (const QList<QVariant> &reported : changed)
        QCOMPARE(reported.first().toInt(), 50);

    // A value given afterwards, as a window filled from a record gives it, is shown unframed.
    Fields::setRangeKeepingNumber(box, 0, 3);
    box->setValue(3);
    QCOMPARE(box->text(), QStringLiteral("3"));
    QVERIFY(!FieldMark::isSet(box));
}

void tst_NumberBox::movedRangeKeepsTheSuffixedNumber()
{
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(0, 100);
    box->setSuffix(QStringLiteral("%"));
    box->setValue(60);
    form.show();
    Fields::setRangeKeepingNumber(box, 0, 15, QString());
    QCOMPARE(box->text(), QStringLiteral("60"));
    QVERIFY(FieldMark::isSet(box));
    QCOMPARE(box->typedNumber(), QStringLiteral("60"));
    Fields::setRangeKeepingNumber(box, 0, 100, QStringLiteral("%"));
    QCOMPARE(box->text(), QStringLiteral("60%"));
    QCOMPARE(box->value(), 60);
    QVERIFY(!FieldMark::isSet(box));
}

void tst_NumberBox::storedNumberIsShownAsStored_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("fits");

    QTest::newRow("fits") << 2 << QString() << "2" << true;
    QTest::newRow("top of the range") << 3 << QString() << "3" << true;
    QTest::newRow("above the range") << 50 << QString() << "50" << false;
    QTest::newRow("below the range") << -1 << QString() << "-1" << false;
    QTest::newRow("above, with a suffix") << 50 << QStringLiteral("%") << "50%" << false;
}

// A number from a record, given before the window shows, as a fill gives it: one that fits
// is the value, unframed; one out of range is shown as stored, framed and refused, is never
// reported as a value, and survives the window showing, hiding and the focus passing
// through; a range that takes it makes it the value. A fitting number given afterwards, as a
// window filled again gives it, replaces it unframed.
void tst_NumberBox::storedNumberIsShownAsStored()
{
    QFETCH(int, stored);
    QFETCH(QString, suffix);
    QFETCH(QString, shown);
    QFETCH(bool, fits);
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(0, 3);
    box->setSuffix(suffix);
    box->setValue(1);
    QSignalSpy changed(box, &QSpinBox::valueChanged);

    Fields::showStoredNumber(box, stored);
    form.show();
    box->setFocus();
    form.other->setFocus();
    box->hide();
    box->show();
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->isAccepted(), fits);
    QCOMPARE(FieldMark::isSet(box), !fits);
    if (fits) {
        QCOMPARE(box->value(), stored);
        return;
    }
    QVERIFY(changed.isEmpty());
    QVERIFY(!box->takeText());
    QCOMPARE(box->text(), shown);

    Fields::setRangeKeepingNumber(box, -10, 255);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->value(), stored);
    QVERIFY(!FieldMark::isSet(box));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toInt(), stored);

    Fields::setRangeKeepingNumber(box, 0, 3);
    Fields::showStoredNumber(box, 2);
    QCOMPARE(box->text(), QStringLiteral("2") + suffix);
    QCOMPARE(box->value(), 2);
    QVERIFY(box->isAccepted());
    QVERIFY(!FieldMark::isSet(box));
}

// Every key stays in the number; none reaches the words around it, so a refused text is
// never a torn suffix the installer did not type.
void tst_NumberBox::keysNeverTearTheSuffix()
{
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(0, 60);
    box->setSuffix(QStringLiteral("(s)"));
    box->setValue(20);
    form.show();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("(s)"));
    QTest::keyClicks(box, QStringLiteral("2.5"));
    QCOMPARE(box->text(), QStringLiteral("2.5(s)"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("2.5x(s)"));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("2.5x(s)"));
    QCOMPARE(box->typedNumber(), QStringLiteral("2.5x"));
    form.other->setFocus();
    QCOMPARE(box->text(), QStringLiteral("2.5x(s)"));
    QCOMPARE(box->value(), 20);
    QVERIFY(FieldMark::isSet(box));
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

// An arrow on a text that is no number has no number to go from: it brings back the value.
void tst_NumberBox::arrowOnNoNumberBringsBackTheValue()
{
    Form form;
    auto *box = new NumberBox(&form.window);
    box->setRange(10, 300);
    box->setValue(20);
    form.show();
    typeAndLeave(box, form.other, QStringLiteral("2.5"));
    QCOMPARE(box->text(), QStringLiteral("2.5"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), 20);
    QCOMPARE(box->text(), QStringLiteral("20"));
    QVERIFY(!FieldMark::isSet(box));
}

void tst_NumberBox::tooltipStatesTheRange()
{
    NumberBox whole;
    whole.setRange(15, 300);
    QCOMPARE(whole.ruleText(), QStringLiteral("Enter a whole number from 15 to 300."));
    DecimalBox tenths;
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
