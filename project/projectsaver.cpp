#include "project/projectsaver.h"

#include "export/saverecovery.h"
#include "export/savestaging.h"
#include "platform/logging.h"
#include "platform/savefiles.h"
#include "project/databasehandler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Beside the project folder: the folder a replacing project is built in (and the header's
// staging name), the one the replaced project is moved to, and the mark that a replace is
// under way. The names are fixed: what a replace leaves is found by them, and a later
// replace adds no names of its own.
const QString BuildSuffix = QStringLiteral(".saving");
const QString ReplacedSuffix = QStringLiteral(".replaced");
const QString ReplacingSuffix = QStringLiteral(".replacing");

bool existsOrLinks(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The mark a replace writes before anything else, so that whatever it leaves beside the
// project folder is known as its own, however little of it was written.
bool writeReplaceMark(const QString &mark, const QString &dir, QString *reason)
{
    const QByteArray bytes = "A new project is being saved in the place of "
                             + QFile::encodeName(QFileInfo(dir).fileName()) + ".\n";
    return Platform::saveFiles().write(mark, bytes, reason) && Platform::saveFiles().sync(mark, reason);
}

QString parentOf(const QString &path)
{
    return QFileInfo(path).path();
}

} // namespace

ProjectSaver::ProjectSaver(DatabaseHandler *handler, ProjectLifeCycle::Gatherer gatherer)
    : m_handler(handler)
    , m_gatherer(std::move(gatherer))
{
}

QString ProjectSaver::buildFolder(const QString &dir)
{
    return SaveStaging::besideName(dir, BuildSuffix);
}

QString ProjectSaver::replacedFolder(const QString &dir)
{
    return SaveStaging::besideName(dir, ReplacedSuffix);
}

QString ProjectSaver::replaceMark(const QString &dir)
{
    return SaveStaging::besideName(dir, ReplacingSuffix);
}

QString ProjectSaver::stagedHeader(const QString &headerPath)
{
    return SaveStaging::besideName(headerPath, BuildSuffix);
}

SaveRecovery::Verdict ProjectSaver::recover(const QString &dir, SaveRecovery::Retry retry)
{
    bool settled = true;
    const QString found = settleReplace(dir, &settled, retry);
    SaveRecovery::Verdict verdict;
    if (!settled) {
        verdict.outcome = SaveRecovery::Outcome::Refused;
        verdict.told = found;
        return verdict;
    }
    verdict = SaveRecovery::recover(dir, retry);
    // Only a folder recovery has settled is judged by its header. One whose journal and
    // copies recovery kept, or that it refused, stays as it is, header mark and all: its
    // copies may be the only ones of a project. A folder a save into a new folder left
    // without a project goes whole; what recovery said of its files no longer holds, and
    // they were copies of a project that lives elsewhere.
    if (verdict.outcome == SaveRecovery::Outcome::Settled && settleHeader(dir))
        verdict.told.clear();
    if (!found.isEmpty())
        verdict.told = verdict.told.isEmpty() ? found : found + QLatin1Char('\n') + verdict.told;
    return verdict;
}

SaveRecovery::Verdict ProjectSaver::keep(const QString &dir, const SaveRecovery::Verdict &kept,
                                         SaveRecovery::Choice choice)
{
    const SaveRecovery::Verdict verdict = SaveRecovery::keep(dir, kept, choice);
    if (verdict.outcome == SaveRecovery::Outcome::Settled)
        settleHeader(dir);
    return verdict;
}

QStringList ProjectSaver::filesOfASave(const QString &dir)
{
    const QDir parent = QFileInfo(dir).dir();
    QStringList files;
    for (const QString &beside : {stagedHeader(dir + QStringLiteral(".prj")), replaceMark(dir)}) {
        if (existsOrLinks(beside))
            files << native(parent.relativeFilePath(beside));
    }
    const QFileInfo folder(dir);
    if (!folder.isDir() || folder.isSymLink())
        return files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << native(parent.relativeFilePath(it.next()));
    return files;
}

