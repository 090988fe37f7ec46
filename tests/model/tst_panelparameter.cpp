/*
 * Checks PanelParameter, the singleton that reads a SQLite catalogue for the current panel,
 * against a catalogue written to a temporary directory. The slots cover the parsers for points,
 * sizes and control sub-items, the values picked per panel size and bus family, the fallbacks of
 * indexed and missing lookups, columns found by name rather than position, the warning for a
 * missing column, and the message box and connection handling when the file cannot be opened.
 * setPanel reloads for the new panel and a load replaces only what it finds rows for, so each test
 * sets its panel first. Tests that switch to another file switch back to m_catalogue so later
 * slots read the full catalogue.
 */
#include "catalogfixture.h"
#include "scriptedseams.h"

#include "model/panelparameter.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using Testing::CatalogFixture;
using Testing::CatalogueContents;

// How a load of a catalogue that lacks a column differs from one of the full catalogue.
using Emptied = std::function<void(CatalogueContents &)>;
// Registers the function type so the data-driven test can carry it in a QTest column.
Q_DECLARE_METATYPE(Emptied)

namespace {

// Builds the Panel_S the tests pass to setPanel, filling in just the bus type and the size.
Panel_S panel(int type, int width, int height)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

// Builds a ControlUISetting row in column order: the kind name holds three slash-separated labels,
// the palette image lies in the kind's folder, and the sub-item columns default to "0", which
// parseControlItems reads as no sub-items.
QVariantList kindRow(const QString &model, int w, int h, int type, const QString &name,
                     const QString &size, const QString &dir, int count, const QString &pos = QStringLiteral("0/0"),
                     int hasItems = 0, const QString &names = QStringLiteral("0"),
                     const QString &sizes = QStringLiteral("0"), const QString &positions = QStringLiteral("0"))
{
    return {0, model, w, h, type, name, size, dir, dir + QStringLiteral("/palette.png"), count, 0, pos,
            1, hasItems, names, sizes, positions};
}

// Builds a layout row: sixteen anchor columns padded with "0", then the divide line, "g" plus the
// name, and the fixed "c", "b" and "k", which divideOptions returns by index 0 to 4.
QVariantList layoutRow(int w, int h, const QString &name, int capacity, const QStringList &anchors,
                       const QString &line)
{
    QVariantList row{0, w, h, name, capacity};
    for (int i = 0; i < 16; ++i)
        row << (i < anchors.size() ? anchors.at(i) : QStringLiteral("0"));
    row << line << QStringLiteral("g%1").arg(name) << QStringLiteral("c") << QStringLiteral("b")
        << QStringLiteral("k");
    return row;
}

// Captures Qt's warnings, to prove that swapping the default connection stays quiet.
QStringList *capturedWarnings = nullptr;
// Message handler that keeps each Qt warning while capturedWarnings points at a list; other
// message types, or a null pointer, leave nothing recorded.
void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg && capturedWarnings)
        capturedWarnings->append(text);
}

// Captures the warnings of the model's logging category.
QStringList *modelWarnings = nullptr;
// Like captureWarnings but keeps only warnings of the "panelconfig.model" category, compared with
// qstrcmp because the category is a C string.
void captureModelWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && modelWarnings && qstrcmp(context.category, "panelconfig.model") == 0)
        modelWarnings->append(text);
}

} // namespace

class tst_PanelParameter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parsePoint_data();
    void parsePoint();
    void parseControlItems_data();
    void parseControlItems();

    void modelAndTwinShareRowsButNotKinds();
    void laterRowsWinAndListsGrow();
    void newProjectTextsMergeTwins();
    void rs485SizeIsFoundWhateverTheCurrentFamily();
    void indexedAnswersFallBack();
    void orientationSuffix_data();
    void orientationSuffix();
    void keyRuleDiffersFromContainment();
    void subItemsAndTheirFallbacks();
    void imageSets_data();
    void imageSets();
    void foreignTypeOfCurrentSizeAddsNoKind();
    void sizeWithoutRowsKeepsSingleValuesAndEmptiesLists();
    void missingTableKeepsPreviousContents();
    void columnsAreFoundByName_data();
    void columnsAreFoundByName();
    void missingColumnReadsEmptyAndIsLogged_data();
    void missingColumnReadsEmptyAndIsLogged();

    void missingCatalogueShowsBoxAndCreatesNothing_data();
    void missingCatalogueShowsBoxAndCreatesNothing();
    void catalogueReplacesProjectConnectionQuietly();

private:
    QTemporaryDir m_dir;
    // Path of the full catalogue; every test that loads another file sets this one back.
    QString m_catalogue;
};

