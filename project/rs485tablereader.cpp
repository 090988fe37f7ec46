#include "project/rs485tablereader.h"

#include "export/paneltables.h"
#include "export/storedvalue.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"
#include "model/recorddefaults.h"
#include "project/readercontext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

PanelParameter &catalogue()
{
    return *PanelParameter::instance();
}

// The stored screen size is not taken over: the control records carry the opened model's,
// the size every save writes. Records of another size would keep sub-page buttons beyond
// the model's screen that the page items move inside only from the next open on, so an
// unchanged project would save differently each time.
void finishPanelSetting(ReaderContext &context, PanelSettingRow &row)
{
    if (row.background.name.isValid()) {
        row.general.background = context.storedModelImage(row.background.name, QStringLiteral("general"),
                                                          QStringLiteral("mainBg"), catalogue().defaultMainBg());
    }
}

// btnbg of a switch, dimming, scene or custom control names a project file by its number,
// or a built-in image of the kind.
void finishSwitch(const ReaderContext &context, ControlRow<Switch_S> &row)
{
    row.record.icon = context.storedModelImage(row.icon.name, QStringLiteral("switch"), QStringLiteral("switch"),
                                               catalogue().defaultSwitchIcon());
}

void finishScene(const ReaderContext &context, ControlRow<Scene_S> &row)
{
    row.record.icon = context.storedModelImage(row.icon.name, QStringLiteral("scene"), QStringLiteral("scene"),
                                               catalogue().defaultSceneIcon());
}

void finishCustomize(const ReaderContext &context, ControlRow<Customize_S> &row)
{
    row.record.icon = context.storedModelImage(row.icon.name, QStringLiteral("customize"), QStringLiteral("custom"),
                                               catalogue().defaultCustomizeIcon());
}

void finishDimming(const ReaderContext &context, ControlRow<Dimming_S> &row)
{
    Dimming_S &d = row.record;
    d.icon = context.storedModelImage(row.icon.name, QStringLiteral("lighting"), QStringLiteral("dimming"),
                                      catalogue().defaultDimmingIcon());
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

void finishCurtain(const ReaderContext &context, CurtainRow &row)
{
    CurtainBase_S &base = row.record.base;
    CurtainPart_S &part = row.record.part;
    const QString openDefault = catalogue().defaultCurtainOpenIcon();
    const QString stopDefault = catalogue().defaultCurtainStopIcon();
    const QString closeDefault = catalogue().defaultCurtainCloseIcon();
    const int number = StoredValue::toInt(row.icon.name);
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
            auto button = [&](const StoredImage &image, const QString &fallback) {
                const QString name = StoredValue::toText(image.name);
                return ReaderContext::isPlainImageName(name)
                           ? ReaderContext::existingOr(folder + name + QStringLiteral(".png"), fallback)
                           : fallback;
            };
            part.open.image = button(row.open, openDefault);
            part.stop.image = button(row.stop, stopDefault);
            part.close.image = button(row.close, closeDefault);
        }
    } else {
        base.icon = ReaderContext::builtInOr(catalogue().imagePath(QStringLiteral("curtain"), number),
                                             catalogue().defaultCurtainIcon());
        part.open.image = builtInCurtainButton(StoredValue::toText(row.open.name), openDefault);
        part.stop.image = builtInCurtainButton(StoredValue::toText(row.stop.name), stopDefault);
        part.close.image = builtInCurtainButton(StoredValue::toText(row.close.name), closeDefault);
    }
    part.back.image = catalogue().curtainBackImage();
}

// The catalogue page's background: "background" names the user's picture that the
// writer copied to "images/catalog/100.png"; a number above 99 a file of that number; a
// smaller number the model's built-in one-key background.
QString catalogueBackground(const ReaderContext &context, const QVariant &stored)
{
    const QString folder = context.imageFolder(QStringLiteral("catalog"));
    const QString fallback = catalogue().defaultOnekeyBg();
    if (StoredValue::toText(stored) == QLatin1String("background"))
        return ReaderContext::existingOr(folder + QStringLiteral("/100.png"), fallback);
    return context.storedModelImage(stored, QStringLiteral("catalog"), QStringLiteral("onekeyBg"), fallback);
}

