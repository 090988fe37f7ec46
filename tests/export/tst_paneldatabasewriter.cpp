/*
 * Checks what PanelDatabaseWriter, run through WriterFixture, leaves in panel.db, the image
 * folders and custom.ini for KNX projects (panel type 7) and RS485 projects (type 57). The
 * data-driven rows share one fully written project per type, cached by writtenProject. They
 * compare each query's value and SQLite storage class, and each table's CREATE text against
 * PanelSchemas. The other checks build their own fixture, alter a fullProject, write it and
 * inspect the copied images, the stored numbers and the texts file. The failure checks first take
 * a snapshot of every table, then break one thing: a name clash, a read-only connection, a file in
 * place of a folder, or a folder in place of a file. Each then requires the write to fail, name
 * the cause and leave the snapshot unchanged.
 */
#include "writerfixture.h"

#include "../project/panelschemas.h"

#include "model/processsettings.h"

#include <QSettings>

// What the panel finds in "panel.db" and the image folders after a save: representative
// values with their SQLite storage class, image numbers and copies, the custom texts file,
// and the failures that must leave the previous file as it was.
class tst_PanelDatabaseWriter : public QObject
{
    Q_OBJECT

private slots:
    // Runs once after every test function and frees the fixtures writtenProject cached. The
    // storedValues and statementsAreThePanelsOwnText rows read those fixtures, so they must live
    // until the end.
    void cleanupTestCase() { qDeleteAll(m_written); }
    void storedValues_data();
    void storedValues();
    void statementsAreThePanelsOwnText_data();
    void statementsAreThePanelsOwnText();
    void projectWithoutControlsWritesEmptyTables();

    void userImagesAreCopiedUnderTheirNumbers();
    void missingImageStoresDefaultAndRemovesStaleFile();
    void reorderedProjectImagesKeepTheirOwnPictures();
    void curtainBuiltInButtonStoresItsOwnSetNumber();
    void rs485CurtainUserImageNamesItsButtons();
    void catalogueUserImagesUseTheirFixedNames();
    void imageChangedBetweenSavesIsCopiedAndSizedAgain();

    void customTextsFileOnlyForTheCustomLanguage();
    void processWideCustomTextsAreTheDefault();

    void otherTableSetIsDropped_data();
    void otherTableSetIsDropped();
    void newStagedDatabaseIsWrittenWithoutJournal_data();
    void newStagedDatabaseIsWrittenWithoutJournal();
    void newStagedDatabaseMustBeEmpty();
    void failureLeavesThePreviousFileIntact_data();
    void failureLeavesThePreviousFileIntact();
    void projectFolderRefusingTheJournalFails();

private:
    // One written project per family serves all rows of a data-driven check.
    WriterFixture *writtenProject(int panelType, QString *error);

    // Owns one fixture per panel type, filled lazily by writtenProject and deleted in
    // cleanupTestCase.
    QMap<int, WriterFixture *> m_written;
};

