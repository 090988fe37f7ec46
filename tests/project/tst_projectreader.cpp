/*
 * Checks that the project reader turns a project database into a Parameter_S, whatever state that
 * database is in. Each test builds its database through a ProjectFixture (create, exec, insert,
 * touch), then calls read with a panel model and inspects the project, the error text and the
 * warning text. The PanelParameter catalogue is one shared instance: initTestCase points it at the
 * model's resources and the KNX panel, and its default icons, image paths and positions serve as
 * the expected values. Cases cover files that are missing or damaged, columns found by name, short
 * rows filled from defaults, icon files that exist or not, and the custom-text list kept in
 * ProcessSettings.
 */
#include "model/panelparameter.h"
#include "model/processsettings.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "project/projectreader.h"

#include "projectfixture.h"

#include <QtTest>

namespace {

// The KNX model that most reads are opened with: type 0 and a 320x240 screen. Because the reader
// keeps the opened model's panel, several tests also compare the panel they read back against this
// value.
Panel_S knxPanel()
{
    Panel_S panel;
    panel.panel_type = 0;
    panel.panel_size = QSize(320, 240);
    return panel;
}

// The RS485 model, type 50 at 320x240. The files can store a different RS485 type (53 below), so
// tests can tell the type taken from the file apart from the size taken from the model.
Panel_S rs485Panel()
{
    Panel_S panel;
    panel.panel_type = 50;
    panel.panel_size = QSize(320, 240);
    return panel;
}

// Every call returns the same instance, so a setPanel made in one test stays for the tests after
// it unless it is undone.
PanelParameter &catalogue()
{
    return *PanelParameter::instance();
}

// Builds one page_layouts row of 63 values. Column 0 holds the page count and every other column
// takes its value from columns, or 0. For example pageLayoutsInsert(1) gives "insert into
// page_layouts values (1,0,0,…)" with 62 zeros after the 1.
QString pageLayoutsInsert(int pageCount, const QMap<int, int> &columns = {})
{
    QStringList values;
    // Column 0 is the count; for 1 to 62 a column the map does not name falls back to 0.
    for (int i = 0; i < 63; ++i)
        values << QString::number(i == 0 ? pageCount : columns.value(i, 0));
    return QStringLiteral("insert into page_layouts values (%1)").arg(values.join(QLatin1Char(',')));
}

} // namespace

// Each slot builds its own fixture, so tests share no database and share only the catalogue
// instance and ProcessSettings.
class tst_ProjectReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void damagedDatabasesOpenWithDefaultsOrAClearError_data();
    void damagedDatabasesOpenWithDefaultsOrAClearError();
    void knxPagesTakeTheirLayoutsByRow();
    void rs485PanelTypeComesFromTheFileAndTheSizeFromTheModel();
    void columnsAreFoundByNameInAnyOrder();
    void readingStartsFromAFreshProject();
    void failedReadLeavesTheProjectAsItWas();
    void customTelegramValuesReadBackAsWritten();
    void projectIconIsTakenOnlyWhenItsFileExists_data();
    void projectIconIsTakenOnlyWhenItsFileExists();
    void airMeterHasFourPagesAndTheModelsIcon();
    void rs485CatalogueKeepsTheUsersImages();
    void rs485CurtainButtonsFollowTheirOwnFiles();
    void missingHomePageGivesOneEntryPerPage();
    void timePlanTimeSwitchesAndDropDownPage();
    void customTextsAreReadUpToTheFirstGap();
    void shortAirConditionRowKeepsSixteenSendValues();
};

