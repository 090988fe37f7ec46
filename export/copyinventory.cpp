#include "export/copyinventory.h"

#include "export/filekind.h"
#include "export/savestaging.h"
#include "platform/savefiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Every save writes the project's database.
constexpr char DatabaseName[] = "panel.db";

bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// The entries of folder, through the file seam, by name; false when the folder cannot be
// listed whole. A folder that cannot be listed is never taken for an empty one.
bool entriesOf(const QString &folder, QFileInfoList *entries, QString *reason)
{
    QStringList names;
    if (!Platform::saveFiles().list(folder, &names, reason))
        return false;
    names.sort();
    entries->clear();
    for (const QString &name : std::as_const(names)) {
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            entries->append(QFileInfo(folder + QLatin1Char('/') + name));
    }
    return true;
}

void mark(CopyInventory::Copy *copy, CopyInventory::Project project, CopyInventory::Proof proof)
{
    (project == CopyInventory::Project::Before ? copy->before : copy->written) = true;
    copy->proof = proof;
}

// The folders a save writes files into, none behind a link: the project folder, its images
// folder and the folders in that. False where the images folder cannot be listed.
bool saveFolders(const QString &projectDir, QStringList *folders, QString *reason)
{
    *folders = QStringList{projectDir};
    const QString images = projectDir + QStringLiteral("/images");
    const QFileInfo info(images);
    if (info.isSymLink() || !info.isDir())
        return true;
    folders->append(images);
    QFileInfoList subFolders;
    if (!entriesOf(images, &subFolders, reason))
        return false;
    for (const QFileInfo &sub : std::as_const(subFolders)) {
        if (sub.isDir() && !sub.isSymLink())
            folders->append(sub.filePath());
    }
    return true;
}

} // namespace

const CopyInventory::Copy *CopyInventory::File::copyOf(Project project) const
{
    if (waiting(project).provenOf(project))
        return &waiting(project);
    if (atName.provenOf(project))
        return &atName;
    return nullptr;
}

bool CopyInventory::File::belongsTo(Project project) const
{
    if (!recorded)
        return true;
    if (entry.kind == SaveJournal::Kind::Add)
        return project == Project::Written;
    if (entry.kind == SaveJournal::Kind::Remove)
        return project == Project::Before;
    return true;
}

QStringList CopyInventory::File::copiesThere(const QString &projectDir) const
{
    QStringList copies;
    for (const Copy *copy : {&aside, &staged}) {
        if (copy->there)
            copies << QDir(projectDir).relativeFilePath(copy->path);
    }
    return copies;
}

const CopyInventory::File *CopyInventory::file(const QString &name) const
{
    const auto at = m_index.constFind(name);
    return at == m_index.cend() ? nullptr : &m_files.at(*at);
}

CopyInventory::File &CopyInventory::add(const QString &name)
{
    const auto at = m_index.constFind(name);
    if (at != m_index.cend())
        return m_files[*at];
    m_index.insert(name, m_files.size());
    File file;
    file.name = name;
    file.entry.kind = SaveJournal::Kind::Replace;
    file.entry.name = name;
    const QString target = m_projectDir + QLatin1Char('/') + name;
    file.atName.path = target;
    file.staged.path = SaveStaging::stagedName(target);
    file.aside.path = SaveStaging::replacedName(target);
    file.stagedJournal.path = file.staged.path + QStringLiteral("-journal");
    m_files.append(file);
    return m_files.last();
}

void CopyInventory::byName(const File &file, Copy *copy, Project project)
{
    switch (FileKind::check(copy->path, file.name)) {
    case FileKind::Check::Whole: mark(copy, project, Proof::Kind); break;
    case FileKind::Check::Unknown: mark(copy, project, Proof::Name); break;
    case FileKind::Check::NotWhole: mark(copy, project, Proof::Damaged); break;
    }
}

void CopyInventory::look(File *file)
{
    for (Copy *copy : {&file->atName, &file->staged, &file->aside, &file->stagedJournal}) {
        copy->there = isPlainFile(copy->path);
        copy->before = false;
        copy->written = false;
        copy->proof = Proof::None;
        copy->undetermined = false;
    }
}

