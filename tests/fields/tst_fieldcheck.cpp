// The check an OK runs: which fields count, how a refused field is named and brought into
// view, and that one message names the first refused field and nothing is taken from a
// window that refused.

#include "fields/fieldcheck.h"
#include "fields/fieldmark.h"
#include "fields/numberbox.h"
#include "fields/textfield.h"
#include "fields/wheelguard.h"

#include "scriptedseams.h"
#include "wheel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

namespace {

// Attaches the KnxGroupAddress rule, which makes the line edit a field the checks know. Most
// callers pass no parent because the layout it is added to reparents it.
QLineEdit *addressField(QWidget *parent = nullptr)
{
    auto *edit = new QLineEdit(parent);
    TextField::attach(edit, TextField::KnxGroupAddress);
    return edit;
}

// QVERIFY in this helper returns only from the helper. A window that never becomes active records
// a failure, but the calling test still runs on.
void showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class tst_FieldCheck : public QObject
{
    Q_OBJECT

private slots:
    void fieldIsNamedByItsLabelAndSurroundings();
    void firstRefusedFieldIsShownFocusedAndNamed();
    void refusedFieldOnAHiddenTabOrPageIsBroughtIntoView();
    void rowAModeHidIsShownToBePutRight();
    void scrollAreaScrollsToTheRefusedField();
    void shownFieldsLeaveOutHiddenRowsAndDisabledFields();
    void typedCountIsTakenBeforeTheFieldsAreChosen();
    void wheelOverAComboBoxScrollsThePage();
};

// Each name joins the tab text, the group box title and any spanning grid label with " > ", and
// ends with the field's own label in quotes. Mnemonic "&", rich-text tags and a trailing colon are
// dropped, so "setting group addr.:" becomes "\"setting group addr.\"".
void tst_FieldCheck::fieldIsNamedByItsLabelAndSurroundings()
{
    QWidget window;
    auto *tabs = new QTabWidget(&window);
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("&Fan speed"));
    auto *box = new QGroupBox(QStringLiteral("Fan speed setting"), page);
    auto *form = new QFormLayout(box);
    QLineEdit *inForm = addressField();
    form->addRow(QStringLiteral("setting group addr.:"), inForm);

    // The grid sits in a form row with no label, so its fields take their names from the grid's
    // own label cells.
    auto *grid = new QGridLayout;
    form->addRow(grid);
    // This label spans both columns of row 0 and heads the rows below it. That is why "Input A"
    // appears in the names of inGrid and besideButton.
    grid->addWidget(new QLabel(QStringLiteral("Input A:")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("group addr.")), 1, 0);
    QLineEdit *inGrid = addressField();
    grid->addWidget(inGrid, 1, 1);

    // A field sharing its cell with a button, and one named by its buddy.
    auto *cell = new QHBoxLayout;
    QLineEdit *besideButton = addressField();
    cell->addWidget(besideButton);
    cell->addWidget(new QPushButton(QStringLiteral("show")));
    grid->addWidget(new QLabel(QStringLiteral("<b>Addr</b>")), 2, 0);
    grid->addLayout(cell, 2, 1);
    // This field is in the box but in no layout, so only the buddy label can name it.
    QLineEdit *buddied = addressField(box);
    auto *buddy = new QLabel(QStringLiteral("&Status addr"), box);
    buddy->setBuddy(buddied);

    // The stacked page has no tab text, so its window title "Objects" gives the first part of the
    // name.
    auto *stack = new QStackedWidget(&window);
    auto *named = new QWidget;
    named->setWindowTitle(QStringLiteral("Objects"));
    stack->addWidget(named);
    auto *row = new QHBoxLayout(named);
    row->addWidget(new QLabel(QStringLiteral("Addr.")));
    QLineEdit *inRow = addressField();
    row->addWidget(inRow);
    // This field is on the page but outside the row layout, so no label is beside it and the name
    // ends in "this field".
    QLineEdit *unlabelled = addressField(named);

    QCOMPARE(Fields::fieldName(inForm), QStringLiteral("Fan speed > Fan speed setting > \"setting group addr.\""));
    QCOMPARE(Fields::fieldName(inGrid), QStringLiteral("Fan speed > Fan speed setting > Input A > \"group addr.\""));
    QCOMPARE(Fields::fieldName(besideButton), QStringLiteral("Fan speed > Fan speed setting > Input A > \"Addr\""));
    QCOMPARE(Fields::fieldName(buddied), QStringLiteral("Fan speed > Fan speed setting > \"Status addr\""));
    QCOMPARE(Fields::fieldName(inRow), QStringLiteral("Objects > \"Addr.\""));
    QCOMPARE(Fields::fieldName(unlabelled), QStringLiteral("Objects > this field"));
}

