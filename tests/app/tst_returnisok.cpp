// Return in a field of a setting dialog is its OK, whichever buttons had the focus before: the
// dialog stores what it shows and closes, and no other window opens (windowsfit.h opens the
// dialogs as the installer does).

#include "windowsfit.h"

#include "fields/fieldcheck.h"
#include "items/aircondictionui.h"
#include "openedwindows.h"
#include "rs485/messageshow.h"

#include <QAbstractSpinBox>

using namespace WindowsFit;

namespace {

// The setting dialogs of every folder among the windows. The general settings and the time
// switch windows are windows, not dialogs: Return in them leaves them as they are.
const QStringList SettingDialogs = {
    "switch KNX",         "dimming KNX",         "curtain KNX",   "scene KNX",          "custom KNX",
    "thermostat",         "air condition KNX",   "music KNX",     "air meter",          "RGB",
    "temperature values", "switch RS485",        "dimming RS485", "curtain RS485",      "scene RS485",
    "custom RS485",       "air condition RS485", "music RS485",   "curtain button KNX", "curtain button RS485",
    "logic functions",    "panel texts",         "split time",    "home page button",   "quick navigation button",
};

// The first field the dialog checks at OK (an address, a number), brought into view; null
// where the dialog has none in use.
QWidget *firstField(QWidget *dialog)
{
    const QList<QWidget *> fields = Fields::shownFields(dialog);
    for (QWidget *field : fields) {
        if (qobject_cast<QLineEdit *>(field) || qobject_cast<QAbstractSpinBox *>(field)) {
            Fields::reveal(field);
            return field;
        }
    }
    return nullptr;
}

QPushButton *okOf(QWidget *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        const QString name = button->objectName();
        if (button->window() == dialog && button->isVisible()
            && (name == QLatin1String("pushButton_ok") || name == QLatin1String("pushButton_yes")
                || button->text() == QLatin1String("OK")))
            return button;
    }
    return nullptr;
}

// What keeps Return in the dialog from being its OK; empty when it is.
QStringList returnProblems(QWidget *dialog, Program &p)
{
    if (!qobject_cast<QDialog *>(dialog))
        return {QStringLiteral("not a dialog")};
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        return {QStringLiteral("not active")};
    QPushButton *ok = okOf(dialog);
    if (!ok)
        return {QStringLiteral("no OK")};
    QStringList problems;
    if (!ok->isDefault())
        problems << QStringLiteral("OK is not the default as the dialog opens");
    // A dialog whose fields the layout pattern locks (the buttons of the home and the quick
    // navigation page) has none.
    QWidget *field = firstField(dialog);
    QWidget *typedInto = field ? field : ok;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button == ok || button->window() != dialog || !button->isVisible() || !button->isEnabled())
            continue;
        button->setFocus(Qt::TabFocusReason);
        typedInto->setFocus(Qt::TabFocusReason);
        if (!ok->isDefault())
            problems << QStringLiteral("OK is not the default after %1 had the focus").arg(button->objectName());
    }
    if (!field)
        return problems;
    QPointer<QWidget> open = dialog;
    const QSet<QWidget *> before = shownWindows();
    const qsizetype messages = p.messages().shown.size();
    QTest::keyClick(field, Qt::Key_Return);
    Testing::settleLayouts();
    if (open && open->isVisible())
        problems << QStringLiteral("Return in %1 left the dialog open").arg(field->objectName());
    for (QWidget *window : shownWindows() - before)
        problems << QStringLiteral("Return opened %1").arg(QString::fromLatin1(window->metaObject()->className()));
    if (p.messages().shown.size() != messages)
        problems << QStringLiteral("Return said: ") + p.messages().lastText();
    return problems;
}

void activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class tst_ReturnIsOk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db")); }
    void cleanupTestCase() { m_programs.reset(); }

    void okIsTheDefaultOfEverySettingDialog_data();
    void okIsTheDefaultOfEverySettingDialog();
    void returnInAnAddressOfTheAirConditionStoresAndCloses();

private:
    Programs m_programs;
};

void tst_ReturnIsOk::okIsTheDefaultOfEverySettingDialog_data()
{
    QTest::addColumn<int>("window");
    QStringList found;
    for (int row : rowsByPanelType()) {
        const QString name = QString::fromLatin1(windows().at(row).name);
        if (SettingDialogs.contains(name)) {
            QTest::addRow("%s", windows().at(row).name) << row;
            found << name;
        }
    }
    QCOMPARE(found.size(), SettingDialogs.size());
}

// OK is the default button when the dialog opens and stays it after any other button had the
// focus; Return in a field then is OK: the dialog closes, and nothing else opens.
void tst_ReturnIsOk::okIsTheDefaultOfEverySettingDialog()
{
    QFETCH(int, window);
    Program &p = m_programs.program(0, windows().at(window).panelType == 0 ? Knx : Rs485);
    QStringList problems;
    bool looked = false;
    p.whileOpen = [&](QWidget *dialog) {
        looked = true;
        problems = returnProblems(dialog, p);
    };
    const Seen seen = m_programs.run(0, window);
    p.whileOpen = {};
    QVERIFY(seen.shown);
    QVERIFY(looked);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The telegram window opened once and closed: Return in an address field is still OK, which
// stores the address typed and closes the dialog; the telegram window does not open again.
void tst_ReturnIsOk::returnInAnAddressOfTheAirConditionStoresAndCloses()
{
    Program &p = m_programs.program(0, Rs485);
    p.closeOthers();
    auto *item = dynamic_cast<AirCondictionUI *>(p.control(ItemType::AirCondition));
    QVERIFY(item);
    QPointer<QWidget> dialog = p.step([item] { item->sEditWidShow(); });
    QVERIFY(dialog);
    activate(dialog);
    auto *address = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_mode_addr"));
    auto *messages = dialog->findChild<QPushButton *>(QStringLiteral("pushButton_show_messages"));
    QVERIFY(address && messages);
    address->setFocus();
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("1/2"));
    QTest::mouseClick(messages, Qt::LeftButton);
    Testing::settleLayouts();
    auto *telegrams = Testing::openedWindow<MessageShow>();
    QVERIFY(telegrams);
    telegrams->close();
    Testing::settleLayouts();
    activate(dialog);

    address->setFocus();
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("3/4"));
    QTest::keyClick(address, Qt::Key_Return);
    Testing::settleLayouts();
    QVERIFY(!Testing::openedWindow<MessageShow>());
    QVERIFY(!dialog || !dialog->isVisible());
    QCOMPARE(item->getPara().rs485.mode_addr, QStringLiteral("3/4"));
    QCOMPARE(p.messages().shown.size(), 0);
    p.closeOthers();
}

QTEST_MAIN(tst_ReturnIsOk)
#include "tst_returnisok.moc"