void tst_PanelDatabaseWriter::storedValues_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");  // value|storage class

    // The two helpers fix the panel type of each row, 7 for knx and 57 for rs485. They also prefix
    // the tag, so one tag can serve both families: "switch ids" becomes "knx switch ids" and
    // "rs485 switch ids".
    const auto knx = [](const char *tag, const char *sql, const char *expected) {
        QTest::newRow((QByteArray("knx ") + tag).constData()) << 7 << QString(sql) << QString::fromUtf8(expected);
    };
    const auto rs = [](const char *tag, const char *sql, const char *expected) {
        QTest::newRow((QByteArray("rs485 ") + tag).constData()) << 57 << QString(sql) << QString::fromUtf8(expected);
    };

    // KNX stores the panel type as the text "7", while the RS485 row further down stores 57 as an
    // integer. The expected string therefore checks the storage class as well as the value.
    knx("panel type as text", "select type from panel_type", "7|text");
    knx("protol", "select protol from panel_type", "0|integer");
    knx("page names", "select group_concat(page_number || ':' || page_name) from page_name", "1:page 0,2:page 1,3:page 2|text");
    knx("page_num", "select page_num from page_layouts", "3|integer");
    knx("layout page3", "select page3 from page_layouts", "4|integer");
    knx("layout page4 absent", "select page4 from page_layouts", "0|integer");
    knx("divideLine2", "select divideLine2 from page_layouts", "11|integer");
    knx("divideCycle1", "select divideCycle1 from page_layouts", "30|integer");
    knx("colorBlock3", "select colorBlock3 from page_layouts", "52|integer");
    knx("colorBlock10", "select colorBlock10 from page_layouts", "0|integer");
    knx("divideMode", "select divideMode from page_layouts", "3|integer");
    knx("enableDivide", "select enableDivide from page_layouts", "1|integer");

    knx("language id", "select id from language", "2|integer");
    knx("language text", "select dimming_str from language", "亮度|text");
    knx("general background built-in", "select background from general", "4|text");
    knx("general page_count", "select page_count from general", "3|integer");
    knx("OneSceneFlag", "select OneSceneFlag from general", "0|integer");
    knx("ps_detect_linkage_addr", "select ps_detect_linkage_addr from general", "0|text");
    // In SQLite, || with a NULL operand yields NULL, so a concatenation that comes back as text
    // proves none of its columns is NULL. Here seven columns give the digits 0,0,1,0,1,0,0 in
    // order.
    knx("constants", "select ps_length || ps_value || backlight_enable || backlight_value || lock_screen_ctrl_enable || lock_screen_length || lock_screen_value from general", "0010100|text");
    knx("password", "select password_str from general", "1234|text");
    knx("correction", "select temp_sensor_correction from general", "-5|integer");
    // An empty value with class null tells a NULL column apart from an empty string. An empty
    // string reads "|text", as in the switch group2 row below.
    knx("unset address is NULL", "select screenBtn2_addr from general", "|null");
    knx("screenBtn3_value", "select screenBtn3_value from general", "9|integer");
    knx("logic ids", "select group_concat(id) from logic_function_list", "0,1,2|text");
    knx("logic null address", "select group_addr_false_o from logic_function_list where id = 1", "|null");
    knx("logic send_delay", "select send_delay from logic_function_list where id = 2", "102|integer");
    knx("screen saver", "select interval_time from screen_saver", "60|integer");
    knx("system_setting id", "select id from system_setting", "0|integer");
    knx("date before time", "select obj_date_addr || ' ' || obj_time_addr from system_setting", "12/1/2 12/1/1|text");
    knx("date length number", "select obj_date_length from system_setting", "6|integer");
    // group_concat joins the rows with commas, and each entry is
    // id:mode:page_icon:page_name:page_icon_simple. So "1:2:1:b:0" is home page 1, with mode 2,
    // icon 1 and name b.
    knx("home ids", "select group_concat(id || ':' || mode || ':' || page_icon || ':' || page_name || ':' || page_icon_simple) from home_page", "0:2:3:a:0,1:2:1:b:0,2:2:4:c:0,3:2:1:d:0|text");

    knx("scene plan ids", "select group_concat(id) from IntelligentScene", "1,2|text");
    knx("scene plan times", "select startTime || '-' || endTime from IntelligentScene where id = 1", "00:00-08:30|text");
    knx("scene plan time is text", "select endTime from IntelligentScene where id = 2", "23:59|text");
    knx("one key background", "select background from ScenarioMode", "2|text");
    knx("one key icon", "select icon from ScenarioMode", "5|text");
    knx("one key flag", "select enable_flag from ScenarioMode", "0|text");
    // 10.5 keeps class real, while whole coordinates such as switch y 40 stay integer. The writer
    // must store each kind with its own class.
    knx("one key y", "select y from ScenarioMode", "10.5|real");
    knx("drop-down ids", "select group_concat(id) from DragDownPage_custom", "0,1|text");
    // This drop-down user icon is 101 because the page scenes' own user image already holds 100 in
    // the same scene folder. userImagesAreCopiedUnderTheirNumbers checks the matching
    // scene/101.png file.
    knx("drop-down user icon after page scenes", "select icon from DragDownPage_custom where id = 0", "101|integer");
    knx("drop-down built-in icon", "select icon from DragDownPage_custom where id = 1", "8|integer");
    knx("drop-down size", "select width || 'x' || height from DragDownPage_custom where id = 0", "33x22|text");
    knx("drop-down layout", "select layout || divideLine_icon || divideColor_icon from DragDownPage_custom where id = 1", "126|text");
    knx("time switch days", "select Sun_enable || Mon_enable || Sat_enable from time_switch_setting", "011|text");
    knx("time switch id", "select id from time_switch_setting", "1|integer");
    knx("time switch entry", "select send_day || ' ' || send_time || ' ' || name from time_switch_list", "7 06:45 wake|text");

    knx("switch ids", "select group_concat(id) from switch", "1,2,3|text");
    knx("switch pages", "select group_concat(page) from switch", "1,1,2|text");
    knx("switch x", "select x from switch where id = 1", "12.5|real");
    knx("switch y", "select y from switch where id = 1", "40|integer");
    knx("switch built-in icon", "select icon from switch where id = 1", "3|integer");
    // The second switch's user picture is stored as 101, not 100, even though the first switch's
    // picture is built in. A user image number is 100 plus the control's position in its list:
    // reorderedProjectImagesKeepTheirOwnPictures shows positions 0 and 1 as 100 and 101, and the
    // RS485 curtain at position 4 becomes 104.
    knx("switch user icon", "select icon from switch where id = 2", "101|integer");
    knx("switch user icon size", "select width || 'x' || height from switch where id = 2", "70x50|text");
    knx("switch group1", "select group1 from switch where id = 1", "1/2/3|text");
    knx("switch empty group2", "select group2 from switch where id = 1", "|text");
    // Switch 3's group1 is NULL while switch 1's group2 is empty text, and the writer must keep
    // the two apart.
    knx("switch null group1", "select group1 from switch where id = 3", "|null");
    knx("switch status", "select status from switch where id = 3", "0|integer");
    knx("light icon", "select icon from light", "4|integer");
    knx("light y", "select y from light", "120.25|real");
    knx("light empty addresses", "select brightness_group || absolute_group from light", "|text");
    knx("light constants", "select brightness || switch_status || interval_period from light", "007|text");
    knx("curtain images", "select icon || icon_open || icon_close || icon_stop from curtain", "2222|text");
    knx("curtain type flag value", "select type || flag || value from curtain", "010|text");
    knx("curtain slide", "select slide_addr4 from curtain", "3/0/6|text");
    knx("scene", "select icon || ' ' || flag || ' ' || value1 || ' ' || value2 from scene", "100 1 63 12|text");
    knx("custom 1 Bit", "select value1 from customize", "1|integer");
    knx("custom 1 Byte", "select value2 from customize", "200|integer");
    knx("custom percent", "select value3 from customize", "127|integer");
    knx("custom signed", "select value4 from customize", "65535|integer");
    knx("custom float 21.00", "select value5 from customize", "3098|integer");
    knx("custom float -20.49", "select value6 from customize", "35839|integer");
    knx("custom num and period", "select num || ' ' || period6 || ' ' || addr4 from customize", "6 15 6/0/3|text");
    knx("custom page icon", "select page || ' ' || icon from customize", "3 6|text");
    knx("thermostat ids", "select group_concat(id || ':' || page) from thermostat", "1:1,2:3|text");
    knx("thermostat x", "select x from thermostat where id = 1", "120.5|real");
    knx("thermostat y", "select y from thermostat where id = 1", "45|integer");
    knx("thermostat correction", "select temperature_sensor_correction from thermostat where id = 1", "-15|integer");
    knx("thermostat address", "select temperature_indoor_status_addr from thermostat where id = 1", "7/0/1|text");
    knx("thermostat empty address", "select temperature_outdoor_status_addr from thermostat where id = 1", "|text");
    knx("thermostat null address", "select humidity_status_addr from thermostat where id = 1", "|null");
    knx("thermostat odd column", "select obj_fan_mode_manual_set_addr_addr from thermostat where id = 1", "7/0/9|text");
    knx("thermostat flag", "select fanspeed_value_auto_send_enable from thermostat where id = 1", "1|integer");
    knx("thermostat setpoint", "select setpoint_value_cool_comfort from thermostat where id = 1", "280|integer");
    knx("meter ids", "select group_concat(id) from meter_air", "1,2|text");
    // Pages 0 and 2 carry their own addresses, 10/0/0 and 10/2/0, under a page_count of 3.
    knx("meter pages", "select page_count || ' ' || page0_aqi_addr || ' ' || page2_aqi_addr from meter_air where id = 1", "3 10/0/0 10/2/0|text");
    // An unused page still stores the text "0" for its address and the integer 0 for its length,
    // never NULL.
    knx("meter unused page address", "select page3_aqi_addr from meter_air where id = 1", "0|text");
    knx("meter unused page length", "select page3_function3_length from meter_air where id = 1", "0|integer");
    knx("meter used function", "select page1_function0_id || page0_function0_length from meter_air where id = 1", "15|text");
    knx("music id", "select id from background_music", "1|integer");
    knx("music play/stop status", "select obj_stauts_playstop_addr from background_music", "9/0/4|text");
    knx("music mode values", "select obj_set_mode_value_0 || obj_set_mode_value_3 || isOpen || voice_source from background_music", "4712|text");
    knx("ac ids", "select group_concat(id) from ac_page", "0,1|text");
    knx("ac x", "select x from ac_page where id = 0", "120|integer");
    knx("ac y", "select y from ac_page where id = 0", "45.5|real");
    knx("ac send values", "select temp_heat_16 || ',' || temp_heat_31 || ',' || temp_cool_16 || ',' || temp_cool_31 from ac_page where id = 0", "16,31,32,47|text");
    knx("ac mode object", "select obj_status_mode2_addr || ' ' || obj_status_mode2_len || ' ' || obj_status_mode2_val from ac_page where id = 0", "8/2/2 4 9|text");
    knx("ac setpoint status", "select obj_status_settemp_addr from ac_page where id = 1", "8/0/9|text");
    knx("rgb ids", "select group_concat(id || ':' || RGB_Page_page) from rgb_page", "0:2,1:3|text");
    knx("rgb type after addresses", "select RGB_obj_type || ' ' || RGB_Page_R_Dimming || ' ' || RGB_addr_white_channel_status from rgb_page where id = 0", "1 11/0/1 11/0/9|text");

    // The opposite storage class to the KNX row above: here the panel type is an integer.
    rs("panel type as integer", "select type from panel_type", "57|integer");
    rs("protol", "select protol from panel_type", "1|integer");
    rs("panel setting", "select id || ' ' || width || ' ' || heigth || ' ' || number || ' ' || textcolor || ' ' || baud_rate || ' ' || verfy from panel_setting", "0 480 800 3 #ff8800 19200 2|text");
    rs("panel background", "select background from panel_setting", "4|text");
    rs("page setting ids", "select group_concat(id || ':' || panelname) from page_setting", "1:page 0,2:page 1,3:page 2|text");
    rs("page icon", "select pageIcon from page_setting where id = 3", "3|text");
    // A page without a special page stores NULL, while pages 2 and 3 name theirs as text.
    rs("no special page", "select specialpanel from page_setting where id = 1", "|null");
    rs("air condition page", "select specialpanel from page_setting where id = 2", "aircondiction|text");
    rs("music page", "select specialpanel from page_setting where id = 3", "background music|text");
    // RS485 switch ids start at 0 and panelId carries the page number. So the second switch is id
    // 1 here where KNX calls it id 2, and missingImageStoresDefaultAndRemovesStaleFile picks its
    // query by this.
    rs("switch ids", "select group_concat(id || ':' || panelId) from switch", "0:1,1:1,2:2|text");
    rs("switch built-in", "select btnbg from switch where id = 0", "3|text");
    rs("switch user", "select btnbg from switch where id = 1", "101|text");
    rs("switch size and position", "select width || ' ' || heigth || ' ' || x || ' ' || y from switch where id = 0", "90 80 12.5 40|text");
    rs("switch telegram", "select addr || ' ' || function from switch where id = 0", "1/12 11/01|text");
    // Values that KNX keeps as integers RS485 stores as text. Switch status reads "1|text" here
    // against "0|integer" for KNX.
    rs("switch data as text", "select data from switch where id = 0", "65535|text");
    rs("switch status as text", "select status from switch where id = 0", "1|text");
    rs("dimming", "select btnbg || ' ' || absolute_width || ' ' || back_width || 'x' || back_heigth || ' ' || active_up_width || ' ' || active_down_heigth from dimming", "4 90 60x40 64 61|text");
    rs("dimming buttons", "select absolute_dim_x || ',' || absolute_dim_y || ' ' || back_x || ',' || back_y from dimming", "50,108 260,180|text");
    rs("dimming images", "select absolute_dim_image || active_dim_up_image || active_dim_down_image || back_image from dimming", "sliderupdownback|text");
    rs("dimming telegram", "select function || ' ' || mode from dimming", "11/02 1|text");
    rs("dimming data", "select data from dimming", "100|integer");
    rs("curtain images", "select btnbg || ' ' || open_image || ' ' || close_image || ' ' || stop_image || ' ' || back_image from curtain", "2 o_2 c_2 s_2 back|text");
    rs("curtain stop before close", "select stop_x || ' ' || close_x from curtain", "30 20|text");
    rs("curtain sizes", "select open_width || ' ' || stop_heigth || ' ' || back_width from curtain", "90 80 60|text");
    rs("curtain data", "select data from curtain", "40|integer");
    rs("catalogue background keeps two digits", "select pagebg from catalogue", "12|text");
    rs("catalogue", "select page_num || ' ' || page0_icon || ' ' || page9_icon from catalogue", "3 1 3|text");
    rs("scene", "select btnbg || ' ' || data || ' ' || status from scene", "100 1 0|text");
    rs("scene data as text", "select data from scene", "1|text");
    rs("customize", "select btnbg || ' ' || function from customize", "6 0A/FF|text");
    rs("air conditions", "select group_concat(id || ':' || mode || speed || isOpen || temperature) from aircondiction", "0:33124,1:33124|text");
    rs("music", "select volume || ' ' || music_former_next_addr from background_music", "77 2/6|text");
    rs("page layouts", "select page_num || ' ' || page2 || ' ' || enableDivide from page_layouts", "3 3 1|text");
}