void CopyInventory::judge(File *file, SaveJournal::Keeps keeps) const
{
    look(file);
    if (!file->recorded) {
        // The names tell: the commit sets every old file aside before the first new one comes
        // in, so a file at its name beside its old copy only is the new one moved in, and
        // beside its new copy only the old one not yet set aside. Beside neither, the database
        // is the new one, whose old copy the commit removed. Whether each is whole, only the
        // check of its kind shows.
        const bool aside = file->aside.there;
        const bool staged = file->staged.there;
        if (staged)
            byName(*file, &file->staged, Project::Written);
        if (aside)
            byName(*file, &file->aside, Project::Before);
        if (file->atName.there && aside != staged)
            byName(*file, &file->atName, aside ? Project::Written : Project::Before);
        else if (file->atName.there && !aside)
            byName(*file, &file->atName, Project::Written);
        return;
    }
    const Project recordOf = keeps == SaveJournal::Keeps::Before ? Project::Before : Project::Written;
    const Project otherOne = other(recordOf);
    Copy *waits = recordOf == Project::Written ? &file->staged : &file->aside;
    Copy *setAside = recordOf == Project::Written ? &file->aside : &file->staged;
    const SaveJournal::Entry &entry = file->entry;
    // Only the rename that sets what stands in the way aside gives that name.
    if (setAside->there)
        byName(*file, setAside, otherOne);
    if (entry.kind == SaveJournal::Kind::Remove) {
        // Nothing is staged for a file the save removes: what is there is no copy of it.
        if (file->atName.there && !setAside->there)
            byName(*file, &file->atName, otherOne);
        return;
    }
    if (waits->there && holds(waits->path, entry))
        mark(waits, recordOf, Proof::Record);
    if (!file->atName.there)
        return;
    const bool add = entry.kind == SaveJournal::Kind::Add;
    // Both matching the record: the same file only where they hold the same bytes. The waiting
    // copy is the one recorded, so where they differ, the one at its name is not.
    const bool matches = holds(file->atName.path, entry)
        && (!waits->of(recordOf) || SaveJournal::sameBytes(file->atName.path, waits->path));
    if (matches) {
        mark(&file->atName, recordOf, Proof::Record);
        // Rewritten byte for byte, and its copy still waiting: never moved in, it is the one
        // from before as well.
        if (waits->of(recordOf) && !setAside->there && !add)
            mark(&file->atName, otherOne, Proof::Record);
        return;
    }
    // Not the recorded copy: the other project's while nothing is set aside and it is not yet
    // (a save sets the old file aside before it moves a new one in, and so does a choice while
    // its own copy still waits). Otherwise it is cut short, unreadable, or in the place of a
    // file that save added: a copy of neither.
    if (!add && !setAside->there && (keeps == SaveJournal::Keeps::Judged || waits->of(recordOf)))
        byName(*file, &file->atName, otherOne);
}

bool CopyInventory::holds(const QString &path, const SaveJournal::Entry &entry) const
{
    return m_readBack.contains(path) || SaveJournal::holdsNewFile(path, entry);
}

CopyInventory CopyInventory::ofJournal(const QString &projectDir, const QList<SaveJournal::Entry> &entries,
                                       SaveJournal::Keeps keeps, const QSet<QString> &readBack)
{
    CopyInventory inventory;
    inventory.m_projectDir = projectDir;
    inventory.m_readBack = readBack;
    for (const SaveJournal::Entry &entry : entries) {
        File &file = inventory.add(entry.name);
        file.recorded = true;
        file.entry = entry;
        inventory.judge(&file, keeps);
    }
    return inventory;
}

bool CopyInventory::listed(const QString &projectDir, const QList<SaveJournal::Entry> &records,
                           SaveJournal::Keeps keeps, const QStringList &names, CopyInventory *inventory,
                           QString *unlisted, QString *reason)
{
    return list(projectDir, records, keeps, names, true, inventory, unlisted, reason);
}

bool CopyInventory::listedUnjudged(const QString &projectDir, const QStringList &names, CopyInventory *inventory,
                                   QString *unlisted, QString *reason)
{
    return list(projectDir, {}, SaveJournal::Keeps::Judged, names, false, inventory, unlisted, reason);
}

