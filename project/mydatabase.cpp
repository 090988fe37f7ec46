#include "project/mydatabase.h"

#include "export/namelist.h"
#include "export/savejournal.h"
#include "export/savestaging.h"
#include "model/busformat.h"
#include "model/projectrecords.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/savefiles.h"
#include "project/databasehandler.h"
#include "project/familyquestion.h"
#include "project/modelcatalogue.h"
#include "project/projectreader.h"
#include "project/projectsaver.h"
#include "rs485/messageexport.h"
#include "rs485/messagelist.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const char *flagText(bool flag)
{
    return flag ? "true" : "false";
}

// Whether the user agreed in the file dialog to replace the project of dir: the header chosen
// is the one a save of that folder writes (its name without a further dot), and it was there,
// so the dialog asked whether to replace it. A header the dialog made anew, or one such as
// "plan.v2.prj" that only leads to the folder "plan", was asked about by no one.
bool replacingConfirmed(const QString &header, const QString &dir)
{
    const QFileInfo chosen(header);
    return chosen.isFile() && chosen.completeBaseName() == QFileInfo(dir).fileName();
}

} // namespace

MyDatabase::MyDatabase(QObject *parent, ModelCatalogue *catalogue)
    : ProjectLifeCycle(parent)
    , m_para_s(new Parameter_S)
    , m_db_handler(new DatabaseHandler(this))
    , m_catalogue(catalogue ? catalogue : ModelCatalogue::programCatalogue())
{
    connect(this, &MyDatabase::setPanelandProtol, this, &MyDatabase::eGetPanelandProtol,
            Qt::DirectConnection);
    connect(this, &MyDatabase::sSetProtol, this, &MyDatabase::eSetProtol, Qt::DirectConnection);
}

MyDatabase::~MyDatabase()
{
    clearProjectData();
    delete m_para_s;
    delete m_db_handler;
    qCDebug(lcProject) << "~MyDatabase()";
}

QString MyDatabase::projectFilePath() const
{
    return m_db_handler->projectFilePath();
}

void MyDatabase::setPanel(Panel_S panel)
{
    m_db_handler->setPanel(panel);
    m_para_s->panel_s = panel;
}

void MyDatabase::clearProjectData()
{
    Page_S &pages = m_para_s->page_s;
    pages.switch_l.clear();
    pages.dimming_l.clear();
    pages.curtain_l.clear();
    pages.scene_l.clear();
    pages.custom_l.clear();
    pages.thermostat_l.clear();
    pages.aircondiction_l.clear();
    pages.bgmusic_l.clear();
    pages.airmeter_l.clear();
    pages.rgb_l.clear();
}

// ---- New project ----------------------------------------------------------------------------

void MyDatabase::sNewProject()
{
    qCDebug(lcProject) << "new project" << sender();
    const auto *action = qobject_cast<const QAction *>(sender());
    Panel_S panel;
    if (!action || !findModel(action->text(), action->data(), &panel)) {
        // Entries are built from the catalogue, so this only happens when the catalogue
        // changed under the menu; starting a project of no model would be worse.
        qCDebug(lcProject) << "no panel model for" << (action ? action->text() : QString());
        return;
    }
    m_state = STATE_NEW;
    qCDebug(lcProject) << "-------panel.panel_size---------" << panel.panel_size;
    emit setPanelandProtol(panel);
}

bool MyDatabase::findModel(const QString &entryText, const QVariant &entryData,
                           Panel_S *panel) const
{
    if (entryData.metaType() == QMetaType::fromType<Panel_S>()) {
        *panel = entryData.value<Panel_S>();
        return true;
    }
    const QList<PanelModel> models = m_catalogue->models();
    qCDebug(lcProject) << entryText << "!!!" << models.size();
    for (int i = 0; i < models.size(); ++i) {
        const PanelModel &model = models.at(i);
        const QString size = QStringLiteral("%1*%2").arg(model.size.width()).arg(model.size.height());
        if (entryText.contains(model.name) && entryText.contains(size)) {
            panel->panel_type = i;
            panel->panel_size = model.size;
            return true;
        }
    }
    return false;
}

