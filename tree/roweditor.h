#pragma once

// What edits one property row in place. The property tree builds it with the row, from
// the same table that binds the row to its record field, so the editor always matches the
// field: its choices are the texts the row shows, in value order, and its range is the
// field's own (model/fieldranges.h). The delegates read it from the row instead of
// guessing the editor from the translated label.

#include "model/fieldranges.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <Qt>

struct RowEditor
{
    enum Kind {
        None,           // shown only
        Text,           // free text: the control's name
        KnxAddress,     // group address main/middle/sub
        Rs485Address,   // device address a/b
        Rs485Function,  // function code xx/xx
        Choice,         // combo box: the position is the stored value
        Number,         // spin box over whole numbers
        Tenths,         // one-decimal spin box over a field kept in tenths
    };

    // Item data roles through which a delegate reads a bound row.
    enum Role {
        EditorRole = Qt::UserRole + 1, // this description, with the range as it is now
        FieldValueRole,                // the bound int field's current value
        // True while the value lies outside a range that follows its length: the row wears
        // the red frame of a refused field.
        RefusedRole,
    };

    Kind kind = None;
    QStringList choices;  // Choice: the translated texts by value
    int offered = -1;     // Choice: how many of them the editor offers; -1 all
    int fallback = -1;    // Choice: the text shown for a value outside the list; -1 none
    FieldRanges::Range range {0, 99};  // Number, Tenths: in the field's unit
    QString suffix;       // Number, Tenths: unit shown after the number

    // The row text for an int field.
    QString textOf(int value) const;
    // The editor's items.
    QStringList offeredChoices() const;
    bool isAddress() const { return kind == KnxAddress || kind == Rs485Address; }
};

Q_DECLARE_METATYPE(RowEditor)