bool CopyInventory::list(const QString &projectDir, const QList<SaveJournal::Entry> &records, SaveJournal::Keeps keeps,
                         const QStringList &names, bool judging, CopyInventory *inventory, QString *unlisted,
                         QString *reason)
{
    CopyInventory found;
    found.m_projectDir = projectDir;
    const QString journal = SaveStaging::journalPath(projectDir);
    const QString journalStaged = SaveStaging::stagedName(journal);
    QStringList folders;
    if (!saveFolders(projectDir, &folders, reason)) {
        *unlisted = projectDir + QStringLiteral("/images");
        return false;
    }
    const QDir dir(projectDir);
    // Only names inside the folder, never through a link: the journal lies in the project and
    // could have been written by anyone.
    QList<SaveJournal::Entry> inside;
    for (const SaveJournal::Entry &record : records) {
        if (SaveStaging::linkOnTheWay(projectDir, projectDir + QLatin1Char('/') + record.name).isEmpty())
            inside.append(record);
    }
    // The files a copy under a shortened name may stand for: those there, and those the
    // journal still names, by folder.
    QHash<QString, QStringList> named;
    QStringList journalNames = names;
    for (const SaveJournal::Entry &record : std::as_const(inside))
        journalNames << record.name;
    for (const QString &name : std::as_const(journalNames)) {
        const QString path = projectDir + QLatin1Char('/') + name;
        named[QFileInfo(path).path()].append(path);
    }
    for (const QString &folder : std::as_const(folders)) {
        QFileInfoList entries;
        if (!entriesOf(folder, &entries, reason)) {
            *unlisted = folder;
            return false;
        }
        QStringList candidates = named.value(folder);
        QStringList copies;
        QStringList sqliteJournals;
        for (const QFileInfo &entry : std::as_const(entries)) {
            const QString name = entry.fileName();
            // A save writes files, never links: a link is no copy of anything it wrote.
            if (!entry.isFile() || entry.isSymLink() || entry.filePath() == journal)
                continue;
            if (!SaveStaging::isStagingName(name))
                candidates << entry.filePath();
            else if (entry.filePath() == journalStaged)
                found.m_unlinkedJournals << entry.filePath();
            else if (name.endsWith(QLatin1String(".saving-journal")))
                sqliteJournals << entry.filePath();
            else
                copies << entry.filePath();
        }
        for (const QString &copy : std::as_const(copies)) {
            const QString file = SaveStaging::fileOfCopy(copy, candidates);
            if (file.isEmpty())
                found.m_unmatched << dir.relativeFilePath(copy);
            else
                found.add(dir.relativeFilePath(file));
        }
        // One whose file is not known stays with the staged database it belongs to.
        for (const QString &sqlite : std::as_const(sqliteJournals)) {
            const QString file = SaveStaging::fileOfCopy(sqlite.chopped(int(qstrlen("-journal"))), candidates);
            if (!file.isEmpty())
                found.add(dir.relativeFilePath(file));
        }
    }
    for (const SaveJournal::Entry &record : std::as_const(inside)) {
        File &file = found.add(record.name);
        file.recorded = true;
        file.entry = record;
    }
    // No project is one without its database: it is judged wherever it stands.
    if (isPlainFile(projectDir + QLatin1Char('/') + QLatin1String(DatabaseName)))
        found.add(QString::fromLatin1(DatabaseName));
    std::sort(found.m_files.begin(), found.m_files.end(), [](const File &a, const File &b) { return a.name < b.name; });
    found.m_index.clear();
    for (qsizetype i = 0; i < found.m_files.size(); ++i) {
        found.m_index.insert(found.m_files.at(i).name, i);
        if (judging)
            found.judge(&found.m_files[i], keeps);
        else
            look(&found.m_files[i]);
    }
    if (judging)
        found.judgeLoneDatabase();
    *inventory = found;
    return true;
}

void CopyInventory::judgeLoneDatabase()
{
    // A database at its name with no other copy and no record: the other files tell how far
    // the commit got. It sets every old file aside before it moves the first new one in, so
    // while an old file stands at its name beside its waiting copy no new one has come in,
    // and the database is the old one; once a new file has come in beside its old copy, or
    // nothing waits any more, it is the new one. Where every waiting file has its old copy
    // aside and none has come in, the order does not tell: the commit may have been setting
    // the database aside when a hand removed its new copy, or have moved it in first and lost
    // its old copy. Then it may be either project's.
    const auto at = m_index.constFind(QString::fromLatin1(DatabaseName));
    if (at == m_index.cend())
        return;
    File &data = m_files[*at];
    if (data.recorded || !data.atName.there || data.staged.there || data.aside.there)
        return;
    bool waiting = std::any_of(m_unmatched.cbegin(), m_unmatched.cend(),
                               [](const QString &copy) { return copy.endsWith(QLatin1String(".saving")); });
    bool settingAside = false;
    bool movedIn = false;
    for (const File &file : std::as_const(m_files)) {
        waiting = waiting || file.staged.there;
        settingAside =
            settingAside || (file.atName.before && !file.atName.written && file.staged.there && !file.aside.there);
        movedIn = movedIn || (file.atName.written && !file.atName.before && file.aside.there && !file.staged.there);
    }
    // Judged by its name the new one, and whole or not by its kind, which stays so.
    if (!waiting || (movedIn && !settingAside))
        return;
    data.atName.before = true;
    if (settingAside && !movedIn)
        data.atName.written = false;
    else
        data.atName.undetermined = true;
}
