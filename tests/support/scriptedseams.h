#pragma once

// Scripted stand-ins for the desktop seams. Each installs itself on construction and
// restores the real seam on destruction, so a test holds one as a local.

#include "platform/drivewatcher.h"
#include "platform/platform.h"

#include <QList>
#include <QQueue>

namespace Testing {

struct ShownMessage
{
    enum Kind { Information, Warning, Critical, Question };
    Kind kind;
    QString title;
    QString text;
};

class ScriptedMessages : public Platform::Messages
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    // Answers given to the next questions in order; when empty, questions get m_defaultAnswer.
    QQueue<Platform::Answer> answers;
    Platform::Answer defaultAnswer = Platform::Answer::No;
    QList<ShownMessage> shown;

    void information(QWidget *, const QString &title, const QString &text) override;
    void warning(QWidget *, const QString &title, const QString &text) override;
    void critical(QWidget *, const QString &title, const QString &text) override;
    Platform::Answer ask(QWidget *, const Platform::Question &question) override;
    // The full form of every question asked, in order (button texts and icons included).
    QList<Platform::Question> questions;

    int count(ShownMessage::Kind kind) const;
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
};

class ScriptedFileDialogs : public Platform::FileDialogs
{
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;

    // Each dialog call takes the next queued result; an empty queue answers "cancelled".
    QQueue<QString> results;
    QQueue<QStringList> multiResults;
    QStringList captions;

    QString openFileName(QWidget *, const QString &caption, const QString &, const QString &) override;
    QStringList openFileNames(QWidget *, const QString &caption, const QString &, const QString &) override;
    QString saveFileName(QWidget *, const QString &caption, const QString &, const QString &) override;
    QString existingDirectory(QWidget *, const QString &caption, const QString &) override;
};

// The colour dialog: each call takes the next queued colour; an empty queue answers
// "cancelled" (an invalid colour).
class ScriptedColorPicker : public Platform::ColorPicker
{
public:
    ScriptedColorPicker();
    ~ScriptedColorPicker() override;

    QQueue<QColor> results;
    // What each call was given, in order.
    QList<QColor> initials;
    QStringList titles;

    QColor color(QWidget *, const QColor &initial, const QString &title) override;
};

struct StartedProcess
{
    QString program;
    QStringList arguments;
    QString workingDirectory;
};

class ScriptedDesktop : public Platform::Desktop
{
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;

    QList<QUrl> openedUrls;
    QList<StartedProcess> started;
    bool succeed = true;

    bool openUrl(const QUrl &url) override;
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory) override;
};

class FixedClock : public Platform::Clock
{
public:
    explicit FixedClock(const QDateTime &time);
    ~FixedClock() override;

    QDateTime time;
    QDateTime now() const override { return time; }
};

// Drives plugged in and pulled out by the test's own hand.
class ScriptedDrives : public Platform::DriveWatcher
{
    Q_OBJECT

public:
    ScriptedDrives();
    ~ScriptedDrives() override;

    bool started = false;
    void start() override { started = true; }

    // rootPath as the real watcher gives it, ending in "/".
    void plugIn(const QString &rootPath, const QString &label) { emit eDriveArrived(rootPath, label); }
    void pullOut(const QString &rootPath) { emit eDriveRemoved(rootPath); }
};

} // namespace Testing
