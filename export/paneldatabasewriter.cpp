#include "export/paneldatabasewriter.h"

#include "model/busformat.h"

#include "export/customtextsfile.h"
#include "export/imagecopyplan.h"
#include "export/paneltables.h"
#include "export/panelvalues.h"
#include "model/processsettings.h"
#include "model/projectrecords.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

using namespace PanelValues;

namespace {

using Row = QVariantList;
using Rows = QList<Row>;

// Every value goes to SQLite as text (the declared column type decides how it is stored),
// except where a table wants numbers. A null QString must be bound as SQL NULL explicitly:
// Qt 6 binds a QVariant holding a null QString as an empty text.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
}

QVariant num(int value)
{
    return QVariant(integerText(value));
}

QVariant coord(double value)
{
    return QVariant(coordinateText(value));
}

QVariant fixed(const char *value)
{
    return QVariant(QString::fromLatin1(value));
}

QVariant nullId()
{
    return QVariant(QMetaType::fromType<QString>());
}

// Width and height of an image, read from its header; an image that cannot be read is 0 x 0.
Row imageSize(const QString &path)
{
    QSize size;
    if (!path.isEmpty()) {
        QImageReader reader(path);
        size = reader.size();
    }
    if (!size.isValid())
        size = QSize(0, 0);
    return {num(size.width()), num(size.height())};
}

// The companion image lies beside the chosen file: its folder, the prefix, its file name.
QString companionSource(const QString &path, const char *prefix)
{
    const QString fileName = path.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    return QFileInfo(path).absolutePath() + QLatin1Char('/') + QLatin1String(prefix) + fileName;
}

// A built-in name that is no number would land as text in an INTEGER column; the panel
// then shows no image at all. Built-in image 0 exists for every kind.
QString numberOrZero(const QString &name)
{
    bool ok = false;
    name.toInt(&ok);
    return ok ? name : QStringLiteral("0");
}

int placeholderCount(const char *insert)
{
    return QByteArray(insert).count('?');
}

} // namespace

// One save: the record, the connection, the planned image copies and the first failure.
class PanelDatabaseWriter::Run
{
    Q_DECLARE_TR_FUNCTIONS(PanelDatabaseWriter)

public:
    Run(const PanelDatabaseWriter &writer, const Parameter_S &param, QSqlDatabase db)
        : w(writer), p(param), page(param.page_s), general(param.general_s.general), m_db(db)
    {
    }

    bool write();
    QString error;

private:
    struct Step
    {
        const TableStatements *table;
        std::function<Rows()> rows;
    };

    bool exec(const QString &statement, const char *table, bool drop);
    bool insert(const TableStatements &table, const Rows &rows);
    bool fail(const QString &what);

    QString dir(const char *sub) const { return w.imageDir(sub); }

    // A user image chosen from disk: planned copy to target (and its companions beside it),
    // and the text to store. A source that is gone stores fallback and removes the stale
    // files of that number, so a later save never shows the image of an earlier one.
    QString userImage(const QString &path, const QString &target, const QString &stored,
                      const QString &fallback, const QList<QPair<const char *, QString>> &companions = {});

    QList<Step> knxSteps();
    QList<Step> rs485Steps();

    // KNX tables
    Rows language();
    Rows general_();
    Rows logicFunctions();
    Rows knxPanelType();
    Rows pageNames();
    Rows intelligentScene();
    Rows scenarioMode();
    Rows screenSaver();
    Rows knxSwitch();
    Rows light();
    Rows knxCurtain();
    Rows knxScene();
    Rows knxCustomize();
    Rows thermostat();
    Rows timeSwitchSetting();
    Rows timeSwitchList();
    Rows meterAir();
    Rows knxBackgroundMusic();
    Rows acPage();
    Rows rgbPage();
    Rows dragDownPage();
    Rows homePage();
    Rows systemSetting();
    // RS485 tables
    Rows panelSetting();
    Rows pageSetting();
    Rows rs485PanelType();
    Rows rs485Switch();
    Rows dimming();
    Rows rs485Curtain();
    Rows catalogue();
    Rows rs485Scene();
    Rows rs485Customize();
    Rows rs485Aircondiction();
    Rows rs485BackgroundMusic();
    // both
    Rows pageLayouts();

    QString knxIcon(const QString &path, const char *folder, int n, bool companion);
    QString rs485Icon(const QString &path, const char *folder, int n, bool companion);
    QString catalogueIconName(int index);

    const PanelDatabaseWriter &w;
    const Parameter_S &p;
    const Page_S &page;
    const GeneralCommon_S &general;
    QSqlDatabase m_db;
    ImageCopyPlan m_images;
};

PanelDatabaseWriter::PanelDatabaseWriter(const QString &projectDir)
    : m_projectDir(projectDir)
{
}

void PanelDatabaseWriter::setModelSizes(const QSize &controlSize, const QSize &curtainBackSize)
{
    m_controlSize = controlSize;
    m_curtainBackSize = curtainBackSize;
}

void PanelDatabaseWriter::setCustomTexts(const QStringList &texts)
{
    m_customTexts = texts;
    m_customTextsSet = true;
}

QString PanelDatabaseWriter::imagesDir() const
{
    return m_projectDir + QStringLiteral("/images");
}

