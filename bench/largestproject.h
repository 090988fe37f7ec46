#pragma once

// The projects the benchmarks save and open. The largest one the tool allows: ten pages,
// five with eight simple controls each and five with one full-page control, every custom
// control with all six telegrams, 32 logic functions, a full scene time plan, a drop-down
// page of eight scenes and a hundred timed telegrams. With a pictures folder every image is
// a user file made there; without one every image is a built-in one.

#include "export/imagesizecache.h"
#include "export/paneldatabasewriter.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>

namespace BenchSupport {

inline const char *const imageFolders[] = {"switch", "lighting", "curtain", "scene", "customize",
                                    "onescene", "screensaver", "general", "catalog"};

inline QString userPicture(const QString &dir, const QString &name, const QSize &size = QSize(96, 96))
{
    const QString path = dir + QLatin1Char('/') + name;
    if (!QFile::exists(path)) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(qRgba(30, 120, 200, 255));
        image.save(path, "PNG");
    }
    return path;
}

// The image of a kind for control n: a user file in pictures, or with no pictures folder a
// built-in one.
class BenchIcons
{
public:
    explicit BenchIcons(const QString &pictures) : m_pictures(pictures) {}
    bool withImages() const { return !m_pictures.isEmpty(); }
    QString operator()(const char *kind, int i) const
    {
        if (!withImages())
            return QStringLiteral(":/images/3.5_inch_h/x/%1/%2.png").arg(QLatin1String(kind)).arg(i % 8);
        userPicture(m_pictures, QStringLiteral("s_%1%2.png").arg(QLatin1String(kind)).arg(i));
        return userPicture(m_pictures, QStringLiteral("%1%2.png").arg(QLatin1String(kind)).arg(i));
    }

    QString fullPanel(const char *kind) const
    {
        return userPicture(m_pictures, QStringLiteral("%1.png").arg(QLatin1String(kind)), QSize(1024, 600));
    }

private:
    QString m_pictures;
};

// Eight simple controls on page pageNo: switches, lights, curtains, scenes and custom
// controls with all six telegrams. n counts the controls of the project.
inline void addEightControls(Parameter_S &p, int pageNo, int &n, const BenchIcons &icon)
{
    const Panel_S panel = p.panel_s;
    Page_S &pg = p.page_s;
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
            c.part.open.image = icon.withImages() ? icon("curtain_o", n) : QStringLiteral(":/images/a/b/curtain/o_1.png");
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

// Every general setting at its fullest: 32 logic functions, a full scene time plan, a
// drop-down page of eight scenes, a hundred timed telegrams, the custom language.
inline void addFullSettings(Parameter_S &p, const BenchIcons &icon)
{
    const Panel_S panel = p.panel_s;
    const bool withImages = icon.withImages();
    General_S &g = p.general_s;
    // A picture of the whole panel, of the largest model.
    g.general.background = withImages ? icon.fullPanel("background")
                                      : QStringLiteral(":/images/a/b/mainBg/1.png");
    g.general.font_color = QStringLiteral("#ffffff");
    g.general.language_option = 2;
    g.general.page_num = int(p.page_s.page_l.size());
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
    for (int k = 0; k < p.page_s.page_l.size(); ++k) {
        g.home_page.page_icon << k;
        g.home_page.page_name << QStringLiteral("page %1").arg(k);
    }
}

inline Parameter_S emptyProject(int panelType, int pages)
{
    Parameter_S p;
    p.panel_s.panel_type = panelType;
    p.panel_s.panel_size = QSize(480, 800);
    p.page_s.divideMode = 1;
    p.page_s.enableDivide = true;
    for (int i = 0; i < pages; ++i)
        p.page_s.page_l << PageInfo_S{i + 1, QStringLiteral("page %1").arg(i), 0, 1, 2, 3, 4, 5};
    return p;
}

inline Parameter_S largestProject(int panelType, const QString &pictures)
{
    const BenchIcons icon(pictures);
    Parameter_S p = emptyProject(panelType, 10);
    int n = 0;
    for (int pageNo = 1; pageNo <= 5; ++pageNo)
        addEightControls(p, pageNo, n, icon);
    const Panel_S panel = p.panel_s;
    Page_S &pg = p.page_s;
    pg.thermostat_l << PageEntry<Thermostat_S>{6, RecordDefaults::newThermostat(panel)};
    pg.aircondiction_l << PageEntry<Aircondiction>{7, RecordDefaults::newAircondiction(panel)};
    pg.bgmusic_l << PageEntry<Background_Music>{8, RecordDefaults::newBackgroundMusic(panel)};
    AirMeter_S meter = RecordDefaults::newAirMeter(panel);
    meter.page_num = 4;
    pg.airmeter_l << PageEntry<AirMeter_S>{9, meter};
    pg.rgb_l << PageEntry<Rgb_knx>{10, RecordDefaults::newRgb(panel)};
    addFullSettings(p, icon);
    return p;
}

// A project of the given number of pages with eight simple controls on each and every
// general setting at its fullest; its images are built-in ones.
inline Parameter_S pagesOfControls(int panelType, int pages)
{
    const BenchIcons icon{QString()};
    Parameter_S p = emptyProject(panelType, pages);
    int n = 0;
    for (int pageNo = 1; pageNo <= pages; ++pageNo)
        addEightControls(p, pageNo, n, icon);
    addFullSettings(p, icon);
    return p;
}

// The panel catalogue the reader takes built-in images from: setting.db beside the
// program, or in the build's bin folder beside this benchmark's folder.
inline bool findCatalogue(const QString &programDir)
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

// The folders of a project, which the program makes before it saves.
inline void makeProjectFolders(const QString &projectDir)
{
    for (const char *sub : imageFolders)
        QDir().mkpath(projectDir + QStringLiteral("/images/") + QLatin1String(sub));
}

// One save as the program makes it into existing folders: open the project database,
// write, close. sizes: the image sizes the program keeps from one save to the next.
inline bool saveOnce(const QString &projectDir, const Parameter_S &project, const QStringList &texts, QString *error,
                     ImageSizeCache *sizes = nullptr)
{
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
            writer.setImageSizeCache(sizes);
            ok = writer.exportSql(&project, db);
            *error = writer.errorString();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

} // namespace BenchSupport
