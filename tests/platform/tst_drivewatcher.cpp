/*
 * Tests StorageDriveWatcher, which turns a list of mounted volumes into drive arrival and removal
 * signals. The Fixture hands the watcher a volume list that the test edits between calls to poll()
 * or start(), and two QSignalSpy objects record what eDriveArrived (mount point with a trailing
 * slash, then label) and eDriveRemoved (mount point) report. The cases cover single reports across
 * repeated polls, filtering on the ready, read-only and removable flags, the label fallback and a
 * different device at the same mount point. Further cases cover the static isRemovable check
 * against a fake sysfs tree, and replacing the global watcher with Testing::ScriptedDrives.
 */
#include "platform/storagedrivewatcher.h"
#include "scriptedseams.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Platform::MountedVolume;
using Platform::StorageDriveWatcher;

namespace {

// Builds a volume that passes every filter (ready, writable, removable), so a test can flip one
// field to see that filter alone.
MountedVolume stick(const QString &mountPoint, const QString &label, const QByteArray &device)
{
    MountedVolume volume;
    volume.mountPoint = mountPoint;
    volume.label = label;
    volume.device = device;
    volume.ready = true;
    volume.readOnly = false;
    volume.removable = true;
    return volume;
}

// A watcher over a volume list the test changes between polls, with the reports it gives.
struct Fixture
{
    QList<MountedVolume> volumes;
    // The lambda reads volumes through this at each poll, so edits the test makes between polls
    // are what the watcher sees next.
    StorageDriveWatcher watcher{[this] { return volumes; }};
    QSignalSpy arrived{&watcher, &Platform::DriveWatcher::eDriveArrived};
    QSignalSpy removed{&watcher, &Platform::DriveWatcher::eDriveRemoved};

    // Joins each arrival's two arguments as "mount point|label", for example
    // "/media/.../STICK/|STICK", so one list comparison checks order, count and both values.
    QStringList arrivals() const
    {
        QStringList list;
        for (const QList<QVariant> &args : arrived)
            list << args.at(0).toString() + "|" + args.at(1).toString();
        return list;
    }
    QStringList removals() const
    {
        QStringList list;
        for (const QList<QVariant> &args : removed)
            list << args.at(0).toString();
        return list;
    }
};

} // namespace

class tst_DriveWatcher : public QObject
{
    Q_OBJECT

private slots:
    void driveComesStaysAndGoes();
    void drivesPresentAtStartAreReported();
    void onlyReadyWritableRemovableVolumesCount_data();
    void onlyReadyWritableRemovableVolumesCount();
    void labelFallsBackToMountPointName();
    void otherStickAtSameMountPointIsNewDrive();
    void removableIsReadFromDiskOrMountPlace_data();
    void removableIsReadFromDiskOrMountPlace();
    void scriptedDrivesReplaceRealWatcher();
};

// Steps through an empty list, then one stick, the same stick again, then none, and checks that
// each change is reported once and an unchanged poll reports nothing.
void tst_DriveWatcher::driveComesStaysAndGoes()
{
    Fixture f;
    f.watcher.poll();
    QVERIFY(f.arrived.isEmpty());

    f.volumes << stick("/media/ann/STICK", "STICK", "/dev/sdb1");
    f.watcher.poll();
    // The mount point is given without a trailing slash but is reported with one.
    QCOMPARE(f.arrivals(), QStringList{"/media/ann/STICK/|STICK"});

    f.watcher.poll();
    QCOMPARE(f.arrived.size(), 1);
    QVERIFY(f.removed.isEmpty());

    f.volumes.clear();
    f.watcher.poll();
    QCOMPARE(f.removals(), QStringList{"/media/ann/STICK/"});

    f.watcher.poll();
    QCOMPARE(f.removed.size(), 1);
}

void tst_DriveWatcher::drivesPresentAtStartAreReported()
{
    Fixture f;
    f.volumes << stick("/media/ann/A", "A", "/dev/sdb1") << stick("/media/ann/B", "B", "/dev/sdc1");
    // start() reports drives already mounted as arrivals, in the order of the volume list.
    f.watcher.start();
    QCOMPARE(f.arrivals(), QStringList({"/media/ann/A/|A", "/media/ann/B/|B"}));
}

void tst_DriveWatcher::onlyReadyWritableRemovableVolumesCount_data()
{
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("removable");
    QTest::addColumn<bool>("listed");

    // Only the row with all three flags favourable is listed; any single failing flag keeps the
    // volume out.
    QTest::newRow("usable stick") << true << false << true << true;
    QTest::newRow("not ready") << false << false << true << false;
    QTest::newRow("read-only") << true << true << true << false;
    QTest::newRow("fixed disk") << true << false << false << false;
}

void tst_DriveWatcher::onlyReadyWritableRemovableVolumesCount()
{
    QFETCH(bool, ready);
    QFETCH(bool, readOnly);
    QFETCH(bool, removable);
    QFETCH(bool, listed);

    Fixture f;
    MountedVolume volume = stick("/media/ann/STICK", "STICK", "/dev/sdb1");
    volume.ready = ready;
    volume.readOnly = readOnly;
    volume.removable = removable;
    f.volumes << volume;
    f.watcher.poll();
    QCOMPARE(f.arrived.size(), listed ? 1 : 0);

    // A listed stick that turns read-only can no longer take a copy.
    if (listed) {
        // A listed volume that stops passing the filter is reported as removed on the next poll,
        // even though it is still mounted.
        f.volumes[0].readOnly = true;
        f.watcher.poll();
        QCOMPARE(f.removals(), QStringList{"/media/ann/STICK/"});
    }
}