void MyDatabase::eGetPanelandProtol(Panel_S panel)
{
    if (!m_catalogue->isRs485Size(panel.panel_size)) {
        qCDebug(lcProject) << "send signal::sSetProtol(panel)";
        emit sSetProtol(panel);
        return;
    }
    bool knx = false;
    bool rs485 = false;
    // The catalogue's family rows stand for the models by their KNX type.
    const int knxType = BusFormat::knxTypeOf(panel.panel_type);
    if (m_catalogue->familiesOf(knxType, &knx, &rs485) && knx != rs485) {
        panel.panel_type = knx ? knxType : BusFormat::rs485TypeOf(knxType);
        emit sSetProtol(panel);
        return;
    }
    if (FamilyQuestion::ask(&panel)) {
        emit sSetProtol(panel);
    } else {
        // Cancelled: the shown project, if any, stays as it was.
        abandonCommand();
    }
}

void MyDatabase::eSetProtol(Panel_S panel)
{
    // Also reached straight from a protocol dialog, so the command is marked here too.
    m_state = STATE_NEW;
    if (!m_project_open) {
        qCDebug(lcProject) << "New(not open):.emit new;";
        m_db_handler->resetProjectName();
        startNewProject(panel);
        return;
    }
    // The catalogue keeps the shown project's model until that project is closed, so a
    // save from the question below still writes it with its own model.
    m_pending_panel = panel;
    if (m_saved) {
        qCDebug(lcProject) << "New(open,save):emit close;";
        emit eClose();
    } else {
        qCDebug(lcProject) << "New(open,not save):open save dialog;";
        askSaveChanges();
    }
}

void MyDatabase::startNewProject(const Panel_S &panel)
{
    switchModel(panel);
    // Set only now that the new project really starts: a cancelled command must not make
    // the still-shown project look never saved, or its next save would replace its folder.
    m_new_project = true;
    emit eNew(m_db_handler->panel());
}

void MyDatabase::switchModel(const Panel_S &panel)
{
    m_catalogue->setPanel(panel);
    m_db_handler->setPanel(panel);
}

// ---- Open -----------------------------------------------------------------------------------

void MyDatabase::sOpenProject()
{
    qCDebug(lcProject) << "open project" << flagText(m_project_open) << flagText(m_saved);
    m_state = STATE_OPEN;
    m_open_recent = false;
    if (m_project_open && !m_saved)
        askSaveChanges();
    else
        openProjectDialog();
}

void MyDatabase::sOpenRecentProject()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    if (!action)
        return;
    // The entry's data holds the path as written; its text may have gained an accelerator.
    const QString path = action->data().toString().isEmpty() ? action->text()
                                                              : action->data().toString();
    qCDebug(lcProject) << "open recent prj" << path;
    if (!QFileInfo(path).isFile()) {
        m_open_recent = false;
        Platform::messages().information(nullptr, tr("Project not found"),
                                         tr("Cannot find and open project %1.").arg(path));
        return;
    }
    m_state = STATE_OPEN;
    m_open_recent = true;
    m_db_handler->setRecentName(DatabaseHandler::projectDirOf(path));
    if (m_project_open && !m_saved)
        askSaveChanges();
    else
        openProjectDialog();
}

void MyDatabase::openProjectDialog()
{
    const QString path = m_open_recent
                             ? m_db_handler->recentName()
                             : Platform::fileDialogs().openFileName(
                                   nullptr, tr("Open project"), QString(),
                                   tr("Projects (*.prj)"));
    if (path.isEmpty()) {
        m_state = STATE_NONE;
        return;
    }
    m_open_header = path;
    m_checked_header.clear();
    if (!m_project_open) {
        openProjectFile();
        return;
    }
    // A project that cannot be opened must not take the shown one off the screen.
    Panel_S panel;
    if (!checkProject(path, &panel)) {
        m_state = STATE_NONE;
        return;
    }
    m_checked_header = path;
    emit eClose();
}