QString PanelDatabaseWriter::imageDir(const char *subFolder) const
{
    return imagesDir() + QLatin1Char('/') + QLatin1String(subFolder);
}

bool PanelDatabaseWriter::exportSql(const Parameter_S *param, QSqlDatabase db)
{
    m_error.clear();
    if (!param) {
        m_error = tr("No project to save.");
        return false;
    }
    if (!db.isOpen()) {
        m_error = tr("The project database is not open.");
        return false;
    }
    Run run(*this, *param, db);
    const bool ok = run.write();
    m_error = run.error;
    return ok;
}

bool PanelDatabaseWriter::Run::fail(const QString &what)
{
    if (error.isEmpty()) {
        error = what;
        qCWarning(lcExport).noquote() << "panel database writer:" << what;
    }
    return false;
}

bool PanelDatabaseWriter::Run::exec(const QString &statement, const char *table, bool drop)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    const char *text = drop ? QT_TRANSLATE_NOOP("PanelDatabaseWriter", "Cannot remove the old table \"%1\" from panel.db: %2")
                            : QT_TRANSLATE_NOOP("PanelDatabaseWriter", "Cannot create the table \"%1\" in panel.db: %2");
    return fail(tr(text).arg(QLatin1String(table), query.lastError().text()));
}

bool PanelDatabaseWriter::Run::insert(const TableStatements &table, const Rows &rows)
{
    if (rows.isEmpty())
        return true;
    const QString name = QLatin1String(table.name);
    QSqlQuery query(m_db);
    if (!query.prepare(QLatin1String(table.insert)))
        return fail(tr("Cannot write the table \"%1\" in panel.db: %2").arg(name, query.lastError().text()));
    const int columns = placeholderCount(table.insert);
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows.at(r);
        if (row.size() != columns) {
            return fail(tr("Cannot write the table \"%1\" in panel.db: %2")
                            .arg(name, tr("row %1 has %2 values for %3 columns").arg(r + 1).arg(row.size()).arg(columns)));
        }
        for (int c = 0; c < columns; ++c)
            query.bindValue(c, row.at(c));
        if (!query.exec()) {
            return fail(tr("Cannot write row %1 of the table \"%2\" in panel.db: %3")
                            .arg(r + 1).arg(name, query.lastError().text()));
        }
    }
    return true;
}

bool PanelDatabaseWriter::Run::write()
{
    const bool knx = BusFormat::isKnx(p.panel_s.panel_type);
    if (!m_db.transaction())
        return fail(tr("Cannot start writing panel.db: %1").arg(m_db.lastError().text()));

    bool ok = true;
    // Both sets' tables go, so no table of the other bus family stays behind for the panel.
    for (const char *name : PanelTables::allTableNames()) {
        ok = exec(QStringLiteral("drop table if exists ") + QLatin1String(name), name, true);
        if (!ok)
            break;
    }
    const QList<const TableStatements *> tables = knx ? PanelTables::knxTables() : PanelTables::rs485Tables();
    for (int i = 0; ok && i < tables.size(); ++i)
        ok = exec(QLatin1String(tables.at(i)->create), tables.at(i)->name, false);

    const QList<Step> steps = knx ? knxSteps() : rs485Steps();
    for (int i = 0; ok && i < steps.size(); ++i)
        ok = insert(*steps.at(i).table, steps.at(i).rows());

    // Files last: nothing on disk changes unless every row was written, and the images are
    // read into temporary files before anything is replaced.
    QString fileError;
    if (ok && !m_images.stage(&fileError))
        ok = fail(fileError);
    if (ok && knx && general.language_option == 2) {
        const QStringList texts = w.m_customTextsSet ? w.m_customTexts : ProcessSettings::customLanguageList();
        if (!CustomTextsFile::write(w.imagesDir() + QStringLiteral("/custom.ini"), texts, &fileError))
            ok = fail(fileError);
    }
    if (ok && !m_images.commit(&fileError))
        ok = fail(fileError);
    if (ok && !m_db.commit())
        ok = fail(tr("Cannot finish writing panel.db: %1").arg(m_db.lastError().text()));
    if (!ok) {
        m_images.discard();
        m_db.rollback();
    }
    return ok;
}

QString PanelDatabaseWriter::Run::userImage(const QString &path, const QString &target, const QString &stored,
                                            const QString &fallback,
                                            const QList<QPair<const char *, QString>> &companions)
{
    if (m_images.addCopyOrRemoval(path, target)) {
        for (const auto &companion : companions)
            m_images.addCopyOrRemoval(companionSource(path, companion.first), companion.second);
        return stored;
    }
    for (const auto &companion : companions)
        m_images.addRemoval(companion.second);
    return fallback;
}

QString PanelDatabaseWriter::Run::knxIcon(const QString &path, const char *folder, int n, bool companion)
{
    if (isBuiltInImage(path))
        return imageBaseName(path);
    const QString number = integerText(n);
    const QString base = dir(folder) + QLatin1Char('/');
    QList<QPair<const char *, QString>> companions;
    if (companion)
        companions.append({"s_", base + QStringLiteral("s_") + number + QStringLiteral(".png")});
    return userImage(path, base + number + QStringLiteral(".png"), number, QStringLiteral("0"), companions);
}

