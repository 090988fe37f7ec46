/*
 * Puts the desktop's URL opener, a detached process start and the current time behind the platform
 * interfaces, and gives a Messages implementation that writes each message to the log instead of
 * showing it.
 */
#include "platform/systemdesktop.h"

#include "platform/logging.h"

#include <QDesktopServices>
#include <QProcess>

namespace Platform {

bool SystemDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool SystemDesktop::startDetached(const QString &program, const QStringList &arguments,
                                  const QString &workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void LoggedMessages::information(QWidget *, const QString &title, const QString &text)
{
    qCInfo(lcPlatform).noquote() << title << text;
}

void LoggedMessages::warning(QWidget *, const QString &title, const QString &text)
{
    qCWarning(lcPlatform).noquote() << title << text;
}

void LoggedMessages::critical(QWidget *, const QString &title, const QString &text)
{
    qCCritical(lcPlatform).noquote() << title << text;
}

Answer LoggedMessages::ask(QWidget *, const Question &question)
{
    qCWarning(lcPlatform).noquote() << question.title << question.text << "(no one to ask: cancelled)";
    // With no one to answer, a question with a Cancel choice answers Cancel and any other answers
    // No, so the caller takes its negative path.
    return question.choices == Choices::YesNoCancel ? Answer::Cancel : Answer::No;
}

} // namespace Platform
