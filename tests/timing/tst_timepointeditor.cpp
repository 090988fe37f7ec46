/*
 * Tests the time point editor by opening a TimeswitchAlterWidget for day 2 at 08:30 with given
 * nodes, then pressing its buttons and setting its fields by object name. A slot connected in
 * open() checks the day and time of every eSavePara and keeps the emitted list in m_emitted, which
 * ok() returns. That optional is empty when nothing was emitted. ScriptedMessages records the
 * messages the editor shows, so refusals are counted by the tests. Each row opens a fresh editor,
 * and cleanup deletes it and drops the recorder.
 */
#include "timingtesting.h"

#include "scriptedseams.h"
#include "translation.h"
#include "timing/timeswitchalterwidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace TimingTesting;

namespace {

// Builds a node from Latin-1 literals; the defaults of empty address, length 0, value 0 and
// interval 1 are what a newly added node holds, as newNodeSendsEveryTenthOfASecond checks.
TimeswitchDataNode node(const char *name, const char *addr = "", int length = 0, int value = 0, int interval = 1)
{
    return TimeswitchDataNode{QString::fromLatin1(name), QString::fromLatin1(addr), length, value, interval};
}

} // namespace

// The time point editor: the telegrams of one switching time, edited node by node, and the
// list "ok" hands back.
class tst_TimePointEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newNodesAreNumberedOnFromTheLoadedCount();
    void newNodeIsNamedInTheInterfaceLanguage_data();
    void newNodeIsNamedInTheInterfaceLanguage();
    void newNodeSendsEveryTenthOfASecond();
    void updateStoresTheFields();
    void typedAddress_data();
    void typedAddress();
    void leavingANodeKeepsItsEdits_data();
    void leavingANodeKeepsItsEdits();
    void nodeShownWithoutEditsKeepsWhatTheFieldsCannotShow();
    void okAppliesPendingEditsOfTheCurrentNode();
    void okStaysOpenOnARefusedAddress();
    void lengthLimitsTheValue();
    void unknownLengthShowsNoChoiceAndKeepsItsCode();
    void okEmitsTheRowsInTheirShownOrder();
    void okWithoutNodesEmitsAnEmptyList();
    void cancelEmitsNothing();
    void escapeLeavesAsCancelDoes_data();
    void escapeLeavesAsCancelDoes();

private:
    void open(const QList<TimeswitchDataNode> &nodes);
    void select(int row) { list()->setCurrentRow(row); }
    void press(const char *button) { child<QPushButton>(button)->click(); }
    // "ok", and what it emitted; an empty optional when it emitted nothing.
    std::optional<QList<TimeswitchDataNode>> ok();

    QListWidget *list() { return child<QListWidget>("listWidget_node"); }
    template <class T>
    T *child(const char *name)
    {
        // Every widget is found by its object name anywhere below the editor.
        return m_editor->findChild<T *>(QString::fromLatin1(name));
    }

    // A QPointer lets the escape test see the editor destroyed, and cleanup's delete then does
    // nothing.
    QPointer<TimeswitchAlterWidget> m_editor;
    std::unique_ptr<Testing::ScriptedMessages> m_messages;
    // Empty unless eSavePara fired during the current row.
    std::optional<QList<TimeswitchDataNode>> m_emitted;
};

void tst_TimePointEditor::init()
{
    m_messages = std::make_unique<Testing::ScriptedMessages>();
    // Reset for each row, so an emission from an earlier row cannot pass as this row's.
    m_emitted.reset();
}

void tst_TimePointEditor::cleanup()
{
    delete m_editor;
    m_messages.reset();
    closeAllWindows();
}

void tst_TimePointEditor::open(const QList<TimeswitchDataNode> &nodes)
{
    m_editor = new TimeswitchAlterWidget;
    // Day 2 and 08:30 are passed in here and compared by the slot below on every emission.
    m_editor->importData(2, QStringLiteral("08:30"), nodes);
    connect(m_editor, &TimeswitchAlterWidget::eSavePara, this,
            [this](int day, const QString &time, const QList<TimeswitchDataNode> &list) {
                QCOMPARE(day, 2);
                QCOMPARE(time, QStringLiteral("08:30"));
                m_emitted = list;
            });
    m_editor->show();
}

std::optional<QList<TimeswitchDataNode>> tst_TimePointEditor::ok()
{
    // The click is handled synchronously and the connection is direct, so any eSavePara it causes
    // has set m_emitted by the time press returns.
    press("pushButton_ok");
    return m_emitted;
}

