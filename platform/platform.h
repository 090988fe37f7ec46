#pragma once

// The seams through which the system asks a person something or touches the desktop.
// The program runs the real Qt implementations; tests install scripted ones, so no test
// ever blocks on a modal window, a real clock or a real drive. This header includes no
// widget header, so the data side may call it.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace Platform {

class DriveWatcher; // platform/drivewatcher.h

enum class Answer { Yes, No, Cancel };
enum class Choices { YesNo, YesNoCancel };

// A question with the program's own button texts and icons, for boxes whose buttons say
// the program's own words rather than Qt's standard "Yes"/"No".
struct Question
{
    QString title;
    QString text;
    Choices choices = Choices::YesNo;
    QStringList buttonTexts; // yes, no[, cancel]; empty keeps Qt's standard texts
    bool warningIcon = false;
    QString windowIcon;      // resource path of the box's window icon, or empty
};

// Message boxes: QMessageBox::information, warning, critical and the questions.
class Messages
{
public:
    virtual ~Messages() = default;
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual Answer ask(QWidget *parent, const Question &question) = 0;

    Answer question(QWidget *parent, const QString &title, const QString &text,
                    Choices choices = Choices::YesNo)
    {
        return ask(parent, Question{title, text, choices, {}, false, {}});
    }
};

// File and folder dialogs: an empty result means the user cancelled.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) = 0;
};

// The colour dialog: an invalid colour means the user cancelled.
class ColorPicker
{
public:
    virtual ~ColorPicker() = default;
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title) = 0;
};

// The desktop: documents opened in their viewer, the program started again.
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingDirectory) = 0;
};

// The current time, for the clocks in the page headers and the save stamps.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

Messages &messages();
FileDialogs &fileDialogs();
ColorPicker &colorPicker();
Desktop &desktop();
Clock &clock();
// Removable drives coming and going. The real watcher is made on first use as a child of
// the application object and lives until the application goes.
DriveWatcher &driveWatcher();

// The name a save dialog gave, with `suffix` added where it lacks it. Desktop dialogs on
// Linux hand back the name as typed and asked about that one only, so a file the added
// suffix would replace is asked about here; an empty text means the user said no.
QString withSuffixAsked(QWidget *parent, const QString &title, const QString &path, const QString &suffix);

// The editor's message boxes, file dialogs and colour dialog (platform/qtdesktop.h installs
// them); until then messages are logged and every question and dialog counts as cancelled.
void setDefaultMessages(Messages *real);
void setDefaultFileDialogs(FileDialogs *real);
void setDefaultColorPicker(ColorPicker *real);

// Installs a replacement (owned by the caller); nullptr brings the real one back.
void setMessages(Messages *replacement);
void setFileDialogs(FileDialogs *replacement);
void setColorPicker(ColorPicker *replacement);
void setDesktop(Desktop *replacement);
void setClock(Clock *replacement);
void setDriveWatcher(DriveWatcher *replacement);

} // namespace Platform
