#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform notes for every window that it passes no size hints on, and Qt that
// no runtime folder is set; neither touches what a build tool writes, and a build should
// print only what went wrong. Call once before the application object is made.
namespace PlatformNotes {

inline QtMessageHandler &qtHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void withoutPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("propagateSizeHints"))
        || text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler()(type, context, text);
}

inline void silence()
{
    qtHandler() = qInstallMessageHandler(withoutPlatformNotes);
}

} // namespace PlatformNotes
