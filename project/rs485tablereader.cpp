#include "project/rs485tablereader.h"

#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "project/readercontext.h"
#include "project/storedrow.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

PanelParameter &catalogue()
{
    return *PanelParameter::instance();
}

// btnbg of a switch, dimming, scene or custom control: a project file named by its
// number, or a built-in image of the kind.
QString buttonIcon(const ReaderContext &context, const StoredRow &row, const QString &folder,
                   const QString &kind, const QString &fallback)
{
    return context.storedModelImage(row.value(3), folder, kind, fallback);
}

void readPanelSetting(ReaderContext &context, const StoredRow &row, GeneralCommon_S &general)
{
    // The control records read after this carry the stored screen size; a size that is no
    // screen size keeps the opened model's.
    const int width = row.integer(1);
    const int height = row.integer(2);
    if (width > 0 && height > 0)
        context.panel.panel_size = QSize(width, height);
    if (row.has(3)) {
        general.background = context.storedModelImage(row.value(3), QStringLiteral("general"),
                                                      QStringLiteral("mainBg"), catalogue().defaultMainBg());
    }
    row.read(5, general.font_color);
    row.read(4, general.page_num);
    row.read(6, general.general_485.baud_rate);
    row.read(7, general.general_485.verfy);
}

// The columns the RS485 switch, scene and custom tables share.
template<typename Record>
void readPlainButton(const ReaderContext &context, const StoredRow &row, const QString &folder,
                     const QString &kind, const QString &fallback, Record &r)
{
    row.read(2, r.name);
    row.readPoint(6, 7, r.pos);
    row.read(8, r.addr);
    row.read(9, r.function);
    row.read(10, r.data);
    row.read(11, r.status);
    r.icon = buttonIcon(context, row, folder, kind, fallback);
}

Switch_S readSwitch(const ReaderContext &context, const StoredRow &row)
{
    Switch_S s = RecordDefaults::newSwitch(context.panel);
    readPlainButton(context, row, QStringLiteral("switch"), QStringLiteral("switch"),
                    catalogue().defaultSwitchIcon(), s);
    return s;
}

Dimming_S readDimming(const ReaderContext &context, const StoredRow &row)
{
    Dimming_S d = RecordDefaults::newDimming(context.panel);
    row.readPoint(6, 7, d.pos);
    row.read(2, d.name);
    row.read(28, d.addr);
    row.read(29, d.function);
    row.read(30, d.data);
    row.read(31, d.status);
    d.absolute.name = QCoreApplication::translate("DatabaseHandler", "Dimming absolutely");
    d.down.name = QCoreApplication::translate("DatabaseHandler", "Active dimming down");
    d.up.name = QCoreApplication::translate("DatabaseHandler", "Active dimming up");
    row.readPoint(8, 9, d.absolute.pos);
    row.readPoint(16, 17, d.down.pos);
    row.readPoint(12, 13, d.up.pos);
    row.readPoint(20, 21, d.back.pos);
    row.read(32, d.mode);
    row.readSize(14, 15, d.up.size);
    row.readSize(18, 19, d.down.size);
    row.readSize(10, 11, d.absolute.size);
    d.icon = buttonIcon(context, row, QStringLiteral("lighting"), QStringLiteral("dimming"),
                        catalogue().defaultDimmingIcon());
    return d;
}

// A curtain button image named by the panel database ("o_5" for a built-in image of set
// 5): the file of that name in the catalogue's curtain folder, or the default.
QString builtInCurtainButton(const QString &name, const QString &fallback)
{
    const QString dir = catalogue().imageDir(QStringLiteral("curtain"));
    if (dir.isEmpty() || !ReaderContext::isPlainImageName(name))
        return fallback;
    return ReaderContext::builtInOr(dir + QLatin1Char('/') + name + QStringLiteral(".png"), fallback);
}

