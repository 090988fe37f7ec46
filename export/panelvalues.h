#pragma once

// The text forms and bus encodings in which values reach "panel.db". The panel reads these
// columns as they are, so every table step of the writer goes through these helpers and
// none re-implements a rule inline. They need no record and no database.

#include <QString>

namespace PanelValues {

// An integer as the panel expects it in every text-bound column: base 10, minus sign.
QString integerText(int value);

// A position coordinate like printf's %.6g: 12.5 stays 12.5, 40.0 becomes 40.
QString coordinateText(double value);

// A path whose first character is ":" names a built-in image of the resources.
bool isBuiltInImage(const QString &path);

// The file name of a path without folder and without any extension (":/a/b/3.png" -> "3").
QString imageBaseName(const QString &path);

// The sixth "/"-separated piece of a built-in path (":" is the first), without its last
// four characters (".png"): ":/images/A/B/C/7.png" -> "7". A shorter path gives "".
QString builtInSectionName(const QString &path);

// The number at the end of an image name: a built-in curtain button "o_2" belongs to set 2,
// a catalogue background "bg12" to 12. A name without digits gives an empty text.
QString trailingNumber(const QString &name);

// 1 Byte(0...100%): the percent scaled to 0..255, truncated (50 -> 127, 100 -> 255).
int percentToByte(int percent);

// 2 Byte(signed): the 16-bit two's complement (-1 -> 65535).
int signedTwoByte(int value);

// 2 Byte(float), KNX datapoint type 9, from a value in hundredths: sign bit 15, exponent
// bits 14..11, mantissa bits 10..0. Halves are rounded away from zero on both signs.
int knxTwoByteFloat(int hundredths);

// The value a custom telegram puts on the bus for its datapoint length code 0..8.
int customTelegramBusValue(int lengthCode, int value);

} // namespace PanelValues
