#include "platform/systemdesktop.h"

#include <QDesktopServices>
#include <QLoggingCategory>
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
    qInfo().noquote() << title << text;
}

void LoggedMessages::warning(QWidget *, const QString &title, const QString &text)
{
    qWarning().noquote() << title << text;
}

void LoggedMessages::critical(QWidget *, const QString &title, const QString &text)
{
    qCritical().noquote() << title << text;
}

Answer LoggedMessages::ask(QWidget *, const Question &question)
{
    qWarning().noquote() << question.title << question.text << "(no one to ask: cancelled)";
    return question.choices == Choices::YesNoCancel ? Answer::Cancel : Answer::No;
}

} // namespace Platform