namespace {

// The test's catalogue, its columns stored as arrange says (as described without one).
void writeCatalogue(const QString &path, const CatalogFixture::Arrange &arrange = {})
{
    // arrange decides how each table's columns are stored; the rows below are always given in the
    // described order, so reordered or shortened files hold the same data.
    CatalogFixture f(path, {}, arrange);
    // Two version rows: software_version is expected to take the later, "2.0.4".
    f.insert(QStringLiteral("software_info"), {QStringLiteral("1.0")});
    f.insert(QStringLiteral("software_info"), {QStringLiteral("2.0.4")});

    // Two rows of the same size: the later wins.
    f.insert(QStringLiteral("generalSetting"),
             {1, 320, 240, 0, QStringLiteral("50/50"), QStringLiteral("160/200")});
    // The winning 320 x 240 row: its values are the ones laterRowsWinAndListsGrow expects, such as
    // 64/64 as control size, 160/228 for the page dots, and 20 added below a control by
    // sizeWithCaption.
    f.insert(QStringLiteral("generalSetting"),
             {2, 320, 240, 3, QStringLiteral("64/64"), QStringLiteral("160/228"), QStringLiteral("8/8"),
              QStringLiteral("8/0"), QStringLiteral("200/0"), QStringLiteral("8/1"), QStringLiteral("180/1"),
              QStringLiteral("276/1"), QStringLiteral("134/232"), 8, 30, 20, 0, QString(),
              QStringLiteral(":/f"), QStringLiteral(":/h"), QStringLiteral("0/30"), QStringLiteral("1000/600"), 1});
    // The only generalSetting row of 480 x 272, which gives that size a 70/70 control size.
    f.insert(QStringLiteral("generalSetting"),
             {3, 480, 272, 0, QStringLiteral("70/70"), QStringLiteral("240/258")});

    // One-key position 260/168 and three image folders with their counts: one-key icons 6, page
    // backgrounds 5, one-key backgrounds 4.
    f.insert(QStringLiteral("knx_project"),
             {1, 320, 240, QStringLiteral("48/48"), QStringLiteral("260/168"), QStringLiteral(":/knx/onekey"), 6,
              QStringLiteral(":/knx/main"), 5, QStringLiteral(":/knx/onekeybg"), 4});
    // Item size 64/64 and page spec "2/6/4", then ten icon positions i*10/i, so icon 3 is (30, 3);
    // further on come the one-key next position, the catalogue-icon folder and the RS485 page (3)
    // and one-key background (2) folders.
    QVariantList rs{1, 320, 240, QStringLiteral("64/64"), QStringLiteral("2/6/4")};
    for (int i = 0; i < 10; ++i)
        rs << QStringLiteral("%1/%2").arg(i * 10).arg(i);
    rs << QStringLiteral("280/104") << QStringLiteral("8/104") << QString() << QString() << QString()
       << QStringLiteral(":/rs/cat") << QString() << QString() << QString() << QString() << QString()
       << QStringLiteral(":/rs/main") << 3 << QStringLiteral(":/rs/onekeybg") << 2;
    f.insert(QStringLiteral("rs485_project"), rs);

    f.insert(QStringLiteral("layout"), layoutRow(320, 240, QStringLiteral("2*4"), 8, {}, QStringLiteral("0/1")));
    // The anchors "10/20", "0", "30/40" give the position "10/20,30/40": the "0" slot is skipped.
    f.insert(QStringLiteral("layout"),
             layoutRow(320, 240, QStringLiteral("1*2"), 2,
                       {QStringLiteral("10/20"), QStringLiteral("0"), QStringLiteral("30/40")},
                       QStringLiteral("2/3")));
    f.insert(QStringLiteral("layout"), layoutRow(480, 272, QStringLiteral("1*3"), 3, {}, QStringLiteral("9")));

    const QString knx = QStringLiteral("ControlUISetting_KNX");
    // KNX model M1 at 320 x 240, type 0, gets five kinds; "switchboard" comes before "switch", so
    // a match by containment on "switch" finds it first.
    f.insert(knx, kindRow(QStringLiteral("M1"), 320, 240, 0, QStringLiteral("switchboard/板/Tafel"),
                          QStringLiteral("40/40"), QStringLiteral(":/k/board"), 3));
    f.insert(knx, kindRow(QStringLiteral("M1"), 320, 240, 0, QStringLiteral("switch/开关/Schalter"),
                          QStringLiteral("64/64"), QStringLiteral(":/k/switch"), 10));
    // Four sub-items; positions group by "|" per item and by "," within it, so open has two
    // points, close two, stop and back one each.
    f.insert(knx, kindRow(QStringLiteral("M1"), 320, 240, 0, QStringLiteral("curtain/窗帘/Jalousie"),
                          QStringLiteral("64/64"), QStringLiteral(":/k/curtain"), 4, QStringLiteral("0/0"), 1,
                          QStringLiteral("open/close/stop/back"), QStringLiteral("72/72,72/72,72/72,40/40"),
                          QStringLiteral("70/89,44/89|177/89,204/89|124/89|268/186")));
    f.insert(knx, kindRow(QStringLiteral("M1"), 320, 240, 0, QStringLiteral("HVAC/温控器/Thermostat"),
                          QStringLiteral("320/180"), QStringLiteral(":/k/hvac"), 1, QStringLiteral("0/36")));
    f.insert(knx, kindRow(QStringLiteral("M1"), 320, 240, 0, QStringLiteral("bgMusic/背景音乐/Hintergrund-Musik"),
                          QStringLiteral("320/180"), QStringLiteral(":/k/music"), 1, QStringLiteral("0/30"), 1,
                          QStringLiteral("bgMusic_second"), QStringLiteral("320/240"), QStringLiteral("0/0")));
    // M2 and M3 supply the other KNX types; M3 shares M1's size but not its model name.
    f.insert(knx, kindRow(QStringLiteral("M2"), 480, 272, 1, QStringLiteral("dimming/调光/Dimmer"),
                          QStringLiteral("70/70"), QStringLiteral(":/k/dim"), 2));
    f.insert(knx, kindRow(QStringLiteral("M3"), 320, 240, 2, QStringLiteral("scene/场景/Szene"),
                          QStringLiteral("64/64"), QStringLiteral(":/k/scene"), 2));
    const QString rs485 = QStringLiteral("ControlUISetting_RS485");
    // RS485 M1 at 320 x 240 (type 50) is the twin of KNX M1; the 480 x 272 row (type 53) is a size
    // KNX M1 lacks.
    f.insert(rs485, kindRow(QStringLiteral("M1"), 320, 240, 50, QStringLiteral("switch/开关/Schalter"),
                            QStringLiteral("60/60"), QStringLiteral(":/r/switch"), 7));
    f.insert(rs485, kindRow(QStringLiteral("M1"), 480, 272, 53, QStringLiteral("switch/开关/Schalter"),
                            QStringLiteral("70/70"), QStringLiteral(":/r/switch2"), 7));

    // Two catalogue rows for one size: modes 0 and 2; the second row's icon names keep the empty
    // entry between its commas.
    f.insert(QStringLiteral("catalog_knx"), {1, QStringLiteral("3.5"), 320, 240, QString(), 0,
                                             QStringLiteral("1/2,3/4")});
    f.insert(QStringLiteral("catalog_knx"), {2, QStringLiteral("3.5"), 320, 240, QString(), 2,
                                             QStringLiteral("5/6,,7/8")});
    // Two panel-use rows; the second has the KNX flag set and the RS485 flag clear.
    f.insert(QStringLiteral("panel_use_tab"), {0, 1, 1});
    f.insert(QStringLiteral("panel_use_tab"), {1, 1, 0});
}

} // namespace