void tst_TimePointEditor::newNodesAreNumberedOnFromTheLoadedCount()
{
    open({node("a"), node("b"), node("c")});
    // Nothing is selected after loading, so the node fields are disabled.
    QCOMPARE(list()->currentRow(), -1);
    QVERIFY(!child<QLineEdit>("lineEdit_name")->isEnabled());
    // Three nodes are loaded, so the two added are numbered 3 and 4, counting on from the loaded
    // count; the selection does not move to them.
    press("pushButton_add");
    press("pushButton_add");
    QCOMPARE(list()->item(3)->text(), QStringLiteral("item 3"));
    QCOMPARE(list()->item(4)->text(), QStringLiteral("item 4"));
    QCOMPARE(list()->currentRow(), -1);
}

void tst_TimePointEditor::newNodeIsNamedInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("name");
    QTest::newRow("english") << QString() << "item 2";
    // The .qm files come from the build's binary directory; the English row passes no file.
    QTest::newRow("chinese") << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm") << "条目 2";
    QTest::newRow("german") << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm") << "Eintrag 2";
}

// A new node's name is a default the installer may change: it follows the interface
// language. The names stored with the project stay as they were stored.
void tst_TimePointEditor::newNodeIsNamedInTheInterfaceLanguage()
{
    QFETCH(QString, qm);
    QFETCH(QString, name);
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    // The loaded names are the literal "item 0" and "item 1", so only the added third node carries
    // the translated default.
    open({node("item 0"), node("item 1")});
    press("pushButton_add");
    QCOMPARE(list()->item(2)->text(), name);
    const auto emitted = ok();
    QVERIFY(emitted);
    QCOMPARE(*emitted,
             (QList<TimeswitchDataNode>{node("item 0"), node("item 1"), TimeswitchDataNode{name, QString(), 0, 0, 1}}));
}

void tst_TimePointEditor::newNodeSendsEveryTenthOfASecond()
{
    open({node("a")});
    press("pushButton_add");
    // Never shown, never updated: the node is handed back as it was made.
    const auto emitted = ok();
    QVERIFY(emitted);
    // Interval 1 is one tenth of a second, the interval in tenths; with the helper's defaults the
    // new node reads item 1, no address, length 0, value 0.
    QCOMPARE(*emitted, (QList<TimeswitchDataNode>{node("a"), node("item 1", "", 0, 0, 1)}));
}

void tst_TimePointEditor::updateStoresTheFields()
{
    open({node("a", "1/1/1", 4, 100, 10)});
    select(0);
    QVERIFY(child<QPushButton>("pushButton_update")->isEnabled());
    child<QLineEdit>("lineEdit_name")->setText(QStringLiteral("Hall"));
    // The double spin box is in seconds and stored in tenths, so 2.3 becomes 23; length index 5
    // and value 1000 are stored as set.
    child<QComboBox>("comboBox_length")->setCurrentIndex(5);
    child<QSpinBox>("spinBox_value")->setValue(1000);
    child<QDoubleSpinBox>("doubleSpinBox_time")->setValue(2.3);
    press("pushButton_update");
    QCOMPARE(list()->item(0)->text(), QStringLiteral("Hall"));
    QCOMPARE(*ok(), QList<TimeswitchDataNode>{node("Hall", "1/1/1", 5, 1000, 23)});
}

void tst_TimePointEditor::typedAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    // A dotted address is stored with slashes, and an empty one is taken as empty.
    QTest::newRow("dots") << "1.2.3" << "1/2/3" << "";
    QTest::newRow("slashes") << "15/7/255" << "15/7/255" << "";
    QTest::newRow("empty") << "" << "" << "";
    // A refused address leaves the stored 5/5/5 and raises exactly one message.
    QTest::newRow("bars") << "1|2|3" << "5/5/5" << "Address not accepted";
    QTest::newRow("incomplete") << "1/2" << "5/5/5" << "Address not accepted";
    QTest::newRow("all zero") << "0/0/0" << "5/5/5" << "Address not accepted";
}

void tst_TimePointEditor::typedAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    open({node("a", "5/5/5"), node("b")});
    select(0);
    child<QLineEdit>("lineEdit_addr")->setText(typed);
    press("pushButton_update");
    QCOMPARE(m_messages->shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(m_messages->shown.first().title, message);
        // The refused text is not left behind unseen: leaving the node says so again and
        // keeps the node shown until its address is corrected.
        select(1);
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(m_messages->shown.size(), 2);
        QCOMPARE(child<QLineEdit>("lineEdit_addr")->text(), typed);
        // Writing the stored text back is what lets the node be left.
        child<QLineEdit>("lineEdit_addr")->setText(stored);
    }
    // Showing the node again shows what it holds now.
    select(1);
    QCOMPARE(list()->currentRow(), 1);
    select(0);
    QCOMPARE(child<QLineEdit>("lineEdit_addr")->text(), stored);
}

