// The rebuild of the property tree after an edit: the rows show what a tree built afresh
// shows, and the rows that stand for the same fields stay the same rows, so the row the next
// click lands on is still there when the double-click's second press comes.

#include "treefixture.h"

#include "items/customui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

using namespace TreeFixture;

using MakeItem = std::function<NodeUI *(const Panel_S &)>;
Q_DECLARE_METATYPE(MakeItem)

class tst_ViewTreeRebuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useShippedCatalogue(); }
    void editKeepsTheRowsThatStay_data();
    void editKeepsTheRowsThatStay();
};

void tst_ViewTreeRebuild::editKeepsTheRowsThatStay_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<MakeItem>("make");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<int>("value");

    const MakeItem light = [](const Panel_S &p) { return new SwitchUI(p); };
    const MakeItem custom = [](const Panel_S &p) { return new CustomUI(p); };
    const MakeItem customWithTwo = [](const Panel_S &p) {
        auto *item = new CustomUI(p);
        item->m_parameter.num = 2;
        return item;
    };
    const MakeItem thermostat = [](const Panel_S &p) { return new ThermostatUI(p); };

    // The same rows, new values.
    QTest::newRow("switch length") << 0 << light << QStringList{"telegram setting", "length"} << 4;
    // Rows hidden and shown, the set the same.
    QTest::newRow("thermostat system") << 3 << thermostat << QStringList{"Control system", "System type"} << 2;
    // Rows below a group come and go.
    QTest::newRow("custom telegrams added")
        << 0 << custom << QStringList{"parameter setting", "number of telegrams"} << 2;
    QTest::newRow("custom telegram taken away")
        << 0 << customWithTwo << QStringList{"parameter setting", "number of telegrams"} << 1;
}

void tst_ViewTreeRebuild::editKeepsTheRowsThatStay()
{
    QFETCH(int, panelType);
    QFETCH(MakeItem, make);
    QFETCH(QStringList, path);
    QFETCH(int, value);

    const std::unique_ptr<NodeUI> item(make(panel(panelType)));
    ProbeTree tree(panel(panelType));
    tree.sViewUI(item.get());
    QList<QTreeWidgetItem *> topRows;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        topRows << tree.topLevelItem(i);
    QTreeWidgetItem *edited = row(tree, path);
    QVERIFY(edited);
    const QStringList before = outline(tree);

    QWidget *editor = openEditor(tree, edited);
    if (auto *choice = qobject_cast<QComboBox *>(editor))
        choice->setCurrentIndex(value);
    else if (auto *number = qobject_cast<QSpinBox *>(editor))
        number->setValue(value);
    else
        QFAIL("no editor");
    commit(tree, editor);
    settle();

    ProbeTree fresh(panel(panelType));
    fresh.sViewUI(item.get());
    QCOMPARE(outline(tree), outline(fresh));
    QVERIFY(outline(tree) != before);
    QCOMPARE(row(tree, path), edited);
    QCOMPARE(tree.currentItem(), edited);
    for (int i = 0; i < topRows.size(); ++i)
        QCOMPARE(tree.topLevelItem(i), topRows.at(i));
}

QTEST_MAIN(tst_ViewTreeRebuild)
#include "tst_viewtreerebuild.moc"
