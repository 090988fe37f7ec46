#pragma once

// One bus object of a control that can take a dropped address: where its address and its
// datapoint length live in the control's live record, and what a dropped length text does
// to that length. The address selection dialogs list a control's objects as targets, read
// them for display and write the chosen one. Widget-free.

#include "model/busformat.h"

#include <QCoreApplication>
#include <QString>

struct AddrTarget
{
    enum class LengthRule {
        None,       // the address only; a length shown is left as it is
        Code,       // the dropped length's code where the object allows it: 0 .. limit-1
        Fixed,      // always the code limit, whatever was dropped
        VolumeType, // 1 for "1 Byte" and "1 Byte(0...100%)", 0 for "1 Bit"
    };

    const char *label = nullptr; // the object's name in the dialog's list, untranslated
    QString *addr = nullptr;
    int *length = nullptr;       // nullptr: the object shows and takes no length
    LengthRule rule = LengthRule::None;
    int limit = 0;

    static AddrTarget address(const char *label, QString *addr, int *shownLength = nullptr);
    static AddrTarget code(const char *label, QString *addr, int *length, int codeCount);
    static AddrTarget fixed(const char *label, QString *addr, int *length, int code);
    static AddrTarget volumeType(const char *label, QString *addr, int *volumeType);

    // The code of an untranslated length text, "1 Bit" 0 .. "2 Byte(float)" 8; -1 for a
    // missing or unknown text. Translated names never reach it: rows carry stored texts.
    static int lengthCode(const QString &text);
    // The translated name of a length code, as every window names it (model/optiontexts.h):
    // of the nine telegram lengths where codeCount is 9, else of the six button lengths; a
    // code outside 0 .. codeCount-1 reads "1 Bit".
    static QString lengthName(int code, int codeCount = BusFormat::LengthCodeCount);
    // The name of a value of this object's length field, from the list its rule takes: a
    // custom telegram's nine lengths, a volume type's "1 Bit" or "1 Byte", else the six
    // button lengths.
    QString nameOfLength(int value) const;

    // Whether the dropped length text changes the object's length field.
    bool takesDroppedLength(const QString &droppedLength) const;
    // The value of the length field once the address is assigned with that dropped length:
    // the dropped code where the object takes it, else what the field holds now.
    int lengthAfter(const QString &droppedLength) const;
    // The value the length field shows before anything is chosen.
    int shownLength() const;
    // Writes the address and the length by the rule. An empty address writes nothing, so a
    // dropped text that starts with ";" never empties a field; false then.
    bool assign(const QString &address, const QString &droppedLength) const;

    Q_DECLARE_TR_FUNCTIONS(AddrTarget)
};