void tst_TimePointEditor::leavingANodeKeepsItsEdits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<TimeswitchDataNode>("kept");
    QTest::newRow("name") << "lineEdit_name" << QVariant("Hall") << node("Hall", "1/1/1", 4, 100, 10);
    // The dotted address is kept as 2/3/4, and the interval's 2.5 seconds as 25 tenths.
    QTest::newRow("address") << "lineEdit_addr" << QVariant("2.3.4") << node("a", "2/3/4", 4, 100, 10);
    QTest::newRow("length") << "comboBox_length" << QVariant(5) << node("a", "1/1/1", 5, 100, 10);
    QTest::newRow("value") << "spinBox_value" << QVariant(7) << node("a", "1/1/1", 4, 7, 10);
    QTest::newRow("interval") << "doubleSpinBox_time" << QVariant(2.5) << node("a", "1/1/1", 4, 100, 25);
}

void tst_TimePointEditor::leavingANodeKeepsItsEdits()
{
    QFETCH(QString, field);
    QFETCH(QVariant, typed);
    QFETCH(TimeswitchDataNode, kept);
    open({node("a", "1/1/1", 4, 100, 10), node("b")});
    select(0);
    // The field column names the widget; the branches pick how to set it by its type.
    QWidget *widget = m_editor->findChild<QWidget *>(field);
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->setText(typed.toString());
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(typed.toInt());
    else if (auto *number = qobject_cast<QSpinBox *>(widget))
        number->setValue(typed.toInt());
    else if (auto *tenths = qobject_cast<QDoubleSpinBox *>(widget))
        tenths->setValue(typed.toDouble());
    // Selecting the other node applies the edit without update and without a message.
    select(1);
    QCOMPARE(list()->currentRow(), 1);
    QVERIFY(m_messages->shown.isEmpty());
    QCOMPARE(list()->item(0)->text(), kept.name);
    // "ok" on the other node hands back the edit of the node left.
    QCOMPARE(*ok(), (QList<TimeswitchDataNode>{kept, node("b")}));
}

void tst_TimePointEditor::nodeShownWithoutEditsKeepsWhatTheFieldsCannotShow()
{
    // The interval 0 that no field can show. (A value beyond its length's range shows as
    // stored and is refused, see tst_EveryField.)
    const QList<TimeswitchDataNode> stored {node("a", "1/1/1", 0, 1, 0), node("b", "", 2, 9, 0)};
    open(stored);
    select(0);
    select(1);
    // Showing and leaving both nodes without edits hands them back exactly, with interval 0
    // included.
    QCOMPARE(*ok(), stored);
}

void tst_TimePointEditor::okAppliesPendingEditsOfTheCurrentNode()
{
    open({node("a"), node("b")});
    select(1);
    child<QLineEdit>("lineEdit_name")->setText(QStringLiteral("typed"));
    child<QLineEdit>("lineEdit_addr")->setText(QStringLiteral("3.4.5"));
    // ok applies the current node's edits without update: 3.4.5 is stored as 3/4/5.
    QCOMPARE(*ok(), (QList<TimeswitchDataNode>{node("a"), node("typed", "3/4/5")}));
}

void tst_TimePointEditor::okStaysOpenOnARefusedAddress()
{
    open({node("a", "1/1/1")});
    select(0);
    // 0/0/0 is refused at ok: nothing is emitted, one message is shown and the editor stays open;
    // after the correction the same ok emits.
    child<QLineEdit>("lineEdit_addr")->setText(QStringLiteral("0/0/0"));
    QVERIFY(!ok());
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(m_editor && m_editor->isVisible());
    child<QLineEdit>("lineEdit_addr")->setText(QStringLiteral("1/1/2"));
    QCOMPARE(*ok(), QList<TimeswitchDataNode>{node("a", "1/1/2")});
}