void tst_PanelDatabaseWriter::storedValues()
{
    QFETCH(int, panelType);
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QString error;
    // Only the first row of a family writes the project. Every later row of that family queries
    // the same database.
    WriterFixture *fixture = writtenProject(panelType, &error);
    QVERIFY2(fixture, qPrintable(error));
    // scalar gives the first column of the first row as value|storage class, in the form of the
    // expected column.
    QCOMPARE(fixture->scalar(sql), expected);
}

WriterFixture *tst_PanelDatabaseWriter::writtenProject(int panelType, QString *error)
{
    // The fixture is inserted before it is written, so later calls for this panel type return it
    // without writing again.
    if (!m_written.contains(panelType)) {
        auto *fixture = new WriterFixture;
        m_written.insert(panelType, fixture);
        // fullProject builds the project whose values the storedValues rows expect. On failure the
        // writer's message lands in error and nullptr is returned to the caller.
        if (!fixture->write(fixture->fullProject(panelType), error))
            return nullptr;
    }
    return m_written.value(panelType);
}

void tst_PanelDatabaseWriter::statementsAreThePanelsOwnText_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("statement");
    // One row per table of each family's schema, tagged with the family and the table name,
    // carrying the CREATE statement PanelSchemas holds for that table.
    for (int panelType : {7, 57}) {
        const QHash<QString, QString> &schemas = panelType == 7 ? PanelSchemas::knx() : PanelSchemas::rs485();
        for (auto it = schemas.cbegin(); it != schemas.cend(); ++it) {
            const QString tag = QString(panelType == 7 ? "knx " : "rs485 ") + it.key();
            QTest::newRow(qPrintable(tag)) << panelType << it.key() << it.value();
        }
    }
}

