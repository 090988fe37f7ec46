/*
 * Implements the fixed desktop seams. The clock returns one fixed UTC moment. The open and save
 * dialogs hand back whatever path choose last set, and the folder dialog gives an empty answer.
 * Message boxes are only recorded in `shown` as "title: text", and every question is answered No.
 */
#include "fixedseams.h"

#include <QTimeZone>

QDateTime FixedClock::now() const
{
    return QDateTime(QDate(2024, 5, 17), QTime(9, 30), QTimeZone::utc());
}

QString ChosenFile::openFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return m_path;
}

QStringList ChosenFile::openFileNames(QWidget *, const QString &, const QString &, const QString &)
{
    // An unset path gives an empty list rather than a list holding one empty name, so the caller
    // sees a cancelled dialog.
    return m_path.isEmpty() ? QStringList() : QStringList{m_path};
}

QString ChosenFile::saveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return m_path;
}

QString ChosenFile::existingDirectory(QWidget *, const QString &, const QString &)
{
    return QString();
}

void ReportedMessages::information(QWidget *, const QString &title, const QString &text)
{
    shown << title + QStringLiteral(": ") + text;
}

void ReportedMessages::warning(QWidget *, const QString &title, const QString &text)
{
    shown << title + QStringLiteral(": ") + text;
}

void ReportedMessages::critical(QWidget *, const QString &title, const QString &text)
{
    shown << title + QStringLiteral(": ") + text;
}

Platform::Answer ReportedMessages::ask(QWidget *, const Platform::Question &)
{
    return Platform::Answer::No;
}