Curtain_S readCurtain(const ReaderContext &context, const StoredRow &row)
{
    Curtain_S c = RecordDefaults::newCurtain(context.panel);
    CurtainBase_S &base = c.base;
    CurtainPart_S &part = c.part;
    row.read(2, base.name);
    row.read(4, part.curtain_type);
    row.readPoint(7, 8, base.pos);
    row.readPoint(9, 10, part.open.pos);
    row.readPoint(14, 15, part.stop.pos);
    row.readPoint(19, 20, part.close.pos);
    row.readPoint(24, 25, part.back.pos);
    row.read(29, base.addr);
    row.read(30, base.function);
    row.read(31, base.data);
    row.read(32, base.status);

    const QString openDefault = catalogue().defaultCurtainOpenIcon();
    const QString stopDefault = catalogue().defaultCurtainStopIcon();
    const QString closeDefault = catalogue().defaultCurtainCloseIcon();
    const int number = row.integer(3);
    if (number > 99) {
        // The writer copied the user's images under the curtain's number.
        const QString folder = context.imageFolder(QStringLiteral("curtain")) + QLatin1Char('/');
        const QString icon = folder + QString::number(number) + QStringLiteral(".png");
        if (ReaderContext::existingOr(icon, QString()).isEmpty()) {
            base.icon = catalogue().defaultCurtainIcon();
            part.open.image = openDefault;
            part.stop.image = stopDefault;
            part.close.image = closeDefault;
        } else {
            base.icon = icon;
            auto button = [&](int column, const QString &fallback) {
                const QString name = row.text(column);
                return ReaderContext::isPlainImageName(name)
                           ? ReaderContext::existingOr(folder + name + QStringLiteral(".png"), fallback)
                           : fallback;
            };
            part.open.image = button(13, openDefault);
            part.stop.image = button(18, stopDefault);
            part.close.image = button(23, closeDefault);
        }
    } else {
        base.icon = ReaderContext::builtInOr(catalogue().imagePath(QStringLiteral("curtain"), number),
                                             catalogue().defaultCurtainIcon());
        part.open.image = builtInCurtainButton(row.text(13), openDefault);
        part.stop.image = builtInCurtainButton(row.text(18), stopDefault);
        part.close.image = builtInCurtainButton(row.text(23), closeDefault);
    }
    part.back.image = catalogue().curtainBackImage();
    part.open.name = QCoreApplication::translate("DatabaseHandler", "Open");
    part.stop.name = QCoreApplication::translate("DatabaseHandler", "Stop");
    part.close.name = QCoreApplication::translate("DatabaseHandler", "Close");
    part.back.name = QCoreApplication::translate("DatabaseHandler", "Back");
    return c;
}

// The catalogue page's background: "background" names the user's picture that the
// writer copied to "images/catalog/100.png"; a number above 99 a file of that number; a
// smaller number the model's built-in one-key background.
QString catalogueBackground(const ReaderContext &context, const StoredRow &row)
{
    const QString folder = context.imageFolder(QStringLiteral("catalog"));
    const QString fallback = catalogue().defaultOnekeyBg();
    if (row.text(0) == QLatin1String("background"))
        return ReaderContext::existingOr(folder + QStringLiteral("/100.png"), fallback);
    return context.storedModelImage(row.value(0), QStringLiteral("catalog"), QStringLiteral("onekeyBg"),
                                    fallback);
}

// A catalogue entry's icon: "icon3" names the user's picture that the writer copied to
// "images/catalog/icon3_100.png"; numbers as for the background.
QString catalogueIcon(const ReaderContext &context, const StoredRow &row, int column)
{
    static const QRegularExpression userIcon(QStringLiteral("^icon[0-9]+$"));
    const QString folder = context.imageFolder(QStringLiteral("catalog"));
    const QString fallback = catalogue().defaultCatalogueIcon();
    const QString name = row.text(column);
    if (userIcon.match(name).hasMatch())
        return ReaderContext::existingOr(folder + QLatin1Char('/') + name + QStringLiteral("_100.png"), fallback);
    return context.storedModelImage(row.value(column), QStringLiteral("catalog"),
                                    QStringLiteral("catalogueIcon"), fallback, QStringLiteral("%1_100.png"));
}

