#include "export/imagecopyplan.h"

#include "export/savestaging.h"
#include "platform/savefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>

namespace {

// reason: the system's word for what stopped the copy ("No space left on device").
QString copyError(const QString &source, const QString &target, const QString &reason)
{
    return QCoreApplication::translate("PanelDatabaseWriter", "Cannot copy the image \"%1\" to \"%2\": %3")
        .arg(source, target, reason);
}

// The names in folder, case-folded so that a drive that ignores case is matched in its own
// spelling; empty for a folder that is not there. Nothing when the folder cannot be read:
// each file is then asked for on its own.
std::optional<QSet<QString>> namesIn(const QString &folder)
{
    QStringList listed;
    if (!Platform::saveFiles().list(folder, &listed))
        return std::nullopt;
    QSet<QString> names;
    for (const QString &name : std::as_const(listed))
        names.insert(name.toCaseFolded());
    return names;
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
    // Whether a stale target is there is first looked up in one listing of its folder: asked
    // of each target on its own, every save paid a call to the file system for every control
    // whose image is not chosen, the one part of a save's work beside the floor that grew
    // with the project. Only a name the listing holds is asked for, so what counts as there
    // stays the same (a link that leads nowhere does not).
    QHash<QString, std::optional<QSet<QString>>> listed;
    for (const QString &stale : std::as_const(m_removals)) {
        const int slash = stale.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QStringLiteral(".") : stale.left(slash);
        auto names = listed.constFind(folder);
        if (names == listed.cend())
            names = listed.insert(folder, namesIn(folder));
        if (*names && !(*names)->contains(stale.mid(slash + 1).toCaseFolded()))
            continue;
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
