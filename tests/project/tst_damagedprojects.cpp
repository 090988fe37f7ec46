#include "writerfixture.h"

#include "model/panelparameter.h"
#include "project/projectreader.h"

#include <QElapsedTimer>
#include <QResource>
#include <QtTest>

// Projects written by the panel database writer and then damaged by a few SQL statements,
// as a hand-edited or broken file would be. Each one is either refused with a message that
// says why, or opens with a warning that names what it leaves out; a save of what opened
// then writes exactly what was shown, so nothing is lost without the user being told.

namespace {

constexpr int Knx = 7;
constexpr int Rs485 = 57;

// Adds copies of one row of the table on the page, as a file holding more than the panel
// can show.
QStringList multiplied(const QString &table, const QString &pageColumn, int page, int copies)
{
    const QString onPage = pageColumn.isEmpty() ? QString() : QStringLiteral(" where %1 = %2").arg(pageColumn).arg(page);
    return {QStringLiteral("create temp table copied as select * from %1%2 limit 1").arg(table, onPage),
            QStringLiteral("update copied set id = NULL"),
            QStringLiteral("insert into %1 select copied.* from copied, (with recursive n(x) as (select 1 union all "
                           "select x + 1 from n where x < %2) select x from n)")
                .arg(table)
                .arg(copies)};
}

// The table as a hand-made one without its key, so two rows may share a number.
QStringList withoutKey(const QString &table)
{
    return {QStringLiteral("create temp table keyless as select * from %1").arg(table),
            QStringLiteral("drop table %1").arg(table),
            QStringLiteral("create table %1 as select * from keyless").arg(table)};
}

// The panel_type table with one more row before the file's own.
QStringList panelTypeRowFirst(const QString &values)
{
    return {QStringLiteral("create temp table kept as select * from panel_type"), QStringLiteral("delete from panel_type"),
            QStringLiteral("insert into panel_type values (%1)").arg(values),
            QStringLiteral("insert into panel_type select * from kept")};
}

// Changes to the file's own schema that SQLite's check of the file finds, while the
// tables still read without an error.
QStringList schemaDamage(const QString &statement)
{
    return {QStringLiteral("pragma writable_schema = 1"), statement, QStringLiteral("pragma writable_schema = 0")};
}

QString firstSwitchOnPage(const QString &page)
{
    return QStringLiteral("update switch set page = %1 where id = (select min(id) from switch)").arg(page);
}

} // namespace

class tst_DamagedProjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void damagedProjectIsRefusedOrOpensWithAWarning_data();
    void damagedProjectIsRefusedOrOpensWithAWarning();
};

