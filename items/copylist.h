#pragma once

// Field tables shared by the page items: the copy-and-paste list of a kind and the range
// repairs of its record are written once as data (one row per field) and walked by one loop.
// A row reaches its field through a plain function that returns a reference into the record,
// so nested parts (a switch's KNX part, a curtain's sub-page nodes) need no special code.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace CopyList {

// Coordinates are read as numbers with fractions: a list that carries 12.5 places the item
// at 12 once the position is bounded, instead of dropping it at the page edge as a whole-number
// reading of "12.5" (which fails and gives 0) would.
inline qreal readCoordinate(const QString &text)
{
    bool ok = false;
    const qreal value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

inline QString writeCoordinate(qreal value)
{
    return QString::number(value, 'g', 6);
}

// One element of a copy list. Exactly one of the four accessors is set.
template <class R>
struct Field
{
    int &(*integer)(R &) = nullptr;
    qreal &(*coordinate)(R &) = nullptr;
    QString &(*text)(R &) = nullptr;
    bool &(*flag)(R &) = nullptr;
};

template <class R>
Field<R> integer(int &(*f)(R &)) { Field<R> field; field.integer = f; return field; }
template <class R>
Field<R> coordinate(qreal &(*f)(R &)) { Field<R> field; field.coordinate = f; return field; }
template <class R>
Field<R> text(QString &(*f)(R &)) { Field<R> field; field.text = f; return field; }
template <class R>
Field<R> flag(bool &(*f)(R &)) { Field<R> field; field.flag = f; return field; }

// Integers in base 10, coordinates with six significant digits, texts as they stand,
// flags as "1" or "0": the forms the page scene's clipboard has always carried.
template <class R>
QStringList write(R record, const QList<Field<R>> &fields)
{
    QStringList list;
    list.reserve(fields.size());
    for (const Field<R> &field : fields) {
        if (field.integer)
            list.append(QString::number(field.integer(record)));
        else if (field.coordinate)
            list.append(writeCoordinate(field.coordinate(record)));
        else if (field.text)
            list.append(field.text(record));
        else if (field.flag)
            list.append(field.flag(record) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return list;
}

// Reads list[offset ...] into the record, one element per row. The caller has checked that
// the list holds every element the table names; a number that does not parse reads as 0.
template <class R>
void read(R &record, const QList<Field<R>> &fields, const QStringList &list, int offset = 0)
{
    for (int i = 0; i < fields.size(); ++i) {
        const Field<R> &field = fields.at(i);
        const QString &element = list.at(offset + i);
        if (field.integer)
            field.integer(record) = element.toInt();
        else if (field.coordinate)
            field.coordinate(record) = readCoordinate(element);
        else if (field.text)
            field.text(record) = element;
        else if (field.flag)
            field.flag(record) = element.toInt() != 0;
    }
}

// A range repair: a value outside min..max becomes the fallback.
template <class R>
struct Repair
{
    int &(*field)(R &);
    int min;
    int max;
    int fallback;
};

template <class R>
void repair(R &record, std::initializer_list<Repair<R>> repairs)
{
    for (const Repair<R> &r : repairs) {
        int &value = r.field(record);
        if (value < r.min || value > r.max)
            value = r.fallback;
    }
}

// A null address becomes the empty text, so the writer stores '' and not NULL.
inline void makeNonNull(QString &text)
{
    if (text.isEmpty())
        text = QLatin1String("");
}

} // namespace CopyList

// Row helpers for the tables of one kind; R is the kind's record type in scope.
#define COPY_INT(member) CopyList::integer<R>([](R &r) -> int & { return r.member; })
#define COPY_COORD(member) CopyList::coordinate<R>([](R &r) -> qreal & { return r.member; })
#define COPY_TEXT(member) CopyList::text<R>([](R &r) -> QString & { return r.member; })
#define COPY_FLAG(member) CopyList::flag<R>([](R &r) -> bool & { return r.member; })
#define COPY_REPAIR(member, min, max, fallback) \
    CopyList::Repair<R>{[](R &r) -> int & { return r.member; }, min, max, fallback}

// The head every button kind's list starts with: the panel type and size, then the item's
// place, caption and icon. COPY_BUTTON_HEAD_IN names the record part that holds the last four
// (a curtain's "base."); COPY_BUTTON_HEAD reads them from the record itself.
#define COPY_BUTTON_HEAD_IN(part)                                                                          \
    COPY_INT(panel.panel_type), COPY_INT(panel.panel_size.rwidth()), COPY_INT(panel.panel_size.rheight()), \
        COPY_COORD(part pos.rx()), COPY_COORD(part pos.ry()), COPY_TEXT(part name), COPY_TEXT(part icon)
#define COPY_BUTTON_HEAD COPY_BUTTON_HEAD_IN()
