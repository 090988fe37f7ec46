// The address, function-code and password fields: every typed key stays in the field,
// whether the text passes, the frame and the message of a refusal, and the stored form.

#include "windowsystem.h"

#include "fields/decimalbox.h"
#include "fields/fieldhint.h"
#include "fields/fieldmark.h"
#include "fields/numberbox.h"
#include "fields/textfield.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

Q_DECLARE_METATYPE(TextField::Rule)

namespace {

// A form as the setting dialogs lay it out: labels beside the fields, OK under them, the
// window no larger than its rows, or filling the screen with free space between its rows,
// or filling it with controls all over (a text box takes all space left). The field typed
// into is "typed"; "target" is the control the installer clicks next.
enum class Form { FieldBelow, OkBelow, FieldBeside, FillsTheScreen, Packed };

struct HintForm
{
    QWidget window;
    QWidget *typed = nullptr;
    QWidget *target = nullptr;
    QPushButton *ok = nullptr;
    int okClicks = 0;

    HintForm(const QString &kind, Form form)
    {
        auto *grid = new QGridLayout(&window);
        const auto field = [this](const QString &which) -> QWidget * {
            if (which == QLatin1String("number"))
                return new NumberBox(&window);
            if (which == QLatin1String("decimal"))
                return new DecimalBox(&window);
            auto *edit = new QLineEdit(&window);
            TextField::attach(
                edit, which == QLatin1String("function") ? TextField::Rs485FunctionCode : TextField::KnxGroupAddress);
            return edit;
        };
        typed = field(kind);
        grid->addWidget(new QLabel(QStringLiteral("switch addr."), &window), 0, 0);
        grid->addWidget(typed, 0, 1);
        ok = new QPushButton(QStringLiteral("OK"), &window);
        QObject::connect(ok, &QPushButton::clicked, &window, [this] { ++okClicks; });
        target = ok;
        if (form == Form::FieldBeside) {
            grid->addWidget(new QLabel(QStringLiteral("length"), &window), 0, 2);
            target = field(QStringLiteral("address"));
            grid->addWidget(target, 0, 3);
        } else if (form != Form::OkBelow) {
            grid->addWidget(new QLabel(QStringLiteral("status addr."), &window), 1, 0);
            target = field(QStringLiteral("address"));
            grid->addWidget(target, 1, 1);
        }
        grid->addWidget(ok, 2, 0, 1, -1);
        if (form == Form::Packed)
            grid->addWidget(new QPlainTextEdit(&window), 3, 0, 1, -1);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (form == Form::FillsTheScreen || form == Form::Packed) {
            window.setGeometry(screen);
        } else {
            window.resize(window.sizeHint());
            window.move(screen.center() - window.rect().center());
        }
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

} // namespace

Q_DECLARE_METATYPE(Form)

class tst_TextField : public QObject
{
    Q_OBJECT

private slots:
    void typedTextIsKeptAndJudged_data();
    void typedTextIsKeptAndJudged();
    void refusalSaysWhyAndStatesTheForm_data();
    void refusalSaysWhyAndStatesTheForm();
    void requiredFieldRefusesTheEmptyText();
    void frameFollowsTheTextAndTheFocus();
    void storedTextIsUntouchedByAttachingAgain();
    void ruleHintLetsTheNextClickLand_data();
    void ruleHintLetsTheNextClickLand();
    void ruleHintGoesWhenItNoLongerHelps();
};

void tst_TextField::typedTextIsKeptAndJudged_data()
{
    QTest::addColumn<TextField::Rule>("rule");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");

    const auto knx = TextField::KnxGroupAddress;
    const auto device = TextField::Rs485DeviceAddress;
    const auto function = TextField::Rs485FunctionCode;
    const auto password = TextField::PanelPassword;
    // Every digit stays, also one that makes a group too large: the field never turns a
    // typed address into another one.
    QTest::newRow("knx main 16 stays 16") << knx << "16/0/0" << "16/0/0" << false << "16/0/0";
    QTest::newRow("knx 20/1/1 stays") << knx << "20/1/1" << "20/1/1" << false << "20/1/1";
    QTest::newRow("knx sub 256") << knx << "1/2/256" << "1/2/256" << false << "1/2/256";
    QTest::newRow("knx dots read as slashes") << knx << "1.2.3" << "1.2.3" << true << "1/2/3";
    QTest::newRow("knx highest") << knx << "15/7/255" << "15/7/255" << true << "15/7/255";
    QTest::newRow("knx all zero") << knx << "0/0/0" << "0/0/0" << false << "0/0/0";
    QTest::newRow("knx unfinished") << knx << "1/2" << "1/2" << false << "1/2";
    QTest::newRow("knx leading zero") << knx << "01/1/1" << "01/1/1" << false << "01/1/1";
    // No key is refused: a character dropped at the key would join the digits around it
    // into another address, so the text stays as typed and is refused as a whole.
    QTest::newRow("knx letters stay") << knx << "1a/2b/3 " << "1a/2b/3 " << false << "1a/2b/3 ";
    QTest::newRow("knx bar stays") << knx << "1|2" << "1|2" << false << "1|2";
    QTest::newRow("knx comma never makes 12/3") << knx << "1,2/3" << "1,2/3" << false << "1,2/3";
    QTest::newRow("device 256/1 stays") << device << "256/1" << "256/1" << false << "256/1";
    QTest::newRow("device 01/2 stays") << device << "01/2" << "01/2" << false << "01/2";
    QTest::newRow("device 1G/00 stays") << device << "1G/00" << "1G/00" << false << "1G/00";
    QTest::newRow("device comma never makes 12/3") << device << "1,2/3" << "1,2/3" << false << "1,2/3";
    QTest::newRow("device minus never makes 1/2") << device << "-1/2" << "-1/2" << false << "-1/2";
    QTest::newRow("device plus never makes 1/2") << device << "+1/2" << "+1/2" << false << "+1/2";
    QTest::newRow("device dot") << device << "12.34" << "12.34" << true << "12/34";
    QTest::newRow("device three numbers") << device << "1/2/3" << "1/2/3" << false << "1/2/3";
    QTest::newRow("function hex of either case") << function << "0a.FF" << "0a.FF" << true << "0a/FF";
    QTest::newRow("function three digits stay") << function << "100/FF" << "100/FF" << false << "100/FF";
    QTest::newRow("function G stays") << function << "0G/1" << "0G/1" << false << "0G/1";
    QTest::newRow("function 1AG/00 never makes 1A/00") << function << "1AG/00" << "1AG/00" << false << "1AG/00";
    // The password shows as dots: a key it refused would vanish unseen, so every key stays.
    QTest::newRow("password 12ab stays") << password << "12ab" << "12ab" << false << "12ab";
    QTest::newRow("password of five digits stays") << password << "12345" << "12345" << false << "12345";
    QTest::newRow("password of four digits") << password << "0815" << "0815" << true << "0815";
    QTest::newRow("password keeps dots") << password << "1.23" << "1.23" << false << "1.23";
}

void tst_TextField::typedTextIsKeptAndJudged()
{
    QFETCH(TextField::Rule, rule);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QLineEdit edit;
    TextField *field = TextField::attach(&edit, rule);
    QTest::keyClicks(&edit, keys);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(field->isAccepted(), accepted);
    QCOMPARE(field->stored(), stored);
    QCOMPARE(field->problem(QStringLiteral("F")).isEmpty(), accepted);
}

void tst_TextField::refusalSaysWhyAndStatesTheForm_data()
{
    QTest::addColumn<TextField::Rule>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("refusal");

    const QString knxForm =
        QStringLiteral("A group address is main/middle/sub: main 0 to 15, middle 0 to 7, "
                       "sub 0 to 255, without leading zeros, for example 1/2/3. The panel cannot use 0/0/0.");
    const QString deviceForm = QStringLiteral("A device address is two numbers from 0 to 255 without leading zeros, "
                                              "with a slash between them, for example 1/16.");
    const QString address = QStringLiteral("Address not accepted");

    // An empty refusal means the text passes without a message.
    QTest::newRow("knx dots") << TextField::KnxGroupAddress << "1.2.3" << "" << "";
    QTest::newRow("knx empty") << TextField::KnxGroupAddress << "" << "" << "";
    QTest::newRow("knx main 16") << TextField::KnxGroupAddress << "16/0/0" << address
                                 << "\"addr\": \"16/0/0\" is not a group address.\n" + knxForm;
    QTest::newRow("knx middle 8") << TextField::KnxGroupAddress << "1/8/1" << address
                                  << "\"addr\": \"1/8/1\" is not a group address.\n" + knxForm;
    QTest::newRow("knx all zero dots") << TextField::KnxGroupAddress << "0.0.0" << address
                                       << "\"addr\": the panel cannot use the group address 0/0/0.\n" + knxForm;
    QTest::newRow("knx device address") << TextField::KnxGroupAddress << "1/2" << address
                                        << "\"addr\": \"1/2\" is not a group address.\n" + knxForm;
    // Leading zeros alone: the refusal names them and how the address is written.
    QTest::newRow("knx leading zeros") << TextField::KnxGroupAddress << "01/02/003" << address
                                       << "\"addr\": \"01/02/003\" is not a group address: its numbers are written "
                                          "without leading zeros, as in \"1/2/3\".\n"
            + knxForm;
    QTest::newRow("knx leading zeros and too large") << TextField::KnxGroupAddress << "016/0/0" << address
                                                     << "\"addr\": \"016/0/0\" is not a group address.\n" + knxForm;
    QTest::newRow("device leading zeros") << TextField::Rs485DeviceAddress << "01/02" << address
                                          << "\"addr\": \"01/02\" is not a device address: its numbers are written "
                                             "without leading zeros, as in \"1/2\".\n"
            + deviceForm;
    QTest::newRow("device zero written twice") << TextField::Rs485DeviceAddress << "00.7" << address
                                               << "\"addr\": \"00.7\" is not a device address: its numbers are "
                                                  "written without leading zeros, as in \"0.7\".\n"
            + deviceForm;
    QTest::newRow("device highest") << TextField::Rs485DeviceAddress << "255/255" << "" << "";
    QTest::newRow("device empty") << TextField::Rs485DeviceAddress << "" << "" << "";
    QTest::newRow("device 256") << TextField::Rs485DeviceAddress << "256/1" << address
                                << "\"addr\": \"256/1\" is not a device address.\n" + deviceForm;
    QTest::newRow("device letters") << TextField::Rs485DeviceAddress << "lamp" << address
                                    << "\"addr\": \"lamp\" is not a device address.\n" + deviceForm;
    QTest::newRow("device comma quoted as typed") << TextField::Rs485DeviceAddress << "1,2/3" << address
                                                  << "\"addr\": \"1,2/3\" is not a device address.\n" + deviceForm;
    QTest::newRow("knx comma quoted as typed") << TextField::KnxGroupAddress << "1,2/3" << address
                                               << "\"addr\": \"1,2/3\" is not a group address.\n" + knxForm;
    // Blanks show as nothing in the field: the refusal says where they stand, and what the
    // text reads without them where that passes.
    QTest::newRow("knx blanks around") << TextField::KnxGroupAddress << " 4/1/7 " << address
                                       << "\"addr\": \" 4/1/7 \" is not a group address. It begins and ends with a "
                                          "blank. Without the blanks it reads \"4/1/7\".\n"
            + knxForm;
    QTest::newRow("knx blank after, dots") << TextField::KnxGroupAddress << "4.1.7 " << address
                                           << "\"addr\": \"4.1.7 \" is not a group address. It ends with a blank. "
                                              "Without the blanks it reads \"4.1.7\".\n"
            + knxForm;
    QTest::newRow("knx blanks and leading zeros") << TextField::KnxGroupAddress << "  04/1/7" << address
                                                  << "\"addr\": \"  04/1/7\" is not a group address. It begins "
                                                     "with a blank. Without the blanks and the leading zeros it reads "
                                                     "\"4/1/7\".\n"
            + knxForm;
    QTest::newRow("knx blank and too large") << TextField::KnxGroupAddress << " 16/0/0" << address
                                             << "\"addr\": \" 16/0/0\" is not a group address. It begins with a "
                                                "blank.\n"
            + knxForm;
    QTest::newRow("knx blank and all zero") << TextField::KnxGroupAddress << "0/0/0 " << address
                                            << "\"addr\": \"0/0/0 \" is not a group address. It ends with a "
                                               "blank.\n"
            + knxForm;
    QTest::newRow("knx only blanks") << TextField::KnxGroupAddress << "   " << address
                                     << "\"addr\": \"   \" is not a group address. It holds only blanks.\n" + knxForm;
    QTest::newRow("knx tab after") << TextField::KnxGroupAddress << "4/1/7\t" << address
                                   << "\"addr\": \"4/1/7\t\" is not a group address. It ends with a blank. "
                                      "Without the blanks it reads \"4/1/7\".\n"
            + knxForm;
    QTest::newRow("device blank before") << TextField::Rs485DeviceAddress << " 7/8" << address
                                         << "\"addr\": \" 7/8\" is not a device address. It begins with a blank. "
                                            "Without the blanks it reads \"7/8\".\n"
            + deviceForm;
    QTest::newRow("device blanks around, leading zeros") << TextField::Rs485DeviceAddress << " 07/8 " << address
                                                         << "\"addr\": \" 07/8 \" is not a device address. It "
                                                            "begins and ends with a blank. Without the blanks and the "
                                                            "leading zeros it reads \"7/8\".\n"
            + deviceForm;
    QTest::newRow("device blank and too large") << TextField::Rs485DeviceAddress << "7/256 " << address
                                                << "\"addr\": \"7/256 \" is not a device address. It ends with a "
                                                   "blank.\n"
            + deviceForm;
    QTest::newRow("function blank after") << TextField::Rs485FunctionCode << "0A/FF "
                                          << "Function code not accepted"
                                          << "\"addr\": \"0A/FF \" is not a function code. It ends with a blank. "
                                             "Without the blanks it reads \"0A/FF\".\nA function code is two "
                                             "hexadecimal bytes from 00 to FF with a slash between them, for example "
                                             "0A/FF.";
    QTest::newRow("function") << TextField::Rs485FunctionCode << "0A" << "Function code not accepted"
                              << "\"addr\": \"0A\" is not a function code.\nA function code is two hexadecimal "
                                 "bytes from 00 to FF with a slash between them, for example 0A/FF.";
    // The password itself is never repeated.
    QTest::newRow("password") << TextField::PanelPassword << "12ab" << "Password not accepted"
                              << "\"addr\": the password is not four digits.\n"
                                 "The password is exactly four digits (0 to 9).";
}

void tst_TextField::refusalSaysWhyAndStatesTheForm()
{
    QFETCH(TextField::Rule, rule);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, refusal);
    const QString name = QStringLiteral("\"addr\"");
    QCOMPARE(TextField::refusal(rule, TextField::MayBeEmpty, text, name), refusal);
    if (!refusal.isEmpty())
        QCOMPARE(TextField::title(rule), title);
}

void tst_TextField::requiredFieldRefusesTheEmptyText()
{
    QLineEdit edit;
    TextField *field = TextField::attach(&edit, TextField::KnxGroupAddress, TextField::Required);
    QVERIFY(!field->isAccepted());
    QCOMPARE(field->problem(QStringLiteral("\"addr\"")), QStringLiteral("\"addr\" is empty."));
    edit.setText(QStringLiteral("1/1/1"));
    QVERIFY(field->isAccepted());
}

void tst_TextField::frameFollowsTheTextAndTheFocus()
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    TextField::attach(edit, TextField::KnxGroupAddress);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // A stored text is judged at once.
    edit->setText(QStringLiteral("1/8/1"));
    QVERIFY(FieldMark::isSet(edit));
    edit->setText(QStringLiteral("1/1/1"));
    QVERIFY(!FieldMark::isSet(edit));