SaveRecovery::Verdict ProjectSaver::settledForSave(const QString &dir, SaveRecovery::Retry retry, QString *refusal,
                                                   QStringList *removed)
{
    const QStringList before = removed ? filesOfASave(dir) : QStringList();
    const SaveRecovery::Verdict verdict = recover(dir, retry);
    if (removed) {
        const QStringList after = filesOfASave(dir);
        const QDir parent = QFileInfo(dir).dir();
        QStringList afterPaths;
        for (const QString &file : after)
            afterPaths << parent.filePath(QDir::fromNativeSeparators(file));
        const QSet<QString> there(afterPaths.cbegin(), afterPaths.cend());
        removed->clear();
        // A copy renamed into its place was not removed, whether or not its name was
        // shortened to fit.
        for (const QString &file : before) {
            const QString path = parent.filePath(QDir::fromNativeSeparators(file));
            if (!there.contains(path) && !there.contains(SaveStaging::fileOfCopy(path, afterPaths)))
                removed->append(file);
        }
    }
    refusal->clear();
    // Written into, a folder left holding two saves would lose the journal that puts it
    // right; and files staged beside a journal this save did not write would be taken for
    // that journal's.
    const QFileInfo journal(SaveStaging::journalPath(dir));
    if (verdict.outcome == SaveRecovery::Outcome::Settled && !journal.exists() && !journal.isSymLink()) {
        if (!verdict.told.isEmpty())
            qCWarning(lcProject) << verdict.told;
        return verdict;
    }
    const QString found = verdict.told.isEmpty()
        ? tr("%1 is in the way: a save writes its journal under that name. Move it away.")
              .arg(native(journal.filePath()))
        : verdict.told;
    // What recovery said ends with what mends the folder; the command says what it can
    // still do.
    *refusal = found + QLatin1Char('\n')
        + (retry == SaveRecovery::Retry::Copy
               ? tr("Nothing was copied.")
               : tr("Nothing was saved. The project can be saved under another name or on another drive "
                    "(File > Save As)."));
    return verdict;
}

bool ProjectSaver::wasInterrupted(const QString &dir)
{
    for (const QString &name : {stagedHeader(dir + QStringLiteral(".prj")), replaceMark(dir),
                                SaveStaging::journalPath(dir)}) {
        const QFileInfo info(name);
        if (info.isFile() && !info.isSymLink())
            return true;
    }
    return false;
}

bool ProjectSaver::holdsOnlyWhatASaveMakes(const QString &dir)
{
    DatabaseHandler folders;
    folders.setProjectFolder(dir);
    const QStringList own = folders.projectFolders();
    QStringList walk{dir};
    for (int i = 0; i < walk.size(); ++i) {
        QStringList names;
        // A folder that cannot be listed may hold anything.
        if (!Platform::saveFiles().list(walk.at(i), &names))
            return false;
        for (const QString &name : std::as_const(names)) {
            if (name == QLatin1String(".") || name == QLatin1String(".."))
                continue;
            const QFileInfo entry(walk.at(i) + QLatin1Char('/') + name);
            if (entry.isSymLink())
                return false;
            // A file the save was writing, under its staging name. A copy set aside is never
            // one: only a save over files that were there sets one aside, and a journal is
            // gone once recovery has settled the folder.
            if (entry.isFile() && SaveStaging::isStagingName(name) && !name.endsWith(QLatin1String(".replaced"))
                && name != QFileInfo(SaveStaging::journalPath(dir)).fileName())
                continue;
            if (!entry.isDir() || !own.contains(entry.filePath()))
                return false;
            walk.append(entry.filePath());
        }
    }
    return true;
}

QStringList ProjectSaver::foreignEntries(const QString &dir)
{
    DatabaseHandler project;
    project.setProjectFolder(dir);
    const QStringList own = project.projectFolders();
    const QString screensaver = project.screensaverDir();
    const QStringList rootFiles{QStringLiteral("panel.db"), QStringLiteral("version"), QStringLiteral("save.journal")};
    const QStringList pictures{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                               QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("ini")};
    // A name the save writes, or writes first under a staging name.
    const auto known = [&](const QString &folder, const QString &name) {
        const QString plain = SaveStaging::plainName(name);
        if (folder == dir)
            return rootFiles.contains(plain) || plain == QLatin1String("save.journal.saving");
        // The screen-saver pictures keep the names the user gave them.
        return folder == screensaver || pictures.contains(QFileInfo(plain).suffix().toLower());
    };
    QStringList foreign;
    QStringList walk{dir};
    for (int i = 0; i < walk.size(); ++i) {
        const QFileInfoList entries =
            QDir(walk.at(i))
                .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (!entry.isSymLink() && entry.isDir() && own.contains(entry.filePath()))
                walk.append(entry.filePath());
            else if (entry.isSymLink() || !entry.isFile() || !known(walk.at(i), entry.fileName()))
                foreign.append(QDir::toNativeSeparators(QDir(dir).relativeFilePath(entry.filePath())));
        }
    }
    return foreign;
}

