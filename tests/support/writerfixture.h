/*
 * Sets up a temporary project folder with empty image subfolders and a SQLite connection to its
 * panel.db, registered under a name unique within the test program, then runs the panel database
 * writer against that connection. The constructor makes the folders and opens the connection. open
 * can be called again to reconnect with other connect options. write builds a writer from the
 * public fields and exports a given project, while scalar and tables read back what was stored.
 * picture writes PNGs into a pics folder beside the project, and fullProject and placedProject use
 * some of them as icons, so those icons start outside the project folder.
 */
#pragma once

// A project folder in a temporary directory with its own database connection, fixture
// images on disk and a project that has every kind of control and every general setting
// off its defaults. Shared by the writer's test programs and the project round trip.

#include "export/imagesizecache.h"
#include "export/paneldatabasewriter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

// The fields are public so that a test can change them between construction and write;
// customTexts, newStagedDatabase, sizes and the two model sizes are read only when write builds
// its writer.
class WriterFixture
{
public:
    // The body relies on temp being the first field declared, so its directory already exists
    // here; mkpath also creates any missing parents.
    WriterFixture()
    {
        // projectDir is "plan" inside the temporary directory, so it is removed along with temp
        // when the fixture is destroyed.
        projectDir = temp.filePath("plan");
        QDir().mkpath(projectDir + "/images");
        for (const char *sub : {"switch", "lighting", "curtain", "scene", "customize", "onescene",
                                "screensaver", "general", "catalog"})
            QDir().mkpath(projectDir + "/images/" + sub);
        // pics lies beside the project folder, not inside it, so a path from picture() never
        // points into projectDir.
        QDir().mkpath(temp.filePath("pics"));
        // The counter is shared by every fixture in the program and is incremented before use, so
        // the first fixture gets "writer-test-1", the next "writer-test-2", and two live fixtures
        // never share a registered connection name.
        connection = QStringLiteral("writer-test-%1").arg(++counter());
        // If the open fails, QVERIFY2 records the test failure and returns from open; the
        // constructor then continues with a closed connection.
        open();
    }

    ~WriterFixture()
    {
        // The handle is fetched with open set to false so that closing never reopens the file
        // first, and it is a temporary, gone before removeDatabase runs, so no copy of the
        // connection is still alive at removal.
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }

