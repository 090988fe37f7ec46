// Times the panel database writer on the largest project the tool allows: ten pages, five
// with eight simple controls each and five with one full-page control, every custom control
// with all six telegrams, 32 logic functions, a full scene time plan, a drop-down page of
// eight scenes and a hundred timed telegrams. Prints the median of several saves for each
// bus family, without and with user images to copy, and the median time to read each
// saved project back with the project reader.
//
//   bench_writerbench [--runs N] [--out DIR]
//
// With --out, one written project of each family stays in DIR/knx and DIR/rs485.

#include "benchsupport.h"
#include "export/paneldatabasewriter.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "project/projectreader.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

const char *const imageFolders[] = {"switch", "lighting", "curtain", "scene", "customize",
                                    "onescene", "screensaver", "general", "catalog"};

QString userPicture(const QString &dir, const QString &name)
{
    const QString path = dir + QLatin1Char('/') + name;
    if (!QFile::exists(path)) {
        QImage image(96, 96, QImage::Format_ARGB32);
        image.fill(qRgba(30, 120, 200, 255));
        image.save(path, "PNG");
    }
    return path;
}

Parameter_S largestProject(int panelType, const QString &pictures)
{
    const bool withImages = !pictures.isEmpty();
    const auto icon = [&](const char *kind, int i) {
        if (!withImages)
            return QStringLiteral(":/images/3.5_inch_h/x/%1/%2.png").arg(QLatin1String(kind)).arg(i % 8);
        userPicture(pictures, QStringLiteral("s_%1%2.png").arg(QLatin1String(kind)).arg(i));
        return userPicture(pictures, QStringLiteral("%1%2.png").arg(QLatin1String(kind)).arg(i));
    };

    Parameter_S p;
    p.panel_s.panel_type = panelType;
    p.panel_s.panel_size = QSize(480, 800);
    const Panel_S panel = p.panel_s;
    Page_S &pg = p.page_s;
    pg.divideMode = 1;
    pg.enableDivide = true;
    for (int i = 0; i < 10; ++i)
        pg.page_l << PageInfo_S{i + 1, QStringLiteral("page %1").arg(i), 0, 1, 2, 3, 4, 5};

    int n = 0;
    for (int pageNo = 1; pageNo <= 5; ++pageNo) {
        for (int slot = 0; slot < 8; ++slot, ++n) {
            const QPointF pos(20 + 100 * (slot % 4), 100 + 150 * (slot / 4));
            switch (slot % 5) {
            case 0: {
                Switch_S s = RecordDefaults::newSwitch(panel);
                s.icon = icon("switch", n);
                s.pos = pos;
                s.knx.addr_write = QStringLiteral("1/0/%1").arg(n);
                s.knx.addr_read = QStringLiteral("1/1/%1").arg(n);
                s.addr = QStringLiteral("1/%1").arg(n);
                pg.switch_l << PageEntry<Switch_S>{pageNo, s};
                break;
            }
            case 1: {
                Dimming_S d = RecordDefaults::newDimming(panel);
                d.icon = icon("dimming", n);
                d.pos = pos;
                d.knx.switch_addr = QStringLiteral("2/0/%1").arg(n);
                pg.dimming_l << PageEntry<Dimming_S>{pageNo, d};
                break;
            }
            case 2: {
                Curtain_S c = RecordDefaults::newCurtain(panel);
                c.base.icon = icon("curtain", n);
                c.part.open.image = withImages ? icon("curtain_o", n) : QStringLiteral(":/images/a/b/curtain/o_1.png");
                c.base.pos = pos;
                c.base.travel_addr = QStringLiteral("3/0/%1").arg(n);
                pg.curtain_l << PageEntry<Curtain_S>{pageNo, c};
                break;
            }
            case 3: {
                Scene_S s = RecordDefaults::newScene(panel);
                s.icon = icon("scene", n);
                s.pos = pos;
                s.group_add = QStringLiteral("4/0/%1").arg(n);
                pg.scene_l << PageEntry<Scene_S>{pageNo, s};
                break;
            }
            default: {
                Customize_S c = RecordDefaults::newCustomize(panel);
                c.icon = icon("customize", n);
                c.pos = pos;
                c.num = c.telegram.list.size();
                for (int k = 0; k < c.telegram.list.size(); ++k) {
                    c.telegram.list[k].length = k + 3;
                    c.telegram.list[k].addr = QStringLiteral("5/%1/%2").arg(k).arg(n);
                    c.telegram.list[k].value = -1234 * (k + 1);
                }
                pg.custom_l << PageEntry<Customize_S>{pageNo, c};
                break;
            }
            }
        }
    }
    pg.thermostat_l << PageEntry<Thermostat_S>{6, RecordDefaults::newThermostat(panel)};
    pg.aircondiction_l << PageEntry<Aircondiction>{7, RecordDefaults::newAircondiction(panel)};
    pg.bgmusic_l << PageEntry<Background_Music>{8, RecordDefaults::newBackgroundMusic(panel)};
    AirMeter_S meter = RecordDefaults::newAirMeter(panel);
    meter.page_num = 4;
    pg.airmeter_l << PageEntry<AirMeter_S>{9, meter};
    pg.rgb_l << PageEntry<Rgb_knx>{10, RecordDefaults::newRgb(panel)};

    General_S &g = p.general_s;
    g.general.background = withImages ? icon("background", 0) : QStringLiteral(":/images/a/b/mainBg/1.png");
    g.general.font_color = QStringLiteral("#ffffff");
    g.general.language_option = 2;
    g.general.page_num = 10;
    for (int k = 0; k < 32; ++k) {
        Logic_Function f;
        f.inputs.group_addr_A = QStringLiteral("6/0/%1").arg(k);
        f.group_addr_true_o = QStringLiteral("6/1/%1").arg(k);
        g.general.logic_function_list << f;
    }
    g.general.general_485.baud_rate = 9600;
    g.general.general_485.catalogue_page.pageBg = withImages ? icon("catalogue", 0) : QStringLiteral(":/images/a/b/c/bg1.png");
    for (int k = 0; k < 10; ++k)
        g.general.general_485.catalogue_page.icons << (withImages ? icon("icon", k) : QStringLiteral(":/images/a/b/c/1.png"));
    g.onekey.icon = withImages ? icon("onekey", 0) : QStringLiteral(":/images/a/b/onekey/0.png");
    g.onekey.onekey_backgound = withImages ? icon("onekeybg", 0) : QStringLiteral(":/images/a/b/onekeyBg/0.png");
    for (int k = 0; k < 8; ++k) {
        Scene_S s = RecordDefaults::newScene(panel);
        s.icon = icon("drop", k);
        g.onekey.custom_scenes << s;
    }
    for (int h = 0; h < 24; ++h)
        g.scene_time_list << TimeInfo{QTime(h, 0), QTime(h, 59), h % 8, QStringLiteral("scene %1").arg(h)};
    g.timeswitch.day_enable = {1, 1, 1, 1, 1, 1, 1};
    for (int k = 0; k < 100; ++k) {
        g.timeswitch.entry_list << TimeswitchEntry_S{k % 8, QStringLiteral("%1:%2").arg(k % 24, 2, 10, QLatin1Char('0')).arg(k % 60, 2, 10, QLatin1Char('0')),
                                                     QStringLiteral("item %1").arg(k), QStringLiteral("7/0/%1").arg(k), 4, k, 10};
    }
    for (int k = 0; k < 10; ++k) {
        g.home_page.page_icon << k;
        g.home_page.page_name << QStringLiteral("page %1").arg(k);
    }
    return p;
}