QString PanelDatabaseWriter::Run::rs485Icon(const QString &path, const char *folder, int n, bool companion)
{
    if (isBuiltInImage(path))
        return builtInSectionName(path);
    return knxIcon(path, folder, n, companion);
}

// ---------------------------------------------------------------------------------------
// KNX set

QList<PanelDatabaseWriter::Run::Step> PanelDatabaseWriter::Run::knxSteps()
{
    using namespace PanelTables;
    return {
        {&knx_language, [this] { return language(); }},
        {&knx_general, [this] { return general_(); }},
        {&knx_logic_function_list, [this] { return logicFunctions(); }},
        {&knx_panel_type, [this] { return knxPanelType(); }},
        {&knx_page_name, [this] { return pageNames(); }},
        {&knx_IntelligentScene, [this] { return intelligentScene(); }},
        {&knx_ScenarioMode, [this] { return scenarioMode(); }},
        {&knx_screen_saver, [this] { return screenSaver(); }},
        {&knx_switch, [this] { return knxSwitch(); }},
        {&knx_light, [this] { return light(); }},
        {&knx_curtain, [this] { return knxCurtain(); }},
        {&knx_scene, [this] { return knxScene(); }},
        {&knx_customize, [this] { return knxCustomize(); }},
        {&knx_thermostat, [this] { return thermostat(); }},
        {&knx_time_switch_setting, [this] { return timeSwitchSetting(); }},
        {&knx_time_switch_list, [this] { return timeSwitchList(); }},
        {&knx_meter_air, [this] { return meterAir(); }},
        {&knx_background_music, [this] { return knxBackgroundMusic(); }},
        {&knx_ac_page, [this] { return acPage(); }},
        {&knx_rgb_page, [this] { return rgbPage(); }},
        {&knx_DragDownPage_custom, [this] { return dragDownPage(); }},
        {&knx_home_page, [this] { return homePage(); }},
        {&knx_system_setting, [this] { return systemSetting(); }},
        {&page_layouts, [this] { return pageLayouts(); }},
    };
}

Rows PanelDatabaseWriter::Run::language()
{
    const Language_S &l = general.language;
    return {{num(general.language_option), text(l.scene_str), text(l.update_str), text(l.dimming_str),
             text(l.fanspeed_str), text(l.temperature_str), text(l.time_setup_str), text(l.time_switch_str)}};
}

Rows PanelDatabaseWriter::Run::general_()
{
    const GeneralCommon_S &g = general;
    QString background;
    if (isBuiltInImage(g.background)) {
        background = imageBaseName(g.background);
        if (background.isEmpty())
            background = QStringLiteral("0");
    } else {
        background = userImage(g.background, dir("general") + QStringLiteral("/100.png"), QStringLiteral("100"),
                               QStringLiteral("0"));
    }
    const ScreenLock_S &lock = g.screen_lock;
    return {{num(g.long_click_time), text(background), num(page.page_l.size()),
             num(p.general_s.onekey.enable), num(g.interval_period), num(g.language_option),
             text(g.font_color), num(g.beeper_flag), num(g.timeswitch_flag), num(lock.password_enable),
             num(lock.password_type), text(lock.password_str), num(lock.operation_enable),
             num(lock.operation_time), num(g.logic_enable), num(g.temp_sensor_type),
             num(g.temp_sensor_correction), text(g.temp_group_addr), num(g.temp_is_send_to_bus),
             num(g.temp_send_period), fixed("0"), fixed("0"), fixed("0"), num(g.dragDownPageMode),
             fixed("1"), text(g.backlight_addr), num(g.backlight_length), fixed("0"), fixed("1"),
             text(lock.lock_screen_addr), fixed("0"), fixed("0"), text(g.screenBtn1_addr),
             num(g.screenBtn1_length), num(g.screenBtn1_value), text(g.screenBtn2_addr),
             num(g.screenBtn2_length), num(g.screenBtn2_value), text(g.screenBtn3_addr),
             num(g.screenBtn3_length), num(g.screenBtn3_value)}};
}