    // Reconnects to the same panel.db under the same name. Any connection already registered under
    // that name is closed and removed first, so addDatabase starts from a fresh registration; an
    // empty options string leaves the SQLite driver at its defaults.
    void open(const QString &options = QString())
    {
        if (QSqlDatabase::contains(connection)) {
            QSqlDatabase::database(connection, false).close();
            QSqlDatabase::removeDatabase(connection);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(projectDir + "/panel.db");
        db.setConnectOptions(options);
        // Outside a test slot, a failed QVERIFY2 logs the driver's error text and returns from
        // open only, not from the test.
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }

    // The false argument returns the registered handle as it is, without trying to open it again.
    QSqlDatabase db() const { return QSqlDatabase::database(connection, false); }

    bool write(const Parameter_S &param, QString *error = nullptr)
    {
        // A new writer is built on each call, so changes to the public fields made after
        // construction still reach the next export.
        PanelDatabaseWriter writer(projectDir);
        writer.setModelSizes(modelControlSize, modelCurtainBackSize);
        writer.setCustomTexts(customTexts);
        writer.setImageSizeCache(sizes);
        writer.setNewStagedDatabase(newStagedDatabase);
        const bool ok = writer.exportSql(&param, db());
        // The error text is copied whenever a pointer is given, whether the export succeeded or
        // not.
        if (error)
            *error = writer.errorString();
        return ok;
    }

    // A PNG of the given size; the colour tells copies apart.
    QString picture(const QString &name, int width = 64, int height = 48, QRgb colour = 0xff336699)
    {
        // Example: picture("lamp.png", 70, 50) writes a 70×50 image filled with the default colour
        // to <temp>/pics/lamp.png and returns that absolute path.
        const QString path = temp.filePath("pics/" + name);
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(path, "PNG");
        return path;
    }

    // Only builds the path; for example image("switch/a.png") gives projectDir +
    // "/images/switch/a.png". It does not check that the file exists.
    QString image(const QString &relative) const { return projectDir + "/images/" + relative; }

    // One value and its SQLite storage class, "value|type".
    QString scalar(const QString &sql) const
    {
        QSqlQuery query(db());
        // The text is placed in parentheses and selected from a one-row subquery, so sql may be a
        // plain expression or a scalar subquery. For example, "select count(*) from t" over three
        // rows gives "3|integer".
        if (!query.exec(QStringLiteral("select (%1), typeof((%1)) from (select 1)").arg(sql)) || !query.next())
            return QStringLiteral("<%1>").arg(query.lastError().text());
        // A NULL result reads "|null", because a null value converts to an empty string.
        return query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    }

    QStringList tables() const
    {
        QSqlQuery query(db());
        // Only user tables are listed, sorted by name, leaving out SQLite's own sqlite_ tables.
        query.exec("select name from sqlite_master where type = 'table' and name not like 'sqlite_%' order by name");
        QStringList names;
        while (query.next())
            names << query.value(0).toString();
        return names;
    }

    // Every project of the tests: two pages of each kind, every setting off its default.
    Parameter_S fullProject(int panelType)
    {
        Parameter_S p;
        p.panel_s.panel_type = panelType;
        p.panel_s.panel_size = QSize(480, 800);
        // The copy is taken after the type and size are set, so every RecordDefaults factory below
        // sees them.
        const Panel_S panel = p.panel_s;
        Page_S &pg = p.page_s;
        // Each page's numbers are offset by its index so that values from different pages stay
        // distinct; for example the page with i = 1 is number 2, named "page 1", with layout 3 and
        // divideLine 11.
        pg.divideMode = 3;
        pg.enableDivide = true;
        for (int i = 0; i < 3; ++i) {
            PageInfo_S info;
            info.page_number = i + 1;
            info.page_name = QStringLiteral("page %1").arg(i);
            info.layout = 2 + i;
            info.divideLine = 10 + i;
            info.divideGrid = 20 + i;
            info.divideCycle = 30 + i;
            info.divideBlock = 40 + i;
            info.colorBlock = 50 + i;
            pg.page_l << info;
        }

        for (int i = 0; i < 3; ++i) {
            Switch_S s = RecordDefaults::newSwitch(panel);
            s.name = QStringLiteral("switch %1").arg(i);
            s.icon = ":/images/a/b/switch/3.png";
            s.pos = QPointF(12.5, 40);
            s.knx.length = 1;
            s.knx.addr_write = "1/2/3";
            // QString("") is empty but not null, unlike QString() at 324, so both kinds of missing
            // address occur among the switches.
            s.knx.addr_read = QString("");
            s.addr = "1/12";
            s.function = "11/01";
            s.status = 1;
            s.data = 65535;
            // Switches 0 and 1 go on page 1 and switch 2 on page 2.
            pg.switch_l << PageEntry<Switch_S>{i == 2 ? 2 : 1, s};
        }
        // Switch 1's icon is a 70×50 picture from outside the project. A red picture with the same
        // size, named with an s_ prefix, is written next to it, and no field refers to that second
        // picture.
        pg.switch_l[1].node.icon = picture("lamp.png", 70, 50);
        picture("s_lamp.png", 70, 50, 0xffaa0000);
        pg.switch_l[2].node.knx.addr_write = QString();

        Dimming_S d = RecordDefaults::newDimming(panel);
        d.name = "dim";
        d.icon = ":/images/a/b/dimming/4.png";
        d.pos = QPointF(100, 120.25);
        d.knx.switch_length = 2;
        d.knx.switch_addr = "2/0/1";
        d.knx.status_addr = "";
        d.knx.dimming_addr = "";
        d.interval_period = 7;
        d.addr = "3/4";
        d.function = "11/02";
        d.data = 100;
        d.status = 0;
        d.mode = 1;
        d.up.pos = QPoint(324, 360);
        d.up.size = QSize(64, 64);
        d.down.pos = QPoint(77, 360);
        d.down.size = QSize(62, 61);
        d.absolute.pos = QPoint(50, 108);
        d.back.pos = QPoint(260, 180);
        pg.dimming_l << PageEntry<Dimming_S>{2, d};

        Curtain_S c = RecordDefaults::newCurtain(panel);
        c.base.name = "blind";
        c.base.icon = ":/images/a/b/curtain/2.png";
        c.base.pos = QPointF(5, 6);
        c.base.length = 1;
        c.base.travel_addr = "3/0/1";
        c.base.stop_addr = "3/0/2";
        c.base.slide_addr1 = "3/0/3";
        c.base.slide_addr2 = "3/0/4";
        c.base.slide_addr3 = "3/0/5";
        c.base.slide_addr4 = "3/0/6";
        c.base.long_press = 1;
        c.base.addr = "5/6";
        c.base.function = "13/01";
        c.base.data = 40;
        c.base.status = 2;
        c.part.curtain_type = 0;
        c.part.open = {"open", ":/images/a/b/curtain/o_2.png", QPointF(10, 11)};
        c.part.close = {"close", ":/images/a/b/curtain/c_2.png", QPointF(20, 21)};
        c.part.stop = {"stop", ":/images/a/b/curtain/s_2.png", QPointF(30, 31)};
        c.part.back = {"back", ":/images/a/b/curtain_back/back.png", QPointF(40, 41)};
        pg.curtain_l << PageEntry<Curtain_S>{1, c};

        Scene_S sc = RecordDefaults::newScene(panel);
        sc.name = "evening";
        sc.icon = picture("scene.png", 30, 20);
        sc.pos = QPointF(7, 8);
        sc.length = 4;
        sc.group_add = "4/0/1";
        sc.value1 = 63;
        sc.value2 = 12;
        sc.flag = 1;
        sc.addr = "7/8";
        sc.function = "12/00";
        sc.status = 0;
        sc.data = 1;
        pg.scene_l << PageEntry<Scene_S>{1, sc};

        Customize_S cu = RecordDefaults::newCustomize(panel);
        cu.name = "custom";
        cu.icon = ":/images/a/b/customize/6.png";
        cu.pos = QPointF(9, 10);
        // The six telegrams pair each length with a value by index, including negative values; num
        // matches the six entries filled.
        const int lengths[6] = {0, 4, 6, 7, 8, 8};
        const int values[6] = {1, 200, 50, -1, 2100, -2049};
        for (int k = 0; k < 6; ++k) {
            cu.telegram.list[k].length = lengths[k];
            cu.telegram.list[k].value = values[k];
            cu.telegram.list[k].addr = QStringLiteral("6/0/%1").arg(k);
            cu.telegram.list[k].period = 10 + k;
        }
        cu.num = 6;
        cu.addr = "9/9";
        cu.function = "0A/FF";
        pg.custom_l << PageEntry<Customize_S>{3, cu};

        Thermostat_S t = RecordDefaults::newThermostat(panel);
        t.pos = QPointF(120.5, 45);
        t.temperature_sensor_correction = -15;
        t.objects.measure.temperature_indoor_status.addr = "7/0/1";
        t.objects.measure.temperature_outdoor_status.addr = QString("");
        t.objects.modes.obj_fan_mode_manual.set.addr = "7/0/9";
        t.fanspeed_value_auto_send_enable = true;
        // The same thermostat is placed on pages 1 and 3; placedProject keeps only the first of
        // them.
        pg.thermostat_l << PageEntry<Thermostat_S>{1, t} << PageEntry<Thermostat_S>{3, t};

        Aircondiction ac = RecordDefaults::newAircondiction(panel);
        ac.name = "ac";
        ac.pos = QPointF(120, 45.5);
        ac.rs485 = {3, 3, 1, 24, "1/1", "1/2", "1/3", "1/4"};
        ac.power.obj_set_power_addr = "8/0/1";
        ac.temp_setting.obj_status_settemp_addr = "8/0/9";
        ac.mode_objects[2].obj_status_addr = "8/2/2";
        ac.mode_objects[2].obj_status_len = 4;
        ac.mode_objects[2].obj_status_val = 9;
        pg.aircondiction_l << PageEntry<Aircondiction>{2, ac} << PageEntry<Aircondiction>{2, ac};

        Background_Music m = RecordDefaults::newBackgroundMusic(panel);
        m.name = "music";
        m.pos = QPointF(1, 2);
        m.isOpen = 1;
        m.isPlay = 1;
        m.volume = 77;
        m.mode = 3;
        m.voice_source = 2;
        m.rs485_addr = {"2/1", "2/2", "2/3", "2/4", "2/5", "2/6"};
        m.playstop.status_addr = "9/0/4";
        m.mode_obj.set_value = {4, 5, 6, 7};
        pg.bgmusic_l << PageEntry<Background_Music>{3, m};

        AirMeter_S am = RecordDefaults::newAirMeter(panel);
        am.pos = QPointF(3, 4);
        am.page_num = 3;
        am.pages[0].aqi_addr = "10/0/0";
        am.pages[2].aqi_addr = "10/2/0";
        am.pages[3].aqi_addr = "10/3/0";
        pg.airmeter_l << PageEntry<AirMeter_S>{1, am} << PageEntry<AirMeter_S>{2, am};

        Rgb_knx rgb = RecordDefaults::newRgb(panel);
        rgb.pos = QPointF(11, 12);
        rgb.RGB_obj_type = 1;
        rgb.RGB_Page_R_Dimming = "11/0/1";
        rgb.RGB_addr_white_channel_status = "11/0/9";
        pg.rgb_l << PageEntry<Rgb_knx>{2, rgb} << PageEntry<Rgb_knx>{3, rgb};

        General_S &g = p.general_s;
        GeneralCommon_S &c0 = g.general;
        c0.long_click_time = 12;
        c0.background = ":/images/a/b/mainBg/4.png";
        c0.screen_saver = {1, 60, 80, 2, 1, 1};
        c0.backlight_length = 4;
        c0.backlight_addr = "12/0/1";
        c0.interval_period = 20;
        c0.dragDownPageMode = 1;
        c0.font_color = "#ff8800";
        c0.beeper_flag = 1;
        c0.language_option = 2;
        c0.language = {"save?", "update?", QString::fromUtf8("亮度"), "fan", "temp", "time", "switch"};
        c0.timeswitch_flag = 1;
        c0.general_485.baud_rate = 19200;
        c0.general_485.verfy = 2;
        c0.general_485.catalogue_page.pageBg = ":/images/a/b/onekeyBg/bg12.png";
        // The icon names cycle through 1 to 7 because of k % 7 + 1: k = 0 gives 1.png, k = 6 gives
        // 7.png and k = 7 gives 1.png again, so the ten entries contain repeats.
        for (int k = 0; k < 10; ++k)
            c0.general_485.catalogue_page.icons << QStringLiteral(":/images/a/b/catalog/%1.png").arg(k % 7 + 1);
        c0.page_num = 3;
        c0.obj_time_length = 5;
        c0.obj_time_addr = "12/1/1";
        c0.obj_date_length = 6;
        c0.obj_date_addr = "12/1/2";
        c0.screen_lock = {1, 30, "12/2/1", 1, 1, "1234"};
        c0.logic_enable = 1;
        // There are three logic functions, with addresses 13/0/0 to 13/0/2, delays 100 to 102 and
        // a null false-output address.
        for (int k = 0; k < 3; ++k) {
            Logic_Function f;
            f.inputs.group_addr_A = QStringLiteral("13/0/%1").arg(k);
            f.inputs.length_A = 1;
            f.send_delay = 100 + k;
            f.group_addr_false_o = QString();
            c0.logic_function_list << f;
        }
        c0.temp_sensor_type = 1;
        c0.temp_sensor_correction = -5;
        c0.temp_group_addr = "12/3/1";
        c0.temp_is_send_to_bus = 1;
        c0.temp_send_period = 300;
        c0.screenBtn1_addr = "12/4/1";
        c0.screenBtn1_length = 1;
        c0.screenBtn1_value = 2;
        c0.screenBtn3_value = 9;

        Onekey_S &k = g.onekey;
        k.name = "one key";
        k.nLength = 4;
        k.GroupAddr = "14/0/1";
        k.PageHeader = "Scenes";
        k.enable = 0;
        k.icon = ":/images/a/b/onekey/5.png";
        k.onekey_backgound = ":/images/a/b/onekeyBg/2.png";
        k.pos = QPointF(200, 10.5);
        k.layout = 1;
        k.divideLine = 2;
        k.divideGrid = 3;
        k.divideCycle = 4;
        k.divideBlock = 5;
        k.divideColor = 6;
        Scene_S drop = RecordDefaults::newScene(panel);
        drop.name = "drop";
        drop.icon = picture("drop.png", 33, 22);
        drop.group_add = "14/1/1";
        // The second copy of the scene gets a resource icon, so only the first keeps the picture
        // from outside the project.
        k.custom_scenes << drop << drop;
        k.custom_scenes[1].icon = ":/images/a/b/scene/8.png";

        g.scene_time_list << TimeInfo{QTime(0, 0), QTime(8, 30, 15), 3, "morning"}
                          << TimeInfo{QTime(8, 31), QTime(23, 59), 0, "day"};
        g.timeswitch.switch_mode = 1;
        g.timeswitch.day_enable = {1, 1, 1, 1, 1, 1, 0};
        g.timeswitch.entry_list << TimeswitchEntry_S{7, "06:45", "wake", "15/0/1", 4, 128, 25};
        g.home_page.mode = 2;
        g.home_page.page_icon = {3, 1, 4, 1};
        g.home_page.page_name = QStringList{"a", "b", "c", "d"};
        return p;
    }

    // The full project with each full-page control on a page of its own, as the editor
    // makes them: pages 1 to 3 hold the other controls, pages 4 to 8 one full-page control
    // each. It reads back whole, with nothing left out.
    Parameter_S placedProject(int panelType)
    {
        // Because this starts from fullProject, the same pictures in pics are written again.
        Parameter_S p = fullProject(panelType);
        Page_S &pg = p.page_s;
        // Pages are numbered from the current size; with the three pages of fullProject, this adds
        // pages 4 to 8, named "page 4" to "page 8".
        while (pg.page_l.size() < 8) {
            PageInfo_S page;
            page.page_number = pg.page_l.size() + 1;
            page.page_name = QStringLiteral("page %1").arg(page.page_number);
            pg.page_l << page;
        }
        // Keeps only the first entry of a list and moves it to the given page. This requires a
        // non-empty list, which holds for each of the five lists fullProject fills.
        const auto onePage = [](auto &list, int page) {
            list = list.mid(0, 1);
            list.first().page = page;
        };
        onePage(pg.thermostat_l, 4);
        onePage(pg.aircondiction_l, 5);
        onePage(pg.bgmusic_l, 6);
        onePage(pg.airmeter_l, 7);
        onePage(pg.rgb_l, 8);
        return p;
    }

    // Declared first, temp is built before the other fields and destroyed after them. The
    // destructor body has already removed the connection by the time the folder and its database
    // file are deleted.
    QTemporaryDir temp;
    QString projectDir;
    QString connection;
    QStringList customTexts;
    // The database is the new staged file of a save (PanelDatabaseWriter::setNewStagedDatabase).
    bool newStagedDatabase = false;
    // Image sizes kept from one save to the next, as the program keeps them; none by default.
    ImageSizeCache *sizes = nullptr;
    // The model's sizes the writer is given; the round trip gives the current model's.
    QSize modelControlSize = QSize(90, 80);
    QSize modelCurtainBackSize = QSize(60, 40);

private:
    // A function-local static lets this header-only class keep one counter for all fixtures in a
    // test program; it starts at 0.
    static int &counter()
    {
        static int n = 0;
        return n;
    }
};