    // While typing an unfinished address the frame waits for the field to be left, and goes
    // once the text is right.
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1/2"));
    QVERIFY(!FieldMark::isSet(edit));
    other->setFocus();
    QVERIFY(FieldMark::isSet(edit));
    QCOMPARE(edit->text(), QStringLiteral("1/2"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("/3"));
    QVERIFY(!FieldMark::isSet(edit));

    // A character the form never holds frames the field at once, and stays.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1,"));
    QVERIFY(FieldMark::isSet(edit));
    QCOMPARE(edit->text(), QStringLiteral("1,"));
    QTest::keyClicks(edit, QStringLiteral("2/3"));
    QVERIFY(FieldMark::isSet(edit));
    QCOMPARE(edit->text(), QStringLiteral("1,2/3"));

    // A field that cannot be typed into wears no frame: the password of "no password".
    edit->setText(QStringLiteral("1/8/1"));
    QVERIFY(FieldMark::isSet(edit));
    edit->setEnabled(false);
    QVERIFY(!FieldMark::isSet(edit));
    edit->setEnabled(true);
    QVERIFY(FieldMark::isSet(edit));
}

void tst_TextField::storedTextIsUntouchedByAttachingAgain()
{
    QLineEdit edit(QStringLiteral("1.2"));
    TextField::attach(&edit, TextField::KnxGroupAddress);
    QVERIFY(!TextField::of(&edit)->isAccepted());
    // The same edit asked for another rule: one field, the new rule, the text as it was.
    TextField *field = TextField::attach(&edit, TextField::Rs485DeviceAddress);
    QCOMPARE(edit.findChildren<TextField *>().size(), 1);
    QCOMPARE(edit.text(), QStringLiteral("1.2"));
    QVERIFY(field->isAccepted());
    QCOMPARE(field->stored(), QStringLiteral("1/2"));
    QCOMPARE(field->rule(), TextField::Rs485DeviceAddress);
}

void tst_TextField::ruleHintLetsTheNextClickLand_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys"); // with a character the form never holds
    QTest::addColumn<Form>("form");

