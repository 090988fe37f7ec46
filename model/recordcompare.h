#pragma once

#include <QList>

#include <tuple>
#include <utility>

// Whole-record comparison for the value records: tests compare whole records, and a
// dialog can tell whether anything changed. The tie lists the members in declaration
// order right below each header's records; a new member goes into both places.

template<typename T>
inline bool panelRecordFieldEqual(const T &a, const T &b)
{
    return a == b;
}

// Qt 6.4 compares two empty lists of plain values with memcmp on a null pointer when only
// one of them ever held data (undefined behaviour that the sanitizer builds stop on); an
// empty list equals an empty list without looking at the data.
template<typename T>
inline bool panelRecordFieldEqual(const QList<T> &a, const QList<T> &b)
{
    return a.size() == b.size() && (a.isEmpty() || a == b);
}

template<typename Tuple, std::size_t... I>
inline bool panelRecordTupleEqual(const Tuple &a, const Tuple &b, std::index_sequence<I...>)
{
    return (panelRecordFieldEqual(std::get<I>(a), std::get<I>(b)) && ...);
}

#define PANEL_RECORD_EQ(Type, ...)                                                        \
    inline auto panelRecordTie(const Type &r) { return std::tie(__VA_ARGS__); }          \
    inline bool operator==(const Type &a, const Type &b)                                 \
    {                                                                                     \
        const auto ta = panelRecordTie(a);                                                \
        return panelRecordTupleEqual(                                                     \
            ta, panelRecordTie(b),                                                        \
            std::make_index_sequence<std::tuple_size<decltype(ta)>::value>());            \
    }                                                                                     \
    inline bool operator!=(const Type &a, const Type &b) { return !(a == b); }