bool MyDatabase::checkProject(const QString &headerPath, Panel_S *panel, bool tellRecovery)
{
    // A save killed half-way leaves the old files under staging names; they go back in
    // place before anything is read. What recovery leaves alone, the user is told of.
    const QString dir = DatabaseHandler::projectDirOf(headerPath);
    SaveRecovery::Verdict verdict = ProjectSaver::recover(dir);
    // A choice whose database copy is gone on the way is asked again, with what is whole.
    while (verdict.outcome == SaveRecovery::Outcome::Kept) {
        // Neither project can be told from the other without the user: the message is
        // recovery's alone, and nothing is opened or changed until the user has chosen.
        Platform::Question question;
        question.title = tr("Open project");
        question.warningIcon = true;
        const QString untilChosen = tr("Until you have chosen, the project is not opened and nothing is changed.");
        SaveRecovery::Choice choice = SaveRecovery::Choice::Written;
        if (verdict.beforeOffered && verdict.writtenOffered) {
            question.text = verdict.told + QStringLiteral("\n\n")
                + tr("Which project do you want to keep? Its copies are put in the places of their files, and the "
                     "other project's copies of those files are removed; every other copy is kept under a name of "
                     "its own.")
                + QLatin1Char(' ') + untilChosen;
            question.choices = Platform::Choices::YesNoCancel;
            question.buttonTexts = {tr("The project before that save"), tr("The project that save wrote"),
                                    tr("Not now")};
            const Platform::Answer answer = Platform::messages().ask(nullptr, question);
            if (answer == Platform::Answer::Cancel)
                return false;
            if (answer == Platform::Answer::Yes)
                choice = SaveRecovery::Choice::Before;
        } else {
            // Recovery offers at least one: where neither is whole, it refuses.
            const bool before = verdict.beforeOffered;
            question.text = verdict.told + QStringLiteral("\n\n")
                + (before ? tr("Do you want to keep the project before that save? Its copies are put in the places "
                               "of their files, and the copies that save wrote of those files are removed; every "
                               "other copy is kept under a name of its own.")
                          : tr("Do you want to keep the project that save wrote? Its copies are put in the places of "
                               "their files, and the copies from before it of those files are removed; every other "
                               "copy is kept under a name of its own."))
                + QLatin1Char(' ') + untilChosen;
            question.buttonTexts = {before ? tr("The project before that save") : tr("The project that save wrote"),
                                    tr("Not now")};
            if (Platform::messages().ask(nullptr, question) != Platform::Answer::Yes)
                return false;
            choice = before ? SaveRecovery::Choice::Before : SaveRecovery::Choice::Written;
        }
        verdict = ProjectSaver::keep(dir, verdict, choice);
    }
    if (verdict.outcome == SaveRecovery::Outcome::Refused) {
        // Shown, it would pass for the project, and the next save would write it on.
        Platform::messages().warning(nullptr, tr("Open project"),
                                     verdict.told + QLatin1Char('\n') + tr("The project was not opened."));
        return false;
    }
    if (!verdict.told.isEmpty() && tellRecovery)
        Platform::messages().warning(nullptr, tr("Open project"), verdict.told);
    const QString database = dir + QStringLiteral("/panel.db");
    if (!QFileInfo(dir).isDir()) {
        qCDebug(lcProject) << "not exist the dir!";
        Platform::messages().information(
            nullptr, tr("Open project folder error"),
            tr("Cannot open the folder %1: it does not exist.").arg(dir));
        return false;
    }
    if (!QFileInfo(database).isFile()) {
        qCDebug(lcProject) << "not exist the file!";
        // A save cut off before its database was in place, whose files recovery could not
        // remove (a drive that takes no writes).
        const QString unfinished = SaveStaging::stagedName(database);
        Platform::messages().information(
            nullptr, tr("Open database error"),
            QFileInfo(unfinished).isFile()
                ? tr("Cannot open the database %1: it does not exist. Beside it lies %2, the unfinished database of "
                     "a save that was cut off before it was complete.")
                      .arg(database, unfinished)
                : tr("Cannot open the database %1: it does not exist.").arg(database));
        return false;
    }
    const QString longPath = DatabaseHandler::databasePathProblem(database);
    if (!longPath.isEmpty()) {
        Platform::messages().information(nullptr, tr("Open database error"), longPath);
        return false;
    }
    if (!m_db_handler->openDatabase(database)) {
        Platform::messages().information(
            nullptr, tr("Cannot open the database"),
            tr("Cannot open the database %1.").arg(database));
        return false;
    }
    qCDebug(lcProject) << "connection ok";
    const int typeRows = m_db_handler->panelTypeRows();
    if (typeRows <= 0) {
        qCDebug(lcProject) << "Error:no panel parameter";
        DatabaseHandler::closeDatabase();
        Platform::messages().information(nullptr, tr("Database parameter error"),
                                         tr("The project holds no panel settings."));
        return false;
    }
    // The model would come from one row and the bus family from another.
    const QString damage = typeRows > 1 ? ProjectReader::panelTypeRowsText(typeRows) : m_db_handler->damageFound();
    if (!damage.isEmpty()) {
        DatabaseHandler::closeDatabase();
        Platform::messages().information(nullptr, tr("Open database error"),
                                         tr("The project database %1 is damaged and was not opened. %2")
                                             .arg(QDir::toNativeSeparators(database), damage));
        return false;
    }
    // The handler's panel belongs to the shown project until the open really goes ahead.
    const Panel_S shown = m_db_handler->panel();
    bool known = false;
    *panel = m_db_handler->readPanelType(m_catalogue->models(), &known);
    m_db_handler->setPanel(shown);
    DatabaseHandler::closeDatabase();
    if (!known) {
        // A size guessed from an earlier project would lay every page out wrongly.
        qCDebug(lcProject) << "Error:unknown panel type" << panel->panel_type;
        Platform::messages().information(
            nullptr, tr("Database parameter error"),
            tr("The panel type %1 of this project is not in the panel catalogue.")
                .arg(panel->panel_type));
        return false;
    }
    return true;
}