void tst_PanelParameter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_catalogue = m_dir.filePath(QStringLiteral("setting.db"));
    writeCatalogue(m_catalogue);

    // The first use loads at once, so the file is named before it.
    PanelParameter::setCatalogueFile(m_catalogue);
    PanelParameter::instance()->setPanel(panel(0, 320, 240));
}

void tst_PanelParameter::parsePoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("point");
    // A part that is not a whole number reads as 0 without touching the other part; a lone value
    // serves both, yet "/5" gives (0, 0), not (0, 5).
    QTest::newRow("x/y") << "12/34" << QPointF(12, 34);
    QTest::newRow("single value serves both") << "7" << QPointF(7, 7);
    QTest::newRow("leading slash") << "/5" << QPointF(0, 0);
    QTest::newRow("no decimals") << "1.5/2" << QPointF(0, 2);
    QTest::newRow("empty") << "" << QPointF(0, 0);
    QTest::newRow("not a number") << "abc/3" << QPointF(0, 3);
    QTest::newRow("negative") << "-4/8" << QPointF(-4, 8);
    QTest::newRow("second slash spoils y") << "1/2/3" << QPointF(1, 0);
}

void tst_PanelParameter::parsePoint()
{
    QFETCH(QString, text);
    QFETCH(QPointF, point);
    QCOMPARE(PanelParameter::parsePoint(text), point);
    // parseSize follows the same rules; truncating the expected point to int is exact since every
    // expected coordinate is whole.
    QCOMPARE(PanelParameter::parseSize(text), QSize(int(point.x()), int(point.y())));
}