void tst_PanelDatabaseWriter::statementsAreThePanelsOwnText()
{
    // The schema a saved panel.db carries is the panel's statement text to the blank.
    QFETCH(int, panelType);
    QFETCH(QString, table);
    QFETCH(QString, statement);
    QString error;
    WriterFixture *fixture = writtenProject(panelType, &error);
    QVERIFY2(fixture, qPrintable(error));
    QSqlQuery query(fixture->db());
    // SQLite keeps each table's CREATE statement in sqlite_master as it was issued. Equality here
    // means the writer created the table with exactly the schema's text, spaces included.
    QVERIFY(query.prepare("select sql from sqlite_master where type = 'table' and name = ?"));
    query.addBindValue(table);
    // A table missing from the database yields no row, so next() fails here.
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toString(), statement);
}

void tst_PanelDatabaseWriter::projectWithoutControlsWritesEmptyTables()
{
    WriterFixture fixture;
    Parameter_S empty;
    // Panel type 0 is neither 7 nor 57, yet the write must still succeed and create the tables
    // queried below.
    empty.panel_s.panel_type = 0;
    QString error;
    QVERIFY2(fixture.write(empty, &error), qPrintable(error));
    QCOMPARE(fixture.scalar("select count(*) from switch"), QString("0|integer"));
    QCOMPARE(fixture.scalar("select count(*) from page_name"), QString("0|integer"));
    // The three columns concatenate to "000", so each is 0 and none is NULL.
    QCOMPARE(fixture.scalar("select page_num || page1 || colorBlock10 from page_layouts"), QString("000|text"));
    // ScenarioMode and time_switch_setting each still get one row, even with no controls.
    QCOMPARE(fixture.scalar("select count(*) from ScenarioMode"), QString("1|integer"));
    QCOMPARE(fixture.scalar("select count(*) from time_switch_setting"), QString("1|integer"));
    // An empty user background path has no file: the default built-in background.
    QCOMPARE(fixture.scalar("select background from general"), QString("0|text"));
    QVERIFY(!QFile::exists(fixture.image("general/100.png")));
}

// Reads the top-left pixel. A missing or unreadable file gives 0, and every colour compared below
// has alpha ff, so a missing copy fails the comparison rather than crashing.
static QRgb pixelOf(const QString &path)
{
    QImage image(path);
    return image.isNull() ? 0 : image.pixel(0, 0);
}