bool ProjectSaver::settleHeader(const QString &dir)
{
    // The header of a save killed before it was put in place (the file dialogs name it
    // "<folder>.prj").
    const QString header = dir + QStringLiteral(".prj");
    const QString staged = stagedHeader(header);
    const QFileInfo info(staged);
    if (!info.isFile() || info.isSymLink())
        return false;
    Platform::SaveFiles &files = Platform::saveFiles();
    const QFileInfo folder(dir);
    bool removed = false;
    if (DatabaseHandler::isProjectFolder(dir)) {
        // The save got as far as a whole project (or put the old one back): the header goes
        // in place as the save would have put it, so the project is listed where it was
        // saved. It holds no more than the time of that save.
        const QFileInfo target(header);
        if (DatabaseHandler::isProjectHeader(files.read(staged, 4096)) && !target.isSymLink() && !target.isDir()) {
            files.rename(staged, header, nullptr);
            files.sync(parentOf(header), nullptr);
            return false;
        }
    } else if (folder.isDir() && !folder.isSymLink()) {
        // A save into a new folder, killed before the project there was whole: the folders
        // it made go with its header, and the same save can run again. A folder that holds
        // anything else keeps the header as the mark of that save, so that once it is gone
        // (a file the refusal named), the next save there settles the folder and runs.
        if (!holdsOnlyWhatASaveMakes(dir))
            return false;
        qCWarning(lcProject) << "removing what an interrupted save left in" << dir;
        removed = DatabaseHandler::removeFolderRecursive(dir);
        if (!removed)
            return false;
    }
    files.remove(staged, nullptr);
    files.sync(parentOf(header), nullptr);
    return removed;
}

QString ProjectSaver::settleReplace(const QString &dir, bool *whole, SaveRecovery::Retry retry)
{
    const QString mark = replaceMark(dir);
    if (!QFileInfo(mark).isFile() || QFileInfo(mark).isSymLink())
        return QString();
    const QString build = buildFolder(dir);
    const QString old = replacedFolder(dir);
    QString told;
    if (!existsOrLinks(dir)) {
        // Killed between its two renames: the old project goes back in its place. Where it
        // is gone as well (a cut on a drive without a journal of its own can take a folder's
        // name in the middle of its rename), the new one takes the place: it was whole
        // before the swap began, and the old one was to go.
        const bool oldThere = QFileInfo(old).isDir() && !QFileInfo(old).isSymLink();
        const bool newWhole =
            !oldThere && DatabaseHandler::isProjectFolder(build) && !existsOrLinks(SaveStaging::journalPath(build));
        QString reason;
        if ((oldThere || newWhole) && !Platform::saveFiles().rename(oldThere ? old : build, dir, &reason)) {
            qCWarning(lcProject) << "cannot put a project in place:" << (oldThere ? old : build) << reason;
            *whole = false;
            const QString cutOff = oldThere
                ? tr("A new project was being saved in the place of the project in %1 when "
                     "the save was cut off. The project as it was is in %2, and it cannot be "
                     "put back in its place: %3.")
                : tr("A new project was being saved in the place of the project in %1 when "
                     "the save was cut off, and the project it replaces is missing. The new "
                     "project is whole in %2, and it cannot be put in its place: %3.");
            return cutOff.arg(native(dir), native(oldThere ? old : build), reason) + QLatin1Char(' ')
                + tr("Nothing more was changed.") + QLatin1Char(' ')
                + SaveRecovery::remedy(reason, parentOf(dir), retry);
        }
        if (newWhole) {
            told = tr("A new project was being saved in the place of the project in %1 when the save was cut off, "
                      "and the project it replaces is missing: the new project, which was whole, was put in its "
                      "place.")
                       .arg(native(dir));
        }
    }
    if (!QFileInfo(dir).isDir()) {
        qCWarning(lcProject) << "a replace left" << build << "but no project in its place";
        return told;
    }
    // Killed before its swap it left the new project beside, half written or whole, and
    // after it the old one, whole or partly removed: both go. The mark stays until they
    // are gone, so the next recovery tries again.
    bool settled = true;
    for (const QString &leftover : {build, old}) {
        if (existsOrLinks(leftover) && !DatabaseHandler::removeFolderRecursive(leftover)) {
            qCWarning(lcProject) << "what a replace left could not be removed completely:" << leftover;
            settled = false;
        }
    }
    if (settled) {
        Platform::saveFiles().sync(parentOf(dir), nullptr);
        Platform::saveFiles().remove(mark, nullptr);
        Platform::saveFiles().sync(parentOf(dir), nullptr);
    }
    return told;
}