    const std::pair<const char *, const char *> fields[] = {
        {"address", "1,"},
        {"function", "0g"},
        {"number", "2a"},
        {"decimal", "1,2,"},
    };
    const std::pair<const char *, Form> forms[] = {
        {"field below", Form::FieldBelow},   {"OK below", Form::OkBelow},
        {"field beside", Form::FieldBeside}, {"window fills the screen", Form::FillsTheScreen},
        {"no free place", Form::Packed},
    };
    for (const auto &[kind, keys] : fields) {
        for (const auto &[name, form] : forms)
            QTest::addRow("%s, %s", kind, name) << QString::fromLatin1(kind) << QString::fromLatin1(keys) << form;
    }
}

// A character the form never holds shows the form beside the field, over no control and
// letting every click through; where every place would cover one, it does not show. The
// installer's next click, on the field below, the field beside or OK, lands there: a field
// takes the focus at once and the next address typed goes into it, not onto the end of the
// first.
void tst_TextField::ruleHintLetsTheNextClickLand()
{
    QFETCH(QString, kind);
    QFETCH(QString, keys);
    QFETCH(Form, form);
    HintForm f(kind, form);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.typed->setFocus();
    if (auto *box = qobject_cast<QAbstractSpinBox *>(f.typed))
        box->clear();
    Testing::typeKeys(keys);
    QVERIFY(FieldMark::isSet(f.typed));
    const FieldHint *hint = FieldHint::of(f.typed);
    QVERIFY(hint);
    const QString rule =
        TextField::of(f.typed) ? TextField::of(f.typed)->ruleText() : NumberField::of(f.typed)->ruleText();
    QCOMPARE(hint->text(), rule);
    // Without the hint the frame and the tooltip state the form.
    QCOMPARE(hint->isVisible(), form != Form::Packed);
    const QStringList covered =
        hint->isVisible() ? Testing::controlsUnder(hint->frameGeometry(), f.typed) : QStringList();
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1String(", "))));
    QVERIFY(hint->windowFlags().testFlag(Qt::WindowTransparentForInput));
    QVERIFY(hint->testAttribute(Qt::WA_TransparentForMouseEvents));

    QWidget *clicked = Testing::clickOn(f.target);
    QVERIFY(clicked == f.target || f.target->isAncestorOf(clicked));
    if (f.target == f.ok) {
        QCOMPARE(f.okClicks, 1);
        return;
    }
    QCOMPARE(QApplication::focusWidget(), f.target);
    QVERIFY(!hint->isVisible());
    Testing::typeKeys(QStringLiteral("2.4"));
    QCOMPARE(qobject_cast<QLineEdit *>(f.target)->text(), QStringLiteral("2.4"));
    QCOMPARE(TextField::of(f.typed) ? qobject_cast<QLineEdit *>(f.typed)->text()
                                    : static_cast<QAbstractSpinBox *>(f.typed)->text(),
             keys);
}

