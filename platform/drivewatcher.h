#pragma once

// Removable drives coming and going. The panel reads its project from the root of a USB
// drive, so the program lists every drive that can take a copy. A drive is named by its
// root path, which always ends in "/" (a project copy goes to "<root>project.prj"), and
// shown by its volume label.

#include <QObject>
#include <QString>

namespace Platform {

class DriveWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Begins watching. Drives present at that moment are reported as arriving, so a stick
    // plugged in before the program started can take a copy as well.
    virtual void start() = 0;

signals:
    void eDriveArrived(const QString &rootPath, const QString &label);
    void eDriveRemoved(const QString &rootPath);
};

} // namespace Platform