SaveResult ProjectSaver::save(const QString &headerPath, bool replaceFolder)
{
    const QString pathBefore = m_handler->projectDir();
    m_created.clear();
    m_stagedHeader.clear();
    m_replaceMark.clear();
    const SaveResult result = writeFiles(headerPath, replaceFolder);
    // Whatever happened, nothing keeps the project database open afterwards.
    DatabaseHandler::closeDatabase();
    if (result.outcome == SaveResult::Incomplete) {
        // The new project is what the folder holds now.
        m_handler->setProjectPath(headerPath);
    } else if (result.outcome != SaveResult::Saved) {
        m_handler->setProjectDirName(pathBefore);
        removeWhatThisSaveMade();
    }
    return result;
}

void ProjectSaver::removeWhatThisSaveMade()
{
    Platform::SaveFiles &files = Platform::saveFiles();
    // Only folders this save created, which hold nothing of anyone else's; the staged files
    // in them are gone with the staging.
    bool removed = true;
    for (int i = m_created.size() - 1; i >= 0; --i) {
        const QString &folder = m_created.at(i);
        if (i == 0 && m_replacing)
            removed = DatabaseHandler::removeFolderRecursive(folder);
        else
            files.removeFolder(folder, nullptr);
    }
    // The header and the mark go last: while a folder of the save is there, they tell
    // recovery whose it is.
    if (!m_stagedHeader.isEmpty() && (m_created.isEmpty() || removed))
        files.remove(m_stagedHeader, nullptr);
    if (!m_replaceMark.isEmpty() && removed)
        files.remove(m_replaceMark, nullptr);
    m_replaceMark.clear();
}

bool ProjectSaver::rename(const QString &from, const QString &to, QString *reason) const
{
    const SaveStaging::Rename rename = m_handler->rename();
    if (!rename)
        return Platform::saveFiles().rename(from, to, reason);
    if (rename(from, to))
        return true;
    *reason = tr("it cannot be renamed");
    return false;
}