void tst_PanelParameter::parseControlItems_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QStringList>("itemNames");
    QTest::addColumn<QList<QSize>>("itemSizes");
    QTest::addColumn<QList<QList<QPointF>>>("itemPositions");

    // The "0" that kindRow uses by default yields no items.
    QTest::newRow("none") << "0" << "0" << "0" << QStringList() << QList<QSize>()
                          << QList<QList<QPointF>>();
    QTest::newRow("one name") << "bgMusic_second" << "320/240" << "0/10"
                              << QStringList{"bgMusic_second"} << QList<QSize>{QSize(320, 240)}
                              << QList<QList<QPointF>>{{QPointF(0, 10)}};
    QTest::newRow("second holds two points")
        << "open/close/stop" << "10/10,20/20,30/30" << "1/1|2/2,3/3|4/4"
        << QStringList{"open", "close", "stop"}
        << QList<QSize>{QSize(10, 10), QSize(20, 20), QSize(30, 30)}
        << QList<QList<QPointF>>{{QPointF(1, 1)}, {QPointF(2, 2), QPointF(3, 3)}, {QPointF(4, 4)}};
    // Missing sizes and position groups are filled with zero, so the item count follows the names:
    // two names, one size, one group give two items.
    QTest::newRow("fewer sizes and groups than names")
        << "open/close" << "10/10" << "1/1"
        << QStringList{"open", "close"} << QList<QSize>{QSize(10, 10), QSize(0, 0)}
        << QList<QList<QPointF>>{{QPointF(1, 1)}, {QPointF(0, 0)}};
}

void tst_PanelParameter::parseControlItems()
{
    QFETCH(QString, names);
    QFETCH(QString, sizes);
    QFETCH(QString, positions);
    QFETCH(QStringList, itemNames);
    QFETCH(QList<QSize>, itemSizes);
    QFETCH(QList<QList<QPointF>>, itemPositions);

    const QList<ControlSubItemSetting> items = PanelParameter::parseControlItems(names, sizes, positions);
    QCOMPARE(items.size(), itemNames.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i).name, itemNames.at(i));
        QCOMPARE(items.at(i).size, itemSizes.at(i));
        QCOMPARE(items.at(i).positions, itemPositions.at(i));
    }
}

void tst_PanelParameter::modelAndTwinShareRowsButNotKinds()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    // The keys of the current kinds: each name up to its first slash.
    const QStringList knxKinds = [p] {
        QStringList names;
        for (const ControlKindSetting &kind : p->controlUiSetting().kinds)
            names << kind.name.section(u'/', 0, 0);
        return names;
    }();
    QCOMPARE(knxKinds, QStringList({"switchboard", "switch", "curtain", "HVAC", "bgMusic"}));
    const QSize control = p->controlSize();
    const QString mainBg = p->defaultMainBg();
    const QStringList layouts = p->layoutNames();
    const QList<int> modes = p->catalogueModes();

    // Same size, RS485 type: kinds come from the RS485 table, while values keyed by size (control
    // size, layouts, modes) stay as they were.
    p->setPanel(panel(50, 320, 240));
    QCOMPARE(p->controlUiSetting().kinds.size(), 1);
    QCOMPARE(p->controlUiSetting().kinds.first().dir, QStringLiteral(":/r/switch"));
    QCOMPARE(p->controlSize(), control);
    QCOMPARE(p->layoutNames(), layouts);
    QCOMPARE(p->catalogueModes(), modes);
    // The background folders follow the bus family, the rows are the same.
    QCOMPARE(mainBg, QStringLiteral(":/knx/main/0.png"));
    QCOMPARE(p->defaultMainBg(), QStringLiteral(":/rs/main/0.png"));
    // Types of both tables, KNX first, each once: the five type-0 rows give a single 0.
    QCOMPARE(p->panelModels().types, QList<int>({0, 1, 2, 50, 53}));
}