void tst_ProjectReader::initTestCase()
{
    // The model's built-in images, so that a built-in image number reads back as the
    // file the catalogue names.
    QVERIFY(QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc")));
    // The catalogue answers the defaults and built-in image paths that the tests compare against,
    // all for the KNX panel set next.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    catalogue().setPanel(knxPanel());
    // If the default icon were empty, every later check against the default would pass even when
    // the reader had found no icon at all.
    QVERIFY(!catalogue().defaultSwitchIcon().isEmpty());
}

// Each row gives the bytes to write as the file, the SQL run on it, whether read succeeds, a part
// of the error text, the counts of pages and switches read, and a part of the warning text. An
// empty warningPart means that no warning may be given.
void tst_ProjectReader::damagedDatabasesOpenWithDefaultsOrAClearError_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("switches");
    QTest::addColumn<QString>("warningPart");

    // The KNX panel_type table with one row of type 0, so every KNX row is at least a project.
    const QStringList knxType = {PanelSchemas::knx().value("panel_type"),
                                 "insert into panel_type values ('0', 0)"};
    const QString pageName = PanelSchemas::knx().value("page_name");
    const QString knxSwitch = PanelSchemas::knx().value("switch");

    // A null QByteArray writes no file and no statement opens one, so the file does not exist when
    // read is called.
    QTest::newRow("no database file") << QByteArray() << QStringList() << false << "does not exist" << 0 << 0 << QString();
    // 40 lines of text, too long to count as empty, are rejected as not being a database.
    QTest::newRow("text file") << QByteArray("this is a shopping list, not a project\n").repeated(40)
                               << QStringList() << false << "is not a project database" << 0 << 0 << QString();
    // QByteArray("") is empty but not null, so the test writes a file of zero bytes. That is the
    // difference from the first row.
    QTest::newRow("empty file") << QByteArray("") << QStringList() << false << "holds no project" << 0 << 0 << QString();
    // A database whose only table is foreign to the project counts as holding no project.
    QTest::newRow("only foreign tables") << QByteArray() << QStringList{"create table notes (t text)"}
                                         << false << "holds no project" << 0 << 0 << QString();
    // panel_type by itself is enough to open a project with no pages and no controls.
    QTest::newRow("only panel_type") << QByteArray() << knxType << true << QString() << 0 << 0 << QString();
    // Without page_layouts the names alone give the two pages.
    QTest::newRow("page names without page_layouts")
        << QByteArray()
        << (knxType + QStringList{pageName, "insert into page_name values (1,'a')",
                                  "insert into page_name values (2,'b')"})
        << true << QString() << 2 << 0 << QString();
    // The layouts row claims 1 page but three names are read, and the names decide: the project
    // gets 3 pages.
    QTest::newRow("more page names than layouts")
        << QByteArray()
        << (knxType + QStringList{PanelSchemas::knx().value("page_layouts"), pageLayoutsInsert(1), pageName,
                                  "insert into page_name values (1,'a')", "insert into page_name values (2,'b')",
                                  "insert into page_name values (3,'c')"})
        << true << QString() << 3 << 0 << QString();
    // The layouts row claims 99 pages and 14 names are written.
    QStringList manyPages = knxType + QStringList{PanelSchemas::knx().value("page_layouts"), pageLayoutsInsert(99), pageName};
    for (int i = 1; i <= 14; ++i)
        manyPages << QStringLiteral("insert into page_name values (%1,'p%1')").arg(i);
    // Only 10 pages are kept, and the warning names the 14 − 10 = 4 pages left out, as "page: 4".
    QTest::newRow("more than ten pages") << QByteArray() << manyPages << true << QString() << 10 << 0 << "page: 4";
    // A switch row that is NULL in all 12 columns is dropped and counted in the warning as
    // "switch: 1".
    QTest::newRow("NULL switch row")
        << QByteArray()
        << (knxType + QStringList{knxSwitch, "insert into switch values (NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL)"})
        << true << QString() << 0 << 0 << "switch: 1";
    // A switch table of three columns still gives one switch, with its missing columns left at
    // their defaults, and no warning.
    QTest::newRow("switch table of three columns")
        << QByteArray()
        << (knxType + QStringList{"create table switch (id integer, page integer, name text)",
                                  "insert into switch values (1, 1, 'short')", pageName,
                                  "insert into page_name values (1,'a')"})
        << true << QString() << 1 << 1 << QString();
    // Text where numbers belong drops the switch row, while the page in the same file is still
    // read.
    QTest::newRow("texts in number columns")
        << QByteArray()
        << (knxType + QStringList{knxSwitch, "insert into switch values (NULL,'b','c','d','e','f','g','h','i','j','k','l')",
                                  pageName, "insert into page_name values (1,'a')"})
        << true << QString() << 1 << 0 << "switch: 1";
    // The view's table is dropped, so reading the switch table fails outright and read reports the
    // file as damaged instead of giving a warning.
    QTest::newRow("table that cannot be read")
        << QByteArray()
        << (knxType + QStringList{"create table gone (a integer)", "create view switch as select * from gone",
                                  "drop table gone"})
        << false << "damaged" << 0 << 0 << QString();
    // An RS485 type row alone opens, even though the read is given the KNX model.
    QTest::newRow("RS485 type and nothing else")
        << QByteArray()
        << QStringList{PanelSchemas::rs485().value("panel_type"), "insert into panel_type values (53, 1)"}
        << true << QString() << 0 << 0 << QString();
    // A page_setting table with only an id column still gives one page per row.
    QTest::newRow("RS485 pages of one column")
        << QByteArray()
        << QStringList{PanelSchemas::rs485().value("panel_type"), "insert into panel_type values (53, 1)",
                       "create table page_setting (id integer)", "insert into page_setting values (1)",
                       "insert into page_setting values (2)"}
        << true << QString() << 2 << 0 << QString();
}

void tst_ProjectReader::damagedDatabasesOpenWithDefaultsOrAClearError()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QStringList, statements);
    QFETCH(bool, opens);
    QFETCH(QString, errorPart);
    QFETCH(int, pages);
    QFETCH(int, switches);
    QFETCH(QString, warningPart);

    ProjectFixture fixture;
    // A null fileBytes writes nothing, so the "no database file" row keeps the path free of any
    // file.
    if (!fileBytes.isNull()) {
        QFile file(fixture.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes);
    }
    // The failing statement and the fixture's last error are printed together, so a broken row of
    // data is told apart from a reader failure.
    for (const QString &statement : statements)
        QVERIFY2(fixture.exec(statement), qPrintable(statement + ": " + fixture.lastError));

    // Whether the file exists before read, so the check at the end can see that read created no
    // file.
    const QByteArray before = QFile::exists(fixture.databasePath()) ? QByteArray("exists") : QByteArray();
    Parameter_S project;
    // Every row is read with the KNX model, the RS485 rows included.
    QCOMPARE(fixture.read(project, knxPanel()), opens);
    if (opens) {
        QVERIFY(fixture.errorText.isEmpty());
        // What the project leaves out is told, and only then.
        QCOMPARE(fixture.warningText.isEmpty(), warningPart.isEmpty());
        // contains("") holds for any text, so rows that expect no warning are checked only by the
        // isEmpty comparison above.
        QVERIFY2(fixture.warningText.contains(warningPart), qPrintable(fixture.warningText));
        QCOMPARE(project.page_s.page_l.size(), pages);
        QCOMPARE(project.page_s.switch_l.size(), switches);
        // Without a general settings row the page count follows the pages read.
        QCOMPARE(project.general_s.general.page_num, pages);
    } else {
        QVERIFY2(fixture.errorText.contains(errorPart), qPrintable(fixture.errorText));
    }
    // Reading never creates a database where there was none.
    QCOMPARE(QFile::exists(fixture.databasePath()) ? QByteArray("exists") : QByteArray(), before);
}

