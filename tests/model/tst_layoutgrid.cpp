/*
 * Exercises the layout-grid singleton against a catalogue written to a temporary SQLite file: the
 * pattern list before and after a reload, selection by combo-box index, the strips and cells a
 * pattern divides the panel into, and which cell a point falls in. Every slot works on the one
 * UiPointSetClass instance and its m_location, so they depend on running in declared order. The
 * first sees the state before any catalogue access, the reload fixes the list later indexes count
 * on (5 is "x*0", 6 is "custom"), and each grid test selects its pattern first.
 */
#include "catalogfixture.h"

#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

#include <QTemporaryDir>
#include <QtTest>

using Testing::CatalogFixture;

// A 320 x 240 panel with a 30-pixel header and the page-index dots at y = 228: the grid
// runs from y = 32 to y = 224, 192 pixels.
class tst_LayoutGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithTheBuiltInPatterns();
    void reloadTakesTheCataloguePatterns();
    void selectingAPattern_data();
    void selectingAPattern();
    void stripsAndCellsOfTwoByFour();
    void cellUnderAPoint_data();
    void cellUnderAPoint();
    void cellNumberIsCappedByCapacity();
    void customPatternHasNoGrid();
    void badPatternNameDividesByNothing();

private:
    void select(int index);
    // Holds the catalogue file for the whole run; QTemporaryDir removes the directory, and the
    // file with it, when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_LayoutGrid::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("setting.db"));
    {
        // The block limits the fixture's lifetime to writing the rows, before the file is named to
        // PanelParameter.
        CatalogFixture f(path);
        f.insert(QStringLiteral("generalSetting"),
                 {1, 320, 240, 0, QStringLiteral("60/60"), QStringLiteral("160/228"), QStringLiteral("8/8"),
                  QString(), QString(), QString(), QString(), QString(), QString(), 8, 30, 18});
        // Six patterns for 320 x 240 with the capacity each allows; "x*0" gives no usable division
        // and serves the last test.
        const QList<QPair<QString, int>> patterns = {
            {"2*4", 8}, {"2*3", 6}, {"2*2", 4}, {"1*3", 3}, {"1*2", 2}, {"x*0", 1}};
        for (const auto &pattern : patterns)
            f.insert(QStringLiteral("layout"), {0, 320, 240, pattern.first, pattern.second});
    }
    PanelParameter::setCatalogueFile(path);
    // Deliberately no catalogue access yet: the first test looks at the state before any.
}

void tst_LayoutGrid::select(int index)
{
    // Every test selects through this one call, the same path the combo box takes.
    UiPointSetClass::instance()->SetCurrentComcoboxIndex(index);
}

void tst_LayoutGrid::startsWithTheBuiltInPatterns()
{
    UiPointSetClass *grid = UiPointSetClass::instance();
    // Before any catalogue load the list holds built-in names with "custom" last, the first
    // pattern and cell 1 are selected, and the panel size is still (-1, -1).
    QCOMPARE(grid->layoutNames(), QStringList({"2*4", "2*3", "2*2", "1*3", "1*2", "custom"}));
    QCOMPARE(grid->m_currentName, QStringLiteral("2*4"));
    QCOMPARE(grid->m_currentIndex, 0);
    QCOMPARE(grid->m_location.m_currentCell, 1);
    QCOMPARE(grid->m_panelSize, QSize(-1, -1));
}

void tst_LayoutGrid::reloadTakesTheCataloguePatterns()
{
    Panel_S panel;
    panel.panel_type = 0;
    panel.panel_size = QSize(320, 240);
    PanelParameter::instance()->setPanel(panel);
    UiPointSetClass *grid = UiPointSetClass::instance();
    grid->m_panelSize = panel.panel_size;
    grid->m_currentIndex = 3;
    grid->m_location.m_currentCell = 5;
    // The reload puts the catalogue's six rows before "custom" and resets the selection from 3 to
    // the first pattern, but the current cell stays 5.
    grid->reloadLayoutList();
    QCOMPARE(grid->layoutNames(), QStringList({"2*4", "2*3", "2*2", "1*3", "1*2", "x*0", "custom"}));
    QCOMPARE(grid->m_currentIndex, 0);
    QCOMPARE(grid->m_currentName, QStringLiteral("2*4"));
    QCOMPARE(grid->m_location.m_currentCell, 5);
}

void tst_LayoutGrid::selectingAPattern_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("currentIndex");
    QTest::addColumn<QString>("name");
    // -1 and 7 lie outside 0..6; both rows expect index 0 and "2*4", which is also the selection
    // the reload left.
    QTest::newRow("negative") << -1 << 0 << "2*4";
    QTest::newRow("beyond custom") << 7 << 0 << "2*4";
    QTest::newRow("custom") << 6 << 6 << "custom";
    QTest::newRow("a pattern") << 2 << 2 << "2*2";
}