void tst_PanelDatabaseWriter::userImagesAreCopiedUnderTheirNumbers()
{
    WriterFixture fixture;
    Parameter_S p = fixture.fullProject(7);
    // The green pixel lets the copy in general/100.png be traced back to this file.
    p.general_s.general.background = fixture.picture("wall.png", 8, 8, 0xff00ff00);
    p.general_s.onekey.onekey_backgound = fixture.picture("dropbg.png");
    p.general_s.onekey.icon = fixture.picture("key.png", 40, 30);
    // s_key.png is made beside key.png and never assigned to anything. Its presence alone makes
    // the writer copy a companion as onescene/s_100.png.
    fixture.picture("s_key.png");
    p.page_s.custom_l[0].node.icon = fixture.picture("custom.png");
    QString error;
    QVERIFY2(fixture.write(p, &error), qPrintable(error));

    QCOMPARE(QImage(fixture.image("switch/101.png")).size(), QSize(70, 50));
    QCOMPARE(pixelOf(fixture.image("switch/s_101.png")), QRgb(0xffaa0000));
    QVERIFY(!QFile::exists(fixture.image("switch/100.png")));  // built-in icons are never copied
    QVERIFY(QFile::exists(fixture.image("scene/100.png")));
    QVERIFY(!QFile::exists(fixture.image("scene/s_100.png")));  // no companion beside scene.png
    QCOMPARE(QImage(fixture.image("scene/101.png")).size(), QSize(33, 22));  // drop-down scene
    QCOMPARE(pixelOf(fixture.image("general/100.png")), QRgb(0xff00ff00));
    QVERIFY(QFile::exists(fixture.image("onescene/b_100.png")));
    QVERIFY(QFile::exists(fixture.image("onescene/100.png")));
    QVERIFY(QFile::exists(fixture.image("onescene/s_100.png")));
    QVERIFY(QFile::exists(fixture.image("customize/100.png")));
    QCOMPARE(fixture.scalar("select background || ' ' || page_count from general"), QString("100 3|text"));
    // Both one-key images are stored as 100 in their own files, b_100.png and 100.png. The width
    // 40 is measured from key.png, made 40 by 30 above.
    QCOMPARE(fixture.scalar("select background || ' ' || icon || ' ' || width from ScenarioMode"), QString("100 100 40|text"));
    QCOMPARE(fixture.scalar("select icon from customize"), QString("100|integer"));
    // Once the write succeeds, every staged .saving copy in the folder must have been renamed or
    // removed.
    QStringList leftovers = QDir(fixture.image("switch")).entryList({"*.saving"}, QDir::Files);
    QVERIFY(leftovers.isEmpty());

    // RS485: the same switch numbering in the same folder.
    WriterFixture rs;
    // A second fixture, so the RS485 write starts from an empty project folder.
    QVERIFY2(rs.write(rs.fullProject(57), &error), qPrintable(error));
    QCOMPARE(QImage(rs.image("switch/101.png")).size(), QSize(70, 50));
    QVERIFY(QFile::exists(rs.image("switch/s_101.png")));
    QVERIFY(QFile::exists(rs.image("scene/100.png")));
}

void tst_PanelDatabaseWriter::missingImageStoresDefaultAndRemovesStaleFile()
{
    // Runs for both families because the switch id and the storage class of the stored default
    // differ between them.
    for (int type : {7, 57}) {
        WriterFixture fixture;
        // A previous save left the images of a lamp that has since been deleted from disk.
        QFile::copy(fixture.picture("old.png"), fixture.image("switch/101.png"));
        QFile::copy(fixture.picture("old.png"), fixture.image("switch/s_101.png"));
        Parameter_S p = fixture.fullProject(type);
        // The second switch now points at a file that doesn't exist.
        p.page_s.switch_l[1].node.icon = fixture.temp.filePath("pics/deleted.png");
        QString error;
        QVERIFY2(fixture.write(p, &error), qPrintable(error));
        // KNX calls this switch id 2 and stores an integer, while RS485 calls it id 1 and stores
        // text. So only the value before the bar is compared, and it must be the default 0.
        const QString column = type == 7 ? "select icon from switch where id = 2" : "select btnbg from switch where id = 1";
        QCOMPARE(fixture.scalar(column).section('|', 0, 0), QString("0"));
        // The earlier save's 101.png and its s_ companion belong to no image any more and must be
        // removed.
        QVERIFY(!QFile::exists(fixture.image("switch/101.png")));
        QVERIFY(!QFile::exists(fixture.image("switch/s_101.png")));
    }
}

void tst_PanelDatabaseWriter::reorderedProjectImagesKeepTheirOwnPictures()
{
    WriterFixture fixture;
    Parameter_S p = fixture.fullProject(7);
    // An opened project points at its own number files; then the user swapped two switches.
    QFile::copy(fixture.picture("red.png", 10, 10, 0xffff0000), fixture.image("switch/100.png"));
    QFile::copy(fixture.picture("blue.png", 20, 20, 0xff0000ff), fixture.image("switch/101.png"));
    // Each switch now names the number file the writer is about to overwrite for the other one.
    // The writer must read both sources before replacing either; copying one at a time in place
    // would leave both files with the same picture.
    p.page_s.switch_l[0].node.icon = fixture.image("switch/101.png");
    p.page_s.switch_l[1].node.icon = fixture.image("switch/100.png");
    QString error;
    QVERIFY2(fixture.write(p, &error), qPrintable(error));
    QCOMPARE(pixelOf(fixture.image("switch/100.png")), QRgb(0xff0000ff));
    QCOMPARE(pixelOf(fixture.image("switch/101.png")), QRgb(0xffff0000));
    // Widths 20 and 10 show the sizes were measured from the swapped pictures. The third switch
    // keeps built-in icon 3 with width 0.
    QCOMPARE(fixture.scalar("select group_concat(icon || ':' || width) from switch"), QString("100:20,101:10,3:0|text"));
}