// Three named pages and one layouts row whose columns are set one by one, to show which column
// feeds which field of which page.
void tst_ProjectReader::knxPagesTakeTheirLayoutsByRow()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type"));
    QVERIFY(fixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(fixture.create("page_layouts"));
    // page k: layout column k, divideLine k+10, divideGrid k+20, divideMode 31,
    // enableDivide 32, divideCycle k+32, divideBlock k+42, colorBlock k+52.
    QVERIFY(fixture.exec(pageLayoutsInsert(3, {{1, 4}, {2, 5}, {3, 6}, {12, 7}, {23, 8}, {31, 2}, {32, 1},
                                              {33, 9}, {45, 3}, {55, 11}})));
    // page_name rows give the numbers 1 to 3, and these pick the layout columns that belong to
    // each page.
    QVERIFY(fixture.create("page_name"));
    QVERIFY(fixture.exec("insert into page_name values (1,'Living')"));
    QVERIFY(fixture.exec("insert into page_name values (2,'Kitchen')"));
    QVERIFY(fixture.exec("insert into page_name values (3,'Bath')"));

    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    const Page_S &pages = project.page_s;
    // Columns 31 and 32 describe the whole page set, so they land on Page_S and on no single page.
    QCOMPARE(pages.divideMode, 2);
    QCOMPARE(pages.enableDivide, true);
    QCOMPARE(pages.page_l.size(), 3);
    QList<PageInfo_S> expected(3);
    const QStringList names = {"Living", "Kitchen", "Bath"};
    for (int i = 0; i < 3; ++i) {
        expected[i].page_number = i + 1;
        expected[i].page_name = names[i];
        // Layouts 4, 5 and 6 come from columns 1, 2 and 3, one per page.
        expected[i].layout = 4 + i;
    }
    // Column 12 is page 2's divideLine (2 + 10) and column 23 is page 3's divideGrid (3 + 20).
    // Column 33 is page 1's divideCycle (1 + 32), and columns 45 and 55 are page 3's divideBlock
    // (3 + 42) and colorBlock (3 + 52). Every other field keeps a default PageInfo_S value.
    expected[1].divideLine = 7;
    expected[2].divideGrid = 8;
    expected[0].divideCycle = 9;
    expected[2].divideBlock = 3;
    expected[2].colorBlock = 11;
    QCOMPARE(pages.page_l, expected);
    // The panel is the one read was given; the file only supplied type 0.
    QCOMPARE(project.panel_s, knxPanel());
}

void tst_ProjectReader::rs485PanelTypeComesFromTheFileAndTheSizeFromTheModel()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type", true));
    QVERIFY(fixture.exec("insert into panel_type values (53, 1)"));
    QVERIFY(fixture.addPages(1, true));
    QVERIFY(fixture.create("panel_setting", true));
    // The stored row holds a 480x272 size, which the assertions below show is not used.
    QVERIFY(fixture.insert("panel_setting", {0, 480, 272, "4", 1, "#00ff00", 19200, 2}));
    QVERIFY(fixture.create("switch", true));
    // x is stored as 12.5 and read back below as 13.
    QVERIFY(fixture.insert("switch", {0, 1, "Lamp", "2", 80, 80, 12.5, 40, "1/12", "11/01", "1", "0"}));

    Parameter_S project;
    QVERIFY2(fixture.read(project, rs485Panel()), qPrintable(fixture.errorText));
    // The project and its controls keep the opened model's size, the one a save writes:
    // a stored size of another screen would change with the next save and open.
    QCOMPARE(project.panel_s.panel_type, 53);
    QCOMPARE(project.panel_s.panel_size, QSize(320, 240));
    // The panel the fixture reports for this read has the model's size too, not the stored one.
    QCOMPARE(fixture.readPanel.panel_size, QSize(320, 240));
    const GeneralCommon_S &general = project.general_s.general;
    QCOMPARE(general.font_color, QStringLiteral("#00ff00"));
    QCOMPARE(general.general_485.baud_rate, 19200);
    QCOMPARE(general.general_485.verfy, 2);
    QCOMPARE(general.page_num, 1);
    QCOMPARE(project.page_s.switch_l.size(), 1);
    const PageEntry<Switch_S> &entry = project.page_s.switch_l.first();
    QCOMPARE(entry.page, 1);
    // Each control carries its own copy of the panel, with the file's type 53 and the model's
    // 320x240.
    QCOMPARE(entry.node.panel.panel_size, QSize(320, 240));
    QCOMPARE(entry.node.panel.panel_type, 53);
    QCOMPARE(entry.node.name, QStringLiteral("Lamp"));
    // 12.5 becomes 13, so the reader rounds x rather than cutting off the fraction.
    QCOMPARE(entry.node.pos, QPointF(13, 40));
    QCOMPARE(entry.node.addr, QStringLiteral("1/12"));
    QCOMPARE(entry.node.function, QStringLiteral("11/01"));
    QCOMPARE(entry.node.data, 1);
    QCOMPARE(entry.node.status, 0);
}

