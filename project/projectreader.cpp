#include "project/projectreader.h"

#include "export/paneltables.h"
#include "model/busformat.h"
#include "model/generalparameter.h"
#include "model/pageroom.h"
#include "model/processsettings.h"
#include "model/projectrecords.h"
#include "project/knxtablereader.h"
#include "project/readercontext.h"
#include "project/rs485tablereader.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The per-page columns of page_layouts, collected for the page table of the set.
struct PageLayouts
{
    QList<int> layout, divideLine, divideGrid, divideCycle, divideBlock, colorBlock;
};

int entry(const QList<int> &list, int index)
{
    // A page table with more rows than page_layouts has pages gets the plain layout.
    return index < list.size() ? list.at(index) : 0;
}

PageInfo_S pageOf(const PageLayouts &layouts, int index, int number, const QString &name)
{
    PageInfo_S page;
    page.page_number = number;
    page.page_name = name;
    page.layout = entry(layouts.layout, index);
    page.divideLine = entry(layouts.divideLine, index);
    page.divideGrid = entry(layouts.divideGrid, index);
    page.divideCycle = entry(layouts.divideCycle, index);
    page.divideBlock = entry(layouts.divideBlock, index);
    page.colorBlock = entry(layouts.colorBlock, index);
    return page;
}

QStringList namesOf(const QList<const TableStatement *> &tables)
{
    QStringList names;
    for (const TableStatement *table : tables)
        names.append(table->name());
    return names;
}

// A table that only the other bus family's set has. The panel's earlier tool left a few
// of them behind when it rewrote a project as the other family (the RS485 "dimming" in a
// KNX file, "home_page" and "DragDownPage_custom" in an RS485 file); those prove nothing.
QString otherFamilyTable(const ReaderContext &context, bool rs485)
{
    const QStringList own = namesOf(rs485 ? PanelTables::rs485Tables() : PanelTables::knxTables());
    const QStringList other = namesOf(rs485 ? PanelTables::knxTables() : PanelTables::rs485Tables());
    const QStringList leftBehind = rs485 ? QStringList{QStringLiteral("home_page"), QStringLiteral("DragDownPage_custom")}
                                         : QStringList{QStringLiteral("dimming")};
    for (const QString &table : other) {
        if (!own.contains(table) && !leftBehind.contains(table) && context.hasTable(table))
            return table;
    }
    return QString();
}

} // namespace

ProjectReader::ProjectReader(const QString &projectDir, const Panel_S &panel)
    : m_projectDir(projectDir)
    , m_panel(panel)
{
}

QString ProjectReader::databasePath() const
{
    return m_projectDir + QStringLiteral("/panel.db");
}