// A catalogue entry's icon: "icon3" names the user's picture that the writer copied to
// "images/catalog/icon3_100.png"; numbers as for the background.
QString catalogueIcon(const ReaderContext &context, const QVariant &stored)
{
    static const QRegularExpression userIcon(QStringLiteral("^icon[0-9]+$"));
    const QString folder = context.imageFolder(QStringLiteral("catalog"));
    const QString fallback = catalogue().defaultCatalogueIcon();
    const QString name = StoredValue::toText(stored);
    if (userIcon.match(name).hasMatch())
        return ReaderContext::existingOr(folder + QLatin1Char('/') + name + QStringLiteral("_100.png"), fallback);
    return context.storedModelImage(stored, QStringLiteral("catalog"), QStringLiteral("catalogueIcon"), fallback,
                                    QStringLiteral("%1_100.png"));
}

void readCatalogue(const ReaderContext &context, const CatalogueRow &row, GeneralCommon_S &general)
{
    CataloguePage_485 &page = general.general_485.catalogue_page;
    // The file holds the background and the ten icons; where the icons stand and for
    // which panel comes from the model, as for a new project.
    page.panel = context.panel;
    page.positions = catalogue().catalogueIconPositions();
    if (row.background.name.isValid())
        page.pageBg = catalogueBackground(context, row.background.name);
    while (page.icons.size() < 10)
        page.icons.append(catalogue().defaultCatalogueIcon());
    for (int k = 0; k < 10; ++k) {
        const QVariant &icon = row.icons[size_t(k)].name;
        if (icon.isValid())
            page.icons[k] = catalogueIcon(context, icon);
    }
    general.page_num = row.pageNum;
}

} // namespace

bool Rs485TableReader::read(ReaderContext &context, Parameter_S &project)
{
    Page_S &pages = project.page_s;
    GeneralCommon_S &common = project.general_s.general;

    bool ok = context.readRows(PanelTables::panelSetting(), PanelSettingRow{common, QSize(), {}},
                               [&](PanelSettingRow &row) {
                                   finishPanelSetting(context, row);
                                   common = row.general;
                               });
    const Panel_S &panel = context.panel;
    ok = ok && context.readPageEntries(PanelTables::rs485Switch(), RecordDefaults::newSwitch(panel), pages.switch_l,
                                       finishSwitch);
    ok = ok && context.readPageEntries(PanelTables::dimming(), RecordDefaults::newDimming(panel), pages.dimming_l,
                                       finishDimming);
    ok = ok && context.readPageEntries(PanelTables::rs485Curtain(), RecordDefaults::newCurtain(panel),
                                       pages.curtain_l, finishCurtain);
    ok = ok && context.readRows(PanelTables::catalogue(), CatalogueRow{{}, common.page_num, {}},
                                [&](const CatalogueRow &row) { readCatalogue(context, row, common); });
    // The page count the general settings keep follows the pages when the file has none.
    if (!context.hasTable(PanelTables::panelSetting().name()) && !context.hasTable(PanelTables::catalogue().name()))
        common.page_num = pages.page_l.size();
    ok = ok && context.readPageEntries(PanelTables::rs485Scene(), RecordDefaults::newScene(panel), pages.scene_l,
                                       finishScene);
    ok = ok && context.readPageEntries(PanelTables::rs485Customize(), RecordDefaults::newCustomize(panel),
                                       pages.custom_l, finishCustomize);
    ok = ok && context.readPageEntries(PanelTables::aircondiction(), RecordDefaults::newAircondiction(panel),
                                       pages.aircondiction_l);
    ok = ok && context.readPageEntries(PanelTables::rs485BackgroundMusic(), RecordDefaults::newBackgroundMusic(panel),
                                       pages.bgmusic_l);
    return ok;
}