SaveResult ProjectSaver::writeFiles(const QString &headerPath, bool replaceFolder)
{
    // Gathered first: without a record nothing on disk is touched.
    qCDebug(lcProject) << "begin save send signals";
    if (!m_gatherer)
        return SaveResult::failed(tr("The project could not be gathered for saving."));
    Parameter_S record = m_gatherer();

    const QString dir = DatabaseHandler::projectDirOf(headerPath);
    const QString parent = parentOf(headerPath);
    // A save writes its header afresh; through a link it would land wherever the link
    // points, and the link would be gone.
    for (const QString &header : {headerPath, stagedHeader(headerPath)}) {
        if (QFileInfo(header).isSymLink())
            return SaveResult::failed(SaveStaging::linkError(header, dir));
    }
    // Refused before anything is written: a name the file system does not take would stop
    // the save at its last step, with the whole folder written. The staging names are
    // shortened to fit by themselves.
    for (const QString &name : {headerPath, dir}) {
        const int over = SaveStaging::nameOverflow(name);
        if (over > 0) {
            const QString fileName = QFileInfo(name).fileName();
            return SaveResult::failed(
                tr("The name %1 is too long: it takes %2 bytes, %3 more than the %4 bytes the file system of "
                   "%5 takes for a name. Nothing was saved; choose a shorter project name.")
                    .arg(fileName)
                    .arg(QFile::encodeName(fileName).size())
                    .arg(over)
                    .arg(qMin(SaveStaging::longestName(parent), 255))
                    .arg(native(parent)));
        }
    }
    // Only what an interrupted save left is settled: a folder without its marks holds
    // nothing to settle, and a save need not walk it. A folder to replace has been settled
    // by the caller, which asked the user about what recovery kept there.
    if (!replaceFolder && wasInterrupted(dir)) {
        QString refusal;
        settledForSave(dir, SaveRecovery::Retry::Open, &refusal);
        if (!refusal.isEmpty())
            return SaveResult::failed(refusal);
    }
    // A project that replaces another is written whole beside it and swapped in only then,
    // so a save that stops half-way costs neither of the two.
    m_replacing = replaceFolder;
    const QString buildDir = replaceFolder ? buildFolder(dir) : dir;
    // Refused before anything is written: SQLite cannot open a longer path.
    const QString longPath = DatabaseHandler::databasePathProblem(SaveStaging::stagedName(buildDir + QStringLiteral("/panel.db")));
    if (!longPath.isEmpty())
        return SaveResult::failed(longPath);
    if (QFileInfo(headerPath).isDir()) {
        return SaveResult::failed(tr("Cannot write the project file %1: %2")
                                      .arg(headerPath, tr("it is a folder")));
    }
    if (replaceFolder) {
        // Whatever stands under these names now is no leftover of a replace (recovery has
        // settled those), so it is someone's and stays.
        for (const QString &name : {buildDir, replacedFolder(dir), replaceMark(dir)}) {
            if (existsOrLinks(name)) {
                return SaveResult::failed(tr("%1 is in the way: a new project is written beside the folder it "
                                             "replaces under that name. It was left as it is; move it away and "
                                             "save again.")
                                              .arg(QDir::toNativeSeparators(name)));
            }
        }
    }
    Platform::SaveFiles &files = Platform::saveFiles();
    QString reason;
    // The mark and the staged header come first and are on the disk before any folder is
    // made: by them recovery knows whatever this save leaves as its own. The header is
    // written early for a second reason: a save that cannot write it writes nothing else.
    if (replaceFolder) {
        m_replaceMark = replaceMark(dir);
        if (!writeReplaceMark(m_replaceMark, dir, &reason))
            return SaveResult::failed(tr("Cannot write %1: %2").arg(native(m_replaceMark), reason));
    }
    m_stagedHeader = stagedHeader(headerPath);
    if (!m_handler->writeProjectHeader(m_stagedHeader, &reason) || !files.sync(m_stagedHeader, &reason))
        return SaveResult::failed(tr("Cannot write the project file %1: %2").arg(headerPath, reason));
    if (!files.sync(parent, &reason))
        return SaveResult::failed(tr("Cannot write %1: %2").arg(native(parent), reason));

    m_handler->setProjectFolder(buildDir);
    // Checked before any folder is made: a folder made through a link lies elsewhere. The
    // folders come parents first, so a link on the way to one is the folder itself or a
    // parent checked before it.
    const QStringList folders = m_handler->projectFolders();
    for (const QString &folder : folders) {
        if (folder != buildDir && QFileInfo(folder).isSymLink())
            return SaveResult::failed(SaveStaging::linkError(folder, dir));
    }
    if (!m_handler->makeProjectFolders(&m_created))
        return SaveResult::failed(tr("Cannot create the project folder %1.").arg(dir));
    // The names of the new folders on the disk, before anything relies on them.
    QStringList madeIn;
    for (const QString &folder : std::as_const(m_created)) {
        if (!madeIn.contains(parentOf(folder)))
            madeIn.append(parentOf(folder));
    }
    for (const QString &folder : std::as_const(madeIn)) {
        if (!files.sync(folder, &reason))
            return SaveResult::failed(tr("Cannot write %1: %2").arg(native(folder), reason));
    }

    SaveStaging staging(buildDir, m_handler->rename());
    if (replaceFolder)
        staging.setFinalDir(dir);
    QString error;
    if (!m_handler->writeVersionFile(&error, &staging))
        return SaveResult::failed(tr("Cannot write the version file in %1: %2").arg(dir, error));
    error.clear();
    if (!m_handler->copyScreensaverImages(&staging, &error)) {
        const QString cannot = tr("Cannot copy the screen-saver pictures into %1.").arg(m_handler->screensaverDir());
        // The reason, where there is one: a link or a folder in the way.
        return SaveResult::failed(error.isEmpty() ? cannot : cannot + QLatin1Char('\n') + error);
    }
    // The database is written anew under its staging name; the project's own file stays as
    // it is until the staging puts the new one in its place.
    const QString database = m_handler->databasePath();
    const QString stagedDatabase = staging.stage(database, &error);
    if (stagedDatabase.isEmpty())
        return SaveResult::failed(error);
    qCDebug(lcProject) << "file name!!!" << database;
    // The handler shows why the database cannot be opened.
    if (!m_handler->openDatabase(stagedDatabase))
        return SaveResult::failed(QString());
    qCDebug(lcProject) << "void MyDatabase::mExportSql()";
    const bool written = m_handler->exportSql(&record, &staging);
    // Closed before the file is moved: the connection must not outlive its name.
    DatabaseHandler::closeDatabase();
    if (!written)
        return SaveResult::failed(tr("The project database could not be written: %1").arg(m_handler->lastError()));

    if (!staging.commit(&error))
        return SaveResult::failed(error);
    // What after this point keeps the save from being whole on the disk; the new project
    // is in place whatever it says.
    QStringList problems;
    if (!staging.warning().isEmpty())
        problems << staging.warning();
    // Why the disk did not confirm the swap; empty once it has.
    QString swapUnconfirmed;
    if (replaceFolder) {
        if (!swapIn(buildDir, dir, &error))
            return SaveResult::failed(error);
        if (!files.sync(parent, &reason))
            swapUnconfirmed = reason;
    }
    m_created.clear();
    // The header last: it holds only the time of the save, and the project is whole by now.
    // Should it not get in place, the staged one stays, and recovery puts it there.
    if (!rename(m_stagedHeader, headerPath, &reason)) {
        problems << tr("The project was saved in %1, but its project file %2 could not be written: %3. "
                       "The next save writes it.")
                        .arg(native(dir), native(headerPath), reason);
    } else if (!files.sync(parent, &reason)) {
        problems << tr("The project was saved in %1, but the disk did not confirm its project file %2: %3. "
                       "Save again before the drive is removed.")
                        .arg(native(dir), native(headerPath), reason);
    } else {
        // The same folder's names: the swap is on the disk with the header.
        swapUnconfirmed.clear();
    }
    m_stagedHeader.clear();
    if (replaceFolder && !swapUnconfirmed.isEmpty()) {
        // Until the swap is on the disk, a power cut may undo it; the project it replaced
        // stays whole beside it with the mark, so recovery then puts it back rather than
        // what is left of it, and otherwise removes it.
        problems << tr("The new project is in place in %1, but the disk did not confirm it: %2. Until it does, a "
                       "power cut or a pulled drive may bring back the project it replaced, which stays in %3 "
                       "until the next open or save of the project removes it.")
                        .arg(native(dir), swapUnconfirmed, native(replacedFolder(dir)));
        m_replaceMark.clear();
    } else if (replaceFolder) {
        removeReplaced(dir);
    }
    if (!problems.isEmpty())
        return SaveResult::incomplete(problems.join(QLatin1Char('\n')));
    m_handler->setProjectPath(headerPath);
    return SaveResult::saved();
}

