#include "scriptedseams.h"

namespace Testing {

ScriptedMessages::ScriptedMessages() { Platform::setMessages(this); }
ScriptedMessages::~ScriptedMessages() { Platform::setMessages(nullptr); }

void ScriptedMessages::information(QWidget *, const QString &title, const QString &text)
{
    shown.append({ShownMessage::Information, title, text});
}

void ScriptedMessages::warning(QWidget *, const QString &title, const QString &text)
{
    shown.append({ShownMessage::Warning, title, text});
}

void ScriptedMessages::critical(QWidget *, const QString &title, const QString &text)
{
    shown.append({ShownMessage::Critical, title, text});
}

// A question is recorded twice: in shown, next to plain messages, and in full in questions. Queued
// answers are used first in, first out. Example: with answers holding Yes, two questions get Yes
// and then defaultAnswer.
Platform::Answer ScriptedMessages::ask(QWidget *, const Platform::Question &question)
{
    shown.append({ShownMessage::Question, question.title, question.text});
    questions.append(question);
    return answers.isEmpty() ? defaultAnswer : answers.dequeue();
}

// Counts the shown messages of one kind, so questions count under Question only.
int ScriptedMessages::count(ShownMessage::Kind kind) const
{
    int n = 0;
    for (const ShownMessage &m : shown)
        n += m.kind == kind ? 1 : 0;
    return n;
}

ScriptedFileDialogs::ScriptedFileDialogs() { Platform::setFileDialogs(this); }
ScriptedFileDialogs::~ScriptedFileDialogs() { Platform::setFileDialogs(nullptr); }

// openFileName, saveFileName and existingDirectory share one results queue, so a test queues paths
// in the order the dialogs open, whatever their kind. Only openFileNames reads multiResults. Every
// call adds its caption, cancelled or not.
QString ScriptedFileDialogs::openFileName(QWidget *, const QString &caption, const QString &,
                                          const QString &)
{
    captions << caption;
    return results.isEmpty() ? QString() : results.dequeue();
}

QStringList ScriptedFileDialogs::openFileNames(QWidget *, const QString &caption, const QString &,
                                               const QString &)
{
    captions << caption;
    return multiResults.isEmpty() ? QStringList() : multiResults.dequeue();
}

QString ScriptedFileDialogs::saveFileName(QWidget *, const QString &caption, const QString &,
                                          const QString &)
{
    captions << caption;
    return results.isEmpty() ? QString() : results.dequeue();
}

QString ScriptedFileDialogs::existingDirectory(QWidget *, const QString &caption, const QString &)
{
    captions << caption;
    return results.isEmpty() ? QString() : results.dequeue();
}

ScriptedColorPicker::ScriptedColorPicker() { Platform::setColorPicker(this); }
ScriptedColorPicker::~ScriptedColorPicker() { Platform::setColorPicker(nullptr); }

// An empty queue gives a default QColor, which is invalid and so reads as cancelled.
QColor ScriptedColorPicker::color(QWidget *, const QColor &initial, const QString &title)
{
    initials << initial;
    titles << title;
    return results.isEmpty() ? QColor() : results.dequeue();
}

ScriptedDesktop::ScriptedDesktop() { Platform::setDesktop(this); }
ScriptedDesktop::~ScriptedDesktop() { Platform::setDesktop(nullptr); }

// succeed answers both openUrl and startDetached, and each call is recorded even when it reports
// failure.
bool ScriptedDesktop::openUrl(const QUrl &url)
{
    openedUrls << url;
    return succeed;
}

bool ScriptedDesktop::startDetached(const QString &program, const QStringList &arguments,
                                    const QString &workingDirectory)
{
    started.append({program, arguments, workingDirectory});
    return succeed;
}

// now() returns the time field, so a test can move the clock by assigning to it.
FixedClock::FixedClock(const QDateTime &t) : time(t) { Platform::setClock(this); }
FixedClock::~FixedClock() { Platform::setClock(nullptr); }

ScriptedDrives::ScriptedDrives() { Platform::setDriveWatcher(this); }
ScriptedDrives::~ScriptedDrives() { Platform::setDriveWatcher(nullptr); }

} // namespace Testing