void tst_PanelParameter::laterRowsWinAndListsGrow()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    QCOMPARE(p->software_version, QStringLiteral("2.0.4"));
    QCOMPARE(p->controlSize(), QSize(64, 64));
    QCOMPARE(p->pageBottomPos(), QPointF(160, 228));
    QCOMPARE(p->headerHeight(), 30);
    QCOMPARE(p->headerTextUnit(), 8);
    QCOMPARE(p->mainWindowSize(), QSize(1000, 600));
    QVERIFY(p->isDividerEnabled());
    QCOMPARE(p->statusImagePos(), QPointF(0, 30));
    QCOMPARE(p->pageBottomImage(), QStringLiteral(":/f/bottom.png"));
    QCOMPARE(p->headerSetImage(), QStringLiteral(":/h/setting.png"));
    // The 20 of the winning generalSetting row is added to the height: 80 + 20 = 100.
    QCOMPARE(p->sizeWithCaption(QSize(80, 80)), QSize(80, 100));
    QCOMPARE(p->customTelegramMax(), 6);

    QCOMPARE(p->layoutNames(), QStringList({"2*4", "1*2"}));
    QCOMPARE(p->layoutCount(), 3);
    QCOMPARE(p->layoutCapacities(), QList<int>({8, 2}));
    // 2*4's anchors are all "0", so its position is empty.
    QCOMPARE(p->layoutPositionList(), QStringList({"", "10/20,30/40"}));
    // divideOptions(n) returns column n of the five trailing layout columns, one entry per pattern
    // of this size.
    QCOMPARE(p->divideOptions(0), QStringList({"0/1", "2/3"}));
    QCOMPARE(p->divideOptions(1), QStringList({"g2*4", "g1*2"}));
    QCOMPARE(p->divideOptions(4), QStringList({"k", "k"}));
    // divideChoices(n, i) splits pattern i's entry at "/": "2/3" gives {"2", "3"}; a pattern index
    // past 1, a negative one, or a column past 4 gives an empty list.
    QCOMPARE(p->divideChoices(0, 1), QStringList({"2", "3"}));
    QVERIFY(p->divideChoices(0, 2).isEmpty());
    QVERIFY(p->divideChoices(0, -1).isEmpty());
    QVERIFY(p->divideChoices(7, 0).isEmpty());

    QCOMPARE(p->catalogueModes(), QList<int>({0, 2}));
    QCOMPARE(p->panelInch(), QStringLiteral("3.5"));
    // Row 1 holds "5/6,,7/8"; splitting at commas keeps the empty middle entry.
    QCOMPARE(p->catalogueIconNames(1), QStringList({"5/6", "", "7/8"}));

    QCOMPARE(p->catalogueIconPositions().size(), 10);
    // These come from rs485_project though the panel is KNX, while onekeyPos and the one-key icon
    // come from knx_project.
    QCOMPARE(p->catalogueIconPositions().at(3), QPointF(30, 3));
    QCOMPARE(p->cataloguePageSpec(), QStringLiteral("2/6/4"));
    QCOMPARE(p->catalogueItemSize(), QSize(64, 64));
    // Catalogue icons are expected to start at 1.png, where the other defaults use 0.png.
    QCOMPARE(p->defaultCatalogueIcon(), QStringLiteral(":/rs/cat/1.png"));
    QCOMPARE(p->catalogueIconPath(QStringLiteral("7")), QStringLiteral(":/rs/cat/7.png"));
    QCOMPARE(p->onekeyNextPos(), QPointF(280, 104));
    QCOMPARE(p->onekeyPos(), QPointF(260, 168));
    QCOMPARE(p->defaultOnekeyIcon(), QStringLiteral(":/knx/onekey/0.png"));

    QCOMPARE(p->panel_use_list.size(), 2);
    QCOMPARE(p->panel_use_list.at(1).knx, 1);
    QCOMPARE(p->panel_use_list.at(1).rs485, 0);
}

void tst_PanelParameter::newProjectTextsMergeTwins()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    // Entries are model plus size: KNX M1 and its RS485 twin at 320 x 240 give one entry, RS485 M1
    // at 480 x 272 a new one, so seven kind rows yield four names.
    QCOMPARE(p->panelModelNames(),
             QStringList({"M1 Inch(320*240)", "M2 Inch(480*272)", "M3 Inch(320*240)", "M1 Inch(480*272)"}));
}

void tst_PanelParameter::rs485SizeIsFoundWhateverTheCurrentFamily()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    // Searched by size alone although type 0 is KNX: 480 x 272 is found through the type 53 row.
    QVERIFY(p->isRs485Size(320, 240));
    QVERIFY(p->isRs485Size(480, 272));
    QVERIFY(!p->isRs485Size(800, 480));
}

void tst_PanelParameter::indexedAnswersFallBack()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    // Out-of-range layout indexes answer "error"; divideOptions answers an empty list and
    // catalogueIconNames {"error"}.
    QCOMPARE(p->layoutPosition(-1), QStringLiteral("error"));
    QCOMPARE(p->layoutPosition(2), QStringLiteral("error"));
    QCOMPARE(p->layoutPosition(1), QStringLiteral("10/20,30/40"));
    QCOMPARE(p->divideOptions(5), QStringList());
    QCOMPARE(p->divideOptions(-1), QStringList());
    QCOMPARE(p->catalogueIconNames(2), QStringList({"error"}));
    QCOMPARE(p->catalogueIconNames(-1), QStringList({"error"}));
}

void tst_PanelParameter::orientationSuffix_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("suffix");
    // Wider than high gives "_h", higher "_v", square neither; the catalogue has no rows for the
    // last two sizes.
    QTest::newRow("landscape") << QSize(480, 272) << "_h";
    QTest::newRow("portrait") << QSize(272, 480) << "_v";
    QTest::newRow("square") << QSize(480, 480) << "";
}

void tst_PanelParameter::orientationSuffix()
{
    QFETCH(QSize, size);
    QFETCH(QString, suffix);
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, size.width(), size.height()));
    QCOMPARE(p->orientationSuffix(), suffix);
}