void readCatalogue(const ReaderContext &context, const StoredRow &row, GeneralCommon_S &general)
{
    CataloguePage_485 &page = general.general_485.catalogue_page;
    // The file holds the background and the ten icons; where the icons stand and for
    // which panel comes from the model, as for a new project.
    page.panel = context.panel;
    page.positions = catalogue().catalogueIconPositions();
    if (row.has(0))
        page.pageBg = catalogueBackground(context, row);
    while (page.icons.size() < 10)
        page.icons.append(catalogue().defaultCatalogueIcon());
    for (int k = 0; k < 10; ++k) {
        if (row.has(k + 2))
            page.icons[k] = catalogueIcon(context, row, k + 2);
    }
    row.read(1, general.page_num);
}

Scene_S readScene(const ReaderContext &context, const StoredRow &row)
{
    Scene_S s = RecordDefaults::newScene(context.panel);
    readPlainButton(context, row, QStringLiteral("scene"), QStringLiteral("scene"),
                    catalogue().defaultSceneIcon(), s);
    return s;
}

Customize_S readCustomize(const ReaderContext &context, const StoredRow &row)
{
    Customize_S c = RecordDefaults::newCustomize(context.panel);
    readPlainButton(context, row, QStringLiteral("customize"), QStringLiteral("custom"),
                    catalogue().defaultCustomizeIcon(), c);
    return c;
}

Aircondiction readAirCondition(const ReaderContext &context, const StoredRow &row)
{
    Aircondiction a = RecordDefaults::newAircondiction(context.panel);
    AcRs485_S &r = a.rs485;
    row.read(2, a.name);
    row.readPoint(3, 4, a.pos);
    row.read(5, r.mode);
    row.read(6, r.speed);
    row.read(7, r.isOpen);
    row.read(8, r.temperature);
    row.read(9, r.mode_addr);
    row.read(10, r.speed_addr);
    row.read(11, r.temp_up_down_addr);
    row.read(12, r.open_close_addr);
    return a;
}

Background_Music readBackgroundMusic(const ReaderContext &context, const StoredRow &row)
{
    Background_Music b = RecordDefaults::newBackgroundMusic(context.panel);
    row.read(2, b.name);
    row.readPoint(3, 4, b.pos);
    row.read(5, b.isOpen);
    row.read(6, b.isPlay);
    row.read(7, b.volume);
    row.read(8, b.mode);
    row.read(9, b.voice_source);
    row.read(10, b.rs485_addr.mode_addr);
    row.read(11, b.rs485_addr.source_addr);
    row.read(12, b.rs485_addr.open_close_addr);
    row.read(13, b.rs485_addr.play_stop_addr);
    row.read(14, b.rs485_addr.volume_addr);
    row.read(15, b.rs485_addr.music_former_next_addr);
    return b;
}

} // namespace

bool Rs485TableReader::read(ReaderContext &context, Parameter_S &project)
{
    Page_S &pages = project.page_s;
    GeneralCommon_S &common = project.general_s.general;

    bool ok = context.forEachRow(QStringLiteral("panel_setting"), [&](const StoredRow &row) {
        readPanelSetting(context, row, common);
    });
    ok = ok && context.readPageEntries(QStringLiteral("switch"), pages.switch_l, readSwitch);
    ok = ok && context.readPageEntries(QStringLiteral("dimming"), pages.dimming_l, readDimming);
    ok = ok && context.readPageEntries(QStringLiteral("curtain"), pages.curtain_l, readCurtain);
    ok = ok && context.forEachRow(QStringLiteral("catalogue"), [&](const StoredRow &row) {
        readCatalogue(context, row, common);
    });
    // The page count the general settings keep follows the pages when the file has none.
    if (!context.hasTable(QStringLiteral("panel_setting")) && !context.hasTable(QStringLiteral("catalogue")))
        common.page_num = pages.page_l.size();
    ok = ok && context.readPageEntries(QStringLiteral("scene"), pages.scene_l, readScene);
    ok = ok && context.readPageEntries(QStringLiteral("customize"), pages.custom_l, readCustomize);
    ok = ok && context.readPageEntries(QStringLiteral("aircondiction"), pages.aircondiction_l, readAirCondition);
    ok = ok && context.readPageEntries(QStringLiteral("background_music"), pages.bgmusic_l, readBackgroundMusic);
    return ok;
}
