#pragma once

// The desktop's drive watcher: Linux has no device-change message that reaches a window,
// so the mounted volumes are compared whenever the kernel's mount table changes (a drive
// comes with a mount), or at a short interval where the mount table cannot be watched.

#include "platform/drivewatcher.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTimer>

#include <functional>

namespace Platform {

// What the comparison needs to know of one mounted volume.
struct MountedVolume
{
    QString mountPoint;
    QString label;
    QByteArray device;
    bool ready = false;
    bool readOnly = true;
    bool removable = false;
};

class StorageDriveWatcher : public DriveWatcher
{
    Q_OBJECT

public:
    using VolumeSource = std::function<QList<MountedVolume>()>;

    static constexpr int PollInterval = 1000; // ms

    // Watches the volumes QStorageInfo reports, compared when the mount table changes.
    explicit StorageDriveWatcher(QObject *parent = nullptr);
    // Watches the volumes `source` reports, compared every PollInterval; tests give a list
    // of their own.
    explicit StorageDriveWatcher(VolumeSource source, QObject *parent = nullptr);

    void start() override;
    // Compares the volumes now with those seen last and reports the difference: first the
    // drives that went, then those that came, each in the source's order.
    void poll();

    static QList<MountedVolume> mountedVolumes(const QString &sysRoot = QStringLiteral("/sys"));
    // Removable by the kernel's flag of the device or of the disk it is a partition of, or
    // mounted where desktops mount hot-plugged drives (USB hard disks often say they are
    // fixed).
    static bool isRemovable(const QByteArray &device, const QString &mountPoint,
                            const QString &sysRoot);
    static bool takesCopies(const MountedVolume &volume);
    static QString rootPath(const QString &mountPoint);
    static QString label(const MountedVolume &volume);

private:
    struct Seen
    {
        QString rootPath;
        QByteArray device;
    };

    VolumeSource m_source;
    QTimer m_timer;
    // Open while the kernel tells of each change of the mount table.
    QFile m_mountTable;
    QList<Seen> m_seen;
};

} // namespace Platform
