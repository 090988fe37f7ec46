/*
 * Cuts a list of names down to its first Shown entries plus a count of the rest; shownPaths
 * converts separators and then passes the result through shown.
 */
#include "export/namelist.h"

#include <QDir>

QString NameList::shown(const QStringList &names, const QString &separator)
{
    QStringList lines = names.mid(0, Shown);
    // With 13 names, the line reads "and 3 more"; %n lets each translation choose its plural form.
    if (names.size() > Shown)
        lines << tr("and %n more", nullptr, int(names.size() - Shown));
    return lines.join(separator);
}

QString NameList::shownPaths(const QStringList &paths, const QString &separator)
{
    QStringList native;
    native.reserve(paths.size());
    for (const QString &path : paths)
        native << QDir::toNativeSeparators(path);
    return shown(native, separator);
}

QString NameList::logged(const QStringList &names)
{
    QString line = names.mid(0, Shown).join(QStringLiteral(", "));
    // Fixed English, not tr, so the log reads the same in every interface language.
    if (names.size() > Shown)
        line += QStringLiteral(" and %1 more").arg(names.size() - Shown);
    return line;
}