void tst_PanelParameter::keyRuleDiffersFromContainment()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    // "switchboard" comes first and contains "switch"; only the key rule passes it by.
    QCOMPARE(p->defaultSwitchIcon(), QStringLiteral(":/k/switch/0.png"));
    // defaultControlIcon and controlSizeOf match by containment, so "switch" finds "switchboard"
    // and its 40/40.
    QCOMPARE(p->defaultControlIcon(QStringLiteral("switch")), QStringLiteral(":/k/board/0.png"));
    QCOMPARE(p->controlSizeOf(QStringLiteral("switch")), QSize(40, 40));
    QCOMPARE(p->defaultHvacIcon(), QStringLiteral(":/k/hvac/0.png"));
    QCOMPARE(p->hvacPos(), QPointF(0, 36));
    QCOMPARE(p->hvacSize(), QSize(320, 180));
    QCOMPARE(p->bgMusicPos(), QPointF(0, 30));
    // M1 has no dimming, air-meter or "RGB" kind, so these answer empty strings and zero sizes.
    QCOMPARE(p->defaultDimmingIcon(), QString());
    QCOMPARE(p->airMeterPos(), QPointF(0, 0));
    QCOMPARE(p->airMeterSize(), QSize(0, 0));
    QCOMPARE(p->controlSizeOf(QStringLiteral("RGB")), QSize(0, 0));
    QCOMPARE(p->defaultControlIcon(QStringLiteral("RGB")), QString());
}

void tst_PanelParameter::subItemsAndTheirFallbacks()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    // Open lists two points: indexes 0 and 1 exist, index 2 falls back to (0, 0).
    QCOMPARE(p->curtainOpenPos(0), QPointF(70, 89));
    QCOMPARE(p->curtainOpenPos(1), QPointF(44, 89));
    QCOMPARE(p->curtainOpenPos(2), QPointF(0, 0));
    QCOMPARE(p->curtainClosePos(1), QPointF(204, 89));
    QCOMPARE(p->curtainStopPos(), QPointF(124, 89));
    QCOMPARE(p->curtainBackPos(), QPointF(268, 186));
    // The back button takes the fourth size entry, 40/40.
    QCOMPARE(p->curtainBackSize(), QSize(40, 40));
    // Icon and image names for sub-items are formed inside the kind's folder, here :/k/curtain and
    // :/k/music.
    QCOMPARE(p->defaultCurtainOpenIcon(), QStringLiteral(":/k/curtain/o_0.png"));
    QCOMPARE(p->curtainBgImage(), QStringLiteral(":/k/curtain/bg.png"));
    QCOMPARE(p->bgMusicSecondSize(), QSize(320, 240));
    QCOMPARE(p->bgMusicSecondImage(), QStringLiteral(":/k/music/second.png"));

    // A model without a curtain or a music kind answers with nothing.
    p->setPanel(panel(2, 320, 240));
    QCOMPARE(p->curtainOpenPos(0), QPointF(0, 0));
    QCOMPARE(p->curtainBackSize(), QSize(0, 0));
    QCOMPARE(p->defaultCurtainIcon(), QString());
    QCOMPARE(p->curtainBackImage(), QString());
    QCOMPARE(p->bgMusicSecondImage(), QString());
}

void tst_PanelParameter::imageSets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<int>("count");

    // "switch" finds the board kind by containment, so its folder and its count of 3 are used.
    QTest::newRow("kind by containment") << 0 << "switch" << ":/k/board" << 3;
    QTest::newRow("kind found before a named set") << 0 << "curtain" << ":/k/curtain" << 4;
    QTest::newRow("one-key icons") << 0 << "onekey" << ":/knx/onekey" << 6;
    QTest::newRow("KNX one-key backgrounds") << 0 << "onekeyBg" << ":/knx/onekeybg" << 4;
    QTest::newRow("RS485 one-key backgrounds") << 50 << "onekeyBg" << ":/rs/onekeybg" << 2;
    QTest::newRow("KNX page backgrounds") << 0 << "mainBg" << ":/knx/main" << 5;
    QTest::newRow("RS485 page backgrounds") << 50 << "mainBg" << ":/rs/main" << 3;
    // The count stays 7 even though rs485_project lists ten icon positions.
    QTest::newRow("catalogue icons are always seven") << 0 << "catalogueIcon" << ":/rs/cat" << 7;
    // An unknown set gives an empty folder, a count of 0, and an empty path rather than "/3.png".
    QTest::newRow("unknown") << 0 << "bogus" << "" << 0;
}

void tst_PanelParameter::imageSets()
{
    QFETCH(int, type);
    QFETCH(QString, set);
    QFETCH(QString, dir);
    QFETCH(int, count);
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(type, 320, 240));
    QCOMPARE(p->imageDir(set), dir);
    QCOMPARE(p->imageCount(set), count);
    // imagePath appends the index as "<n>.png" to the folder, for example ":/k/board/3.png".
    QCOMPARE(p->imagePath(set, 3), dir.isEmpty() ? QString() : dir + QStringLiteral("/3.png"));
}

void tst_PanelParameter::foreignTypeOfCurrentSizeAddsNoKind()
{
    PanelParameter *p = PanelParameter::instance();
    // Type 7 is in no table: no kind matches, yet the size and a model name are still filled.
    p->setPanel(panel(7, 320, 240));
    const ControlUiSetting setting = p->controlUiSetting();
    QVERIFY(setting.kinds.isEmpty());
    QCOMPARE(setting.panel_size, QSize(320, 240));
    // The last row of the size names the model: the RS485 twin of M1.
    QCOMPARE(setting.name, QStringLiteral("M1"));
}