void tst_ProjectReader::columnsAreFoundByNameInAnyOrder()
{
    // A hand-edited file whose tables hold the panel's columns in an order of their own,
    // some of them missing: every value still reaches its own field.
    ProjectFixture fixture;
    QVERIFY(fixture.exec("create table panel_type (protol integer, type text)"));
    QVERIFY(fixture.exec("insert into panel_type values (0, '3')"));
    QVERIFY(fixture.exec("create table page_name (page_name text, page_number integer)"));
    QVERIFY(fixture.exec("insert into page_name values ('Hall', 4)"));
    // The switch table lists its columns out of the usual order and has no icon column at all.
    QVERIFY(fixture.exec("create table switch (group2 text, y integer, name text, length integer, page integer, "
                         "x integer, group1 text)"));
    QVERIFY(fixture.exec("insert into switch values ('1/1/2', 60, 'Lamp', 1, 4, 30, '1/1/1')"));
    QVERIFY(fixture.exec("create table screen_saver (saver_mode integer, enable integer)"));
    QVERIFY(fixture.exec("insert into screen_saver values (2, 1)"));

    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    QCOMPARE(project.page_s.page_l.size(), 1);
    QCOMPARE(project.page_s.page_l.first().page_number, 4);
    QCOMPARE(project.page_s.page_l.first().page_name, QStringLiteral("Hall"));
    QCOMPARE(project.page_s.switch_l.size(), 1);
    const PageEntry<Switch_S> &entry = project.page_s.switch_l.first();
    QCOMPARE(entry.page, 4);
    QCOMPARE(entry.node.name, QStringLiteral("Lamp"));
    QCOMPARE(entry.node.pos, QPointF(30, 60));
    QCOMPARE(entry.node.knx.length, 1);
    // group1 becomes the write address and group2 the read address, whatever their places in the
    // table.
    QCOMPARE(entry.node.knx.addr_write, QStringLiteral("1/1/1"));
    QCOMPARE(entry.node.knx.addr_read, QStringLiteral("1/1/2"));
    // The file holds no icon column: the switch shows the default icon.
    QCOMPARE(entry.node.icon, catalogue().defaultSwitchIcon());
    const ScreenSaver_S &saver = project.general_s.general.screen_saver;
    QCOMPARE(saver.enable, 1);
    // The screen-saver values come from columns given in reverse order and land in the right
    // fields.
    QCOMPARE(saver.saver_mode, 2);
}