void MyDatabase::openProjectFile()
{
    Panel_S panel;
    const bool checkedBefore = m_checked_header == m_open_header;
    m_checked_header.clear();
    if (!checkProject(m_open_header, &panel, !checkedBefore)) {
        m_state = STATE_NONE;
        // Nothing is shown any more; a later new project must not inherit this path.
        if (!m_project_open)
            m_db_handler->resetProjectName();
        return;
    }
    m_db_handler->setProjectPath(m_open_header);
    qCDebug(lcProject) << "in panel";
    m_db_handler->setPanel(panel);
    // The catalogue takes the default connection; the project database opens after it.
    m_catalogue->setPanel(panel);
    if (!m_db_handler->openDatabase(m_db_handler->databasePath())) {
        Platform::messages().information(
            nullptr, tr("Cannot open the database"),
            tr("Cannot open the database %1.").arg(m_db_handler->databasePath()));
        m_state = STATE_NONE;
        if (!m_project_open)
            m_db_handler->resetProjectName();
        return;
    }
    m_new_project = false;
    emit eNew(panel);
}

// ---- Main window answers --------------------------------------------------------------------

void MyDatabase::sNewOver()
{
    qCDebug(lcProject) << "MyDatabase:new over" << m_state;
    switch (m_state) {
    case STATE_NONE:
        return;
    case STATE_NEW:
        m_project_open = true;
        m_state = STATE_NONE;
        return;
    case STATE_OPEN:
        break;
    default:
        m_project_open = true;
        return;
    }

    m_project_open = true;
    qCDebug(lcProject) << "db = " << m_db_handler->databasePath();
    if (!m_db_handler->importSql(m_para_s)) {
        // The empty project just built must not stand for the stored one: a save of it
        // would overwrite the project with nothing.
        DatabaseHandler::closeDatabase();
        Platform::messages().warning(
            nullptr, tr("Open project error"),
            tr("Cannot read project %1: %2").arg(projectFilePath(), m_db_handler->lastError()));
        m_state = STATE_CLOSE;
        emit eClose();
        return;
    }
    m_catalogue->setPanel(m_para_s->panel_s);
    m_catalogue->reloadLayoutList();
    const QString leftOut = m_db_handler->lastWarning();
    emit eOpen(m_para_s);
    // Told over the shown project, before anyone can save it without what it leaves out.
    if (!leftOut.isEmpty())
        Platform::messages().warning(nullptr, tr("Open project"), leftOut);
}

void MyDatabase::sOpenOver()
{
    qCDebug(lcProject) << "MyDatabase:open over";
    if (m_state == STATE_NONE)
        return;
    emit eSetRecentFile(projectFilePath());
    m_new_project = false;
    m_state = STATE_NONE;
    DatabaseHandler::closeDatabase();
}

void MyDatabase::sCloseOver()
{
    qCDebug(lcProject) << "MyDatabase:close over" << m_state;
    if (m_state == STATE_NONE)
        return;
    // The shown project is gone, and with it whatever it had unsaved.
    m_saved = true;
    switch (m_state) {
    case STATE_NONE:
        return;
    case STATE_NEW:
        m_project_open = false;
        m_db_handler->resetProjectName();
        startNewProject(m_pending_panel);
        return;
    case STATE_CLOSE:
        m_project_open = false;
        m_db_handler->resetProjectName();
        clearProjectData();
        m_state = STATE_NONE;
        return;
    case STATE_OPEN:
        m_project_open = false;
        qCDebug(lcProject) << "closeover and new" << m_db_handler->panel().panel_type;
        openProjectFile();
        return;
    case STATE_QUIT:
        m_project_open = false;
        m_db_handler->resetProjectName();
        quitProgram();
        return;
    case STATE_SAVE:
        m_project_open = false;
        return;
    }
}

