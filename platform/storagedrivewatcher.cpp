/*
 * Reports removable, writable drives as they are mounted and unmounted, by comparing the current
 * volume list with the drives seen last. The default constructor reads QStorageInfo's volumes and
 * watches /proc/self/mounts through a socket notifier; the other takes any volume source and
 * relies on a timer, which start() runs only when the mount table is not open. poll() keeps
 * m_seen, the root path and device of each drive reported, and emits every removal before any
 * arrival. isRemovable decides from the mount point or the kernel's flag under sysRoot.
 */
#include "platform/storagedrivewatcher.h"

#include "platform/logging.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStorageInfo>

namespace Platform {

namespace {

// The kernel's "removable" flag of a block device folder: "1" or "0"; missing for
// partitions, whose flag is their disk's.
bool readsRemovable(const QString &blockDir, bool *known)
{
    // A missing file leaves *known false, so the caller can go on to the disk's folder.
    QFile flag(blockDir + QStringLiteral("/removable"));
    *known = flag.open(QIODevice::ReadOnly);
    return *known && flag.readAll().trimmed() == "1";
}

} // namespace

StorageDriveWatcher::StorageDriveWatcher(QObject *parent)
    : StorageDriveWatcher([] { return mountedVolumes(); }, parent)
{
    // Polling woke the program every second for drives that come a few times a day. The
    // kernel marks its mount table "priority data" after every mount and unmount.
    m_mountTable.setFileName(QStringLiteral("/proc/self/mounts"));
    // Without the mount table the watcher falls back to the timer, which start() then runs.
    if (!m_mountTable.open(QIODevice::ReadOnly))
        return;
    // The Exception type fires on the priority data the kernel signals on the mount table; each
    // activation runs poll.
    auto *changes = new QSocketNotifier(m_mountTable.handle(), QSocketNotifier::Exception, this);
    connect(changes, &QSocketNotifier::activated, this, &StorageDriveWatcher::poll);
}

StorageDriveWatcher::StorageDriveWatcher(VolumeSource source, QObject *parent)
    : DriveWatcher(parent), m_source(std::move(source))
{
    // Set in every case, but started only where no mount table is watched.
    m_timer.setInterval(PollInterval);
    connect(&m_timer, &QTimer::timeout, this, &StorageDriveWatcher::poll);
}

void StorageDriveWatcher::start()
{
    // m_seen starts empty, so the first poll reports every drive already mounted as arrived.
    poll();
    if (!m_mountTable.isOpen())
        m_timer.start();
}

void StorageDriveWatcher::poll()
{
    QList<MountedVolume> current;
    // Only ready, writable, removable volumes with a mount point take part.
    for (const MountedVolume &volume : m_source()) {
        if (takesCopies(volume))
            current << volume;
    }

    // Both root path and device must match: another device mounted at the same root counts as one
    // drive removed and one arrived.
    auto sameDrive = [](const Seen &seen, const MountedVolume &volume) {
        return seen.rootPath == rootPath(volume.mountPoint) && seen.device == volume.device;
    };

    QList<Seen> stillHere;
    // Removals are emitted first, so a root freed and taken again in one poll is reported gone
    // before it is reported back.
    for (const Seen &seen : std::as_const(m_seen)) {
        const bool present = std::any_of(current.cbegin(), current.cend(),
            [&](const MountedVolume &volume) { return sameDrive(seen, volume); });
        if (present) {
            stillHere << seen;
        } else {
            qCDebug(lcPlatform) << "drive removed" << seen.rootPath;
            emit eDriveRemoved(seen.rootPath);
        }
    }
    m_seen = stillHere;

    for (const MountedVolume &volume : std::as_const(current)) {
        const bool known = std::any_of(m_seen.cbegin(), m_seen.cend(),
            [&](const Seen &seen) { return sameDrive(seen, volume); });
        if (known)
            continue;
        const QString root = rootPath(volume.mountPoint);
        // A second volume at the same root (a bind mount of one stick) is not a second drive.
        const bool rootTaken = std::any_of(m_seen.cbegin(), m_seen.cend(),
            [&](const Seen &seen) { return seen.rootPath == root; });
        if (rootTaken)
            continue;
        m_seen << Seen{root, volume.device};
        qCDebug(lcPlatform) << "drive arrived" << root << label(volume);
        emit eDriveArrived(root, label(volume));
    }
}

QList<MountedVolume> StorageDriveWatcher::mountedVolumes(const QString &sysRoot)
{
    QList<MountedVolume> volumes;
    const QList<QStorageInfo> infos = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &info : infos) {
        MountedVolume volume;
        volume.mountPoint = info.rootPath();
        volume.label = info.name();
        volume.device = info.device();
        volume.ready = info.isValid() && info.isReady();
        volume.readOnly = info.isReadOnly();
        volume.removable = isRemovable(volume.device, volume.mountPoint, sysRoot);
        volumes << volume;
    }
    return volumes;
}

bool StorageDriveWatcher::isRemovable(const QByteArray &device, const QString &mountPoint,
                                      const QString &sysRoot)
{
    // A mount point under /media/ or /run/media/ counts as removable without asking the kernel.
    if (mountPoint.startsWith(QLatin1String("/media/"))
        || mountPoint.startsWith(QLatin1String("/run/media/")))
        return true;

    QString devicePath = QString::fromLocal8Bit(device);
    if (!devicePath.startsWith(QLatin1String("/dev/")))
        return false; // tmpfs, proc, network shares: no block device behind them
    // /dev/disk/by-label/... and /dev/mapper/... are links to the real node.
    const QString canonical = QFileInfo(devicePath).canonicalFilePath();
    // canonicalFilePath is empty when the link cannot be resolved; the path as given is used then.
    if (!canonical.isEmpty())
        devicePath = canonical;
    // For example /dev/sdb1 gives sdb1, looked up at sysRoot/class/block/sdb1.
    const QString name = QFileInfo(devicePath).fileName();
    if (name.isEmpty())
        return false;

    const QString classDir = sysRoot + QStringLiteral("/class/block/") + name;
    bool known = false;
    const bool removable = readsRemovable(classDir, &known);
    if (known)
        return removable;
    // A partition: its folder sits inside the disk's folder.
    const QString partitionDir = QFileInfo(classDir).canonicalFilePath();
    // The class folder is a link; resolved, a partition's folder sits inside its disk's, so the
    // parent folder's flag is read.
    if (partitionDir.isEmpty())
        return false;
    return readsRemovable(QFileInfo(partitionDir).path(), &known);
}

bool StorageDriveWatcher::takesCopies(const MountedVolume &volume)
{
    return volume.ready && !volume.readOnly && volume.removable && !volume.mountPoint.isEmpty();
}

QString StorageDriveWatcher::rootPath(const QString &mountPoint)
{
    // For example /media/stick becomes /media/stick/, while / stays /.
    return mountPoint.endsWith(QLatin1Char('/')) ? mountPoint : mountPoint + QLatin1Char('/');
}

QString StorageDriveWatcher::label(const MountedVolume &volume)
{
    if (!volume.label.isEmpty())
        return volume.label;
    // Without a label, the last folder of the mount point names the drive; for / that name is
    // empty, so the root path is used.
    const QString folder = QDir(volume.mountPoint).dirName();
    return folder.isEmpty() ? rootPath(volume.mountPoint) : folder;
}

} // namespace Platform
