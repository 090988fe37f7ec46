#pragma once

// Reading the values of a saved "panel.db" back. Every value of the panel database is
// written as text and SQLite keeps what it can as a number, so a column may come back as
// an integer, a real, a text or NULL, whatever its declared type. Every reader goes through
// these helpers, so a damaged or hand-edited file reads the same way everywhere: a value
// that is no number gives 0, a NULL gives 0 or an empty text, a real is rounded.

#include <QString>
#include <QVariant>

namespace StoredValue {

// Integer of a column. Reals are rounded half away from zero (a position written as 120.5
// comes back as 121), numeric texts are read as numbers, anything else gives 0. Qt 6's
// QVariant conversions differ from the ones the panel database grew up with (text with a
// fraction gives 0, reals are truncated), so the rule is spelt out here once.
int toInt(const QVariant &value);

// Text of a column: NULL gives a null text, numbers their decimal text.
QString toText(const QVariant &value);

// Flag of a column: any integer other than 0 is true.
bool toBool(const QVariant &value);

// A telegram value as the panel sends it on the bus, decoded by its datapoint length code
// into the unit the custom telegram editor shows.
int decodeTelegramValue(int lengthCode, int raw);

// The KNX two-octet float (sign, four exponent bits, eleven mantissa bits) as hundredths.
int knxFloatToHundredths(int raw);

// A one-byte percentage (0..255 on the bus) as 0..100. It rounds up, which makes it the
// exact inverse of the truncating encoding value * 255 / 100: every percentage reads back
// as the value that was written, so it no longer drifts by one on every save and open.
int percentFromBusByte(int raw);

// The low 16 bits of a value read as a signed number.
int signed16(int raw);

} // namespace StoredValue
