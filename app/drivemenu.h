#pragma once

#include <QList>
#include <QMenu>
#include <QString>

class QAction;

// One detected drive: its root path (ending in "/") and its Copy to Udisk entry.
struct UdiskEntry
{
    QString root_path;
    QAction *action = nullptr;
};

// The Copy to Udisk submenu: one entry per removable drive, in order of arrival, shown by
// its volume label. The menu is enabled exactly while it lists a drive, so a copy is
// offered only where one can go.
class DriveMenu : public QMenu
{
    Q_OBJECT

public:
    explicit DriveMenu(const QString &title, QWidget *parent = nullptr);

    QList<UdiskEntry> entries() const { return m_entries; }

signals:
    // The entry of the drive with this root was chosen.
    void eSaveToDisk(QString root);

public slots:
    // A drive already listed under its root keeps its one entry.
    void sDriveArrived(const QString &root, const QString &label);
    void sDriveRemoved(const QString &root);
    // Sends eSaveToDisk for the drive whose entry this is; any other action is ignored.
    void sCopyToUdisk(QAction *entry);

private:
    QList<UdiskEntry> m_entries;
};