void MyDatabase::sChangeNeedSave()
{
    m_saved = !m_has_pages;
}

void MyDatabase::sChangePageNumFlg(bool state)
{
    m_has_pages = state;
    if (!state)
        m_saved = true;
}

void MyDatabase::sSetAllSetting(Parameter_S *para_s)
{
    if (para_s)
        *m_para_s = *para_s;
}

// ---- Save question, close, quit -------------------------------------------------------------

void MyDatabase::askSaveChanges()
{
    m_save_to_disk = false;
    qCDebug(lcProject) << "save close open";
    Platform::Question question;
    question.title = tr("Save changes");
    // A language change ends the program and starts it again in the new language.
    question.text = m_restart && m_state == STATE_QUIT
        ? tr("The program restarts to change the language. Save the changes to the project first?")
        : tr("Save the changes to the project?");
    question.choices = Platform::Choices::YesNoCancel;
    question.buttonTexts = {tr("Yes"), tr("No"), tr("Cancel")};
    question.warningIcon = true;
    question.windowIcon = QStringLiteral(":images/icons/save.png");
    const Platform::Answer answer = Platform::messages().ask(nullptr, question);
    switch (answer) {
    case Platform::Answer::Yes:
        qCDebug(lcProject) << "click ok to save current project!";
        // The same target as Save: in place for a project that has a folder, otherwise
        // the dialog.
        m_save_in_place = !m_db_handler->isDefaultProjectName() && m_db_handler->projectDirExists();
        saveProjectFiles();
        return;
    case Platform::Answer::No:
        // The edits are given up only when the project really goes: a file dialog cancelled
        // or a project that cannot be opened leaves it shown, unsaved, and the next command
        // asks again.
        switch (m_state) {
        case STATE_SAVE:
            qCDebug(lcProject) << "do not save; do nothing";
            return;
        case STATE_OPEN:
            qCDebug(lcProject) << "not save and open";
            openProjectDialog();
            return;
        case STATE_QUIT:
            qCDebug(lcProject) << "quit not save";
            m_saved = true;
            quitProgram();
            return;
        case STATE_NEW:
        case STATE_CLOSE:
            qCDebug(lcProject) << "do not save; do close";
            emit eClose();
            return;
        case STATE_NONE:
            return;
        }
        return;
    case Platform::Answer::Cancel:
        qCDebug(lcProject) << "open recent project cancel";
        abandonCommand();
        return;
    }
}

void MyDatabase::abandonCommand()
{
    // A restart the user cancelled must not come back with the next quit.
    if (m_state == STATE_QUIT)
        m_restart = false;
    m_state = STATE_NONE;
    m_pending_panel = Panel_S();
    m_open_header.clear();
}

void MyDatabase::sCloseProject()
{
    qCDebug(lcProject) << "sCloseProject()";
    m_state = STATE_CLOSE;
    if (m_saved)
        emit eClose();
    else
        askSaveChanges();
}

void MyDatabase::sQuitProject()
{
    qCDebug(lcProject) << "quit project" << flagText(m_project_open) << flagText(m_saved);
    m_state = STATE_QUIT;
    if (m_project_open && !m_saved) {
        askSaveChanges();
        return;
    }
    qCDebug(lcProject) << "quit project not restart";
    quitProgram();
}

void MyDatabase::sCloseProjectNeedRestart()
{
    qCDebug(lcProject) << "sCloseProject()";
    m_restart = true;
    m_state = STATE_QUIT;
    if (!m_project_open)
        quitProgram();
    else if (m_saved)
        emit eClose();
    else
        askSaveChanges();
}

void MyDatabase::quitProgram()
{
    qCDebug(lcProject) << "qApp->exit(0)!";
    const bool restart = m_restart;
    m_state = STATE_NONE;
    emit eQuitProgram(restart);
    QCoreApplication::exit(0);
    if (restart) {
        // The new instance reads "configure.ini" from the working directory, so it starts
        // in the same one.
        if (!Platform::desktop().startDetached(QCoreApplication::applicationFilePath(), {},
                                               QDir::currentPath()))
            qCWarning(lcProject) << "cannot start" << QCoreApplication::applicationFilePath();
    }
}

// ---- Save -----------------------------------------------------------------------------------