// The hint shows while the text holds a character the form never holds and the installer is
// at the field: it goes once that character is taken back, when the field is disabled or
// left, and with the field; moved with its window, it still covers nothing.
void tst_TextField::ruleHintGoesWhenItNoLongerHelps()
{
    auto *f = new HintForm(QStringLiteral("address"), Form::FieldBelow);
    QVERIFY(QTest::qWaitForWindowActive(&f->window));
    f->typed->setFocus();
    Testing::typeKeys(QStringLiteral("1,"));
    QPointer<FieldHint> hint = FieldHint::of(f->typed);
    QVERIFY(hint && hint->isVisible());
    QTest::keyClick(f->typed, Qt::Key_Backspace);
    QCOMPARE(qobject_cast<QLineEdit *>(f->typed)->text(), QStringLiteral("1"));
    QVERIFY(!hint->isVisible());
    Testing::typeKeys(QStringLiteral("x"));
    QVERIFY(hint->isVisible());

    const QPoint before = hint->pos();
    f->window.move(f->window.pos() + QPoint(-40, 30));
    QVERIFY(hint->isVisible());
    QVERIFY(hint->pos() != before);
    QVERIFY(Testing::controlsUnder(hint->frameGeometry(), f->typed).isEmpty());

    f->typed->setEnabled(false);
    QVERIFY(!hint->isVisible());
    f->typed->setEnabled(true);
    f->typed->setFocus();
    Testing::typeKeys(QStringLiteral("y"));
    QVERIFY(hint->isVisible());
    f->target->setFocus();
    QVERIFY(!hint->isVisible());

    delete f;
    QVERIFY(hint.isNull());
}

QTEST_MAIN(tst_TextField)
#include "tst_textfield.moc"