void tst_ProjectReader::readingStartsFromAFreshProject()
{
    // A first project with pages, controls, logic functions and general settings...
    ProjectFixture first;
    QVERIFY(first.create("panel_type"));
    QVERIFY(first.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(first.create("page_name"));
    QVERIFY(first.exec("insert into page_name values (1,'Old page')"));
    QVERIFY(first.create("switch"));
    QVERIFY(first.exec("insert into switch values (NULL,1,'Old',1,2,3,4,5,0,'1/1/1','1/1/2',0)"));
    QVERIFY(first.create("general"));
    // A general row of 41 columns whose column 0 holds 25, which reads back as long_click_time.
    QVERIFY(first.insert("general", ProjectFixture::row(41, {{0, 25}, {6, "#123456"}, {17, "9/9/9"}})));
    QVERIFY(first.create("system_setting"));
    // This system_setting row gives values that the second read must not carry over.
    QVERIFY(first.insert("system_setting", {0, "3/3/3", 2, "4/4/4", 5}));

    // ...and a second one that holds almost nothing.
    ProjectFixture second;
    QVERIFY(second.create("panel_type"));
    QVERIFY(second.exec("insert into panel_type values ('0', 0)"));

    Parameter_S project;
    QVERIFY(first.read(project, knxPanel()));
    QCOMPARE(project.general_s.general.long_click_time, 25);
    // Reading the second file into the object that already holds the first project must give
    // exactly what a fresh object gets from the second file.
    QVERIFY(second.read(project, knxPanel()));

    Parameter_S fresh;
    QVERIFY(second.read(fresh, knxPanel()));
    QCOMPARE(project, fresh);
    QVERIFY(project.page_s.page_l.isEmpty());
    QVERIFY(project.page_s.switch_l.isEmpty());
    // These two addresses are empty after the second read even though the first file held a
    // system_setting row.
    QVERIFY(project.general_s.general.obj_date_addr.isEmpty());
    QVERIFY(project.general_s.general.temp_group_addr.isEmpty());
}

void tst_ProjectReader::failedReadLeavesTheProjectAsItWas()
{
    ProjectFixture good;
    QVERIFY(good.create("panel_type"));
    QVERIFY(good.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(good.create("page_name"));
    QVERIFY(good.exec("insert into page_name values (1,'Kept')"));
    Parameter_S project;
    QVERIFY(good.read(project, knxPanel()));
    // A copy taken before the failing read, to compare against it afterwards.
    const Parameter_S before = project;

    ProjectFixture bad;
    QFile file(bad.databasePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x', which is not a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(!bad.read(project, knxPanel()));
    QVERIFY(!bad.errorText.isEmpty());
    // read must leave project unchanged when it fails, and not only report the error.
    QCOMPARE(project, before);
}

void tst_ProjectReader::customTelegramValuesReadBackAsWritten()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type"));
    QVERIFY(fixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(fixture.addPages(2));
    QVERIFY(fixture.create("customize"));
    // Telegrams: percent 50 written as 127, signed -1 as 65535, float 21.00 as 0x0C1A,
    // 1 Byte 200, percent 1 written as 2, and a text where a value should be.
    QVERIFY(fixture.insert("customize",
                           ProjectFixture::row(33, {{0, QVariant()}, {1, 2}, {2, "Blind"}, {3, 10}, {4, 20},
                                                    {7, 3},
                                                    {8, "1/1/1"}, {9, 6}, {10, 127},
                                                    {11, "1/1/2"}, {12, 7}, {13, 65535},
                                                    {14, "1/1/3"}, {15, 8}, {16, 0x0C1A},
                                                    {17, 5},
                                                    {18, "1/1/4"}, {19, 4}, {20, 200},
                                                    {21, "1/1/5"}, {22, 6}, {23, 2},
                                                    {24, "1/1/6"}, {25, 5}, {26, "lots"},
                                                    {27, 1}, {28, 2}, {29, 3}, {30, 4}, {31, 5}, {32, 6}})));
    // The row is on page 2, has num 5 from column 17 and priority 3 from column 7, with addresses
    // 1/1/1 to 1/1/6 and periods 1 to 6 in columns 27 to 32.
    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    QCOMPARE(project.page_s.custom_l.size(), 1);
    const Customize_S &c = project.page_s.custom_l.first().node;
    QCOMPARE(project.page_s.custom_l.first().page, 2);
    QCOMPARE(c.num, 5);
    QCOMPARE(c.telegram.priority, 3);
    QCOMPARE(c.telegram.list.size(), 6);
    // The values match the telegrams in order: 50, −1, 2100 (21.00 in hundredths), 200, 1, and 0
    // for the text "lots".
    const QList<int> values = {50, -1, 2100, 200, 1, 0};
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(c.telegram.list[k].addr, QStringLiteral("1/1/%1").arg(k + 1));
        QCOMPARE(c.telegram.list[k].value, values[k]);
        QCOMPARE(c.telegram.list[k].period, k + 1);
    }
}

void tst_ProjectReader::projectIconIsTakenOnlyWhenItsFileExists_data()
{
    // The control's table, the icon number it stores, and the files created in the project folder
    // before reading.
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("files");
    // A file of the project, "builtin" for the model's image of that number, or empty for
    // the kind's default icon.
    QTest::addColumn<QString>("expected");

    QTest::newRow("switch file present") << "switch" << 101 << QStringList{"images/switch/101.png"} << "images/switch/101.png";
    // A file with the s_ prefix alone does not count as the icon's file, so the default icon is
    // used.
    QTest::newRow("switch companion only") << "switch" << 101 << QStringList{"images/switch/s_101.png"} << QString();
    QTest::newRow("switch nothing") << "switch" << 101 << QStringList() << QString();
    // The project folder holds a 3.png, but the expected icon is the model's image for number 3.
    QTest::newRow("switch built-in") << "switch" << 3 << QStringList{"images/switch/3.png"} << "builtin";
    // Number 57 has no image in the model and no file in the project, so the switch gets the
    // default icon.
    QTest::newRow("switch built-in the model lacks") << "switch" << 57 << QStringList() << QString();
    QTest::newRow("custom file present") << "customize" << 101 << QStringList{"images/customize/101.png"} << "images/customize/101.png";
    QTest::newRow("custom companion only") << "customize" << 101 << QStringList{"images/customize/s_101.png"} << QString();
    // A built-in custom icon needs no file in the project.
    QTest::newRow("custom built-in") << "customize" << 2 << QStringList() << "builtin";
    // One-key rows are checked only against project files and the default, never against a
    // built-in image.
    QTest::newRow("one-key file present") << "ScenarioMode" << 101 << QStringList{"images/onescene/101.png"} << "images/onescene/101.png";
    QTest::newRow("one-key companion only") << "ScenarioMode" << 101 << QStringList{"images/onescene/s_101.png"} << QString();
}

void tst_ProjectReader::projectIconIsTakenOnlyWhenItsFileExists()
{
    QFETCH(QString, table);
    QFETCH(int, stored);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);

    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type"));
    QVERIFY(fixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(fixture.addPages(1));
    QVERIFY(fixture.create(table));
    // Switch and customize rows keep the icon number in column 7. A ScenarioMode row keeps it as
    // text in column 4.
    if (table == "switch")
        QVERIFY(fixture.insert(table, ProjectFixture::row(12, {{0, QVariant()}, {1, 1}, {7, stored}})));
    else if (table == "customize")
        QVERIFY(fixture.insert(table, ProjectFixture::row(33, {{0, QVariant()}, {1, 1}, {7, stored}})));
    else
        QVERIFY(fixture.insert(table, ProjectFixture::row(11, {{4, QString::number(stored)}})));
    for (const QString &file : files)
        fixture.touch(file);

    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    QString icon;
    QString fallback;
    QString builtIn;
    if (table == "switch") {
        icon = project.page_s.switch_l.value(0).node.icon;
        fallback = catalogue().defaultSwitchIcon();
        builtIn = catalogue().imagePath("switch", stored);
    } else if (table == "customize") {
        icon = project.page_s.custom_l.value(0).node.icon;
        fallback = catalogue().defaultCustomizeIcon();
        builtIn = catalogue().imagePath("custom", stored);
    } else {
        // The one-key icon is found on the general settings, not on a page's list, and no built-in
        // path is needed for it.
        icon = project.general_s.onekey.icon;
        fallback = catalogue().defaultOnekeyIcon();
    }
    // The default icon must be a real file, so expecting the default is never a comparison with an
    // empty path.
    QVERIFY(QFile::exists(fallback));
    if (expected.isEmpty())
        QCOMPARE(icon, fallback);
    else if (expected == "builtin")
        QCOMPARE(icon, builtIn);
    else
        QCOMPARE(icon, fixture.file(expected));
}

void tst_ProjectReader::airMeterHasFourPagesAndTheModelsIcon()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type"));
    QVERIFY(fixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(fixture.addPages(5));
    QVERIFY(fixture.create("meter_air"));
    // page_count 2: pages 0 and 1 from the row, pages 2 and 3 new pages whatever the row holds.
    QMap<int, QVariant> set = {{0, 1}, {1, 4}, {2, 45.5}, {3, 60}, {4, 2},
                               {5, "1/2/3"}, {6, 4}, {7, 0}, {8, "1/2/4"}, {9, 1},
                               {19, "2/2/2"}, {20, 1}, {21, 3}};
    for (int c = 33; c < 61; ++c)
        set.insert(c, 9);
    // The second row sets only six columns and claims page_count 4.
    QVERIFY(fixture.insert("meter_air", ProjectFixture::row(61, set)));
    // A row cut short after page 0 still gives four pages.
    QVERIFY(fixture.exec("insert into meter_air (id, page, x, y, page_count, page0_aqi_addr) values (2, 5, 1, 1, 4, '7/7/7')"));

    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    QCOMPARE(project.page_s.airmeter_l.size(), 2);
    const AirMeter_S &meter = project.page_s.airmeter_l.first().node;
    QCOMPARE(project.page_s.airmeter_l.first().page, 4);
    // The row gives no name, so the meter takes the default name and the model's default icon.
    QCOMPARE(meter.name, QStringLiteral("Air meter"));
    QCOMPARE(meter.icon, catalogue().defaultAirMeterIcon());
    // x 45.5 is rounded to 46, as the switch's 12.5 was rounded to 13.
    QCOMPARE(meter.pos, QPointF(46, 60));
    QCOMPARE(meter.pages.size(), 4);
    QCOMPARE(meter.pages[0].aqi_addr, QStringLiteral("1/2/3"));
    QCOMPARE(meter.pages[0].aqi_length, 4);
    QCOMPARE(meter.pages[0].functions[0].id, 0);
    QCOMPARE(meter.pages[0].functions[0].addr, QStringLiteral("1/2/4"));
    QCOMPARE(meter.pages[1].aqi_addr, QStringLiteral("2/2/2"));
    QCOMPARE(meter.pages[1].functions[0].id, 3);
    // Pages the row does not fill equal the first page of a new air meter for the same panel.
    const AirMeterPage_S newPage = RecordDefaults::newAirMeter(knxPanel()).pages.first();
    QCOMPARE(meter.pages[2], newPage);
    QCOMPARE(meter.pages[3], newPage);
    const AirMeter_S &cut = project.page_s.airmeter_l.last().node;
    QCOMPARE(cut.pages.size(), 4);
    QCOMPARE(cut.pages[0].aqi_addr, QStringLiteral("7/7/7"));
}

void tst_ProjectReader::rs485CatalogueKeepsTheUsersImages()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type", true));
    QVERIFY(fixture.exec("insert into panel_type values (50, 1)"));
    QVERIFY(fixture.create("catalogue", true));
    // Column 1 holds the page count, 4, and columns 2 to 11 hold the ten icon values that
    // page.icons is expected to mirror.
    QVERIFY(fixture.insert("catalogue", {"background", 4, "icon0", "1", "2", "icon3", "icon4", "120", "1", "1", "1", "../x"}));
    // Files for the background and for icon0 and icon3. There is no file for icon4, for "120" or
    // for "../x".
    fixture.touch("images/catalog/100.png");
    fixture.touch("images/catalog/icon0_100.png");
    fixture.touch("images/catalog/icon3_100.png");
    // icon4's picture is gone.

    Parameter_S project;
    QVERIFY2(fixture.read(project, rs485Panel()), qPrintable(fixture.errorText));
    const CataloguePage_485 &page = project.general_s.general.general_485.catalogue_page;
    QCOMPARE(page.pageBg, fixture.file("images/catalog/100.png"));
    QCOMPARE(page.icons.size(), 10);
    // A value such as icon0 is looked up as icon0_100.png in images/catalog.
    QCOMPARE(page.icons[0], fixture.file("images/catalog/icon0_100.png"));
    QCOMPARE(page.icons[3], fixture.file("images/catalog/icon3_100.png"));
    QCOMPARE(page.icons[4], catalogue().defaultCatalogueIcon());
    QCOMPARE(page.icons[5], catalogue().defaultCatalogueIcon()); // 120_100.png does not exist
    // The last value, "../x", also leads to the default and not to a file outside the catalog
    // folder.
    QCOMPARE(page.icons[9], catalogue().defaultCatalogueIcon());
    // The icon positions and the panel come from the model, as for a new project.
    QCOMPARE(page.positions, catalogue().catalogueIconPositions());
    QCOMPARE(page.panel, rs485Panel());
    // The page count 4 comes from the catalogue row, because the file has no general settings.
    QCOMPARE(project.general_s.general.page_num, 4);

    // Without the file the background is the model's default one-key background.
    QFile::remove(fixture.file("images/catalog/100.png"));
    // The same fixture is read again into the same project, this time without the background file.
    QVERIFY(fixture.read(project, rs485Panel()));
    QCOMPARE(project.general_s.general.general_485.catalogue_page.pageBg, catalogue().defaultOnekeyBg());
}

void tst_ProjectReader::rs485CurtainButtonsFollowTheirOwnFiles()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type", true));
    QVERIFY(fixture.exec("insert into panel_type values (50, 1)"));
    QVERIFY(fixture.addPages(1, true));
    QVERIFY(fixture.create("curtain", true));
    // Column 3 holds the main icon, columns 13, 18 and 23 the open, stop and close button names,
    // and columns 24 and 25 the back image's position.
    auto curtainRow = [](const QVariant &icon, const QString &open, const QString &stop, const QString &close) {
        return ProjectFixture::row(33, {{0, QVariant()}, {1, 1}, {2, "blind"}, {3, icon}, {13, open},
                                        {18, stop}, {23, close}, {24, 10}, {25, 200}});
    };
    // A user curtain whose open picture is gone, one whose main picture is gone, and a
    // built-in one whose stored button name would lead out of the catalogue folder.
    QVERIFY(fixture.insert("curtain", curtainRow("103", "o_103", "s_103", "c_103")));
    QVERIFY(fixture.insert("curtain", curtainRow("104", "o_104", "s_104", "c_104")));
    QVERIFY(fixture.insert("curtain", curtainRow("2", "../../o_2", "s_2", "c_2")));
    // Curtain 103 has no o_103.png and curtain 104 has no 104.png; every other file is present.
    for (const char *file : {"103.png", "s_103.png", "c_103.png", "o_104.png", "s_104.png", "c_104.png"})
        fixture.touch(QStringLiteral("images/curtain/") + QLatin1String(file));

    Parameter_S project;
    // This read uses the RS485 catalogue. The KNX panel is set back before QVERIFY2, because a
    // failing check returns at once and would leave the shared instance on RS485 for the next
    // test.
    catalogue().setPanel(rs485Panel());
    const bool ok = fixture.read(project, rs485Panel());
    catalogue().setPanel(knxPanel());
    QVERIFY2(ok, qPrintable(fixture.errorText));
    QCOMPARE(project.page_s.curtain_l.size(), 3);
    const CurtainPart_S &user = project.page_s.curtain_l[0].node.part;
    QCOMPARE(project.page_s.curtain_l[0].node.base.icon, fixture.file("images/curtain/103.png"));
    // The missing open picture falls back on its own, while the stop and close pictures of the
    // same curtain still come from the project.
    QCOMPARE(user.open.image, catalogue().defaultCurtainOpenIcon());
    QCOMPARE(user.stop.image, fixture.file("images/curtain/s_103.png"));
    QCOMPARE(user.close.image, fixture.file("images/curtain/c_103.png"));
    QCOMPARE(user.back.pos, QPointF(10, 200));
    QCOMPARE(user.back.image, catalogue().curtainBackImage());
    // The button's name is not stored in the row, so it gets the default "Open".
    QCOMPARE(user.open.name, QStringLiteral("Open"));
    const Curtain_S &gone = project.page_s.curtain_l[1].node;
    // Once the main picture is gone, every button takes its default, even though o_104, s_104 and
    // c_104 exist.
    QCOMPARE(gone.base.icon, catalogue().defaultCurtainIcon());
    QCOMPARE(gone.part.open.image, catalogue().defaultCurtainOpenIcon());
    QCOMPARE(gone.part.stop.image, catalogue().defaultCurtainStopIcon());
    QCOMPARE(gone.part.close.image, catalogue().defaultCurtainCloseIcon());
    const Curtain_S &builtIn = project.page_s.curtain_l[2].node;
    const QString dir = catalogue().imageDir("curtain");
    QCOMPARE(builtIn.base.icon, catalogue().imagePath("curtain", 2));
    // "../../o_2" would lead out of the catalogue folder, so the open button takes its default
    // while stop and close come from the model's curtain folder.
    QCOMPARE(builtIn.part.open.image, catalogue().defaultCurtainOpenIcon());
    QCOMPARE(builtIn.part.stop.image, dir + "/s_2.png");
    QCOMPARE(builtIn.part.close.image, dir + "/c_2.png");
}