bool ProjectReader::readFile(Parameter_S *project)
{
    m_error.clear();
    const QString path = databasePath();
    if (!QFileInfo(path).isFile()) {
        m_error = tr("The project database \"%1\" does not exist.")
                      .arg(QDir::toNativeSeparators(path));
        return false;
    }
    static int connectionCount = 0;
    const QString connection = QStringLiteral("panelconfig-project-reader-%1").arg(++connectionCount);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            ok = read(db, project);
            db.close();
        } else {
            m_error = tr("The project database \"%1\" cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(path), db.lastError().text());
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool ProjectReader::read(const QSqlDatabase &db, Parameter_S *project)
{
    m_error.clear();
    m_warning.clear();
    const QString shownPath = QDir::toNativeSeparators(db.databaseName());
    {
        // SQLite opens any file lazily; the first statement tells whether it is a database.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("select count(*) from sqlite_master"))) {
            m_error = tr("\"%1\" is not a project database: %2")
                          .arg(shownPath, probe.lastError().text());
            return false;
        }
    }
    const QString damage = damageFound(db);
    if (!damage.isEmpty()) {
        m_error = tr("The project database \"%1\" is damaged. %2").arg(shownPath, damage);
        return false;
    }
    ReaderContext context(db, m_projectDir, m_panel);
    if (!context.hasAnyTable({QStringLiteral("panel_type"), QStringLiteral("page_layouts"),
                              QStringLiteral("page_name"), QStringLiteral("page_setting"),
                              QStringLiteral("general"), QStringLiteral("panel_setting")})) {
        m_error = tr("\"%1\" holds no project.").arg(shownPath);
        return false;
    }

    Parameter_S result = freshProject();
    bool rs485 = false;
    bool ok = readPages(context, result, rs485);
    if (ok)
        ok = rs485 ? Rs485TableReader::read(context, result) : KnxTableReader::read(context, result);
    if (!ok) {
        m_error = tr("The project database \"%1\" is damaged. %2").arg(shownPath, context.failure());
        return false;
    }
    m_panel = context.panel;
    m_warning = droppedText(context.dropped());
    m_customTextsRead = context.customTextsRead;
    m_customTexts = context.customTexts;
    // The custom panel texts are the program's, not the record's: an opened project with
    // a language row brings its own (or none), a project without one leaves them alone.
    if (m_customTextsRead)
        ProcessSettings::setCustomLanguageList(m_customTexts);
    *project = result;
    return true;
}

QString ProjectReader::damageFound(const QSqlDatabase &db)
{
    QSqlQuery check(db);
    check.setForwardOnly(true);
    // The quick check walks every page of the file once; the full integrity check would
    // also compare each index with its table, which the panel database hardly uses.
    if (!check.exec(QStringLiteral("pragma quick_check(20)")))
        return tr("SQLite cannot check the file: %1").arg(check.lastError().text());
    QStringList problems;
    while (check.next())
        problems.append(check.value(0).toString());
    if (problems == QStringList{QStringLiteral("ok")})
        return QString();
    return tr("SQLite's check of the file finds:\n%1").arg(problems.join(QLatin1Char('\n')));
}

QString ProjectReader::panelTypeRowsText(int rows)
{
    return tr("Its table panel_type holds %n rows, but the panel type and protocol of a project are exactly one row.",
              nullptr, rows);
}

QString ProjectReader::droppedText(const QMap<QString, int> &dropped)
{
    if (dropped.isEmpty())
        return QString();
    QStringList lines;
    for (auto it = dropped.cbegin(); it != dropped.cend(); ++it)
        lines.append(tr("%1: %2").arg(it.key()).arg(it.value()));
    return tr("Not all of this project can be shown. These parts of it stand on no page of the "
              "project, or go beyond what the panel holds:\n%1\n"
              "They are not shown, and saving the project drops them.")
        .arg(lines.join(QLatin1Char('\n')));
}

Parameter_S ProjectReader::freshProject() const
{
    // Every read starts from an empty project of the panel with the general settings of a
    // new project: nothing of the project that was open before survives into the one read
    // now, and what the file does not hold has the values a new project has.
    Parameter_S project;
    project.panel_s = m_panel;
    GeneralParameter defaults;
    defaults.reset();
    defaults.setPanel(m_panel);
    project.general_s = defaults.m_general_s;
    return project;
}

bool ProjectReader::readPages(ReaderContext &context, Parameter_S &project, bool &rs485)
{
    Page_S &pages = project.page_s;
    PageLayouts layouts;
    PageLayoutsRow layoutsStart;
    layoutsStart.divideMode = pages.divideMode;
    layoutsStart.enableDivide = pages.enableDivide;
    // page_layouts has room for ten pages; a larger count in a damaged file reads no further.
    for (int k = 0; k < PageRoom::pages; ++k)
        layoutsStart.pages.append(PageInfo_S());
    bool ok = context.readRows(PanelTables::pageLayouts(), layoutsStart, [&](const PageLayoutsRow &row) {
        const int count = qBound(0, row.count, PageRoom::pages);
        for (int i = 0; i < count; ++i) {
            const PageInfo_S &page = row.pages.at(i);
            layouts.layout.append(page.layout);
            layouts.divideLine.append(page.divideLine);
            layouts.divideGrid.append(page.divideGrid);
            layouts.divideCycle.append(page.divideCycle);
            layouts.divideBlock.append(page.divideBlock);
            layouts.colorBlock.append(page.colorBlock);
        }
        pages.divideMode = row.divideMode;
        pages.enableDivide = row.enableDivide;
    });

    // A file without panel_type is read as a KNX project. An RS485 file names its own
    // panel type; the size stays that of the opened model. Both sets name the columns alike.
    // Of two rows, one would pick the model and the other the bus family.
    if (ok && context.hasTable(PanelTables::rs485PanelType().name())) {
        const int rows = context.rowCount(PanelTables::rs485PanelType().name());
        if (rows != 1)
            return rows < 0 ? false : context.fail(panelTypeRowsText(rows));
    }
    PanelTypeRow panelType{context.panel.panel_type, 0};
    ok = ok && context.readRows(PanelTables::rs485PanelType(), panelType, [&](const PanelTypeRow &row) {
        panelType = row;
    });
    rs485 = panelType.protol != 0;
    // Read as the other family, the project would show none of its controls' addresses,
    // and its next save would rewrite the file as that family without them.
    if (ok && BusFormat::isKnx(panelType.type) == rs485) {
        return context.fail(tr("Its panel type %1 and its protocol mark %2 belong to different bus families.")
                                .arg(panelType.type)
                                .arg(panelType.protol));
    }
    const QString foreign = otherFamilyTable(context, rs485);
    if (ok && !foreign.isEmpty()) {
        return context.fail(rs485 ? tr("Its panel type is an RS485 panel, but it holds the KNX table \"%1\".").arg(foreign)
                                  : tr("Its panel type is a KNX panel, but it holds the RS485 table \"%1\".").arg(foreign));
    }

    int index = 0;
    if (!rs485) {
        ok = ok && context.readRows(PanelTables::pageName(), PageInfo_S(), [&](const PageInfo_S &row) {
            pages.page_l.append(pageOf(layouts, index++, row.page_number, row.page_name));
        });
    } else {
        context.panel.panel_type = panelType.type;
        ok = ok && context.readRows(PanelTables::pageSetting(), PageSettingRow(), [&](const PageSettingRow &row) {
            pages.page_l.append(pageOf(layouts, index++, row.page.page_number, row.page.page_name));
        });
    }
    project.panel_s = context.panel;
    return ok && placePages(context, pages.page_l);
}

bool ProjectReader::placePages(ReaderContext &context, const QList<PageInfo_S> &pages)
{
    // Controls find their page by its number: two pages of one number would both show the
    // controls of either, and a save would double them or lose those of one page.
    QList<int> numbers;
    for (const PageInfo_S &page : pages) {
        if (numbers.contains(page.page_number))
            return context.fail(tr("Two of its pages have the page number %1.").arg(page.page_number));
        numbers.append(page.page_number);
    }
    context.setPageNumbers(numbers);
    return true;
}