void tst_DriveWatcher::labelFallsBackToMountPointName()
{
    Fixture f;
    // With an empty label, the last part of the mount point path is used as the label.
    f.volumes << stick("/media/ann/1A2B-3C4D", "", "/dev/sdb1");
    f.watcher.poll();
    QCOMPARE(f.arrivals(), QStringList{"/media/ann/1A2B-3C4D/|1A2B-3C4D"});
}

void tst_DriveWatcher::otherStickAtSameMountPointIsNewDrive()
{
    Fixture f;
    f.volumes << stick("/media/ann/disk", "OLD", "/dev/sdb1");
    f.watcher.poll();

    // Between two polls one stick was pulled and another mounted at the same place.
    f.volumes[0] = stick("/media/ann/disk", "NEW", "/dev/sdc1");
    // The device differs although the mount point is the same, so one poll gives a removal of the
    // old drive and an arrival of the new one.
    f.watcher.poll();
    QCOMPARE(f.removals(), QStringList{"/media/ann/disk/"});
    QCOMPARE(f.arrivals(), QStringList({"/media/ann/disk/|OLD", "/media/ann/disk/|NEW"}));
}

void tst_DriveWatcher::removableIsReadFromDiskOrMountPlace_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("removable");

    QTest::newRow("partition of removable disk") << QByteArray("/dev/sdb1") << "/mnt/stick" << true;
    QTest::newRow("removable whole disk") << QByteArray("/dev/sdb") << "/mnt/stick" << true;
    QTest::newRow("partition of fixed disk") << QByteArray("/dev/sda2") << "/home" << false;
    QTest::newRow("fixed disk under /media") << QByteArray("/dev/sda2") << "/media/ann/USBDISK" << true;
    QTest::newRow("under /run/media") << QByteArray("/dev/sdd1") << "/run/media/ann/X" << true;
    QTest::newRow("unknown device") << QByteArray("/dev/nosuch1") << "/mnt/x" << false;
    QTest::newRow("no block device") << QByteArray("tmpfs") << "/tmp" << false;
}

void tst_DriveWatcher::removableIsReadFromDiskOrMountPlace()
{
    QFETCH(QByteArray, device);
    QFETCH(QString, mountPoint);
    QFETCH(bool, removable);

    // The kernel's layout: /sys/class/block/<name> links to the device folder, and a
    // partition's folder sits inside its disk's folder, which holds the flag.
    QTemporaryDir sys;
    QVERIFY(sys.isValid());
    QDir root(sys.path());
    // Builds devices/usb/block/<name> with a removable file holding the flag, links
    // class/block/<name> to it, and adds each partition as a subfolder of the disk with its own
    // class/block link.
    auto disk = [&](const QString &name, const char *flag, const QStringList &partitions) {
        const QString diskDir = "devices/usb/block/" + name;
        QVERIFY(root.mkpath(diskDir));
        QFile file(root.filePath(diskDir + "/removable"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(flag);
        QVERIFY(root.mkpath("class/block"));
        QVERIFY(QFile::link(root.filePath(diskDir), root.filePath("class/block/" + name)));
        for (const QString &partition : partitions) {
            QVERIFY(root.mkpath(diskDir + "/" + partition));
            QVERIFY(QFile::link(root.filePath(diskDir + "/" + partition),
                                root.filePath("class/block/" + partition)));
        }
    };
    // sda is fixed and sdb removable; no sdd exists, so the /run/media row can only be decided by
    // where the volume is mounted. The /dev/sda2 rows show that a mount under /media counts as
    // removable even on a fixed disk, while under /home it does not.
    disk("sda", "0\n", {"sda1", "sda2"});
    disk("sdb", "1\n", {"sdb1"});

    // The sysfs root is passed in, so the check reads the fake tree and not the machine's own
    // block devices.
    QCOMPARE(StorageDriveWatcher::isRemovable(device, mountPoint, sys.path()), removable);
}

void tst_DriveWatcher::scriptedDrivesReplaceRealWatcher()
{
    // Taken before the scripted watcher exists, so it can be compared after the scripted one is
    // gone.
    Platform::DriveWatcher *real = &Platform::driveWatcher();
    {
        Testing::ScriptedDrives drives;
        // While a ScriptedDrives object lives, the global accessor returns it instead of the real
        // watcher.
        QCOMPARE(&Platform::driveWatcher(), static_cast<Platform::DriveWatcher *>(&drives));
        QSignalSpy arrived(&Platform::driveWatcher(), &Platform::DriveWatcher::eDriveArrived);
        drives.plugIn("/media/ann/STICK/", "STICK");
        // plugIn emits the arrival at once, since the spy counts it straight after the call
        // without any poll.
        QCOMPARE(arrived.size(), 1);
    }
    // Destroying the scripted watcher at the end of the block puts the real one back.
    QCOMPARE(&Platform::driveWatcher(), real);
}

QTEST_GUILESS_MAIN(tst_DriveWatcher)
#include "tst_drivewatcher.moc"
