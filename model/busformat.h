#pragma once

// The bus family of a panel and the forms its bus fields take. Every editor, dialog, reader
// and writer asks these helpers instead of re-deciding a rule inline, so a panel type, an
// address or a length code means the same thing everywhere.
//
// The texts returned here are the stored, untranslated forms ("1 Bit", "Low"); a view passes
// them through tr() in its own context before it shows them.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace BusFormat {

// ---- Bus family by panel type -------------------------------------------------------------

enum class Family { Knx, Rs485 };

// Types 0-49 are KNX panels; every other type (50-99, and a further kind such as 200) is an
// RS485 panel, as the panel database writer stores it. Dialogs, the property tree, the
// menus and the writer all ask here, so an edit never goes to fields the save does not
// write.
Family family(int panelType);
bool isKnx(int panelType);
bool isRs485(int panelType);
// A catalogue model has a KNX type (0-49) and an RS485 type, its KNX type plus 50. These
// give the type of the same model in the other family; a type of 100 or more (such as 200)
// is a kind of its own without a twin and comes back as it is.
int knxTypeOf(int panelType);
int rs485TypeOf(int panelType);

// ---- Datapoint lengths --------------------------------------------------------------------

// Codes 0-8; the setting dialogs of switch, dimming, curtain and scene offer 0-5 only.
constexpr int LengthCodeCount = 9;
constexpr int ButtonLengthCodeCount = 6;
// The codes of the lengths a panel fixes for many of its objects: a switched bit, a value
// of one byte, a measurement of two.
constexpr int OneBitCode = 0;
constexpr int OneByteCode = 4;
constexpr int TwoByteCode = 5;

// "1 Bit" .. "2 Byte(float)"; a code out of range reads as "1 Bit".
QString lengthText(int code);
// The texts of codes 0 .. count-1 in code order, so that a combo box position is the code.
QStringList lengthTexts(int count = LengthCodeCount);

struct ValueRange
{
    int minimum;
    int maximum;
};

// The range of a telegram value for a length code, as the custom telegram editor applies
// it; "2 Byte(float)" counts in hundredths. A code out of range gets the "1 Bit" range.
ValueRange valueRange(int code);
bool isFloatLength(int code);

// ---- KNX priority -------------------------------------------------------------------------

constexpr int DefaultPriority = 3;

// 0 "System", 1 "High", 2 "Alarm", 3 "Low"; any other value reads as "Low".
QString priorityText(int priority);
QStringList priorityTexts();

// ---- KNX group address: main 0-15 / middle 0-7 / sub 0-255 -------------------------------

enum class AddressCheck {
    Empty,      // the object is not used: always acceptable
    Valid,
    AllZero,    // "0/0/0" has the right form but the panel cannot use it
    BadFormat,
};

// A whole typed address in either form: "." or "/" between the groups.
QRegularExpression knxAddressInput();
// The stored form: "/" between the groups.
QRegularExpression knxAddressForm();

// Strict check of a stored address: only "/" separates the groups.
AddressCheck checkKnxAddress(const QString &address);
// Check of what a person typed: "." is read as "/" first.
AddressCheck checkTypedKnxAddress(const QString &typed);
// The text to store for what a person typed: "." becomes "/"; "0/0/0" and anything that is
// not a complete address become the empty text, which clears the object's address.
QString storedKnxAddress(const QString &typed);

// ---- RS485 device address "a/b" (0-255 each) and function code "0A/FF" ---------------------

QRegularExpression rs485AddressInput();
QRegularExpression rs485FunctionInput();

// "." is read as "/"; "0/0" is a valid address.
bool isRs485Address(const QString &typed);
bool isRs485Function(const QString &typed);
// The text to store: "." becomes "/", anything not in the form becomes empty. The function
// code keeps the case of its hex digits as typed.
QString storedRs485Address(const QString &typed);
QString storedRs485Function(const QString &typed);

// A typed address of either family with the leading zeros of its numbers taken off: "01/02"
// becomes "1/2". The panel reads numbers written without them only.
QString withoutLeadingZeros(const QString &typed);

// The characters that can belong to a typed address of either family (ASCII digits, "." and
// "/"), and to a typed function code (hex digits of either case too). A text made of others
// can never become one, so an editor frames it at once instead of waiting for the field to
// be left; it still keeps every key typed.
QRegularExpression addressCharacters();
QRegularExpression functionCharacters();

// The function code field's placeholder text.
QString rs485FunctionPlaceholder();

// The function code by which the panel tells an RS485 dimming control's mode: "11/03" for
// absolute (0), "11/02" for active dimming (1); the empty text for any other mode.
QString dimmingFunction(int mode);

} // namespace BusFormat
