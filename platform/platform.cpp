#include "platform/platform.h"

#include "platform/qtdesktop.h"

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

} // namespace

Messages &messages() { return messageSlot().get(); }
FileDialogs &fileDialogs() { return fileDialogSlot().get(); }
Desktop &desktop() { return desktopSlot().get(); }
Clock &clock() { return clockSlot().get(); }

void setMessages(Messages *replacement) { messageSlot().set(replacement); }
void setFileDialogs(FileDialogs *replacement) { fileDialogSlot().set(replacement); }
void setDesktop(Desktop *replacement) { desktopSlot().set(replacement); }
void setClock(Clock *replacement) { clockSlot().set(replacement); }

} // namespace Platform
