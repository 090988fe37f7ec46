/*
 * Holds one panel model's catalogue in a single shared object. The constructor is private, so
 * instance() is the only way in, and the inline getters copy values out of the public fields that
 * load fills. Most answers come straight from ui_setting, layout_setting, catalog_knx and the
 * other fields. The image helpers append a fixed file name to a folder held there, or to one
 * returned by mainBgDir, onekeyBgDir or curtainImage. Each per-kind answer passes a fixed key
 * string to controlSizeOf, controlPosOf, curtainImage or defaultIconByKey, so renaming a kind in
 * the catalogue affects every accessor that uses its key.
 */
#pragma once

// The process-wide panel catalogue: everything the drawing and editing code needs to know
// about the current panel model's screen, read from the read-only "setting.db" beside the
// executable. Widget-free: it talks to a person only through the message seam.

#include "model/panelcatalogrecords.h"
#include "model/panelrecord.h"

#include <QObject>

// Only forward-declared: readCatalogue takes the database by reference, so this header needs no
// SQL include.
class QSqlDatabase;

class PanelParameter : public QObject
{
    Q_OBJECT

public:
    // Returns the one process-wide object that all callers share, so a field written through one
    // pointer is seen by every other user.
    static PanelParameter *instance();

    // The catalogue file loads come from: "setting.db" beside the executable unless a
    // test or a tool names another one. Takes effect at the next load.
    static void setCatalogueFile(const QString &path);
    static QString catalogueFile();

    void setPanel(Panel_S panel);

    // These parsers are static, so catalogue text can be turned into points, sizes and sub-item
    // settings without the shared object. parseControlItems builds its list from three texts:
    // names, sizes and positions.
    static QPointF parsePoint(const QString &text);
    static QSize parseSize(const QString &text);
    static QList<ControlSubItemSetting> parseControlItems(const QString &names, const QString &sizes,
                                                          const QString &positions);

    // Zoom factors.
    void setSceneScale(double value) { scene_scale = value; }
    // scene_scale and onekey_scene_scale start at 1.0, so anything read before either setter runs
    // is unzoomed. onekey_scene_scale has no getter and is read through the public field.
    double sceneScale() const { return scene_scale; }
    void setOnekeySceneScale(double value) { onekey_scene_scale = value; }

    // Stored values of the last load.
    QPointF headerNamePos() const { return ui_setting.header_name_pos; }
    QPointF headerTimePos() const { return ui_setting.header_time_pos; }
    QPointF pageBottomPos() const { return ui_setting.page_bottom_pos; }
    QPointF onekeyHeaderNamePos() const { return ui_setting.onekey_header_name_pos; }
    QPointF onekeyHeaderTimePos() const { return ui_setting.onekey_header_time_pos; }
    QPointF onekeyHeaderSetPos() const { return ui_setting.onekey_header_set_pos; }
    QPointF onekeyPageBottomPos() const { return ui_setting.onekey_page_bottom_pos; }
    QPointF statusImagePos() const { return ui_setting.status_image_pos; }
    QPointF onekeyNextPos() const { return ui_setting.onekey_next_pos; }
    QPointF onekeyFormerPos() const { return ui_setting.onekey_former_pos; }
    QPointF onekeyPos() const { return ui_setting.onekey_pos; }
    // Each getter returns a copy, so changing the result leaves the catalogue as it was; to change
    // a stored value, write the public field.
    QList<QPointF> catalogueIconPositions() const { return ui_setting.rs485_catalogue.icon_positions; }
    QSize controlSize() const { return ui_setting.control_size; }
    QSize boxSize() const { return ui_setting.box_size; }
    QSize mainWindowSize() const { return ui_setting.main_window_size; }
    QSize catalogueItemSize() const { return ui_setting.rs485_catalogue.item_size; }
    int headerHeight() const { return ui_setting.header_height; }
    int headerTextUnit() const { return ui_setting.header_text_unit; }
    bool isDividerEnabled() const { return ui_setting.divider_enabled; }
    QString cataloguePageSpec() const { return ui_setting.rs485_catalogue.page_spec; }
    QString panelInch() const { return catalog_knx.inch; }
    int customTelegramMax() const { return custom_telegram_max; }
    QList<int> catalogueModes() const { return catalog_knx.modes; }
    int layoutCount() const { return layout_setting.count; }
    QStringList layoutNames() const { return layout_setting.names; }
    QStringList layoutPositionList() const { return layout_setting.positions; }
    QList<int> layoutCapacities() const { return layout_setting.capacities; }
    PanelModelList panelModels() const { return panel_models; }
    ControlUiSetting controlUiSetting() const { return control_ui_setting; }

    // Computed answers.
    QSize sizeWithCaption(const QSize &size) const;
    QString layoutPosition(int index) const;
    QStringList divideOptions(int mode) const;
    QStringList divideChoices(int mode, int layout) const;
    QStringList catalogueIconNames(int index) const;
    bool isRs485Size(int width, int height) const;
    QString orientationSuffix() const;
    QStringList panelModelNames() const;