void MyDatabase::sSaveProject()
{
    m_state = STATE_SAVE;
    m_save_to_disk = false;
    // A project that was never saved has no folder of its own yet, even when a folder of
    // the default name happens to exist: it goes through the dialog.
    m_save_in_place = !m_db_handler->isDefaultProjectName() && m_db_handler->projectDirExists();
    qCDebug(lcProject) << "fileexist" << flagText(m_save_in_place);
    saveProjectFiles();
}

void MyDatabase::sSaveAsProject()
{
    qCDebug(lcProject) << "save project!!!";
    m_state = STATE_SAVE;
    m_save_to_disk = false;
    m_save_in_place = false;
    saveProjectFiles();
}

void MyDatabase::sSaveProjectToDisk(QString disk)
{
    qCDebug(lcProject) << "save to disk" << disk;
    m_state = STATE_SAVE;
    m_save_to_disk = true;
    m_save_in_place = false;
    m_disk_name = disk;
    saveProjectFiles();
}

void MyDatabase::saveProjectFiles()
{
    // Before a file dialog opens; the editor has told the user what stops it.
    if (!mayBeSaved()) {
        finishSave(SaveResult::failed(QString()));
        return;
    }
    bool replaceFolder = false;
    SaveResult result;
    const QString header = saveTarget(&replaceFolder, &result);
    if (!header.isEmpty())
        result = ProjectSaver(m_db_handler, gatherer()).save(header, replaceFolder);
    finishSave(result);
}

QString MyDatabase::saveTarget(bool *replaceFolder, SaveResult *ended)
{
    QString header;
    if (m_save_in_place) {
        header = m_db_handler->projectFilePath();
    } else if (m_save_to_disk) {
        QString root = m_disk_name;
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        if (!QFileInfo(root).isDir()) {
            *ended = SaveResult::failed(tr("The drive %1 is not available.").arg(m_disk_name));
            return QString();
        }
        header = QStringLiteral("%1project.prj").arg(root);
        qCDebug(lcProject) << "m_disk_name is" << m_disk_name << header;
    } else {
        header = Platform::fileDialogs().saveFileName(nullptr, tr("Save project"),
                                                      m_db_handler->projectFilePath(),
                                                      tr("Projects (*.prj)"));
        qCDebug(lcProject) << "dialog get disk name" << m_disk_name << header;
        if (header.isEmpty()) {
            *ended = SaveResult::cancelled();
            return QString();
        }
        // The project is found by its ".prj" file.
        header = Platform::withSuffixAsked(nullptr, tr("Save project"), header, QStringLiteral(".prj"));
        if (header.isEmpty()) {
            *ended = SaveResult::cancelled();
            return QString();
        }
    }

    const QString dir = DatabaseHandler::projectDirOf(header);
    // Judged before anything is settled: the settling may put a header in place that no one
    // asked about.
    const bool confirmed = !m_save_in_place && !m_save_to_disk && replacingConfirmed(header, dir);
    // What an interrupted save of this program left there is settled first, known by its
    // staged header, replace mark or journal: a folder it made and left without a project
    // goes, so the same save runs again (on a drive there is no other name to choose).
    QStringList removed;
    if (ProjectSaver::wasInterrupted(dir)) {
        QString refusal;
        const SaveRecovery::Verdict verdict = ProjectSaver::settledForSave(
            dir, m_save_to_disk ? SaveRecovery::Retry::Copy : SaveRecovery::Retry::Open, &refusal, &removed);
        // A folder whose copies recovery kept for the user's choice is never written into.
        // A command with a name to choose may replace it whole, as it replaces another
        // project, once the user agrees.
        if (verdict.outcome == SaveRecovery::Outcome::Kept && !m_save_in_place && !m_save_to_disk) {
            // Open's words would promise that these copies stay; Save As deletes them all, the
            // only copy of a file among them.
            const auto shownCopies = [](const QStringList &copies) {
                return copies.isEmpty() ? tr("(none)") : NameList::shownPaths(copies);
            };
            const QString shownDir = QDir::toNativeSeparators(dir);
            if (Platform::messages().question(
                    nullptr, tr("Save project"),
                    tr("A save into the folder %1 was cut off, and the folder waits for your choice of the project "
                       "to keep, which Open asks for. Save As deletes the folder with every file in it, with these "
                       "copies from before that save:\n%2\nand with these copies that save wrote:\n%3\nThis "
                       "project is saved in its place, and neither project of the folder can be kept any more.")
                            .arg(shownDir, shownCopies(verdict.older), shownCopies(verdict.written))
                        + QStringLiteral("\n\n")
                        + tr("Delete the folder %1 with these copies and save this project in its place?")
                              .arg(shownDir))
                != Platform::Answer::Yes) {
                *ended = SaveResult::cancelled();
                return QString();
            }
            *replaceFolder = true;
            return header;
        }
        if (!refusal.isEmpty()) {
            *ended = SaveResult::failed(refusal);
            return QString();
        }
    }
    const QFileInfo dirInfo(dir);
    if (!dirInfo.exists() && !dirInfo.isSymLink())
        return header;
    // The shown project's own folder is saved in place, whatever became of its files.
    const bool ownFolder = !m_new_project && !m_db_handler->isDefaultProjectName()
                           && QDir::cleanPath(dirInfo.absoluteFilePath())
                                  == QDir::cleanPath(QFileInfo(m_db_handler->projectDir()).absoluteFilePath());
    if ((ownFolder || !m_new_project) && !dirInfo.isDir()) {
        const QString notFolder = tr("%1 exists and is not a folder.").arg(QDir::toNativeSeparators(dir));
        *ended = SaveResult::failed(m_save_to_disk ? notFolder + QLatin1Char(' ')
                                            + tr("Nothing was copied. Move it away from the drive, then copy again.")
                                                   : notFolder);
        return QString();
    }
    if (ownFolder)
        return header;
    // Any other folder is written into only when it is a project of this tool, and only
    // where the user has agreed to replace that very project. Anything else stays untouched.
    if (!DatabaseHandler::isProjectFolder(dir)) {
        *ended = SaveResult::failed(notAProjectFolder(dir, removed));
        return QString();
    }
    // An opened project writes over the project whose own header the file dialog asked about
    // replacing, and over a drive's folder that holds what its last save wrote: a copy of
    // itself. An older copy cannot be told from another project, and is asked about; so is
    // every folder a new project would replace whole.
    const bool copyOfThisProject = m_save_to_disk && !m_db_handler->isDefaultProjectName()
        && SaveJournal::sameBytes(dir + QStringLiteral("/panel.db"), m_db_handler->databasePath());
    if (!m_new_project && (confirmed || copyOfThisProject))
        return header;
    const QString question = m_save_to_disk
        ? driveReplaceQuestion(dir, header)
        : tr("The folder %1 holds another project. Delete it and save this project in its place?")
              .arg(QDir::toNativeSeparators(dir));
    if (Platform::messages().question(nullptr, tr("Save project"), question) != Platform::Answer::Yes) {
        *ended = SaveResult::cancelled();
        return QString();
    }
    *replaceFolder = true;
    return header;
}