void tst_FieldCheck::firstRefusedFieldIsShownFocusedAndNamed()
{
    Testing::ScriptedMessages messages;
    QWidget window;
    auto *form = new QFormLayout(&window);
    QLineEdit *good = addressField();
    QLineEdit *bad = addressField();
    QLineEdit *worse = addressField();
    auto *number = new NumberBox;
    number->setRange(0, 63);
    form->addRow(QStringLiteral("first"), good);
    form->addRow(QStringLiteral("second"), bad);
    form->addRow(QStringLiteral("third"), worse);
    form->addRow(QStringLiteral("value"), number);
    showActive(&window);
    // Only the first text fits the address form; "16/0/0" and "1/2" are both refused.
    good->setText(QStringLiteral("1/1/1"));
    bad->setText(QStringLiteral("16/0/0"));
    worse->setText(QStringLiteral("1/2"));

    // Given twice, checked once; one message for the first refused field only.
    QVERIFY(!Fields::accept(&window, {good, bad, bad, worse}));
    // Both bad and worse are refused, yet only bad, the first in the given order, gets a message.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Address not accepted"));
    QVERIFY(messages.lastText().startsWith(QStringLiteral("\"second\": \"16/0/0\" is not a group address.\n")));
    QCOMPARE(QApplication::focusWidget(), bad);
    QVERIFY(FieldMark::isSet(bad));
    // The whole refused text is selected, so the next keys typed replace it.
    QCOMPARE(bad->selectedText(), QStringLiteral("16/0/0"));

    bad->setText(QStringLiteral("15/7/255"));
    worse->clear();
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("300"));
    // With no list given, the shown fields are checked. The addresses now pass, so the number box,
    // holding 300 against a range of 0 to 63, is the first refused field; its message carries the
    // box's rule and a title for values.
    QVERIFY(!Fields::acceptShown(&window));
    QCOMPARE(messages.shown.last().title, QStringLiteral("Value not accepted"));
    QCOMPARE(messages.lastText(), QStringLiteral("\"value\": \"300\" is not accepted.\n"
                                                 "Enter a whole number from 0 to 63."));
    // The refused text stays in the box rather than being clamped to 63.
    QCOMPARE(number->text(), QStringLiteral("300"));

    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("42"));
    QVERIFY(Fields::acceptShown(&window));
    QCOMPARE(number->value(), 42);
    // The accepted OK adds no message, so the count stays at the two shown earlier.
    QCOMPARE(messages.shown.size(), 2);
}

void tst_FieldCheck::refusedFieldOnAHiddenTabOrPageIsBroughtIntoView()
{
    Testing::ScriptedMessages messages;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *tabs = new QTabWidget;
    column->addWidget(tabs);
    tabs->addTab(new QWidget, QStringLiteral("First"));
    auto *tabPage = new QWidget;
    tabs->addTab(tabPage, QStringLiteral("Mode"));
    auto *modes = new QStackedWidget;
    // The layout constructor installs itself on tabPage, which is why the next line can reach it
    // through tabPage->layout().
    new QHBoxLayout(tabPage);
    tabPage->layout()->addWidget(modes);
    modes->addWidget(new QWidget);
    auto *custom = new QGroupBox(QStringLiteral("mode 2"));
    modes->addWidget(custom);
    auto *grid = new QGridLayout(custom);
    grid->addWidget(new QLabel(QStringLiteral("group addr.")), 0, 0);
    QLineEdit *hidden = addressField();
    grid->addWidget(hidden, 0, 1);
    showActive(&window);
    // The address is refused while its tab and stack page are both out of view.
    hidden->setText(QStringLiteral("8/8/0"));
    QVERIFY(!hidden->isVisible());

    QVERIFY(!Fields::accept(&window, {hidden}));
    // The check brings the field into view by making its own tab current and then its own stack
    // page. The second page, index 1, holds it.
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(modes->currentWidget(), custom);
    QVERIFY(hidden->isVisible());
    QVERIFY(hidden->hasFocus());
    QVERIFY(messages.lastText().startsWith(QStringLiteral("Mode > mode 2 > \"group addr.\": \"8/8/0\"")));
}

void tst_FieldCheck::rowAModeHidIsShownToBePutRight()
{
    Testing::ScriptedMessages messages;
    QWidget window;
    auto *grid = new QGridLayout(&window);
    auto *label = new QLabel(QStringLiteral("temperature up-down group addr."));
    QLineEdit *edit = addressField();
    grid->addWidget(label, 0, 0);
    grid->addWidget(edit, 0, 1);
    // "0/0/0" is a refused address with a message of its own, worded differently from the form
    // errors above.
    edit->setText(QStringLiteral("0/0/0"));
    label->hide();
    edit->hide();
    showActive(&window);

    // Not in use while hidden, but a dialog that stores it checks it and shows its row.
    QVERIFY(Fields::shownFields(&window).isEmpty());
    // No field is shown, so there is nothing to refuse and OK passes.
    QVERIFY(Fields::acceptShown(&window));
    // A field named explicitly is checked even while hidden. Refusing it shows both the field and
    // its label so the installer can put it right.
    QVERIFY(!Fields::acceptShown(&window, {edit}));
    QVERIFY(edit->isVisible());
    QVERIFY(label->isVisible());
    QCOMPARE(messages.lastText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("\"temperature up-down group addr.\": the panel cannot use the group address 0/0/0."));
    edit->clear();
    // An emptied address passes the check.
    QVERIFY(Fields::acceptShown(&window, {edit}));
}