void tst_ProjectReader::missingHomePageGivesOneEntryPerPage()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type"));
    QVERIFY(fixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(fixture.create("page_name"));
    QVERIFY(fixture.exec("insert into page_name values (1,'a')"));
    QVERIFY(fixture.exec("insert into page_name values (2,'b')"));
    QVERIFY(fixture.create("general"));
    // A page count larger than the pages read must not reach past them.
    QVERIFY(fixture.insert("general", ProjectFixture::row(41, {{1, "3"}, {2, 7}})));

    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    const CatalogSetWid_KNX &home = project.general_s.home_page;
    // The home page has one name for each page read, so two and not seven.
    QCOMPARE(home.page_name, QStringList({"a", "b"}));
    QCOMPARE(home.page_icon, QList<int>({0, 0}));
    QCOMPARE(home.mode, 0);
    QCOMPARE(home.background, project.general_s.general.background);
    // page_num keeps the stored 7 even though the home page stops at two pages.
    QCOMPARE(project.general_s.general.page_num, 7);
}

void tst_ProjectReader::timePlanTimeSwitchesAndDropDownPage()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type"));
    QVERIFY(fixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(fixture.create("IntelligentScene"));
    QVERIFY(fixture.insert("IntelligentScene", {QVariant(), "00:00", "11:59", 3, "Morning"}));
    // "24:00" is not a valid time, yet the row is kept with an invalid start time and not dropped.
    QVERIFY(fixture.insert("IntelligentScene", {QVariant(), "24:00", "23:59", 4, "Broken"}));
    QVERIFY(fixture.create("time_switch_setting"));
    QVERIFY(fixture.insert("time_switch_setting", {1, 1, 0, 1, 1, 1, 1, 1, 1}));
    QVERIFY(fixture.create("time_switch_list"));
    QVERIFY(fixture.insert("time_switch_list", {QVariant(), 7, "06:30", "1/0/1", 0, 1, 5, "Wake"}));
    QVERIFY(fixture.create("DragDownPage_custom"));
    // The first custom scene sets columns 12 and 13 to 1 and 2. The second sets 12 to 3 and 17 to
    // 5.
    QVERIFY(fixture.insert("DragDownPage_custom", ProjectFixture::row(18, {{1, "A"}, {12, 1}, {13, 2}})));
    QVERIFY(fixture.insert("DragDownPage_custom", ProjectFixture::row(18, {{0, 1}, {1, "B"}, {12, 3}, {17, 5}})));

    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    const General_S &general = project.general_s;
    QCOMPARE(general.scene_time_list.size(), 2);
    QCOMPARE(general.scene_time_list[0].startTime, QTime(0, 0));
    QCOMPARE(general.scene_time_list[0].endTime, QTime(11, 59));
    QCOMPARE(general.scene_time_list[0].sceneNumber, 3);
    QVERIFY(!general.scene_time_list[1].startTime.isValid());
    QCOMPARE(general.timeswitch.switch_mode, 1);
    QCOMPARE(general.timeswitch.day_enable, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 0}));
    QCOMPARE(general.timeswitch.entry_list.size(), 1);
    QCOMPARE(general.timeswitch.entry_list[0].name, QStringLiteral("Wake"));
    QCOMPARE(general.timeswitch.entry_list[0].send_day, 7);
    QCOMPARE(general.onekey.custom_scenes.size(), 2);
    QCOMPARE(general.onekey.custom_scenes[1].name, QStringLiteral("B"));
    // layout 3, divideLine 0 and divideColor 5 match the second row and not the first, so these
    // settings come from the later row.
    QCOMPARE(general.onekey.layout, 3);
    QCOMPARE(general.onekey.divideLine, 0);
    QCOMPARE(general.onekey.divideColor, 5);
}

