// The rebuild of the property tree after an edit: the rows show what a tree built afresh
// shows, and the rows that stand for the same fields stay the same rows, so the row the next
// click lands on is still there when the double-click's second press comes.

#include "treefixture.h"

#include "items/airmeterui.h"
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

namespace {

// Every row by the labels of its path (the rows of one parent have labels of their own).
void rowsOf(QTreeWidgetItem *row, const QString &above, QHash<QString, QTreeWidgetItem *> *rows)
{
    const QString path = above + QLatin1Char('/') + row->text(0);
    rows->insert(path, row);
    for (int i = 0; i < row->childCount(); ++i)
        rowsOf(row->child(i), path, rows);
}

QHash<QString, QTreeWidgetItem *> rowsOf(const QTreeWidget &tree)
{
    QHash<QString, QTreeWidgetItem *> rows;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        rowsOf(tree.topLevelItem(i), QString(), &rows);
    return rows;
}

} // namespace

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
    // Rows come and go beside rows that stay, in the same group.
    const MakeItem airMeter = [](const Panel_S &p) { return new AirMeterUi(p); };
    QTest::newRow("air meter page added") << 3 << airMeter << QStringList{"telegram setting", "Page Number"} << 2;
    QTest::newRow("thermostat auto switching off") << 3 << thermostat << QStringList{"Initial", "Auto switching"} << 0;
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
    const QHash<QString, QTreeWidgetItem *> rowsBefore = rowsOf(tree);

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
    // Every row that stands for a field still shown is the row it was.
    const QHash<QString, QTreeWidgetItem *> rowsAfter = rowsOf(tree);
    for (auto it = rowsAfter.cbegin(); it != rowsAfter.cend(); ++it) {
        if (rowsBefore.contains(it.key()))
            QVERIFY2(rowsBefore.value(it.key()) == it.value(), qPrintable(it.key()));
    }
}

QTEST_MAIN(tst_ViewTreeRebuild)
#include "tst_viewtreerebuild.moc"
