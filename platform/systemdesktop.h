#pragma once

// The seams that need no widget: the desktop's viewer, a detached start and the clock.

#include "platform/platform.h"

namespace Platform {

class SystemDesktop : public Desktop
{
public:
    bool openUrl(const QUrl &url) override;
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory) override;
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override;
};

// Without an editor nobody can answer: messages go to the log and every question counts as
// cancelled, so a command stops where it would have asked.
class LoggedMessages : public Messages
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override;
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    void critical(QWidget *parent, const QString &title, const QString &text) override;
    Answer ask(QWidget *parent, const Question &question) override;
};

class NoFileDialogs : public FileDialogs
{
public:
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QStringList openFileNames(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString existingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
};

class NoColorPicker : public ColorPicker
{
public:
    QColor color(QWidget *, const QColor &, const QString &) override { return {}; }
};

} // namespace Platform