void tst_FieldCheck::scrollAreaScrollsToTheRefusedField()
{
    Testing::ScriptedMessages messages;
    QScrollArea area;
    area.resize(300, 120);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    // The spacing puts the field well below the 120-pixel-high view, so it is only reached by
    // scrolling.
    column->addSpacing(900);
    auto *form = new QFormLayout;
    column->addLayout(form);
    QLineEdit *far = addressField();
    form->addRow(QStringLiteral("date addr."), far);
    area.setWidget(page);
    area.setWidgetResizable(true);
    showActive(&area);
    // The third part, 300, puts the address out of form.
    far->setText(QStringLiteral("1/2/300"));
    QCOMPARE(area.verticalScrollBar()->value(), 0);
    QVERIFY(!Fields::acceptShown(&area));
    // Refusing the field scrolls the area down to bring it into view.
    QVERIFY(area.verticalScrollBar()->value() > 0);
}

void tst_FieldCheck::shownFieldsLeaveOutHiddenRowsAndDisabledFields()
{
    QWidget window;
    auto *form = new QFormLayout(&window);
    QLineEdit *first = addressField();
    QLineEdit *hidden = addressField();
    QLineEdit *disabled = addressField();
    auto *plain = new QLineEdit;
    auto *number = new NumberBox;
    form->addRow(QStringLiteral("a"), first);
    form->addRow(QStringLiteral("b"), hidden);
    form->addRow(QStringLiteral("c"), disabled);
    form->addRow(QStringLiteral("d"), plain);
    form->addRow(QStringLiteral("e"), number);
    form->setRowVisible(hidden, false);
    disabled->setEnabled(false);
    // The plain QLineEdit has no TextField attached and is left out. The hidden row and the
    // disabled field are left out as well, and the rest keep their form order.
    const QList<QWidget *> expected {first, number};
    QCOMPARE(Fields::shownFields(&window), expected);
}

void tst_FieldCheck::typedCountIsTakenBeforeTheFieldsAreChosen()
{
    // A count that shows more fields: the fields it shows are checked on the same OK.
    Testing::ScriptedMessages messages;
    QWidget window;
    auto *form = new QFormLayout(&window);
    auto *count = new NumberBox;
    count->setRange(1, 2);
    QLineEdit *second = addressField();
    form->addRow(QStringLiteral("count"), count);
    form->addRow(QStringLiteral("second addr."), second);
    form->setRowVisible(second, false);
    // The second row shows only while the count is above 1.
    connect(count, &QSpinBox::valueChanged, &window, [form, second](int n) { form->setRowVisible(second, n > 1); });
    // The text "1/2" is refused once its row shows.
    second->setText(QStringLiteral("1/2"));
    showActive(&window);
    count->setFocus();
    count->selectAll();
    // The focus never leaves the box, so "2" is still only typed text. acceptShown must take it
    // first; the row then shows, and only after that are the fields to check chosen. If the fields
    // were chosen first, the second address would be missed and OK would pass.
    QTest::keyClicks(count, QStringLiteral("2"));
    QVERIFY(!Fields::acceptShown(&window));
    QCOMPARE(count->value(), 2);
    QVERIFY(messages.lastText().startsWith(QStringLiteral("\"second addr.\"")));
}

void tst_FieldCheck::wheelOverAComboBoxScrollsThePage()
{
    QScrollArea area;
    area.resize(200, 150);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("internal"), QStringLiteral("external")});
    column->addWidget(combo);
    column->addSpacing(1000);
    area.setWidget(page);
    // The guard goes over the scroll area's contents, including the combo box already placed on
    // the page.
    Fields::guardWheel(&area);
    showActive(&area);
    area.setFocus();
    // The combo box takes the focus by click or tab but not by wheel, so a turn over it while it
    // is unfocused cannot change its item.
    QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);

    const auto wheel = [combo] { Testing::turnWheel(combo, -120); };
    // One notch down over the unfocused combo box scrolls the page and leaves the first item
    // chosen.
    wheel();
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(area.verticalScrollBar()->value() > 0);
    combo->setFocus();
    wheel();
    // Once the combo box has the focus, the same notch moves it from "internal" to "external".
    QCOMPARE(combo->currentIndex(), 1);
}

QTEST_MAIN(tst_FieldCheck)
#include "tst_fieldcheck.moc"
