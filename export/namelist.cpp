#include "export/namelist.h"

QString NameList::shown(const QStringList &names, const QString &separator)
{
    QStringList lines = names.mid(0, Shown);
    if (names.size() > Shown)
        lines << tr("and %n more", nullptr, int(names.size() - Shown));
    return lines.join(separator);
}

QString NameList::logged(const QStringList &names)
{
    QString line = names.mid(0, Shown).join(QStringLiteral(", "));
    if (names.size() > Shown)
        line += QStringLiteral(" and %1 more").arg(names.size() - Shown);
    return line;
}
