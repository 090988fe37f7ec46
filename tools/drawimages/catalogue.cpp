#include "catalogue.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Art {

QString Screen::prefix() const
{
    const QString suffix = size.height() < size.width() ? QStringLiteral("_h")
        : size.width() < size.height()                  ? QStringLiteral("_v")
                                                        : QString();
    return QStringLiteral(":/images/%1_inch%2").arg(inch, suffix);
}

QPointF parsePoint(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash == 0)
        return QPointF(0, 0);
    if (slash < 0)
        return QPointF(text.toInt(), text.toInt());
    return QPointF(text.left(slash).toInt(), text.mid(slash + 1).toInt());
}

QSize parseSize(const QString &text)
{
    const QPointF p = parsePoint(text);
    return QSize(int(p.x()), int(p.y()));
}

namespace {

QList<SubItem> parseItems(const QString &names, const QString &sizes, const QString &positions)
{
    QList<SubItem> items;
    if (names == QLatin1String("0") || names.isEmpty())
        return items;
    const QStringList nameList = names.split(QLatin1Char('/'));
    const QStringList sizeList = sizes.split(QLatin1Char(','));
    const QStringList groupList = positions.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < nameList.size(); ++i) {
        SubItem item;
        item.name = nameList.at(i);
        item.size = i < sizeList.size() ? parseSize(sizeList.at(i)) : QSize();
        const QString group = i < groupList.size() ? groupList.at(i) : QString();
        for (const QString &point : group.split(QLatin1Char(',')))
            item.positions.append(parsePoint(point));
        items.append(item);
    }
    return items;
}

Screen *screenOf(QList<Screen> *screens, const QSize &size)
{
    for (Screen &screen : *screens) {
        if (screen.size == size)
            return &screen;
    }
    return nullptr;
}

bool matches(const QSqlQuery &query, int column, const Screen &screen)
{
    return query.value(column).toInt() == screen.size.width()
        && query.value(column + 1).toInt() == screen.size.height();
}

} // namespace

bool readCatalogue(const QString &path, QList<Screen> *screens, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no catalogue at ") + path;
        return false;
    }
    const QString connection = QStringLiteral("drawimages");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            *error = db.lastError().text();
            ok = false;
        }
        QSqlQuery query(db);
        auto run = [&](const QString &sql) {
            if (!ok)
                return false;
            if (!query.exec(sql)) {
                *error = sql + QStringLiteral(": ") + query.lastError().text();
                ok = false;
            }
            return ok;
        };

        // Every size of a model, with its kinds; the folder of a KNX kind and its RS485
        // twin is the same, so each folder is drawn once.
        for (const char *table : {"ControlUISetting_KNX", "ControlUISetting_RS485"}) {
            if (!run(QStringLiteral("select * from %1").arg(QLatin1String(table))))
                break;
            while (query.next()) {
                const QSize size(query.value(2).toInt(), query.value(3).toInt());
                Screen *screen = screenOf(screens, size);
                if (!screen) {
                    screens->append(Screen());
                    screen = &screens->last();
                    screen->size = size;
                }
                if (query.value(4).toInt() > 49)
                    screen->hasRs485 = true;
                Kind kind;
                kind.key = query.value(5).toString().section(QLatin1Char('/'), 0, 0);
                kind.size = parseSize(query.value(6).toString());
                kind.dir = query.value(7).toString();
                kind.paletteIcon = query.value(8).toString();
                kind.count = query.value(9).toInt();
                if (query.value(13).toInt() != 0) {
                    kind.items = parseItems(query.value(14).toString(), query.value(15).toString(),
                                            query.value(16).toString());
                }
                bool known = false;
                for (const Kind &k : std::as_const(screen->kinds))
                    known = known || k.dir == kind.dir;
                if (!known)
                    screen->kinds.append(kind);
            }
        }

        if (run(QStringLiteral("select * from generalSetting"))) {
            while (query.next()) {
                for (Screen &s : *screens) {
                    if (!matches(query, 1, s))
                        continue;
                    s.controlSize = parseSize(query.value(4).toString());
                    s.pageBottomPos = parsePoint(query.value(5).toString());
                    s.headerHeight = query.value(14).toInt();
                    s.captionHeight = query.value(15).toInt();
                    s.pageBottomDir = query.value(18).toString();
                    s.headerSetDir = query.value(19).toString();
                    s.statusImagePos = parsePoint(query.value(20).toString());
                }
            }
        }
        if (run(QStringLiteral("select * from knx_project"))) {
            while (query.next()) {
                for (Screen &s : *screens) {
                    if (!matches(query, 1, s))
                        continue;
                    s.onekeySize = parseSize(query.value(3).toString());
                    s.onekeyDir = query.value(5).toString();
                    s.onekeyCount = query.value(6).toInt();
                    s.mainBgDir = query.value(7).toString();
                    s.mainBgCount = query.value(8).toInt();
                    s.onekeyBgDir = query.value(9).toString();
                    s.onekeyBgCount = query.value(10).toInt();
                }
            }
        }
        if (run(QStringLiteral("select * from rs485_project"))) {
            while (query.next()) {
                for (Screen &s : *screens) {
                    if (!matches(query, 1, s))
                        continue;
                    s.catalogueItemSize = parseSize(query.value(3).toString());
                    s.catalogueIconDir = query.value(20).toString();
                    s.rs485MainBgDir = query.value(26).toString();
                    s.rs485MainBgCount = query.value(27).toInt();
                    s.rs485OnekeyBgDir = query.value(28).toString();
                    s.rs485OnekeyBgCount = query.value(29).toInt();
                }
            }
        }
        if (run(QStringLiteral("select * from layout"))) {
            while (query.next()) {
                for (Screen &s : *screens) {
                    if (!matches(query, 1, s))
                        continue;
                    Layout layout;
                    layout.name = query.value(3).toString();
                    layout.rows = layout.name.section(QLatin1Char('*'), 0, 0).toInt();
                    layout.columns = layout.name.section(QLatin1Char('*'), 1, 1).toInt();
                    for (int style = 0; style < 5; ++style)
                        layout.options[style] = query.value(21 + style).toString().split(QLatin1Char('/'));
                    s.layouts.append(layout);
                }
            }
        }
        if (run(QStringLiteral("select * from catalog_knx"))) {
            while (query.next()) {
                for (Screen &s : *screens) {
                    if (!matches(query, 2, s))
                        continue;
                    s.inch = query.value(1).toString();
                    s.catalogueModes.append({query.value(5).toInt(), parseSize(query.value(4).toString())});
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok) {
        for (const Screen &s : std::as_const(*screens)) {
            if (s.inch.isEmpty() || s.headerHeight <= 0) {
                *error = QStringLiteral("size %1 x %2 lacks a catalog_knx or generalSetting row")
                             .arg(s.size.width()).arg(s.size.height());
                return false;
            }
        }
    }
    return ok;
}

} // namespace Art