// One save as the program makes it: open the project database, write, close.
bool saveOnce(const QString &projectDir, const Parameter_S &project, const QStringList &texts, QString *error)
{
    for (const char *sub : imageFolders)
        QDir().mkpath(projectDir + QStringLiteral("/images/") + QLatin1String(sub));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(projectDir + QStringLiteral("/panel.db"));
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            PanelDatabaseWriter writer(projectDir);
            writer.setModelSizes(QSize(100, 100), QSize(60, 40));
            writer.setCustomTexts(texts);
            ok = writer.exportSql(&project, db);
            *error = writer.errorString();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

// One open as the program makes it: the project database read into a project record.
bool readOnce(const QString &projectDir, const Panel_S &panel, QString *error)
{
    ProjectReader reader(projectDir, panel);
    Parameter_S project;
    const bool ok = reader.readFile(&project);
    *error = reader.errorText();
    return ok;
}

// The panel catalogue the reader takes built-in images from: setting.db beside the
// program, or in the build's bin folder beside this benchmark's folder.
bool findCatalogue(const QString &programDir)
{
    for (const QString &candidate : {programDir + QStringLiteral("/setting.db"),
                                     programDir + QStringLiteral("/../bin/setting.db")}) {
        if (QFile::exists(candidate)) {
            PanelParameter::setCatalogueFile(candidate);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the panel database writer."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Leave one written project of each family in <dir>."),
                                       QStringLiteral("dir"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Saves per figure (default 15)."),
                                        QStringLiteral("n"), QStringLiteral("15"));
    parser.addOption(outOption);
    parser.addOption(runsOption);
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());

    QTemporaryDir work;
    const QString pictures = work.filePath(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    QStringList texts;
    for (int i = 1; i <= 46; ++i)
        texts << QStringLiteral("Text %1 \u6587\u672c").arg(i);

    QTextStream out(stdout);
    out << "panel database writer, median of " << runs << " saves (ms)\n";
    QStringList readFigures;
    const bool catalogueFound = findCatalogue(app.applicationDirPath());
    for (const auto &[family, type] : {std::pair<const char *, int>{"knx", 3}, {"rs485", 51}}) {
        for (bool withImages : {false, true}) {
            const Parameter_S project = largestProject(type, withImages ? pictures : QString());
            QList<double> times;
            for (int r = 0; r < runs; ++r) {
                const QString dir = work.filePath(QStringLiteral("%1-%2-%3").arg(QLatin1String(family)).arg(withImages).arg(r));
                QElapsedTimer timer;
                timer.start();
                QString error;
                if (!saveOnce(dir, project, texts, &error)) {
                    out << family << ": save failed: " << error << "\n";
                    return 1;
                }
                times << timer.nsecsElapsed() / 1e6;
            }
            out << QStringLiteral("  %1 %2: %3\n")
                       .arg(QLatin1String(family), -6)
                       .arg(withImages ? QStringLiteral("with images   ") : QStringLiteral("panel.db only "))
                       .arg(BenchSupport::median(times), 0, 'f', 2);
            out.flush();

            if (!catalogueFound)
                continue;
            PanelParameter::instance()->setPanel(project.panel_s);
            QList<double> readTimes;
            for (int r = 0; r < runs; ++r) {
                const QString dir = work.filePath(QStringLiteral("%1-%2-%3").arg(QLatin1String(family)).arg(withImages).arg(r));
                QElapsedTimer timer;
                timer.start();
                QString error;
                if (!readOnce(dir, project.panel_s, &error)) {
                    out << family << ": read failed: " << error << "\n";
                    return 1;
                }
                readTimes << timer.nsecsElapsed() / 1e6;
            }
            readFigures << QStringLiteral("  %1 %2: %3\n")
                               .arg(QLatin1String(family), -6)
                               .arg(withImages ? QStringLiteral("with images   ") : QStringLiteral("panel.db only "))
                               .arg(BenchSupport::median(readTimes), 0, 'f', 2);
        }
    }
    if (catalogueFound)
        out << "project reader, median of " << runs << " reads (ms)\n" << readFigures.join(QString());
    else
        out << "project reader: no setting.db found beside the program, reads not timed\n";
    out.flush();

    if (parser.isSet(outOption)) {
        const QString outDir = parser.value(outOption);
        for (const auto &[family, type] : {std::pair<const char *, int>{"knx", 3}, {"rs485", 51}}) {
            const QString dir = outDir + QLatin1Char('/') + QLatin1String(family);
            QDir(dir).removeRecursively();
            QString error;
            if (!saveOnce(dir, largestProject(type, pictures), texts, &error)) {
                out << family << ": save failed: " << error << "\n";
                return 1;
            }
            out << "written: " << QDir(dir).absolutePath() << "\n";
        }
    }
    return 0;
}