void tst_PanelParameter::sizeWithoutRowsKeepsSingleValuesAndEmptiesLists()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    p->setPanel(panel(1, 480, 272));
    // No knx_project and no rs485_project row for this size.
    QCOMPARE(p->onekeyIconDir(), QStringLiteral(":/knx/onekey"));
    QCOMPARE(p->defaultMainBg(), QStringLiteral(":/knx/main/0.png"));
    // Single values keep their 320 x 240 answers while the list of icon positions is cleared.
    QVERIFY(p->catalogueIconPositions().isEmpty());
    // No catalog_knx row: the record is replaced as a whole.
    QCOMPARE(p->panelInch(), QString());
    QVERIFY(p->catalogueModes().isEmpty());
    // The only layout and the only generalSetting and KNX rows of 480 x 272 give these answers.
    QCOMPARE(p->layoutNames(), QStringList({"1*3"}));
    QCOMPARE(p->controlSize(), QSize(70, 70));
    QCOMPARE(p->defaultDimmingIcon(), QStringLiteral(":/k/dim/0.png"));
}

void tst_PanelParameter::missingTableKeepsPreviousContents()
{
    const QString partial = m_dir.filePath(QStringLiteral("partial.db"));
    {
        // As the checks show, this file lacks the layout and software_info tables; its one
        // generalSetting row gives 32/32.
        CatalogFixture f(partial, {QStringLiteral("layout"), QStringLiteral("software_info")});
        f.insert(QStringLiteral("generalSetting"), {1, 320, 240, 0, QStringLiteral("32/32")});
    }
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    PanelParameter::setCatalogueFile(partial);
    // The partial file is loaded between the two switches, so later slots read m_catalogue again.
    p->setPanel(panel(0, 320, 240));
    PanelParameter::setCatalogueFile(m_catalogue);

    QCOMPARE(p->layoutNames(), QStringList({"2*4", "1*2"}));
    QCOMPARE(p->software_version, QStringLiteral("2.0.4"));
    QCOMPARE(p->controlSize(), QSize(32, 32));
    // Tables that exist but hold no row for the size empty what their block clears.
    QVERIFY(p->controlUiSetting().kinds.isEmpty());
    QVERIFY(p->panelModels().types.isEmpty());
}

void tst_PanelParameter::columnsAreFoundByName_data()
{
    QTest::addColumn<Panel_S>("panel");
    QTest::newRow("KNX model") << panel(0, 320, 240);
    QTest::newRow("its RS485 twin") << panel(50, 320, 240);
    QTest::newRow("a size with fewer tables") << panel(1, 480, 272);
}

void tst_PanelParameter::columnsAreFoundByName()
{
    QFETCH(Panel_S, panel);
    const QString reversed = m_dir.filePath(QStringLiteral("reversed.db"));
    // Same rows, with each table's columns stored in reverse order.
    writeCatalogue(reversed, Testing::reversedColumns);

    // Each load follows one of another size, so a row that is not found leaves other values.
    const Panel_S other = panel.panel_size == QSize(320, 240) ? ::panel(1, 480, 272) : ::panel(0, 320, 240);
    CatalogueContents::load(m_catalogue, other);
    const CatalogueContents expected = CatalogueContents::load(m_catalogue, panel);
    // The same preceding load is repeated so both compared loads start from equal carried-over
    // values.
    CatalogueContents::load(m_catalogue, other);
    const CatalogueContents actual = CatalogueContents::load(reversed, panel);

    QCOMPARE(actual.ui.header_height, expected.ui.header_height);
    QCOMPARE(actual.layout.positions, expected.layout.positions);
    // The two QCOMPAREs print the differing values on failure; the == then compares everything.
    QVERIFY(actual == expected);
}

void tst_PanelParameter::missingColumnReadsEmptyAndIsLogged_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<Emptied>("emptied");

    QTest::newRow("a number") << "generalSetting" << "header_height"
                              << Emptied([](CatalogueContents &c) { c.ui.header_height = 0; });
    QTest::newRow("a point of a list") << "rs485_project" << "icon3" << Emptied([](CatalogueContents &c) {
        c.ui.rs485_catalogue.icon_positions[3] = QPointF(0, 0);
    });
    QTest::newRow("a layout anchor") << "layout" << "pos1" << Emptied([](CatalogueContents &c) {
        // An empty anchor is no empty slot ("0"): the 1*2 pattern keeps a place for it.
        c.layout.positions = QStringList{QString(), QStringLiteral(",30/40")};
    });
    QTest::newRow("a kind's folder") << "ControlUISetting_KNX" << "dir" << Emptied([](CatalogueContents &c) {
        for (ControlKindSetting &kind : c.controls.kinds)
            kind.dir.clear();
    });
    QTest::newRow("a model's name") << "ControlUISetting_KNX" << "model" << Emptied([](CatalogueContents &c) {
        // The KNX rows lose their model, leaving three empty names ahead of the two RS485 "M1"
        // entries.
        c.models.names = QStringList{QString(), QString(), QString(), QStringLiteral("M1"), QStringLiteral("M1")};
    });
    QTest::newRow("the mode") << "catalog_knx" << "mode" << Emptied([](CatalogueContents &c) {
        c.catalog.modes = {0, 0};
    });
    QTest::newRow("a family flag") << "panel_use_tab" << "rs485" << Emptied([](CatalogueContents &c) {
        for (PanelUseEntry &use : c.uses)
            use.rs485 = 0;
    });
}