void tst_PanelDatabaseWriter::curtainBuiltInButtonStoresItsOwnSetNumber()
{
    WriterFixture fixture;
    Parameter_S p = fixture.fullProject(7);
    Curtain_S &c = p.page_s.curtain_l[0].node;
    c.base.icon = fixture.picture("blind.png");
    c.part.close.image = fixture.picture("close.png");
    // A built-in image given as a Qt resource path. The writer stores its set number 4 and copies
    // nothing.
    c.part.stop.image = ":/images/a/b/curtain/s_4.png";
    QString error;
    QVERIFY2(fixture.write(p, &error), qPrintable(error));
    // The open image is built-in set 2: it stores 2, never the text "blind".
    QCOMPARE(fixture.scalar("select icon_open from curtain"), QString("2|integer"));
    QCOMPARE(fixture.scalar("select icon from curtain"), QString("100|integer"));
    QCOMPARE(fixture.scalar("select icon_close from curtain"), QString("100|integer"));
    QCOMPARE(fixture.scalar("select icon_stop from curtain"), QString("4|integer"));
    QVERIFY(QFile::exists(fixture.image("curtain/100.png")));
    QVERIFY(QFile::exists(fixture.image("curtain/c_100.png")));
    // The open image stays built in, so no o_100.png is made beside c_100.png.
    QVERIFY(!QFile::exists(fixture.image("curtain/o_100.png")));
}

void tst_PanelDatabaseWriter::rs485CurtainUserImageNamesItsButtons()
{
    WriterFixture fixture;
    Parameter_S p = fixture.fullProject(57);
    // c is a copy, so changing its icon leaves curtain_l[0], and the three entries appended from
    // it below, with their built-in images.
    Curtain_S c = p.page_s.curtain_l[0].node;
    c.base.icon = fixture.picture("blind.png");
    fixture.picture("s_blind.png");
    fixture.picture("o_blind.png");
    for (int i = 0; i < 3; ++i)
        p.page_s.curtain_l << PageEntry<Curtain_S>{1, p.page_s.curtain_l[0].node};
    // The altered curtain goes fifth, on page 2, so it gets id 4.
    p.page_s.curtain_l << PageEntry<Curtain_S>{2, c};
    QString error;
    QVERIFY2(fixture.write(p, &error), qPrintable(error));
    // The only user image among five curtains is stored as 104, not 100, because the number
    // follows the curtain's position. All four button names take that number with their prefixes,
    // while back stays built in.
    QCOMPARE(fixture.scalar("select btnbg || ' ' || open_image || ' ' || close_image || ' ' || stop_image || ' ' || back_image from curtain where id = 4"),
             QString("104 o_104 c_104 s_104 back|text"));
    QVERIFY(QFile::exists(fixture.image("curtain/104.png")));
    QVERIFY(QFile::exists(fixture.image("curtain/s_104.png")));
    QVERIFY(QFile::exists(fixture.image("curtain/o_104.png")));
    QVERIFY(!QFile::exists(fixture.image("curtain/c_104.png")));  // no c_blind.png beside it
}

void tst_PanelDatabaseWriter::catalogueUserImagesUseTheirFixedNames()
{
    WriterFixture fixture;
    Parameter_S p = fixture.fullProject(57);
    // A reference, so the changes go into p.
    CataloguePage_485 &cat = p.general_s.general.general_485.catalogue_page;
    cat.pageBg = fixture.picture("navbg.png");
    cat.icons[2] = fixture.picture("kitchen.png");
    cat.icons[7] = fixture.picture("garage.png");
    cat.icons[8] = fixture.temp.filePath("pics/missing.png");
    QString error;
    QVERIFY2(fixture.write(p, &error), qPrintable(error));
    // Catalogue user images are stored under fixed names: background for the page background and
    // iconN for icon N. Their files take those names with _100 appended. The missing icon 8 stores
    // 1 and gets no file.
    QCOMPARE(fixture.scalar("select pagebg || ' ' || page2_icon || ' ' || page7_icon || ' ' || page8_icon from catalogue"),
             QString("background icon2 icon7 1|text"));
    // Page 3 shows catalogue icon 2, so its pageIcon takes the same fixed name.
    QCOMPARE(fixture.scalar("select pageIcon from page_setting where id = 3"), QString("icon2|text"));
    QVERIFY(QFile::exists(fixture.image("catalog/100.png")));
    QVERIFY(QFile::exists(fixture.image("catalog/icon2_100.png")));
    QVERIFY(QFile::exists(fixture.image("catalog/icon7_100.png")));
    QVERIFY(!QFile::exists(fixture.image("catalog/icon8_100.png")));
}