QString MyDatabase::driveReplaceQuestion(const QString &dir, const QString &header) const
{
    // The folder and header are named "project" on every drive, and the database holds no
    // name: which project the drive holds cannot be told, nor whether a copy of this one
    // there is older or newer than its last save, only when each was saved. The times are
    // as each saving computer's clock wrote them into the header.
    const auto savedTime = [](const QString &headerPath) {
        return DatabaseHandler::projectHeaderTime(Platform::saveFiles().read(headerPath, 4096));
    };
    const auto shownTime = [](const QDateTime &time) { return time.toString(QStringLiteral("yyyy-MM-dd hh:mm")); };
    const QString shownDir = QDir::toNativeSeparators(dir);
    QStringList said;
    // A project never saved has no copy anywhere.
    if (m_new_project) {
        said << tr("The folder %1 on the drive holds another project.").arg(shownDir);
    } else {
        said << tr("The folder %1 on the drive holds a project that differs from this project as last saved. It may "
                   "be another project, or an older or a newer copy of this one: the drive does not record a "
                   "project's name.")
                    .arg(shownDir);
    }
    const QDateTime there = savedTime(header);
    said << (there.isValid() ? tr("The project on the drive was last saved on %1.").arg(shownTime(there))
                             : tr("When the project on the drive was last saved cannot be read."));
    if (!m_new_project && !m_db_handler->isDefaultProjectName()) {
        const QDateTime here = savedTime(m_db_handler->projectFilePath());
        if (here.isValid())
            said << tr("This project was last saved on %1.").arg(shownTime(here));
    }
    QString text = said.takeFirst();
    for (const QString &sentence : std::as_const(said)) {
        //: Joins two sentences of the question before a copy replaces a drive's project folder.
        text = tr("%1 %2").arg(text, sentence);
    }
    return text + QStringLiteral("\n\n") + tr("Delete the folder %1 and copy this project in its place?").arg(shownDir);
}