void tst_LayoutGrid::selectingAPattern()
{
    QFETCH(int, index);
    QFETCH(int, currentIndex);
    QFETCH(QString, name);
    select(index);
    QCOMPARE(UiPointSetClass::instance()->m_currentIndex, currentIndex);
    QCOMPARE(UiPointSetClass::instance()->m_currentName, name);
}

void tst_LayoutGrid::stripsAndCellsOfTwoByFour()
{
    select(0);
    LoactionClass &location = UiPointSetClass::instance()->m_location;
    const QList<QRectF> strips = location.layoutLines();
    // Two rows of four: columns 320 / 4 = 80 wide give vertical strips at x = 0, 80, 160, 240 and
    // the right edge at 320 - 2 = 318; rows 192 / 2 = 96 high give horizontal strips at y = 32,
    // 128 and 224.
    const QList<QRectF> expected = {
        QRectF(0, 32, 2, 192), QRectF(80, 32, 2, 192), QRectF(160, 32, 2, 192),
        QRectF(240, 32, 2, 192), QRectF(318, 32, 2, 192),
        QRectF(0, 32, 320, 2), QRectF(0, 128, 320, 2), QRectF(0, 224, 320, 2)};
    QCOMPARE(strips, expected);
    QCOMPARE(location.widthUnit(), 2);
    QCOMPARE(location.m_cells.size(), 8);
    // Cells run row by row: cell 5 is row 1, column 1, at x = 80 and y = 32 + 96 = 128.
    QCOMPARE(location.m_cells.at(0), QRectF(0, 32, 80, 96));
    QCOMPARE(location.m_cells.at(5), QRectF(80, 128, 80, 96));
}

void tst_LayoutGrid::cellUnderAPoint_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("cell");
    // (85, 40): 85 / 80 gives column 1 in row 0, index 1, cell number 2. (80, 128) lies on two
    // boundaries and takes column 1, row 1, index 5, number 6.
    QTest::newRow("inside the second cell") << 0 << QPointF(85, 40) << 2;
    QTest::newRow("boundary goes right and down") << 0 << QPointF(80, 128) << 6;
    QTest::newRow("last cell") << 0 << QPointF(319.5, 223.5) << 8;
    // Points above y = 32 or below y = 224 leave the cell preset to 4 by the test.
    QTest::newRow("in the header: unchanged") << 0 << QPointF(10, 10) << 4;
    QTest::newRow("below the grid: unchanged") << 0 << QPointF(10, 230) << 4;
    // Pattern 3 is "1*3", one row of three columns 320 / 3 ≈ 106.7 wide; x = 220 falls in column
    // 2, cell 3.
    QTest::newRow("one row of three") << 3 << QPointF(220, 100) << 3;
}

void tst_LayoutGrid::cellUnderAPoint()
{
    QFETCH(int, pattern);
    QFETCH(QPointF, point);
    QFETCH(int, cell);
    select(pattern);
    LoactionClass &location = UiPointSetClass::instance()->m_location;
    // Presetting 4 makes a point that changes nothing show up as 4.
    location.m_currentCell = 4;
    location.setCurrentCellAt(point);
    QCOMPARE(location.m_currentCell, cell);
}

void tst_LayoutGrid::cellNumberIsCappedByCapacity()
{
    select(0);
    LoactionClass &location = UiPointSetClass::instance()->m_location;
    // 2*4 has capacity 8 in the catalogue, so 9 is cut down to 8 while 3 is kept.
    location.setCurrentCell(9);
    QCOMPARE(location.m_currentCell, 8);
    location.setCurrentCell(3);
    QCOMPARE(location.m_currentCell, 3);
}

void tst_LayoutGrid::customPatternHasNoGrid()
{
    select(0);
    LoactionClass &location = UiPointSetClass::instance()->m_location;
    // Called so that m_cells holds the 2*4 cells before they are copied.
    location.layoutLines();
    const QList<QRectF> cells = location.m_cells;
    select(6);
    location.m_currentCell = 2;
    // "custom" draws no strips, ignores the point, and leaves the 2*4 cells in m_cells as they
    // were.
    QVERIFY(location.layoutLines().isEmpty());
    location.setCurrentCellAt(QPointF(300, 200));
    QCOMPARE(location.m_currentCell, 2);
    QCOMPARE(location.m_cells, cells);
}

void tst_LayoutGrid::badPatternNameDividesByNothing()
{
    select(5); // "x*0"
    LoactionClass &location = UiPointSetClass::instance()->m_location;
    location.m_currentCell = 2;
    // With "x*0" no strips are drawn, the cell list ends empty and a point leaves the cell at 2.
    QVERIFY(location.layoutLines().isEmpty());
    location.setCurrentCellAt(QPointF(100, 100));
    QCOMPARE(location.m_currentCell, 2);
    QVERIFY(location.m_cells.isEmpty());
}

QTEST_GUILESS_MAIN(tst_LayoutGrid)
#include "tst_layoutgrid.moc"
