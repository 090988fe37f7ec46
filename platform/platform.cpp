#include "platform/platform.h"

#include "platform/qtdesktop.h"
#include "platform/storagedrivewatcher.h"

#include <QCoreApplication>
#include <QPointer>

namespace Platform {

namespace {

template<typename Seam, typename Real>
class Slot
{
public:
    Seam &get()
    {
        return m_replacement ? *m_replacement : m_real;
    }
    void set(Seam *replacement) { m_replacement = replacement; }

private:
    Real m_real;
    Seam *m_replacement = nullptr;
};

Slot<Messages, QtMessages> &messageSlot()
{
    static Slot<Messages, QtMessages> slot;
    return slot;
}

Slot<FileDialogs, QtFileDialogs> &fileDialogSlot()
{
    static Slot<FileDialogs, QtFileDialogs> slot;
    return slot;
}

Slot<Desktop, QtDesktop> &desktopSlot()
{
    static Slot<Desktop, QtDesktop> slot;
    return slot;
}

Slot<Clock, SystemClock> &clockSlot()
{
    static Slot<Clock, SystemClock> slot;
    return slot;
}

// A QObject with a timer cannot outlive the application object, so unlike the other real
// seams the drive watcher is not a static: it is the application's child.
QPointer<DriveWatcher> &realDriveWatcher()
{
    static QPointer<DriveWatcher> watcher;
    return watcher;
}

DriveWatcher *&driveWatcherReplacement()
{
    static DriveWatcher *replacement = nullptr;
    return replacement;
}

} // namespace

Messages &messages() { return messageSlot().get(); }
FileDialogs &fileDialogs() { return fileDialogSlot().get(); }
Desktop &desktop() { return desktopSlot().get(); }
Clock &clock() { return clockSlot().get(); }

DriveWatcher &driveWatcher()
{
    if (DriveWatcher *replacement = driveWatcherReplacement())
        return *replacement;
    QPointer<DriveWatcher> &real = realDriveWatcher();
    if (!real)
        real = new StorageDriveWatcher(QCoreApplication::instance());
    return *real;
}

void setMessages(Messages *replacement) { messageSlot().set(replacement); }
void setFileDialogs(FileDialogs *replacement) { fileDialogSlot().set(replacement); }
void setDesktop(Desktop *replacement) { desktopSlot().set(replacement); }
void setClock(Clock *replacement) { clockSlot().set(replacement); }
void setDriveWatcher(DriveWatcher *replacement) { driveWatcherReplacement() = replacement; }

} // namespace Platform
