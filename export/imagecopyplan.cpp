#include "export/imagecopyplan.h"

#include "export/savestaging.h"
#include "platform/savefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// reason: the system's word for what stopped the copy ("No space left on device").
QString copyError(const QString &source, const QString &target, const QString &reason)
{
    return QCoreApplication::translate("PanelDatabaseWriter", "Cannot copy the image \"%1\" to \"%2\": %3")
        .arg(source, target, reason);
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
    const auto failed = [&](const Job &job, const QString &reason) {
        if (errorText)
            *errorText = copyError(job.source, job.target, reason);
        return false;
    };
    for (const Job &job : std::as_const(m_jobs)) {
        if (job.source == job.target)
            continue;
        QFile source(job.source);
        if (!source.open(QIODevice::ReadOnly))
            return failed(job, source.errorString());
        const QByteArray bytes = source.readAll();
        // The usual case of saving a project again leaves its images as they are.
        if (SaveStaging::holdsBytes(job.target, bytes))
            continue;
        // Checked for links before any folder is made on the way.
        const QString stagedName = staging.stage(job.target, errorText);
        if (stagedName.isEmpty())
            return false;
        const QString folder = QFileInfo(job.target).absolutePath();
        if (!QDir().mkpath(folder))
            return failed(job, QCoreApplication::translate("PanelDatabaseWriter", "the folder %1 cannot be made")
                                   .arg(QDir::toNativeSeparators(folder)));
        QString reason;
        if (!Platform::saveFiles().write(stagedName, bytes, &reason))
            return failed(job, reason);
        QFile::setPermissions(stagedName, source.permissions());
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
