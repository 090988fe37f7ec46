#include "export/imagecopyplan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// A target that already holds the source's bytes: the usual case of saving a project again.
bool holdsSameBytes(const QString &source, const QString &target)
{
    const QFileInfo targetInfo(target);
    if (!targetInfo.isFile() || targetInfo.size() != QFileInfo(source).size())
        return false;
    QFile a(source);
    QFile b(target);
    return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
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
    for (Job &job : m_jobs) {
        if (normalized(job.source) == job.target || holdsSameBytes(job.source, job.target))
            continue;
        const QFileInfo targetInfo(job.target);
        if (!QDir().mkpath(targetInfo.absolutePath())) {
            if (errorText)
                *errorText = copyError(job.source, job.target);
            discard();
            return false;
        }
        job.staged = job.target + QStringLiteral(".saving");
        QFile::remove(job.staged);
        if (!QFile::copy(job.source, job.staged)) {
            job.staged.clear();
            if (errorText)
                *errorText = copyError(job.source, job.target);
            discard();
            return false;
        }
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