Rows PanelDatabaseWriter::Run::logicFunctions()
{
    Rows rows;
    for (int i = 0; i < general.logic_function_list.size(); ++i) {
        const Logic_Function &f = general.logic_function_list.at(i);
        const LogicObject_S &in = f.inputs;
        rows.append({num(i), text(in.group_addr_A), num(in.length_A), num(in.value_A), text(in.group_addr_B),
                     num(in.length_B), num(in.value_B), num(f.initial_A), num(f.initial_B), num(f.initial_C),
                     num(f.input_1_type), num(f.input_2_type), num(f.input_3_type), num(f.logic_func_1_2),
                     num(f.logic_func_3_and_1_2), num(f.result_true_behaviour), text(f.group_addr_true_o),
                     num(f.length_true_o), num(f.value_true_o), num(f.result_false_behaviour),
                     text(f.group_addr_false_o), num(f.length_false_o), num(f.value_false_o),
                     num(f.send_condiction), num(f.send_delay)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::knxPanelType()
{
    return {{num(p.panel_s.panel_type), fixed("0")}};
}

Rows PanelDatabaseWriter::Run::pageNames()
{
    Rows rows;
    for (const PageInfo_S &info : page.page_l)
        rows.append({num(info.page_number), text(info.page_name)});
    return rows;
}

Rows PanelDatabaseWriter::Run::intelligentScene()
{
    Rows rows;
    for (const TimeInfo &t : p.general_s.scene_time_list) {
        rows.append({nullId(), text(t.startTime.toString(QStringLiteral("hh:mm"))),
                     text(t.endTime.toString(QStringLiteral("hh:mm"))), num(t.sceneNumber), text(t.sceneName)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::scenarioMode()
{
    const Onekey_S &k = p.general_s.onekey;
    QString background;
    if (isBuiltInImage(k.onekey_backgound)) {
        background = imageBaseName(k.onekey_backgound);
        if (background.isEmpty())
            background = QStringLiteral("0");
    } else {
        background = userImage(k.onekey_backgound, dir("onescene") + QStringLiteral("/b_100.png"),
                               QStringLiteral("100"), QStringLiteral("0"));
    }
    QString icon;
    if (isBuiltInImage(k.icon)) {
        icon = imageBaseName(k.icon);
    } else {
        const QString base = dir("onescene");
        icon = userImage(k.icon, base + QStringLiteral("/100.png"), QStringLiteral("100"), QStringLiteral("0"),
                         {{"s_", base + QStringLiteral("/s_100.png")}});
    }
    Row row{text(k.PageHeader), text(background), num(k.enable), text(k.name), text(icon), coord(k.pos.x()),
            coord(k.pos.y())};
    row << imageSize(k.icon) << text(k.GroupAddr) << num(k.nLength);
    return {row};
}

Rows PanelDatabaseWriter::Run::screenSaver()
{
    const ScreenSaver_S &s = general.screen_saver;
    return {{num(s.enable), num(s.interval_time), num(s.light_level), num(s.saver_mode),
             num(s.screensaver_clock_mode), num(s.isNeed_blackScreen)}};
}

Rows PanelDatabaseWriter::Run::knxSwitch()
{
    Rows rows;
    for (int i = 0; i < page.switch_l.size(); ++i) {
        const PageEntry<Switch_S> &e = page.switch_l.at(i);
        const Switch_S &r = e.node;
        Row row{nullId(), num(e.page), text(r.name), coord(r.pos.x()), coord(r.pos.y())};
        row << imageSize(r.icon) << text(knxIcon(r.icon, "switch", 100 + i, true)) << num(r.knx.length)
            << text(r.knx.addr_write) << text(r.knx.addr_read) << fixed("0");
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::light()
{
    Rows rows;
    for (int i = 0; i < page.dimming_l.size(); ++i) {
        const PageEntry<Dimming_S> &e = page.dimming_l.at(i);
        const Dimming_S &r = e.node;
        Row row{nullId(), num(e.page), text(r.name), coord(r.pos.x()), coord(r.pos.y())};
        row << imageSize(r.icon) << text(knxIcon(r.icon, "lighting", 100 + i, true))
            << num(r.knx.switch_length) << text(r.knx.switch_addr) << text(r.knx.status_addr)
            << text(r.knx.dimming_addr) << fixed("0") << fixed("0") << num(r.interval_period);
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::knxCurtain()
{
    Rows rows;
    const QString folder = dir("curtain") + QLatin1Char('/');
    for (int i = 0; i < page.curtain_l.size(); ++i) {
        const PageEntry<Curtain_S> &e = page.curtain_l.at(i);
        const CurtainBase_S &b = e.node.base;
        const CurtainPart_S &part = e.node.part;
        const QString n = integerText(100 + i);
        // Each image by its own first character; a built-in button image stores the number
        // of its own set ("o_2" -> 2), never a text in this INTEGER column.
        const auto image = [&](const QString &path, const char *prefix) {
            if (isBuiltInImage(path))
                return numberOrZero(trailingNumber(imageBaseName(path)));
            return userImage(path, folder + QLatin1String(prefix) + n + QStringLiteral(".png"), n, QStringLiteral("0"));
        };
        Row row{nullId(), num(e.page), text(b.name), num(b.long_press), num(part.curtain_type), num(b.length),
                text(b.travel_addr), text(b.stop_addr), fixed("0"), coord(b.pos.x()), coord(b.pos.y())};
        row << imageSize(b.icon) << text(image(b.icon, ""));
        for (const auto &[node, prefix] : {std::pair<const CurtainNode_S *, const char *>{&part.open, "o_"},
                                           {&part.close, "c_"},
                                           {&part.stop, "s_"}}) {
            row << coord(node->pos.x()) << coord(node->pos.y()) << imageSize(node->image)
                << text(image(node->image, prefix));
        }
        row << text(b.slide_addr1) << text(b.slide_addr2) << text(b.slide_addr3) << text(b.slide_addr4);
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::knxScene()
{
    Rows rows;
    for (int i = 0; i < page.scene_l.size(); ++i) {
        const PageEntry<Scene_S> &e = page.scene_l.at(i);
        const Scene_S &r = e.node;
        Row row{nullId(), num(e.page), text(r.name), coord(r.pos.x()), coord(r.pos.y())};
        row << imageSize(r.icon) << text(knxIcon(r.icon, "scene", 100 + i, true)) << num(r.length)
            << text(r.group_add) << num(r.flag) << num(r.value1) << num(r.value2);
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::knxCustomize()
{
    Rows rows;
    for (int i = 0; i < page.custom_l.size(); ++i) {
        const PageEntry<Customize_S> &e = page.custom_l.at(i);
        const Customize_S &r = e.node;
        const auto telegram = [&](int k) {
            return k < r.telegram.list.size() ? r.telegram.list.at(k) : CustomTelegram{};
        };
        const auto triple = [&](int k) {
            const CustomTelegram t = telegram(k);
            return Row{text(t.addr), num(t.length), num(customTelegramBusValue(t.length, t.value))};
        };
        Row row{nullId(), num(e.page), text(r.name), coord(r.pos.x()), coord(r.pos.y())};
        row << imageSize(r.icon) << text(knxIcon(r.icon, "customize", 100 + i, false));
        row << triple(0) << triple(1) << triple(2) << num(r.num) << triple(3) << triple(4) << triple(5);
        for (int k = 0; k < 6; ++k)
            row << num(telegram(k).period);
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::thermostat()
{
    Rows rows;
    const QList<ThermostatColumn> &columns = thermostatColumns();
    for (const PageEntry<Thermostat_S> &e : page.thermostat_l) {
        const QVariantList values = thermostatColumnValues(e.node, e.page);
        Row row{nullId()};
        for (int c = 0; c < values.size(); ++c) {
            const QVariant &v = values.at(c);
            const QString &column = columns.at(c).name;
            // The record's column table gives whole pixels; the panel gets the %.6g form.
            if (column == QLatin1String("x"))
                row << coord(e.node.pos.x());
            else if (column == QLatin1String("y"))
                row << coord(e.node.pos.y());
            else if (columns.at(c).isText)
                row << text(v.toString());
            else
                row << num(v.toInt());
        }
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::timeSwitchSetting()
{
    const DataTimeswitchStru &t = p.general_s.timeswitch;
    const auto &d = t.day_enable;
    return {{fixed("1"), num(t.switch_mode), num(d[6]), num(d[0]), num(d[1]), num(d[2]), num(d[3]), num(d[4]),
             num(d[5])}};
}

Rows PanelDatabaseWriter::Run::timeSwitchList()
{
    Rows rows;
    for (const TimeswitchEntry_S &t : p.general_s.timeswitch.entry_list) {
        rows.append({nullId(), num(t.send_day), text(t.send_time), text(t.addr), num(t.length), num(t.value),
                     num(t.interval_time), text(t.name)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::meterAir()
{
    Rows rows;
    for (int i = 0; i < page.airmeter_l.size(); ++i) {
        const PageEntry<AirMeter_S> &e = page.airmeter_l.at(i);
        const AirMeter_S &r = e.node;
        Row row{num(i + 1), num(e.page), coord(r.pos.x()), coord(r.pos.y()), num(r.page_num)};
        for (int k = 0; k < 4; ++k) {
            // Page 0 is always written; pages beyond page_num (or missing from a short
            // list) are "0" in all fourteen columns, addresses included, as the panel expects.
            const bool used = k < r.pages.size() && (k == 0 || r.page_num > k);
            if (!used) {
                for (int c = 0; c < 14; ++c)
                    row << fixed("0");
                continue;
            }
            const AirMeterPage_S &pg = r.pages.at(k);
            row << text(pg.aqi_addr) << num(pg.aqi_length);
            for (const AirMeterFunction_S &f : pg.functions)
                row << num(f.id) << text(f.addr) << num(f.length);
        }
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::knxBackgroundMusic()
{
    Rows rows;
    for (int i = 0; i < page.bgmusic_l.size(); ++i) {
        const PageEntry<Background_Music> &e = page.bgmusic_l.at(i);
        const Background_Music &r = e.node;
        Row row{num(i + 1), num(e.page), coord(r.pos.x()), coord(r.pos.y()), num(r.isOpen), num(r.isPlay),
                num(r.mode), num(r.voice_source)};
        row << num(r.power.setting_value) << text(r.power.set_addr) << text(r.power.status_addr)
            << num(r.playstop.setting_value) << text(r.playstop.set_addr) << text(r.playstop.status_addr)
            << num(r.prenext.obj_prenext_setting_value) << text(r.prenext.obj_set_prenext_addr)
            << num(r.volume_obj.volum_type) << num(r.volume_obj.obj_volum_setting_value)
            << num(r.volume_obj.volum_init) << text(r.volume_obj.obj_set_volum_addr)
            << text(r.volume_obj.obj_status_volum_addr);
        for (const BgMusicChoice_S *choice : {&r.mode_obj, &r.music_format_obj}) {
            row << num(choice->setting_value) << text(choice->set_addr);
            for (int v : choice->set_value)
                row << num(v);
            row << text(choice->status_addr);
            for (int v : choice->status_value)
                row << num(v);
        }
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::acPage()
{
    Rows rows;
    for (int i = 0; i < page.aircondiction_l.size(); ++i) {
        const PageEntry<Aircondiction> &e = page.aircondiction_l.at(i);
        const Aircondiction &r = e.node;
        const AcTemperature_S &t = r.temp_setting;
        Row row{num(i), num(e.page), coord(r.pos.x()), coord(r.pos.y()), num(r.is_celsius), num(r.is_auto_change),
                num(r.auto_change_time_value), num(r.temperature_sensor_mode), num(r.temperature_correction),
                num(r.temperature_internal_percent), num(r.power.workmode_power), text(r.power.obj_set_power_addr),
                text(r.power.obj_status_power_addr), num(t.workmode_temperature), text(t.obj_set_settemp_addr),
                text(t.obj_status_indoortemp_addr)};
        for (const AcWorkMode_S *m : {&r.fanspeed_obj, &r.mode_obj}) {
            row << num(m->workmode) << text(m->obj_set_addr) << num(m->obj_set_value_0) << num(m->obj_set_value_1)
                << num(m->obj_set_value_2) << num(m->obj_set_value_3) << text(m->obj_status_addr)
                << num(m->obj_status_value_0) << num(m->obj_status_value_1) << num(m->obj_status_value_2)
                << num(m->obj_status_value_3);
        }
        row << text(t.obj_status_settemp_addr);
        // Sixteen send values per mode; a short list (never made by the tool) gets "0".
        for (const QList<int> *list : {&t.temp_heat, &t.temp_cool}) {
            for (int k = 0; k < 16; ++k)
                row << (k < list->size() ? num(list->at(k)) : fixed("0"));
        }
        row << num(t.workmode_temp_updown) << text(t.obj_set_temp_updown_addr);
        for (const AcModeObject_S &o : r.mode_objects)
            row << text(o.obj_set_addr) << num(o.obj_set_len) << num(o.obj_set_val);
        for (const AcModeObject_S &o : r.mode_objects)
            row << text(o.obj_status_addr) << num(o.obj_status_len) << num(o.obj_status_val);
        row << num(r.is_active_read_temp) << num(r.period_active_read_temp);
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::rgbPage()
{
    Rows rows;
    for (int i = 0; i < page.rgb_l.size(); ++i) {
        const PageEntry<Rgb_knx> &e = page.rgb_l.at(i);
        const Rgb_knx &r = e.node;
        rows.append({num(i), num(e.page), coord(r.pos.x()), coord(r.pos.y()), text(r.RGB_Page_R_Dimming),
                     text(r.RGB_Page_G_Dimming), text(r.RGB_Page_B_Dimming), text(r.RGB_Page_R_Status),
                     text(r.RGB_Page_G_Status), text(r.RGB_Page_B_Status), num(r.RGB_obj_type),
                     text(r.RGB_addr_one_obj_set), text(r.RGB_addr_one_obj_status), num(r.RGB_white_channel_enable),
                     text(r.RGB_addr_white_channel_set), text(r.RGB_addr_white_channel_status)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::dragDownPage()
{
    Rows rows;
    const Onekey_S &k = p.general_s.onekey;
    const QString folder = dir("scene") + QLatin1Char('/');
    // The page scenes took 100 + their index in images/scene earlier in this save; the
    // drop-down scenes number on after them, so no two images share a file.
    const int first = 100 + page.scene_l.size();
    for (int i = 0; i < k.custom_scenes.size(); ++i) {
        const Scene_S &s = k.custom_scenes.at(i);
        QString icon;
        if (isBuiltInImage(s.icon)) {
            icon = integerText(imageBaseName(s.icon).toInt());
        } else {
            const QString n = integerText(first + i);
            icon = userImage(s.icon, folder + n + QStringLiteral(".png"), n, QStringLiteral("0"),
                             {{"s_", folder + QStringLiteral("s_") + n + QStringLiteral(".png")}});
        }
        Row row{num(i), text(s.name), coord(s.pos.x()), coord(s.pos.y())};
        row << imageSize(s.icon) << text(icon) << num(s.length) << text(s.group_add) << num(s.flag)
            << num(s.value1) << num(s.value2) << num(k.layout) << num(k.divideLine) << num(k.divideGrid)
            << num(k.divideCycle) << num(k.divideBlock) << num(k.divideColor);
        rows.append(row);
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::homePage()
{
    Rows rows;
    const CatalogSetWid_KNX &h = p.general_s.home_page;
    for (int i = 0; i < h.page_name.size(); ++i) {
        rows.append({num(i), num(h.mode), num(i < h.page_icon.size() ? h.page_icon.at(i) : 0),
                     text(h.page_name.at(i)), fixed("0")});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::systemSetting()
{
    // This one table is bound with numbers, not texts.
    return {{QVariant(0), text(general.obj_date_addr), QVariant(general.obj_date_length), text(general.obj_time_addr),
             QVariant(general.obj_time_length)}};
}

// ---------------------------------------------------------------------------------------
// Both sets

Rows PanelDatabaseWriter::Run::pageLayouts()
{
    // Ten pages at most; columns of pages that do not exist hold "0".
    const auto perPage = [this](const std::function<int(const PageInfo_S &)> &field) {
        Row values;
        for (int k = 0; k < 10; ++k)
            values << (k < page.page_l.size() ? num(field(page.page_l.at(k))) : fixed("0"));
        return values;
    };
    Row row{num(page.page_l.size())};
    row << perPage([](const PageInfo_S &i) { return i.layout; })
        << perPage([](const PageInfo_S &i) { return i.divideLine; })
        << perPage([](const PageInfo_S &i) { return i.divideGrid; }) << num(page.divideMode)
        << num(page.enableDivide ? 1 : 0) << perPage([](const PageInfo_S &i) { return i.divideCycle; })
        << perPage([](const PageInfo_S &i) { return i.divideBlock; })
        << perPage([](const PageInfo_S &i) { return i.colorBlock; });
    return {row};
}

// ---------------------------------------------------------------------------------------
// RS485 set

QList<PanelDatabaseWriter::Run::Step> PanelDatabaseWriter::Run::rs485Steps()
{
    using namespace PanelTables;
    return {
        {&rs485_panel_setting, [this] { return panelSetting(); }},
        {&rs485_page_setting, [this] { return pageSetting(); }},
        {&rs485_panel_type, [this] { return rs485PanelType(); }},
        {&rs485_switch, [this] { return rs485Switch(); }},
        {&rs485_dimming, [this] { return dimming(); }},
        {&rs485_curtain, [this] { return rs485Curtain(); }},
        {&rs485_catalogue, [this] { return catalogue(); }},
        {&rs485_scene, [this] { return rs485Scene(); }},
        {&rs485_customize, [this] { return rs485Customize(); }},
        {&rs485_aircondiction, [this] { return rs485Aircondiction(); }},
        {&rs485_background_music, [this] { return rs485BackgroundMusic(); }},
        {&page_layouts, [this] { return pageLayouts(); }},
    };
}

Rows PanelDatabaseWriter::Run::panelSetting()
{
    const QString background = isBuiltInImage(general.background)
        ? builtInSectionName(general.background)
        : userImage(general.background, dir("general") + QStringLiteral("/100.png"), QStringLiteral("100"),
                    QStringLiteral("0"));
    const General485_S &g = general.general_485;
    // Bound as numbers and texts, not all as texts.
    return {{QVariant(0), QVariant(p.panel_s.panel_size.width()), QVariant(p.panel_s.panel_size.height()),
             text(background), QVariant(int(page.page_l.size())), text(general.font_color), QVariant(g.baud_rate),
             QVariant(g.verfy)}};
}

QString PanelDatabaseWriter::Run::catalogueIconName(int index)
{
    const QStringList &icons = general.general_485.catalogue_page.icons;
    const QString path = index < icons.size() ? icons.at(index) : QString();
    if (isBuiltInImage(path))
        return builtInSectionName(path);
    // Built-in catalogue icon 1 is the default of every entry.
    return userImage(path, dir("catalog") + QStringLiteral("/icon%1_100.png").arg(index),
                     QStringLiteral("icon%1").arg(index), QStringLiteral("1"));
}

Rows PanelDatabaseWriter::Run::pageSetting()
{
    Rows rows;
    for (int i = 0; i < page.page_l.size(); ++i) {
        const int number = i + 1;
        QString special;
        for (const PageEntry<Aircondiction> &e : page.aircondiction_l) {
            if (e.page == number)
                special = QStringLiteral("aircondiction");
        }
        if (special.isNull()) {
            for (const PageEntry<Background_Music> &e : page.bgmusic_l) {
                if (e.page == number)
                    special = QStringLiteral("background music");
            }
        }
        rows.append({num(number), text(catalogueIconName(i)), text(page.page_l.at(i).page_name), text(special)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::rs485PanelType()
{
    return {{num(p.panel_s.panel_type), fixed("1")}};
}

Rows PanelDatabaseWriter::Run::rs485Switch()
{
    Rows rows;
    for (int j = 0; j < page.switch_l.size(); ++j) {
        const PageEntry<Switch_S> &e = page.switch_l.at(j);
        const Switch_S &r = e.node;
        rows.append({num(j), num(e.page), text(r.name), text(rs485Icon(r.icon, "switch", 100 + j, true)),
                     num(w.m_controlSize.width()), num(w.m_controlSize.height()), coord(r.pos.x()), coord(r.pos.y()),
                     text(r.addr), text(r.function), num(r.data), num(r.status)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::dimming()
{
    Rows rows;
    const QSize control = w.m_controlSize;
    const QSize back = w.m_curtainBackSize;
    for (int j = 0; j < page.dimming_l.size(); ++j) {
        const PageEntry<Dimming_S> &e = page.dimming_l.at(j);
        const Dimming_S &r = e.node;
        rows.append({num(j), num(e.page), text(r.name), text(rs485Icon(r.icon, "lighting", 100 + j, true)),
                     num(control.width()), num(control.height()), coord(r.pos.x()), coord(r.pos.y()),
                     num(r.absolute.pos.x()), num(r.absolute.pos.y()), num(control.width()), num(control.height()),
                     num(r.up.pos.x()), num(r.up.pos.y()), num(r.up.size.width()), num(r.up.size.height()),
                     num(r.down.pos.x()), num(r.down.pos.y()), num(r.down.size.width()), num(r.down.size.height()),
                     num(r.back.pos.x()), num(r.back.pos.y()), num(back.width()), num(back.height()),
                     fixed("slider"), fixed("up"), fixed("down"), fixed("back"), text(r.addr), text(r.function),
                     num(r.data), num(r.status), num(r.mode)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::rs485Curtain()
{
    Rows rows;
    const QSize control = w.m_controlSize;
    const QSize back = w.m_curtainBackSize;
    const QString folder = dir("curtain") + QLatin1Char('/');
    for (int i = 0; i < page.curtain_l.size(); ++i) {
        const PageEntry<Curtain_S> &e = page.curtain_l.at(i);
        const CurtainBase_S &b = e.node.base;
        const CurtainPart_S &part = e.node.part;
        QString icon, open, close, stop;
        if (isBuiltInImage(b.icon)) {
            icon = builtInSectionName(b.icon);
            stop = builtInSectionName(part.stop.image);
            close = builtInSectionName(part.close.image);
            open = builtInSectionName(part.open.image);
        } else {
            const QString n = integerText(100 + i);
            const auto target = [&](const char *prefix) {
                return folder + QLatin1String(prefix) + n + QStringLiteral(".png");
            };
            icon = userImage(b.icon, target(""), n, QStringLiteral("0"),
                             {{"s_", target("s_")}, {"o_", target("o_")}, {"c_", target("c_")}});
            const QString set = icon == n ? n : QStringLiteral("0");
            open = QStringLiteral("o_") + set;
            close = QStringLiteral("c_") + set;
            stop = QStringLiteral("s_") + set;
        }
        rows.append({num(i), num(e.page), text(b.name), text(icon), num(part.curtain_type), num(control.width()),
                     num(control.height()), coord(b.pos.x()), coord(b.pos.y()), coord(part.open.pos.x()),
                     coord(part.open.pos.y()), num(control.width()), num(control.height()), text(open),
                     coord(part.stop.pos.x()), coord(part.stop.pos.y()), num(control.width()), num(control.height()),
                     text(stop), coord(part.close.pos.x()), coord(part.close.pos.y()), num(control.width()),
                     num(control.height()), text(close), coord(part.back.pos.x()), coord(part.back.pos.y()),
                     num(back.width()), num(back.height()), text(builtInSectionName(part.back.image)), text(b.addr),
                     text(b.function), num(b.data), num(b.status)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::catalogue()
{
    const CataloguePage_485 &c = general.general_485.catalogue_page;
    QString background;
    if (isBuiltInImage(c.pageBg)) {
        // Keep the whole number: "bg3" -> 3, but also "12" -> 12 (cutting two characters
        // turned a two-digit background into an empty name).
        background = trailingNumber(builtInSectionName(c.pageBg));
    } else {
        background = userImage(c.pageBg, dir("catalog") + QStringLiteral("/100.png"), QStringLiteral("background"),
                               QStringLiteral("0"));
    }
    Row row{text(background), num(general.page_num)};
    for (int k = 0; k < 10; ++k)
        row << text(catalogueIconName(k));
    return {row};
}

Rows PanelDatabaseWriter::Run::rs485Scene()
{
    Rows rows;
    for (int i = 0; i < page.scene_l.size(); ++i) {
        const PageEntry<Scene_S> &e = page.scene_l.at(i);
        const Scene_S &r = e.node;
        rows.append({num(i), num(e.page), text(r.name), text(rs485Icon(r.icon, "scene", 100 + i, true)),
                     num(w.m_controlSize.width()), num(w.m_controlSize.height()), coord(r.pos.x()), coord(r.pos.y()),
                     text(r.addr), text(r.function), num(r.data), num(r.status)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::rs485Customize()
{
    Rows rows;
    for (int i = 0; i < page.custom_l.size(); ++i) {
        const PageEntry<Customize_S> &e = page.custom_l.at(i);
        const Customize_S &r = e.node;
        rows.append({num(i), num(e.page), text(r.name), text(rs485Icon(r.icon, "customize", 100 + i, false)),
                     num(w.m_controlSize.width()), num(w.m_controlSize.height()), coord(r.pos.x()), coord(r.pos.y()),
                     text(r.addr), text(r.function), num(r.data), num(r.status)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::rs485Aircondiction()
{
    Rows rows;
    for (int i = 0; i < page.aircondiction_l.size(); ++i) {
        const PageEntry<Aircondiction> &e = page.aircondiction_l.at(i);
        const AcRs485_S &a = e.node.rs485;
        rows.append({num(i), num(e.page), text(e.node.name), coord(e.node.pos.x()), coord(e.node.pos.y()),
                     num(a.mode), num(a.speed), num(a.isOpen), num(a.temperature), text(a.mode_addr),
                     text(a.speed_addr), text(a.temp_up_down_addr), text(a.open_close_addr)});
    }
    return rows;
}

Rows PanelDatabaseWriter::Run::rs485BackgroundMusic()
{
    Rows rows;
    for (int i = 0; i < page.bgmusic_l.size(); ++i) {
        const PageEntry<Background_Music> &e = page.bgmusic_l.at(i);
        const Background_Music &r = e.node;
        const BgMusicRs485_S &a = r.rs485_addr;
        rows.append({num(i), num(e.page), text(r.name), coord(r.pos.x()), coord(r.pos.y()), num(r.isOpen),
                     num(r.isPlay), num(r.volume), num(r.mode), num(r.voice_source), text(a.mode_addr),
                     text(a.source_addr), text(a.open_close_addr), text(a.play_stop_addr), text(a.volume_addr),
                     text(a.music_former_next_addr)});
    }
    return rows;
}
