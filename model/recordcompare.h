#pragma once

#include <tuple>

// Whole-record comparison for the value records: tests compare whole records, and a
// dialog can tell whether anything changed. The tie lists the members in declaration
// order right below each header's records; a new member goes into both places.
#define PANEL_RECORD_EQ(Type, ...)                                                   \
    inline auto panelRecordTie(const Type &r) { return std::tie(__VA_ARGS__); }     \
    inline bool operator==(const Type &a, const Type &b)                            \
    {                                                                                \
        return panelRecordTie(a) == panelRecordTie(b);                               \
    }                                                                                \
    inline bool operator!=(const Type &a, const Type &b) { return !(a == b); }