void tst_PanelParameter::missingColumnReadsEmptyAndIsLogged()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(Emptied, emptied);
    const QString lacking = m_dir.filePath(QStringLiteral("lacking.db"));
    // The other columns reversed as well: what is left is still found by name.
    writeCatalogue(lacking, [&](const QString &name, const QStringList &columns) {
        QStringList stored = Testing::reversedColumns(name, columns);
        // Only the named table loses the column; every other table is just reversed.
        if (name == table)
            stored.removeOne(column);
        return stored;
    });

    CatalogueContents expected = CatalogueContents::load(m_catalogue, panel(0, 320, 240));
    // expected is the full load with the missing field emptied.
    emptied(expected);
    QStringList warnings;
    modelWarnings = &warnings;
    // The handler is swapped only around the load, so the single warning counted must come from it
    // and name both table and column.
    const QtMessageHandler previous = qInstallMessageHandler(captureModelWarnings);
    const CatalogueContents actual = CatalogueContents::load(lacking, panel(0, 320, 240));
    qInstallMessageHandler(previous);
    modelWarnings = nullptr;

    QCOMPARE(actual.ui.header_height, expected.ui.header_height);
    QCOMPARE(actual.layout.positions, expected.layout.positions);
    QCOMPARE(actual.models.names, expected.models.names);
    QVERIFY(actual == expected);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(table) && warnings.first().contains(column), qPrintable(warnings.first()));
}

void tst_PanelParameter::missingCatalogueShowsBoxAndCreatesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    // The file exists but holds bytes that are not an SQLite database.
    QTest::newRow("not a database") << QByteArray("these are not the tables you look for\n") << true;
}

void tst_PanelParameter::missingCatalogueShowsBoxAndCreatesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    const QString path = m_dir.filePath(QStringLiteral("broken.db"));
    // Removed first, so the missing row starts without the file and the other row writes it fresh.
    QFile::remove(path);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, 320, 240));
    // Layouts from the full catalogue, to compare with after the failed load.
    const QStringList layouts = p->layoutNames();

    // Collects the message boxes shown during the failed load, which the checks below read.
    Testing::ScriptedMessages messages;
    PanelParameter::setCatalogueFile(path);
    // A different size from the one just loaded, so values left from before can be told from new
    // ones.
    p->setPanel(panel(1, 480, 272));
    PanelParameter::setCatalogueFile(m_catalogue);

    QCOMPARE(messages.count(Testing::ShownMessage::Critical), 1);
    QCOMPARE(messages.shown.first().title, QStringLiteral("Cannot open database"));
    QCOMPARE(messages.lastText(), QStringLiteral("Unable to establish a database connection."));
    // The load neither creates the missing file nor changes the bytes of the existing one.
    QCOMPARE(QFile::exists(path), exists);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
    // Nothing was loaded: the catalogue of the previous model stays, as does the new panel.
    QCOMPARE(p->layoutNames(), layouts);
    QCOMPARE(p->controlSize(), QSize(64, 64));
    QCOMPARE(p->panel_s.panel_size, QSize(480, 272));
    // No default connection is left registered after the failure.
    QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
}

void tst_PanelParameter::catalogueReplacesProjectConnectionQuietly()
{
    // A project database open on the default connection, as the project code leaves it.
    const QString project = m_dir.filePath(QStringLiteral("panel.db"));
    {
        // addDatabase without a name registers the default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(project);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The block ends db and query before the load, so no handle from this test still refers to
        // the connection.
        QVERIFY(query.exec(QStringLiteral("create table if not exists t (a)")));
    }

    QStringList warnings;
    capturedWarnings = &warnings;
    // Every Qt warning during the load is kept, not only those of the model's category.
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    PanelParameter::instance()->setPanel(panel(0, 320, 240));
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;

    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    // After the load no default connection remains, the project's included, and the version was
    // still read from the catalogue.
    QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
    QCOMPARE(PanelParameter::instance()->software_version, QStringLiteral("2.0.4"));
}

QTEST_GUILESS_MAIN(tst_PanelParameter)
#include "tst_panelparameter.moc"
