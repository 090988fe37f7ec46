#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class SaveStaging;

// The image files of one save. The table steps only plan their copies; nothing on disk
// changes until the database rows are written. Then every source is copied to its staging
// name beside its target, and the save's staging puts them in place together with the
// database. A source may itself be a project image under a number name (after a project
// was opened) that an earlier row's copy would otherwise overwrite before a later row
// read it, when controls changed order since the last save.
class ImageCopyPlan
{
public:
    // Copies source to target with overwriting. A later copy to the same target replaces
    // an earlier one; a source equal to its target, or a target that already holds the
    // source's bytes, is left as it is.
    void addCopy(const QString &source, const QString &target);
    // Removes a stale target that no longer stands for a chosen image (its source is gone).
    void addRemoval(const QString &target);
    // addCopy when the source file exists, else addRemoval; returns whether it exists.
    bool addCopyOrRemoval(const QString &source, const QString &target);

    // Copies every source whose target does not already hold its bytes to the target's
    // staging name, and hands the removals to the staging. On failure errorText says why.
    bool stage(SaveStaging &staging, QString *errorText);

    QStringList targets() const;
    int count() const { return m_jobs.size(); }

private:
    struct Job
    {
        QString source;
        QString target;
    };
    QList<Job> m_jobs;
    QStringList m_removals;
};
