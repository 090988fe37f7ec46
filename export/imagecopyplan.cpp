#include "export/imagecopyplan.h"

#include "export/savestaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString copyError(const QString &source, const QString &target)
{
    return QCoreApplication::translate("PanelDatabaseWriter", "Cannot copy the image \"%1\" to \"%2\".")
        .arg(source, target);
}

} // namespace

// Targets are kept as written: a backslash in a project folder's name is part of the name
// on this system, and the database and header go to that same folder.
void ImageCopyPlan::addCopy(const QString &source, const QString &target)
{
    m_removals.removeAll(target);
    for (int i = 0; i < m_jobs.size(); ++i) {
        if (m_jobs.at(i).target == target) {
            m_jobs[i].source = source;
            return;
        }
    }
    m_jobs.append({source, target});
}

void ImageCopyPlan::addRemoval(const QString &target)
{
    for (int i = 0; i < m_jobs.size(); ++i) {
        if (m_jobs.at(i).target == target) {
            m_jobs.removeAt(i);
            break;
        }
    }
    if (!m_removals.contains(target))
        m_removals.append(target);
}

bool ImageCopyPlan::addCopyOrRemoval(const QString &source, const QString &target)
{
    if (!source.isEmpty() && QFileInfo(source).isFile()) {
        addCopy(source, target);
        return true;
    }
    addRemoval(target);
    return false;
}

bool ImageCopyPlan::stage(SaveStaging &staging, QString *errorText)
{
    const auto failed = [&](const Job &job) {
        if (errorText)
            *errorText = copyError(job.source, job.target);
        return false;
    };
    for (const Job &job : std::as_const(m_jobs)) {
        if (job.source == job.target)
            continue;
        QFile source(job.source);
        if (!source.open(QIODevice::ReadOnly))
            return failed(job);
        const QByteArray bytes = source.readAll();
        // The usual case of saving a project again leaves its images as they are.
        if (SaveStaging::holdsBytes(job.target, bytes))
            continue;
        // Checked for links before any folder is made on the way.
        const QString stagedName = staging.stage(job.target, errorText);
        if (stagedName.isEmpty())
            return false;
        if (!QDir().mkpath(QFileInfo(job.target).absolutePath()))
            return failed(job);
        QFile staged(stagedName);
        if (!staged.open(QIODevice::WriteOnly | QIODevice::Truncate) || staged.write(bytes) != bytes.size()
            || !staged.flush())
            return failed(job);
        staged.setPermissions(source.permissions());
    }
    for (const QString &stale : std::as_const(m_removals)) {
        if (QFileInfo::exists(stale) && !staging.addRemoval(stale, errorText))
            return false;
    }
    return true;
}

QStringList ImageCopyPlan::targets() const
{
    QStringList list;
    for (const Job &job : m_jobs)
        list.append(job.target);
    return list;
}
