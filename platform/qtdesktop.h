#pragma once

// The editor's seams: Qt's message boxes, file dialogs and colour dialog.

#include "platform/platform.h"

class QMessageBox;

namespace Platform {

// Makes a message box about to be shown wide enough for the window manager to show its
// title whole where its screen has room (titleWidthOnScreen()), also when its text is short.
void fitTitle(QMessageBox &box);

class QtMessages : public Messages
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override;
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    void critical(QWidget *parent, const QString &title, const QString &text) override;
    Answer ask(QWidget *parent, const Question &question) override;
};

class QtFileDialogs : public FileDialogs
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) override;
};

// Qt's own colour dialog, never the platform's: it looks the same on every desktop.
class QtColorPicker : public ColorPicker
{
public:
    QColor color(QWidget *parent, const QColor &initial, const QString &title) override;
};

// Puts the message boxes, file dialogs and colour dialog above in place of the quiet stand-ins the core
// library answers with when no editor is linked, and keeps every window wide enough for its
// title (keepTitlesWhole()).
void installWidgetSeams();

} // namespace Platform
