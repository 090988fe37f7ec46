#pragma once

#include "export/savejournal.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Every copy of the files of a project folder that an interrupted save, or the user's choice
// after one, left: at a file's own name, under its staging name and under its set-aside name
// (either shortened where the drive takes no longer names), each judged once by what it
// holds. Recovery's offers, the choice, the question asked again, the settle and the removal
// of copies all read one inventory, so none of them takes a file for a copy of a project by
// where it stands.
//
// Where the journal at hand keeps a record of a file (a save's journal, the whole lines of
// one that cannot be read whole, or the journal of a choice), a copy is read against it:
// reading back as the record, it is a copy of the project the record is of; otherwise it is
// none of that project's. Where no record is left, the names tell which project a copy would
// be of, as the commit gives them (only the rename that sets an old file aside gives the
// set-aside name, and only a save's staged file the staging name), and the check of its kind
// tells whether it is whole. Each judgement says where it comes from: a copy that neither a
// record nor its kind proves may still be moved where a whole journal says so, but it is no
// copy of a project that the user can choose, and no other copy goes because of it.
class CopyInventory
{
public:
    enum class Project { Before, Written };

    static Project other(Project project) { return project == Project::Before ? Project::Written : Project::Before; }

    // Where the judgement of a copy comes from.
    enum class Proof {
        // Nothing stands there, or it reads back as no record and its name makes it nobody's.
        None,
        // It reads back as a record a journal held before the fault.
        Record,
        // No record is left: its name tells whose it is, and it passes the check of its kind.
        Kind,
        // No record is left and no check knows its form: its name alone tells whose it is.
        Name,
        // No record is left, and it fails the check of its kind (cut short, or unreadable).
        Damaged,
    };

    // One name of a file, and what stands there as judged.
    struct Copy
    {
        QString path;
        bool there = false;
        // The projects its name, or its record, makes it a copy of; proof says how far that is
        // shown.
        bool before = false;
        bool written = false;
        Proof proof = Proof::None;
        // Its names could make it either project's copy, and neither a record nor the
        // commit's order tells which.
        bool undetermined = false;

        bool of(Project project) const { return project == Project::Before ? before : written; }
        // A copy of project that a record or its kind proves whole.
        bool provenOf(Project project) const { return of(project) && (proof == Proof::Record || proof == Proof::Kind); }
        // There, but a copy of neither project: cut short, unreadable, or none of these saves'.
        bool unknown() const { return there && !before && !written; }
    };

    struct File
    {
        // Relative to the project folder, '/' between folders.
        QString name;
        // Whether the journal keeps a record of it; entry holds what it says (its kind at
        // least, and the size and checksum of the copy of the project the records are of).
        bool recorded = false;
        SaveJournal::Entry entry;
        Copy atName;
        // Under its staging name, where a save writes the copy of the project it writes.
        Copy staged;
        // Under its set-aside name, where the copy of the project before that save waits.
        Copy aside;
        // SQLite's journal of its staged database.
        Copy stagedJournal;

        // Where a copy of project waits for its place.
        const Copy &waiting(Project project) const { return project == Project::Written ? staged : aside; }
        // The proven copy of project, waiting or in place; nullptr where it has none.
        const Copy *copyOf(Project project) const;
        // Whether project has the file at all: one the save added is none of the project
        // before it, one it removed none of the one it wrote. Only a record tells.
        bool belongsTo(Project project) const;
        // Where project lacks it: whether at its own name stands the other project's proven
        // copy, which the project then reads.
        bool otherAtName(Project project) const { return atName.provenOf(other(project)) && !atName.provenOf(project); }
        // Its copies under a staging or set-aside name that are there, relative.
        QStringList copiesThere(const QString &projectDir) const;
    };

    // The files the entries of a whole journal name, judged against their records. keeps: the
    // project the records are of (a save's journal is of the one it writes). readBack: copies
    // that this same recovery read back as their records a moment before, with nothing moved
    // since (the copies a choice just wrote down): they are not read again.
    static CopyInventory ofJournal(const QString &projectDir, const QList<SaveJournal::Entry> &entries,
                                   SaveJournal::Keeps keeps, const QSet<QString> &readBack = {});

    // Every file with a copy under a staging or set-aside name in the folders a save writes,
    // and every one records names, the database always: each copy judged against the record
    // where one is left (of the project keeps names), by its name where none is. names: the
    // names a journal that cannot be read whole still gives, which tell what file a copy under
    // a shortened name stands for. False, with *unlisted and *reason, where a folder cannot be
    // listed: what it holds may be the only copy of a file.
    static bool listed(const QString &projectDir, const QList<SaveJournal::Entry> &records, SaveJournal::Keeps keeps,
                       const QStringList &names, CopyInventory *inventory, QString *unlisted, QString *reason);

    // The same files with what stands under each name, none of it judged: what a step that
    // proves every file itself, or only needs the names, lists.
    static bool listedUnjudged(const QString &projectDir, const QStringList &names, CopyInventory *inventory,
                               QString *unlisted, QString *reason);

    QString projectDir() const { return m_projectDir; }
    const QList<File> &files() const { return m_files; }
    const File *file(const QString &name) const;
    // Copies under staging names, relative, that stand for no file recovery knows of: a name
    // shortened to fit keeps only the beginning of the one it stands for.
    const QStringList &unmatched() const { return m_unmatched; }
    // The path of a save's journal that was never linked, where one stands: no copy of any
    // file, it protects nothing.
    const QStringList &unlinkedJournals() const { return m_unlinkedJournals; }

private:
    static bool list(const QString &projectDir, const QList<SaveJournal::Entry> &records, SaveJournal::Keeps keeps,
                     const QStringList &names, bool judging, CopyInventory *inventory, QString *unlisted,
                     QString *reason);
    File &add(const QString &name);
    // What stands under each name of file, none of it judged yet.
    static void look(File *file);
    void judge(File *file, SaveJournal::Keeps keeps) const;
    // Marks copy one of project's by its name, as the check of its kind shows it.
    static void byName(const File &file, Copy *copy, Project project);
    // The database at its name with nothing else of it and no record, judged by how far the
    // other files show the commit got.
    void judgeLoneDatabase();

    // Whether the copy at path holds the new file entry records.
    bool holds(const QString &path, const SaveJournal::Entry &entry) const;

    QString m_projectDir;
    QSet<QString> m_readBack;
    QList<File> m_files;
    QHash<QString, qsizetype> m_index;
    QStringList m_unmatched;
    QStringList m_unlinkedJournals;
};
