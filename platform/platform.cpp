/*
 * Routes each seam accessor to one object: a replacement when one is set, else an installed
 * default where one exists, else a fallback built into the slot. Slots are function-local statics
 * made on first use. The drive watcher is kept apart, as a plain replacement pointer and a lazily
 * made real watcher. withSuffixAsked asks through messages(), so it uses whatever replacement is
 * installed.
 */
#include "platform/platform.h"

#include "platform/systemdesktop.h"
#include "platform/storagedrivewatcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace Platform {

namespace {

// Seam is the interface handed out, Real the fallback built into the slot, so get() always has an
// object without any setup.
template<typename Seam, typename Real>
class Slot
{
public:
    Seam &get()
    {
        if (m_replacement)
            return *m_replacement;
        // A replacement reset to nullptr uncovers the default again, or m_real when no default was
        // set.
        return m_default ? *m_default : m_real;
    }
    void set(Seam *replacement) { m_replacement = replacement; }
    void setDefault(Seam *real) { m_default = real; }

private:
    Real m_real;
    Seam *m_default = nullptr;
    Seam *m_replacement = nullptr;
};

Slot<Messages, LoggedMessages> &messageSlot()
{
    static Slot<Messages, LoggedMessages> slot;
    return slot;
}

Slot<FileDialogs, NoFileDialogs> &fileDialogSlot()
{
    static Slot<FileDialogs, NoFileDialogs> slot;
    return slot;
}

Slot<ColorPicker, NoColorPicker> &colorPickerSlot()
{
    static Slot<ColorPicker, NoColorPicker> slot;
    return slot;
}

Slot<Desktop, SystemDesktop> &desktopSlot()
{
    static Slot<Desktop, SystemDesktop> slot;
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
    // The QPointer clears itself when the watcher is deleted, so a later call sees null rather
    // than a dangling pointer.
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
ColorPicker &colorPicker() { return colorPickerSlot().get(); }
Desktop &desktop() { return desktopSlot().get(); }
Clock &clock() { return clockSlot().get(); }

DriveWatcher &driveWatcher()
{
    if (DriveWatcher *replacement = driveWatcherReplacement())
        return *replacement;
    QPointer<DriveWatcher> &real = realDriveWatcher();
    // The application object has to exist by the first call for the watcher to become its child.
    if (!real)
        real = new StorageDriveWatcher(QCoreApplication::instance());
    return *real;
}

void setDefaultMessages(Messages *real) { messageSlot().setDefault(real); }
void setDefaultFileDialogs(FileDialogs *real) { fileDialogSlot().setDefault(real); }
void setDefaultColorPicker(ColorPicker *real) { colorPickerSlot().setDefault(real); }

void setMessages(Messages *replacement) { messageSlot().set(replacement); }
void setFileDialogs(FileDialogs *replacement) { fileDialogSlot().set(replacement); }
void setColorPicker(ColorPicker *replacement) { colorPickerSlot().set(replacement); }
void setDesktop(Desktop *replacement) { desktopSlot().set(replacement); }
void setClock(Clock *replacement) { clockSlot().set(replacement); }
void setDriveWatcher(DriveWatcher *replacement) { driveWatcherReplacement() = replacement; }

QString withSuffixAsked(QWidget *parent, const QString &title, const QString &path, const QString &suffix)
{
    // Compared case-insensitively: "a.PRJ" with suffix ".prj" returns unchanged, and nothing is
    // asked.
    if (path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    const QString named = path + suffix;
    // Any answer other than Yes gives an empty text, which callers read as cancelled.
    if (QFileInfo::exists(named)
        && messages().question(parent, title,
                               QCoreApplication::translate("Platform", "%1 already exists. Do you want to replace it?")
                                   .arg(named))
               != Answer::Yes)
        return QString();
    return named;
}

} // namespace Platform