QString MyDatabase::notAProjectFolder(const QString &dir, const QStringList &removed) const
{
    QString text = tr("The folder %1 already exists and is not a project folder.").arg(QDir::toNativeSeparators(dir));
    const QStringList foreign = ProjectSaver::foreignEntries(dir);
    if (!foreign.isEmpty()) {
        text += QLatin1Char(' ') + tr("It holds what this program does not write:\n%1").arg(NameList::shown(foreign));
    } else {
        QStringList missing;
        for (const QString &name : {QStringLiteral("panel.db"), QStringLiteral("version")}) {
            if (!QFileInfo(dir + QLatin1Char('/') + name).isFile())
                missing << name;
        }
        if (!missing.isEmpty())
            text += QLatin1Char(' ') + tr("It has no %1.").arg(missing.join(QStringLiteral(", ")));
    }
    text += QLatin1Char('\n');
    // Copy to USB Drive has no other name to choose.
    if (!m_save_to_disk) {
        if (removed.isEmpty())
            return text + tr("It was left as it is; please choose another name.");
        return text
            + tr("The files a save there had written before it was cut off were removed:\n%1\nNothing else was "
                 "changed; please choose another name.")
                  .arg(NameList::shown(removed));
    }
    // The settling of a copy that was cut off may have removed its files: they were copies
    // of the project on this computer, and the user learns which.
    const QString nothing =
        removed.isEmpty() ? tr("Nothing was copied, and nothing on the drive was removed.") : tr("Nothing was copied.");
    const QString whatGone = removed.isEmpty() ? QString()
                                               : QLatin1Char('\n')
            + tr("The files a copy to the drive had written before it was cut off were removed (the project they "
                 "copied is on this computer):\n%1\nNothing else on the drive was removed.")
                  .arg(NameList::shown(removed));
    if (!foreign.isEmpty()) {
        return text + nothing + QLatin1Char(' ')
            + tr("Remove these from the drive, then copy again. Where a copy to the drive was cut off, check the "
                 "drive with the system's disk check first: it may put such files right.")
            + whatGone;
    }
    return text + nothing + QLatin1Char(' ')
        + tr("Where a copy to the drive was cut off, check the drive with the system's disk check, which may bring "
             "the missing files back; otherwise move the folder away from the drive, once you have kept what you "
             "need of it. Then copy again.")
        + whatGone;
}

void MyDatabase::finishSave(const SaveResult &result)
{
    if (result.outcome == SaveResult::Incomplete) {
        // The new project is in place, so it is the one shown from now on; it stays marked
        // unsaved, and the command waits, until a save is whole on the disk.
        qCDebug(lcProject) << "save incomplete" << result.error;
        m_new_project = false;
        m_saved = false;
        Platform::messages().warning(nullptr, tr("Save incomplete"), result.error);
        abandonCommand();
        return;
    }
    if (result.outcome != SaveResult::Saved) {
        qCDebug(lcProject) << "save error" << result.error;
        if (!result.error.isEmpty())
            Platform::messages().warning(nullptr, tr("Save error"), result.error);
        abandonCommand();
        return;
    }
    emit eSaveAllSettings();
    emit eSetRecentFile(projectFilePath());
    m_new_project = false;
    m_saved = true;
    switch (m_state) {
    case STATE_SAVE:
        qCDebug(lcProject) << "save ok";
        m_state = STATE_NONE;
        m_save_to_disk = false;
        Platform::messages().information(nullptr, tr("Saved"),
                                         tr("Database and project files have been saved."));
        return;
    case STATE_NEW:
        qCDebug(lcProject) << "save ok and new";
        emit eClose();
        return;
    case STATE_CLOSE:
        qCDebug(lcProject) << "save ok and close";
        emit eClose();
        return;
    case STATE_OPEN:
        qCDebug(lcProject) << "save ok and new for open";
        openProjectDialog();
        return;
    case STATE_QUIT:
        qCDebug(lcProject) << "save ok and quit";
        quitProgram();
        return;
    case STATE_NONE:
        qCDebug(lcProject) << "no state" << m_state;
        return;
    }
}

// ---- RS485 message list ---------------------------------------------------------------------

// The project's own verify mode, never a setting left over from another project.
QStringList MyDatabase::getAllMessages()
{
    return MessageList(m_para_s->page_s, m_para_s->general_s.general.general_485.verfy).blocks();
}

void MyDatabase::exportMessage()
{
    MessageExport::exportProject(*m_para_s, tr("Export messages"));
}