void tst_ProjectReader::customTextsAreReadUpToTheFirstGap()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type"));
    QVERIFY(fixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(fixture.create("language"));
    // With a language row present, the reader goes on to read images/custom.ini.
    QVERIFY(fixture.insert("language", {2, "s", "u", "d", "f", "t", "ts", "tw"}));
    QFile ini(fixture.file("images/custom.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Older files hold non-ASCII texts in the escaped form.
    ini.write("[Custom]\ntranslate1=One\ntranslate2=\\x4e2d\\x6587\ntranslate3=Drei\ntranslate5=Five\n");
    ini.close();

    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    QVERIFY(fixture.customTextsRead);
    const QStringList texts = {"One", QString::fromUtf8("中文"), "Drei"};
    QCOMPARE(fixture.customTexts, texts);
    // A successful read also replaces the list kept in ProcessSettings, which the program shares.
    QCOMPARE(ProcessSettings::customLanguageList(), texts);
    QCOMPARE(project.general_s.general.language.scene_str, QStringLiteral("s"));
    QCOMPARE(project.general_s.general.language.time_switch_str, QStringLiteral("tw"));

    // Without a language row the program's list is left alone.
    ProjectFixture bare;
    QVERIFY(bare.create("panel_type"));
    QVERIFY(bare.exec("insert into panel_type values ('0', 0)"));
    // With no language row the reader does not open the ini file, and the list set by the previous
    // read is still in place.
    QVERIFY(bare.read(project, knxPanel()));
    QVERIFY(!bare.customTextsRead);
    QCOMPARE(ProcessSettings::customLanguageList(), texts);

    // A language row without the file empties the list.
    ProjectFixture noFile;
    QVERIFY(noFile.create("panel_type"));
    QVERIFY(noFile.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(noFile.create("language"));
    // With a language row but no custom.ini file, the shared list is emptied instead of being
    // kept.
    QVERIFY(noFile.insert("language", {0, "s", "u", "d", "f", "t", "ts", "tw"}));
    QVERIFY(noFile.read(project, knxPanel()));
    QVERIFY(ProcessSettings::customLanguageList().isEmpty());
}

void tst_ProjectReader::shortAirConditionRowKeepsSixteenSendValues()
{
    ProjectFixture fixture;
    QVERIFY(fixture.create("panel_type"));
    QVERIFY(fixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(fixture.addPages(3));
    QVERIFY(fixture.create("ac_page"));
    // The row is on page 3 with workmode 2 in column 13 and a status address in column 38. Columns
    // 97 and 98 hold the active read flag and its period.
    QMap<int, QVariant> set = {{1, 3}, {13, 2}, {38, "5/5/5"}, {97, 1}, {98, 45}};
    for (int k = 0; k < 16; ++k) {
        // Columns 39 to 54 give heat values 100 to 115, and columns 55 to 70 give cool values 200
        // to 215.
        set.insert(39 + k, 100 + k);
        set.insert(55 + k, 200 + k);
    }
    QVERIFY(fixture.insert("ac_page", ProjectFixture::row(99, set)));

    Parameter_S project;
    QVERIFY2(fixture.read(project, knxPanel()), qPrintable(fixture.errorText));
    QCOMPARE(project.page_s.aircondiction_l.size(), 1);
    const Aircondiction &ac = project.page_s.aircondiction_l.first().node;
    // The row gives no name, so the control takes the default name.
    QCOMPARE(ac.name, QStringLiteral("Aircondiction"));
    QCOMPARE(ac.temp_setting.workmode_temperature, 2);
    QCOMPARE(ac.temp_setting.obj_status_settemp_addr, QStringLiteral("5/5/5"));
    QCOMPARE(ac.temp_setting.temp_heat.size(), 16);
    QCOMPARE(ac.temp_setting.temp_heat.first(), 100);
    // The sixteenth cool value is 200 + 15 = 215.
    QCOMPARE(ac.temp_setting.temp_cool.last(), 215);
    QCOMPARE(ac.is_active_read_temp, 1);
    QCOMPARE(ac.period_active_read_temp, 45);

    // A table cut short after the position keeps a new control's send values.
    ProjectFixture shortFixture;
    QVERIFY(shortFixture.create("panel_type"));
    QVERIFY(shortFixture.exec("insert into panel_type values ('0', 0)"));
    QVERIFY(shortFixture.addPages(2));
    // This table stops after the position columns, so no send value is stored at all.
    QVERIFY(shortFixture.exec("create table ac_page (id integer, page integer, x integer, y integer)"));
    QVERIFY(shortFixture.exec("insert into ac_page values (0, 2, 10, 20)"));
    QVERIFY(shortFixture.read(project, knxPanel()));
    const Aircondiction &cut = project.page_s.aircondiction_l.first().node;
    const Aircondiction fresh = RecordDefaults::newAircondiction(knxPanel());
    // Both lists equal those of a new air-condition control for the same panel.
    QCOMPARE(cut.temp_setting.temp_heat, fresh.temp_setting.temp_heat);
    QCOMPARE(cut.temp_setting.temp_cool, fresh.temp_setting.temp_cool);
}

// Runs without a GUI application object, so nothing here may need widgets.
QTEST_GUILESS_MAIN(tst_ProjectReader)
#include "tst_projectreader.moc"