void tst_PanelDatabaseWriter::imageChangedBetweenSavesIsCopiedAndSizedAgain()
{
    WriterFixture fixture;
    ImageSizeCache sizes;
    // All three writes below run with this cache, so the last check also covers a size remembered
    // from an earlier write.
    fixture.sizes = &sizes;
    const Parameter_S p = fixture.fullProject(7);
    QString error;
    QVERIFY2(fixture.write(p, &error), qPrintable(error));
    const QString copy = fixture.image("switch/101.png");
    QCOMPARE(fixture.scalar("select width || 'x' || height from switch where id = 2"), QString("70x50|text"));

    // Saved again unchanged: the copy in the project is left as it is.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QVERIFY2(fixture.write(p, &error), qPrintable(error));
    // An unchanged source leaves the copy untouched, so its time is still the one set three days
    // back.
    QCOMPARE(QFileInfo(copy).lastModified(), old);

    // The user painted over the chosen file: the next save copies and measures it anew.
    fixture.picture("lamp.png", 20, 30, 0xff00aa00);
    QVERIFY2(fixture.write(p, &error), qPrintable(error));
    QCOMPARE(QImage(copy).size(), QSize(20, 30));
    QCOMPARE(pixelOf(copy), QRgb(0xff00aa00));
    QCOMPARE(fixture.scalar("select width || 'x' || height from switch where id = 2"), QString("20x30|text"));
}

