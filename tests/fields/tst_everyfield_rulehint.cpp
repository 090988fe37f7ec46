// The rule hint a field shows for a character its form never holds lets the installer's next
// click land on the control below it, in every field of every window (everyfield.h).

#include "everyfield.h"

using namespace EveryField;

class tst_EveryFieldRuleHint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProgram(); }
    void init() { initRow(); }
    void cleanup() { Testing::closeAllWindows(); }
    void ruleHintLetsTheClickBelowLand_data();
    void ruleHintLetsTheClickBelowLand();
};

void tst_EveryFieldRuleHint::ruleHintLetsTheClickBelowLand_data()
{
    addWindowRows();
}

// In every field of every window, a character the form never holds shows the form beside the
// field, over no label, field or button of the window, and letting clicks through. The
// installer's next click on the field or OK below lands there: the field takes the focus and
// the keys typed next, leaving the first field as it was; OK checks the window and names the
// first field.
void tst_EveryFieldRuleHint::ruleHintLetsTheClickBelowLand()
{
    QFETCH(QString, window);
    const WindowRow row = windowNamed(window);
    QSet<QString> covered;
    for (const QString &preset : row.presets) {
        Testing::ScriptedMessages messages;
        const Opened opened = row.open(preset);
        const QList<QWidget *> fields = Fields::shownFields(opened.window);
        for (QWidget *field : fields) {
            const QString stray = strayText(field);
            const QString name = field->objectName();
            if (stray.isEmpty() || covered.contains(name))
                continue;
            covered << name;
            const QString before = shownText(field);
            typeInto(field, stray);
            const FieldHint *hint = FieldHint::of(field);
            QVERIFY2(hint && hint->isVisible(), qPrintable(name));
            const QStringList under = Testing::controlsUnder(hint->frameGeometry(), field);
            QVERIFY2(under.isEmpty(), qPrintable(name + " covers " + under.join(QLatin1String(", "))));
            QVERIFY(hint->windowFlags().testFlag(Qt::WindowTransparentForInput));

            QWidget *below = controlBelow(field, QList<QWidget *>(fields) << opened.ok);
            if (below == opened.ok) {
                const int shown = int(messages.shown.size());
                QVERIFY2(Testing::clickOn(opened.ok) == opened.ok, qPrintable(name));
                QCOMPARE(messages.shown.size(), shown + 1);
                QVERIFY2(messages.lastText().startsWith(Fields::fieldName(field)), qPrintable(messages.lastText()));
                QCOMPARE(opened.saves(), 0);
            } else if (below) {
                const QString belowBefore = shownText(below);
                const QWidget *clicked = Testing::clickOn(below);
                QVERIFY2(clicked == below || below->isAncestorOf(clicked),
                         qPrintable(name + " to " + below->objectName()));
                QVERIFY2(QApplication::focusWidget() == below, qPrintable(name + " kept the focus"));
                QVERIFY(!hint->isVisible());
                Testing::typeKeys(QStringLiteral("7"));
                QVERIFY2(shownText(below) != belowBefore, qPrintable(below->objectName()));
                typeInto(below, belowBefore);
            }
            QCOMPARE(shownText(field), stray);
            typeInto(field, before);
            QVERIFY(!hint->isVisible());
        }
        Testing::closeAllWindows();
    }
}

QTEST_MAIN(tst_EveryFieldRuleHint)
#include "tst_everyfield_rulehint.moc"
