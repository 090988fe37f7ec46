/*
 * Builds targets for each length rule and works out what a dropped length text does to the
 * record's length field. The text becomes a code by its position in BusFormat::lengthTexts().
 * takesDroppedLength decides whether the rule accepts that code, lengthAfter gives the field's
 * resulting value, and assign writes the address and that value together. Names for codes come
 * from the OptionTexts lists.
 */
#include "addresses/addrtarget.h"

#include "model/optiontexts.h"

namespace {

// The code of the percent byte length, which a volume type accepts as one byte.
constexpr int PercentCode = 6;

} // namespace

AddrTarget AddrTarget::address(const char *label, QString *addr, int *shownLength)
{
    // The rule None makes takesDroppedLength false, so assign writes the shown length back
    // unchanged.
    return AddrTarget{label, addr, shownLength, LengthRule::None, 0};
}

AddrTarget AddrTarget::code(const char *label, QString *addr, int *length, int codeCount)
{
    return AddrTarget{label, addr, length, LengthRule::Code, codeCount};
}

AddrTarget AddrTarget::fixed(const char *label, QString *addr, int *length, int code)
{
    return AddrTarget{label, addr, length, LengthRule::Fixed, code};
}

AddrTarget AddrTarget::volumeType(const char *label, QString *addr, int *volumeType)
{
    return AddrTarget{label, addr, volumeType, LengthRule::VolumeType, 0};
}

int AddrTarget::lengthCode(const QString &text)
{
    return int(BusFormat::lengthTexts().indexOf(text));
}

QString AddrTarget::lengthName(int code, int codeCount)
{
    // A code counts as known only below both codeCount and the size of the telegram list. For
    // example, lengthName(7, 6) reads "1 Bit".
    const bool known = code >= 0 && code < qMin(codeCount, int(BusFormat::LengthCodeCount));
    const char *list =
        codeCount > BusFormat::ButtonLengthCodeCount ? OptionTexts::TelegramLengths : OptionTexts::ButtonLengths;
    return OptionTexts::lengthName(known ? code : BusFormat::OneBitCode, list);
}

QString AddrTarget::nameOfLength(int value) const
{
    switch (rule) {
    case LengthRule::Code: return lengthName(value, limit);
    case LengthRule::VolumeType:
        // A volume type of 0 or less reads "1 Bit", and any positive value reads "1 Byte".
        return lengthName(value <= 0 ? BusFormat::OneBitCode : BusFormat::OneByteCode,
                          BusFormat::ButtonLengthCodeCount);
    case LengthRule::None:
    case LengthRule::Fixed: break;
    }
    // Fixed targets pass their limit here (see shownLength and lengthAfter), so the name is that
    // of the fixed code.
    return lengthName(value, BusFormat::ButtonLengthCodeCount);
}

bool AddrTarget::takesDroppedLength(const QString &droppedLength) const
{
    if (!length)
        return false;
    const int dropped = lengthCode(droppedLength);
    switch (rule) {
    case LengthRule::Code:
        // For example, with a limit of 6 a dropped "2 Byte(float)" (code 8) is refused, and the
        // field keeps its value.
        return dropped >= 0 && dropped < limit;
    case LengthRule::VolumeType:
        return dropped == BusFormat::OneBitCode || dropped == BusFormat::OneByteCode || dropped == PercentCode;
    case LengthRule::None:
    case LengthRule::Fixed:
        break;
    }
    return false;
}

int AddrTarget::lengthAfter(const QString &droppedLength) const
{
    if (!length)
        return -1;
    // A fixed target stores its code even when the field held something else before.
    if (rule == LengthRule::Fixed)
        return limit;
    if (!takesDroppedLength(droppedLength))
        return *length;
    const int dropped = lengthCode(droppedLength);
    if (rule == LengthRule::VolumeType)
        return dropped == BusFormat::OneBitCode ? 0 : 1;
    return dropped;
}

int AddrTarget::shownLength() const
{
    if (!length)
        return -1;
    return rule == LengthRule::Fixed ? limit : *length;
}

bool AddrTarget::assign(const QString &address, const QString &droppedLength) const
{
    if (!addr || address.isEmpty())
        return false;
    const int after = lengthAfter(droppedLength);
    *addr = address;
    // Address-only targets without a length field write the address alone.
    if (length)
        *length = after;
    return true;
}
