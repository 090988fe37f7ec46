#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The image files of one save. The table steps only plan their copies; nothing on disk
// changes until the database rows are written. Then every source is first copied to a
// temporary name beside its target, and only when all of them are read are the targets
// replaced. A source may itself be a project image under a number name (after a project
// was opened) that an earlier row's copy would otherwise overwrite before a later row
// read it, when controls changed order since the last save.
class ImageCopyPlan
{
public:
    ~ImageCopyPlan();

    // Copies source to target with overwriting. A later copy to the same target replaces
    // an earlier one; a source equal to its target, or a target that already holds the
    // source's bytes, is left as it is.
    void addCopy(const QString &source, const QString &target);
    // Removes a stale target that no longer stands for a chosen image (its source is gone).
    void addRemoval(const QString &target);
    // addCopy when the source file exists, else addRemoval; returns whether it exists.
    bool addCopyOrRemoval(const QString &source, const QString &target);

    // Copies every source to its temporary name. On failure nothing of the project changed.
    bool stage(QString *errorText);
    // Puts the staged files in place and removes the stale ones.
    bool commit(QString *errorText);
    // Removes the temporary files of a plan that is not committed.
    void discard();

    QStringList targets() const;
    int count() const { return m_jobs.size(); }

private:
    struct Job
    {
        QString source;
        QString target;
        QString staged;
    };
    QList<Job> m_jobs;
    QStringList m_removals;
};