void tst_PanelDatabaseWriter::customTextsFileOnlyForTheCustomLanguage()
{
    WriterFixture fixture;
    // Forty-six texts fill translate1 to translate46.
    for (int i = 1; i <= 46; ++i)
        fixture.customTexts << QString::fromUtf8("文本 %1").arg(i);
    Parameter_S p = fixture.fullProject(7);
    QString error;
    QVERIFY2(fixture.write(p, &error), qPrintable(error));
    const QString path = fixture.image("custom.ini");
    {
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.value("Custom/translate1").toString(), QString::fromUtf8("文本 1"));
        QCOMPARE(ini.value("Custom/translate46").toString(), QString::fromUtf8("文本 46"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Beyond what a QSettings reader returns, the raw bytes must hold the first text in escaped
    // form with a CRLF line end.
    QVERIFY(bytes.contains("translate1=\\x6587\\x672c 1\r\n"));

    // Any other panel language leaves the file as it is.
    fixture.customTexts = QStringList{"changed"};
    for (int option : {0, 1, 3}) {
        p.general_s.general.language_option = option;
        QVERIFY2(fixture.write(p, &error), qPrintable(error));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        file.close();
    }
    // No custom texts file for an RS485 project.
    WriterFixture rs;
    rs.customTexts = QStringList{"x"};
    QVERIFY2(rs.write(rs.fullProject(57), &error), qPrintable(error));
    // Even with custom texts set, an RS485 write never creates custom.ini.
    QVERIFY(!QFile::exists(rs.image("custom.ini")));
}

void tst_PanelDatabaseWriter::processWideCustomTextsAreTheDefault()
{
    WriterFixture fixture;
    // The writer is built directly, not through the fixture's write, so the texts can only come
    // from ProcessSettings. The list is emptied after the export so later tests do not see it.
    ProcessSettings::setCustomLanguageList({"from the dialog"});
    PanelDatabaseWriter writer(fixture.projectDir);
    const Parameter_S p = fixture.fullProject(7);
    // exportSql writes the project into the fixture's open database and the project folder given
    // to the constructor.
    QVERIFY2(writer.exportSql(&p, fixture.db()), qPrintable(writer.errorString()));
    ProcessSettings::setCustomLanguageList({});
    QSettings ini(fixture.image("custom.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value("Custom/translate1").toString(), QString("from the dialog"));
}

void tst_PanelDatabaseWriter::otherTableSetIsDropped_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("KNX after RS485") << 57 << 7;
    QTest::newRow("RS485 after KNX") << 7 << 57;
}

void tst_PanelDatabaseWriter::otherTableSetIsDropped()
{
    QFETCH(int, first);
    QFETCH(int, second);
    WriterFixture fixture;
    QString error;
    // The same database takes first one family and then the other. Its table list must then equal
    // that of a fresh database holding only the second family, so no table of the first survives.
    QVERIFY2(fixture.write(fixture.fullProject(first), &error), qPrintable(error));
    QVERIFY2(fixture.write(fixture.fullProject(second), &error), qPrintable(error));
    WriterFixture fresh;
    QVERIFY2(fresh.write(fresh.fullProject(second), &error), qPrintable(error));
    // The stale dimming, home_page and DragDownPage_custom tables are gone.
    QCOMPARE(fixture.tables(), fresh.tables());
}

void tst_PanelDatabaseWriter::failureLeavesThePreviousFileIntact_data()
{
    QTest::addColumn<int>("oldType");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("injection");
    QTest::addColumn<QString>("named");
    // Each row writes an oldType project, breaks the one thing named by injection, then writes a
    // panelType project. named is the text the error must contain. In this row KNX after RS485
    // needs a light table, and an index already holds that name.
    QTest::newRow("table cannot be created") << 57 << 7 << "index" << "\"light\"";
    QTest::newRow("read-only database") << 7 << 7 << "readonly" << "panel.db";
    QTest::newRow("image folder unwritable") << 7 << 7 << "images" << "images/switch/100.png";
    QTest::newRow("rs485 image folder unwritable") << 57 << 57 << "images" << "images/switch/100.png";
    QTest::newRow("custom texts unwritable") << 7 << 7 << "ini" << "custom.ini";
}

// Every table with its rows, as one text.
static QString snapshot(const WriterFixture &fixture)
{
    QStringList parts;
    for (const QString &table : fixture.tables()) {
        QSqlQuery query(fixture.db());
        // Rows come back in the order SQLite returns them. NULL becomes an empty string here, so
        // the snapshot does not tell NULL from empty text.
        query.exec(QString("select * from \"%1\"").arg(table));
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < query.record().count(); ++c)
                values << query.value(c).toString();
            // Values join with commas, rows with semicolons, and tables with newlines.
            rows << values.join(',');
        }
        parts << table + '=' + rows.join(';');
    }
    return parts.join('\n');
}

void tst_PanelDatabaseWriter::failureLeavesThePreviousFileIntact()
{
    QFETCH(int, oldType);
    QFETCH(int, panelType);
    QFETCH(QString, injection);
    QFETCH(QString, named);
    WriterFixture fixture;
    fixture.customTexts = QStringList{"a", "b"};
    Parameter_S old = fixture.fullProject(oldType);
    // Gives the old save a user picture for its second switch, 5 by 5 in its own colour.
    old.page_s.switch_l[1].node.icon = fixture.picture("old.png", 5, 5, 0xff123456);
    QString error;
    QVERIFY2(fixture.write(old, &error), qPrintable(error));
    // Removes custom.ini after the first save so the ini row can make a folder in its place;
    // mkpath would fail on an existing file.
    QFile::remove(fixture.image("custom.ini"));

    Parameter_S next = fixture.fullProject(panelType);
    // Dropping the first switch makes a completed write differ from the old rows, so any partial
    // write shows in the snapshot.
    next.page_s.switch_l.removeFirst();
    if (injection == "index") {
        // An index that holds the name the new table needs: its CREATE fails.
        QSqlQuery query(fixture.db());
        QVERIFY(query.exec("create table keep (a integer)"));
        // SQLite keeps tables and indexes in one namespace, so an index named light makes the
        // writer's CREATE TABLE light fail.
        QVERIFY(query.exec("create index light on keep (a)"));
    } else if (injection == "readonly") {
        // Reopens the database with the read-only connect option, so the first change the writer
        // makes fails.
        fixture.open("QSQLITE_OPEN_READONLY");
    } else if (injection == "images") {
        QVERIFY(QDir(fixture.image("switch")).removeRecursively());
        // A file in place of the switch folder makes every image copy into it fail.
        QFile blocker(fixture.image("switch"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (injection == "ini") {
        // Creates a folder named custom.ini, so the texts file cannot be written.
        QVERIFY(QDir(fixture.image("custom.ini")).mkpath("."));
    }

    // Taken after the injection, so the extra keep table from the index row is part of the state
    // that must survive.
    const QString before = snapshot(fixture);
    QVERIFY(!fixture.write(next, &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    // The previous rows and tables, not a half-written set.
    QCOMPARE(snapshot(fixture), before);
    // The failed write must leave no staged .saving copy in the scene folder.
    QVERIFY(QDir(fixture.image("scene")).entryList({"*.saving"}, QDir::Files).isEmpty());
}

void tst_PanelDatabaseWriter::newStagedDatabaseIsWrittenWithoutJournal_data()
{
    QTest::addColumn<int>("panelType");
    QTest::newRow("KNX") << 7;
    QTest::newRow("RS485") << 57;
}

void tst_PanelDatabaseWriter::newStagedDatabaseIsWrittenWithoutJournal()
{
    QFETCH(int, panelType);
    WriterFixture live;
    WriterFixture staged;
    // Marks the database as a new staged file, which the writer must fill without SQLite's
    // rollback journal.
    staged.newStagedDatabase = true;
    QString error;
    QVERIFY2(live.write(live.fullProject(panelType), &error), qPrintable(error));
    // The journal would stand in the folder beside the file; SQLite must not want one.
    const QString journal = staged.projectDir + "/panel.db-journal";
    // A folder where the journal file would go makes any journalled change fail, as
    // projectFolderRefusingTheJournalFails shows. Here the write must still succeed.
    QVERIFY(QDir().mkpath(journal + "/keep"));
    const bool written = staged.write(staged.fullProject(panelType), &error);
    // Removed before any check, so a failing check cannot leave the folder behind.
    QVERIFY(QDir(journal).removeRecursively());
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(staged.scalar("(select journal_mode from pragma_journal_mode)"), QString("off|text"));
    // The same tables and rows as a save that keeps SQLite's journal.
    QCOMPARE(snapshot(staged), snapshot(live));
}

void tst_PanelDatabaseWriter::newStagedDatabaseMustBeEmpty()
{
    // A staged file that still holds tables is a fault of the caller: nothing is merged
    // into it, the save fails and names the table.
    WriterFixture fixture;
    QString error;
    QVERIFY2(fixture.write(fixture.fullProject(7), &error), qPrintable(error));
    fixture.newStagedDatabase = true;
    // The first write left its tables in place. Marked as new, the same database must make the
    // second write fail on a CREATE, and SQLite's "already exists" must reach the error text.
    QVERIFY(!fixture.write(fixture.fullProject(7), &error));
    QVERIFY2(error.contains("already exists"), qPrintable(error));
}

void tst_PanelDatabaseWriter::projectFolderRefusingTheJournalFails()
{
    WriterFixture fixture;
    QString error;
    QVERIFY2(fixture.write(fixture.fullProject(7), &error), qPrintable(error));
    const QString before = snapshot(fixture);
    // SQLite keeps the rollback journal beside the database; a folder in its place makes
    // the first change fail as a read-only project folder does, also for the superuser,
    // whom folder permissions do not stop.
    const QString journal = fixture.projectDir + "/panel.db-journal";
    QVERIFY(QDir().mkpath(journal + "/keep"));
    Parameter_S next = fixture.fullProject(7);
    // Clearing the switches makes a completed write differ from the snapshot.
    next.page_s.switch_l.clear();
    const bool ok = fixture.write(next, &error);
    // Removed before the checks, so a failing check leaves no folder behind.
    QVERIFY(QDir(journal).removeRecursively());
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    // Reopens the database with no connect options. Its tables, read again, must match the
    // snapshot taken before the failed write.
    fixture.open();
    QCOMPARE(snapshot(fixture), before);
}

QTEST_GUILESS_MAIN(tst_PanelDatabaseWriter)
#include "tst_paneldatabasewriter.moc"
