#include "export/imagecopyplan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString normalized(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString copyError(const QString &source, const QString &target)
{
    return QCoreApplication::translate("PanelDatabaseWriter", "Cannot copy the image \"%1\" to \"%2\".")
        .arg(source, target);
}

// A target that already holds these bytes: the usual case of saving a project again.
bool holdsBytes(const QString &target, const QByteArray &bytes)
{
    QFile file(target);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

bool syncToDisk(const QString &path)
{
#ifdef Q_OS_UNIX
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::fdatasync(file.handle()) == 0;
#else
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace

ImageCopyPlan::~ImageCopyPlan()
{
    discard();
}

void ImageCopyPlan::addCopy(const QString &source, const QString &target)
{
    const QString t = normalized(target);
    m_removals.removeAll(t);
    for (int i = 0; i < m_jobs.size(); ++i) {
        if (m_jobs.at(i).target == t) {
            m_jobs[i].source = source;
            return;
        }
    }
    m_jobs.append({source, t, QString()});
}

void ImageCopyPlan::addRemoval(const QString &target)
{
    const QString t = normalized(target);
    for (int i = 0; i < m_jobs.size(); ++i) {
        if (m_jobs.at(i).target == t) {
            m_jobs.removeAt(i);
            break;
        }
    }
    if (!m_removals.contains(t))
        m_removals.append(t);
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

bool ImageCopyPlan::stage(QString *errorText)
{
    const auto failed = [&](const Job &job) {
        if (errorText)
            *errorText = copyError(job.source, job.target);
        discard();
        return false;
    };
    for (Job &job : m_jobs) {
        if (normalized(job.source) == job.target)
            continue;
        QFile source(job.source);
        if (!source.open(QIODevice::ReadOnly))
            return failed(job);
        const QByteArray bytes = source.readAll();
        if (holdsBytes(job.target, bytes))
            continue;
        if (!QDir().mkpath(QFileInfo(job.target).absolutePath()))
            return failed(job);
        job.staged = job.target + QStringLiteral(".saving");
        QFile staged(job.staged);
        if (!staged.open(QIODevice::WriteOnly | QIODevice::Truncate) || staged.write(bytes) != bytes.size()
            || !staged.flush())
            return failed(job);
        staged.setPermissions(source.permissions());
    }
    // Every copy is written before any is synced, so the disk takes them in one go: a
    // sync after each copy waited for the disk once per image.
    for (const Job &job : std::as_const(m_jobs)) {
        if (!job.staged.isEmpty() && !syncToDisk(job.staged))
            return failed(job);
    }
    return true;
}

bool ImageCopyPlan::commit(QString *errorText)
{
    for (Job &job : m_jobs) {
        if (job.staged.isEmpty())
            continue;
        if (QFileInfo::exists(job.target) && !QFile::remove(job.target)) {
            if (errorText)
                *errorText = copyError(job.source, job.target);
            discard();
            return false;
        }
        if (!QFile::rename(job.staged, job.target)) {
            if (errorText)
                *errorText = copyError(job.source, job.target);
            discard();
            return false;
        }
        job.staged.clear();
    }
    for (const QString &stale : std::as_const(m_removals)) {
        if (QFileInfo::exists(stale) && !QFile::remove(stale)) {
            if (errorText)
                *errorText = QCoreApplication::translate("PanelDatabaseWriter",
                                                         "Cannot remove the outdated image \"%1\".")
                                 .arg(stale);
            return false;
        }
    }
    return true;
}

void ImageCopyPlan::discard()
{
    for (Job &job : m_jobs) {
        if (!job.staged.isEmpty()) {
            QFile::remove(job.staged);
            job.staged.clear();
        }
    }
}

QStringList ImageCopyPlan::targets() const
{
    QStringList list;
    for (const Job &job : m_jobs)
        list.append(job.target);
    return list;
}