void tst_TimePointEditor::lengthLimitsTheValue()
{
    open({node("six", "", 3, 50), node("byte", "", 4, 200)});
    select(0);
    auto *value = child<QSpinBox>("spinBox_value");
    // Length code 3 allows at most 63, so 50 fits.
    QCOMPARE(value->maximum(), 63);
    QCOMPARE(value->value(), 50);
    // Showing a node sets its range before its value.
    select(1);
    QCOMPARE(value->value(), 200);
    select(0);
    // A length that cannot send the value keeps it, refused with the new range: the node
    // never takes a value cut to fit.
    child<QComboBox>("comboBox_length")->setCurrentIndex(0);
    // Index 0 limits the value to 1, yet the spin box still shows 50.
    QCOMPARE(value->maximum(), 1);
    QCOMPARE(value->text(), QStringLiteral("50"));
    press("pushButton_update");
    // update refuses it once, and ok refuses it again while emitting nothing.
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(!ok());
    QCOMPARE(m_messages->shown.size(), 2);
    // Back to a length that sends it, the value is taken as it was.
    child<QComboBox>("comboBox_length")->setCurrentIndex(4);
    QCOMPARE(value->text(), QStringLiteral("50"));
    press("pushButton_update");
    QCOMPARE(ok()->value(0), node("six", "", 4, 50));
}

void tst_TimePointEditor::unknownLengthShowsNoChoiceAndKeepsItsCode()
{
    open({node("odd", "", 7, 0)});
    select(0);
    // Code 7 matches no entry, so the combo shows none and the value range shrinks to 0; ok still
    // hands back 7.
    QCOMPARE(child<QComboBox>("comboBox_length")->currentIndex(), -1);
    QCOMPARE(child<QSpinBox>("spinBox_value")->maximum(), 0);
    QCOMPARE(ok()->value(0).length, 7);
}

void tst_TimePointEditor::okEmitsTheRowsInTheirShownOrder()
{
    open({node("first"), node("second")});
    // What a drag inside the list does to its rows.
    list()->insertItem(0, list()->takeItem(1));
    QCOMPARE(*ok(), (QList<TimeswitchDataNode>{node("second"), node("first")}));
}

void tst_TimePointEditor::okWithoutNodesEmitsAnEmptyList()
{
    open({});
    // Even an empty editor emits on ok, an empty list rather than nothing.
    const auto emitted = ok();
    QVERIFY(emitted);
    QVERIFY(emitted->isEmpty());
}

void tst_TimePointEditor::cancelEmitsNothing()
{
    open({node("a")});
    press("pushButton_add");
    // Cancel after an add emits nothing and hides the editor.
    press("pushButton_cancel");
    QVERIFY(!m_emitted);
    QVERIFY(!m_editor->isVisible());
}

void tst_TimePointEditor::escapeLeavesAsCancelDoes_data()
{
    QTest::addColumn<QString>("focus"); // object name of the widget the key goes to; empty: the window
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("on the window") << QString() << int(Qt::NoModifier) << true;
    QTest::newRow("in the name") << "lineEdit_name" << int(Qt::NoModifier) << true;
    QTest::newRow("in the address") << "lineEdit_addr" << int(Qt::NoModifier) << true;
    QTest::newRow("on the length") << "comboBox_length" << int(Qt::NoModifier) << true;
    QTest::newRow("in the value") << "spinBox_value" << int(Qt::NoModifier) << true;
    QTest::newRow("in the interval") << "doubleSpinBox_time" << int(Qt::NoModifier) << true;
    QTest::newRow("in the list") << "listWidget_node" << int(Qt::NoModifier) << true;
    QTest::newRow("on OK") << "pushButton_ok" << int(Qt::NoModifier) << true;
    // Shift with Escape does not leave: the editor stays open.
    QTest::newRow("with Shift") << "lineEdit_name" << int(Qt::ShiftModifier) << false;
}

// Escape leaves the telegrams of a time as Cancel does, wherever the focus is: nothing
// typed or added is handed back, and nothing is asked.
void tst_TimePointEditor::escapeLeavesAsCancelDoes()
{
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    open({node("a", "1/2/3")});
    press("pushButton_add");
    select(0);
    child<QLineEdit>("lineEdit_name")->setText(QStringLiteral("typed"));

    // An empty focus name sends the key to the editor itself.
    QWidget *target = focus.isEmpty() ? m_editor.data() : m_editor->findChild<QWidget *>(focus);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
    // Running the deferred deletes lets a close that deletes the editor finish, so the QPointer
    // turns null when it closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(m_editor.isNull(), closes);
    QVERIFY(!m_emitted);
    QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->lastText()));
}

QTEST_MAIN(tst_TimePointEditor)
#include "tst_timepointeditor.moc"
