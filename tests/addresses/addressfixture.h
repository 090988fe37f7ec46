#pragma once

// Shared by the address tests: panels, the open top-level windows a slot opened (forms and
// dialogs are shown without waiting), and files written byte for byte.

#include "model/panelrecord.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTranslator>
#include <QWidget>

namespace AddressFixture {

inline Panel_S knx() { return Panel_S{0, QSize(320, 240)}; }
inline Panel_S rs485() { return Panel_S{50, QSize(320, 240)}; }

// The visible top-level windows of a class, oldest first.
template <class Window>
QList<Window *> openWindows()
{
    QList<Window *> found;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(top); window && window->isVisible())
            found << window;
    }
    return found;
}

template <class Window>
Window *openWindow()
{
    const QList<Window *> windows = openWindows<Window>();
    return windows.size() == 1 ? windows.first() : nullptr;
}

// Runs the deletions that closing a self-deleting window asked for.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void closeAll()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        top->close();
    flushDeletes();
}

// A label's text as a person sees it: "text", or "text (red)" for the selection dialogs'
// preview of what OK stores.
inline QString shown(const QLabel *label)
{
    if (!label)
        return QStringLiteral("-");
    const bool red = label->palette().color(QPalette::WindowText) == QColor(Qt::red);
    return label->text() + (red ? QStringLiteral(" (red)") : QString());
}

// Translates every text into itself in brackets, so a test sees where translated texts go.
class BracketTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace AddressFixture
