#pragma once

// The desktop as the picture tool shows it to the program: a clock that always says the same
// time, no removable drive, a file dialog that always picks the project the tool built, and
// message boxes that are written to the error output instead of shown. A picture must never
// depend on the day it was made or on the machine that made it.

#include "platform/drivewatcher.h"
#include "platform/platform.h"

#include <QStringList>

class FixedClock : public Platform::Clock
{
public:
    QDateTime now() const override;
};

class NoDrives : public Platform::DriveWatcher
{
public:
    void start() override {}
};

// Open and save dialogs answer with the file set last; every other dialog is cancelled.
class ChosenFile : public Platform::FileDialogs
{
public:
    void choose(const QString &path) { m_path = path; }

    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override;
    QStringList openFileNames(QWidget *, const QString &, const QString &, const QString &) override;
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override;
    QString existingDirectory(QWidget *, const QString &, const QString &) override;

private:
    QString m_path;
};

// A message box during a grab means the tool drove the program into an error: it is
// reported and the run fails. Questions (save before opening another project?) get "No".
class ReportedMessages : public Platform::Messages
{
public:
    void information(QWidget *, const QString &title, const QString &text) override;
    void warning(QWidget *, const QString &title, const QString &text) override;
    void critical(QWidget *, const QString &title, const QString &text) override;
    Platform::Answer ask(QWidget *, const Platform::Question &question) override;

    QStringList shown;
};