    // Control kinds found by containment.
    QSize controlSizeOf(const QString &key) const;
    // The size and the place of one kind use the same key, so both come from the kind that key
    // finds. RGB has a place here but no size accessor.
    QSize bgMusicSize() const { return controlSizeOf(QStringLiteral("bgMusic")); }
    QSize airConditionSize() const { return controlSizeOf(QStringLiteral("aircondiction")); }
    QSize airMeterSize() const { return controlSizeOf(QStringLiteral("airMeter")); }
    QSize hvacSize() const { return controlSizeOf(QStringLiteral("HVAC")); }
    QPointF airMeterPos() const { return controlPosOf(QStringLiteral("airMeter")); }
    QPointF bgMusicPos() const { return controlPosOf(QStringLiteral("bgMusic")); }
    QPointF rgbPos() const { return controlPosOf(QStringLiteral("RGB")); }
    QPointF airConditionPos() const { return controlPosOf(QStringLiteral("aircondiction")); }
    QPointF hvacPos() const { return controlPosOf(QStringLiteral("HVAC")); }

    // Sub-items.
    QSize curtainBackSize() const;
    QPointF curtainBackPos() const;
    QPointF curtainOpenPos(int index) const;
    QPointF curtainClosePos(int index) const;
    QPointF curtainStopPos() const;
    QSize bgMusicSecondSize() const;
    QPointF bgMusicSecondPos() const;

    // Images the catalogue names itself.
    QString onekeyIconDir() const { return ui_setting.onekey_dir; }
    // Each path is a folder from the last load with a fixed file name appended; nothing here
    // checks that the file exists.
    QString defaultOnekeyIcon() const { return ui_setting.onekey_dir + QStringLiteral("/0.png"); }
    QString pageBottomImage() const { return ui_setting.page_bottom_dir + QStringLiteral("/bottom.png"); }
    QString headerSetImage() const { return ui_setting.header_set_dir + QStringLiteral("/setting.png"); }
    QString defaultCatalogueIcon() const;
    QString catalogueIconPath(const QString &name) const;
    QString mainBgDir() const;
    QString onekeyBgDir() const;
    // These build on mainBgDir and onekeyBgDir rather than on a field, so they follow whatever
    // folder those methods return.
    QString defaultMainBg() const { return mainBgDir() + QStringLiteral("/0.png"); }
    QString defaultOnekeyBg() const { return onekeyBgDir() + QStringLiteral("/0.png"); }

    // Images in a control kind's folder (containment).
    QString defaultControlIcon(const QString &key) const;
    // Every curtain image goes through curtainImage, with a file name that already begins with a
    // slash.
    QString defaultCurtainIcon() const { return curtainImage(QStringLiteral("/0.png")); }
    QString defaultCurtainOpenIcon() const { return curtainImage(QStringLiteral("/o_0.png")); }
    QString defaultCurtainCloseIcon() const { return curtainImage(QStringLiteral("/c_0.png")); }
    QString defaultCurtainStopIcon() const { return curtainImage(QStringLiteral("/s_0.png")); }
    QString curtainBackImage() const { return curtainImage(QStringLiteral("/back.png")); }
    QString curtainBgImage() const { return curtainImage(QStringLiteral("/bg.png")); }
    QString bgMusicSecondImage() const;

    // Default icons of the control kinds (key rule).
    QString defaultSwitchIcon() const { return defaultIconByKey(QStringLiteral("switch")); }
    QString defaultDimmingIcon() const { return defaultIconByKey(QStringLiteral("dimming")); }
    QString defaultSceneIcon() const { return defaultIconByKey(QStringLiteral("scene")); }
    QString defaultCustomizeIcon() const { return defaultIconByKey(QStringLiteral("customize")); }
    QString defaultAirConditionIcon() const { return defaultIconByKey(QStringLiteral("aircondiction")); }
    QString defaultBgMusicIcon() const { return defaultIconByKey(QStringLiteral("bgMusic")); }
    QString defaultAirMeterIcon() const { return defaultIconByKey(QStringLiteral("airMeter")); }
    QString defaultHvacIcon() const { return defaultIconByKey(QStringLiteral("HVAC")); }

    // Image sets by name.
    QString imageDir(const QString &set) const;
    QString imagePath(const QString &set, int number) const;
    int imageCount(const QString &set) const;

    // The loaded data; other parts read some of it directly (the model-use rows above all).
    Panel_S panel_s;
    QString software_version;
    double scene_scale = 1.0;
    double onekey_scene_scale = 1.0;
    // custom_telegram_max starts at 6, and customTelegramMax returns it as it stands.
    int custom_telegram_max = 6;
    PanelUiSetting ui_setting;
    LayoutSetting layout_setting;
    ControlUiSetting control_ui_setting;
    PanelModelList panel_models;
    CatalogKnxSetting catalog_knx;
    QList<PanelUseEntry> panel_use_list;

private:
    // The constructor is private, so no second catalogue can be built; a different source is
    // chosen through setCatalogueFile instead.
    PanelParameter();
    void load();
    void readCatalogue(const QSqlDatabase &db);
    // readControlRow is const, so it changes the instance only through the two pointers it is
    // handed; the caller decides which settings and which model list a row goes into.
    void readControlRow(const ControlUiRow &row, const char *family, ControlUiSetting *controls,
                        PanelModelList *models) const;

    // These lookups return pointers rather than copies, so sizes, places and sub-items are read
    // without copying a kind's settings.
    const ControlKindSetting *kindContaining(const QString &key) const;
    const ControlKindSetting *kindByKey(const QString &key) const;
    const ControlSubItemSetting *subItem(const QString &kindKey, const QString &itemName) const;
    QPointF controlPosOf(const QString &key) const;
    // Appends the given file name to a curtain folder; every caller above passes a name that
    // starts with a slash.
    QString curtainImage(const QString &file) const;
    QString defaultIconByKey(const QString &key) const;
};