bool ProjectSaver::swapIn(const QString &buildDir, const QString &dir, QString *error)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    const QString old = replacedFolder(dir);
    QString reason;
    const auto leftAsItIs = [&] {
        *error = tr("The folder %1 could not be replaced: %2. It was left as it is.").arg(dir, reason);
        return false;
    };
    if (!rename(dir, old, &reason))
        return leftAsItIs();
    // The old project is aside on the disk before the new one takes its name.
    if (!files.sync(parentOf(dir), &reason)) {
        files.rename(old, dir, nullptr);
        return leftAsItIs();
    }
    if (!rename(buildDir, dir, &reason)) {
        files.rename(old, dir, nullptr);
        return leftAsItIs();
    }
    return true;
}

void ProjectSaver::removeReplaced(const QString &dir)
{
    // The new project is in place. What of the old one cannot be removed stays beside it
    // with the mark, so the next recovery tries again.
    const QString old = replacedFolder(dir);
    if (!DatabaseHandler::removeFolderRecursive(old)) {
        qCWarning(lcProject) << "the replaced project could not be removed completely:" << old;
        m_replaceMark.clear();
        return;
    }
    Platform::SaveFiles &files = Platform::saveFiles();
    // The old project's name is gone on the disk before the mark that would look for it.
    files.sync(parentOf(dir), nullptr);
    files.remove(m_replaceMark, nullptr);
    files.sync(parentOf(dir), nullptr);
    m_replaceMark.clear();
}