void tst_DamagedProjects::initTestCase()
{
    QVERIFY(QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc")));
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

void tst_DamagedProjects::damagedProjectIsRefusedOrOpensWithAWarning_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<bool>("opens");
    // Part of the refusal, or of the warning (empty: none).
    QTest::addColumn<QStringList>("messageParts");
    // What a save of the opened project writes: rows of the table.
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");

    const QString mixed = QStringLiteral("belong to different bus families");
    QTest::newRow("undamaged") << Knx << QStringList() << true << QStringList() << "switch" << 3;
    QTest::newRow("KNX tables with an RS485 panel type")
        << Knx << QStringList{"update panel_type set type = '57'"} << false << QStringList{mixed} << "" << 0;
    QTest::newRow("KNX tables marked as RS485")
        << Knx << QStringList{"update panel_type set protol = 1"} << false << QStringList{mixed} << "" << 0;
    QTest::newRow("KNX tables with an RS485 type and mark")
        << Knx << QStringList{"update panel_type set type = '57', protol = 1"} << false
        << QStringList{"holds the KNX table"} << "" << 0;
    QTest::newRow("RS485 tables with a KNX panel type")
        << Rs485 << QStringList{"update panel_type set type = 7"} << false << QStringList{mixed} << "" << 0;
    QTest::newRow("RS485 tables marked as KNX")
        << Rs485 << QStringList{"update panel_type set protol = 0"} << false << QStringList{mixed} << "" << 0;
    QTest::newRow("RS485 tables with a KNX type and mark")
        << Rs485 << QStringList{"update panel_type set type = 7, protol = 0"} << false
        << QStringList{"holds the RS485 table"} << "" << 0;
    // The model would come from one row and the bus family from another.
    const QString oneRow = QStringLiteral("exactly one row");
    QTest::newRow("KNX file with an RS485 panel type row first")
        << Knx << panelTypeRowFirst("'57', 1") << false << QStringList{"holds 2 rows", oneRow} << "" << 0;
    QTest::newRow("RS485 file with a second panel type row")
        << Rs485 << QStringList{"insert into panel_type values (57, 1)"} << false << QStringList{"holds 2 rows", oneRow}
        << "" << 0;
    QTest::newRow("panel type table without a row")
        << Knx << QStringList{"delete from panel_type"} << false << QStringList{"holds 0 rows", oneRow} << "" << 0;
    const QString checked = QStringLiteral("SQLite's check of the file finds");
    QTest::newRow("a table lost from the schema")
        << Knx << schemaDamage("delete from sqlite_master where name = 'thermostat'") << false
        << QStringList{checked, "never used"} << "" << 0;
    QTest::newRow("two tables on one page")
        << Knx << schemaDamage("update sqlite_master set rootpage = (select rootpage from sqlite_master where name = "
                               "'switch') where name = 'scene'")
        << false << QStringList{checked, "2nd reference to page"} << "" << 0;
    QTest::newRow("a NULL where the schema forbids one")
        << Rs485
        << (QStringList{"update switch set btnname = NULL where id = (select min(id) from switch)"}
            + schemaDamage("update sqlite_master set sql = replace(sql, 'btnname text', 'btnname text not null') "
                                 "where name = 'switch'"))
        << false << QStringList{checked, "NULL value in switch.btnname"} << "" << 0;
    QTest::newRow("RS485 tables with the KNX set's left-over home page")
        << Rs485 << QStringList{"create table home_page (id integer, mode integer)"} << true << QStringList()
        << "switch" << 3;

    for (const char *page : {"0", "11", "-1", "NULL"}) {
        QTest::addRow("switch on page %s", page)
            << Knx << QStringList{firstSwitchOnPage(QLatin1String(page))} << true
            << QStringList{"switch: 1", "saving the project drops them"} << "switch" << 2;
    }
    QTest::newRow("RS485 switch on page 0")
        << Rs485 << QStringList{"update switch set panelId = 0 where id = (select min(id) from switch)"} << true
        << QStringList{"switch: 1"} << "switch" << 2;
    QTest::newRow("controls of a missing page table")
        << Knx << QStringList{"drop table page_name"} << true
        << QStringList{"switch: 3", "dimming: 1", "curtain: 1", "HVAC: 1", "air meter: 1"} << "switch" << 0;
    QTest::newRow("two pages of one number")
        << Knx << (withoutKey("page_name") + QStringList{"update page_name set page_number = 1 where page_number = 2"}) << false
        << QStringList{"page number 1"} << "" << 0;
    QTest::newRow("RS485 pages of one number")
        << Rs485 << (withoutKey("page_setting") + QStringList{"update page_setting set id = 1 where id = 2"}) << false
        << QStringList{"page number 1"}
        << "" << 0;
    QTest::newRow("two full-page controls on one page")
        << Knx << QStringList{"update meter_air set page = 4"} << true << QStringList{"air meter: 1"} << "meter_air"
        << 0;
    QTest::newRow("more switches than a page holds")
        << Knx << multiplied("switch", "page", 1, 20) << true << QStringList{"switch: 6"} << "switch" << 17;
    QTest::newRow("twenty thousand switches")
        << Knx << multiplied("switch", "page", 1, 20000) << true << QStringList{"switch: 19986"} << "switch" << 17;
    QTest::newRow("ten thousand air conditions")
        << Knx << multiplied("ac_page", "page", 5, 10000) << true << QStringList{"air condition: 10000"}
        << "ac_page" << 1;
    QTest::newRow("five thousand time switch entries")
        << Knx << multiplied("time_switch_list", "", 0, 5000) << true
        << QStringList{"time switch entry: 4001"} << "time_switch_list" << 1000;
    QTest::newRow("four thousand sets of the panel texts")
        << Knx << multiplied("language", "", 0, 4000) << true << QStringList{"extra set of the panel texts: 3001"}
        << "language" << 1;
    // As many as the drop-down page takes (model/pageroom.h), of the two the file held and
    // the copies.
    QTest::newRow("fifteen hundred drop-down scenes")
        << Knx << multiplied("DragDownPage_custom", "", 0, 1500) << true
        << QStringList{"scene of the drag-down page: 502"} << "DragDownPage_custom" << 1000;
    QTest::newRow("two thousand logic functions")
        << Knx << multiplied("logic_function_list", "", 0, 2000) << true << QStringList{"logic function: 1003"}
        << "logic_function_list" << 1000;
    QTest::newRow("more than ten pages")
        << Knx
        << QStringList{"insert into page_name select page_number + 8, page_name from page_name",
                       "insert into page_name select page_number + 16, page_name from page_name where page_number < 9"}
        << true << QStringList{"page: 14"} << "page_name" << 10;
}

void tst_DamagedProjects::damagedProjectIsRefusedOrOpensWithAWarning()
{
    QFETCH(int, panelType);
    QFETCH(QStringList, damage);
    QFETCH(bool, opens);
    QFETCH(QStringList, messageParts);
    QFETCH(QString, table);
    QFETCH(int, rows);

    WriterFixture written;
    QString error;
    QVERIFY2(written.write(written.placedProject(panelType), &error), qPrintable(error));
    for (const QString &statement : damage) {
        QSqlQuery query(written.db());
        QVERIFY2(query.exec(statement), qPrintable(statement + ": " + query.lastError().text()));
    }

    Panel_S panel{panelType, QSize(480, 800)};
    ProjectReader reader(written.projectDir, panel);
    Parameter_S project;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(reader.readFile(&project), opens);
    // Whatever the file holds, the reader takes no more than the panel can show.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    const QString message = opens ? reader.warningText() : reader.errorText();
    QCOMPARE(message.isEmpty(), messageParts.isEmpty());
    for (const QString &part : messageParts)
        QVERIFY2(message.contains(part, Qt::CaseInsensitive), qPrintable(message));
    if (!opens)
        return;

    WriterFixture saved;
    QVERIFY2(saved.write(project, &error), qPrintable(error));
    QCOMPARE(saved.scalar(QStringLiteral("select count(*) from %1").arg(table)), QStringLiteral("%1|integer").arg(rows));
}

QTEST_GUILESS_MAIN(tst_DamagedProjects)
#include "tst_damagedprojects.moc"
