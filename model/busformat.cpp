/*
 * Implements the bus-format rules: fixed tables of length codes and priority names, panel-type
 * arithmetic that splits types at 50, and regular expressions built from shared group macros.
 * Checks and stored forms run typed text through withSlashes first, so "." and "/" are both
 * accepted but only "/" is stored. The static patterns inside the checks are compiled on the first
 * call and reused by every later one.
 */
#include "model/busformat.h"

namespace BusFormat {

namespace {

// Groups are written without leading zeros. [0-9] rather than \d: the panel reads ASCII
// digits only, and \d would let other scripts' digits through.
#define BYTE_GROUP "([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])"
// 0 to 15 for the main group of a KNX address; the middle group, 0 to 7, is always a single digit.
#define MAIN_GROUP "([0-9]|1[0-5])"
#define MIDDLE_GROUP "[0-7]"
// Exactly two hex digits of either case, as in "0A".
#define HEX_BYTE "[0-9a-fA-F]{2}"
#define ANY_SEPARATOR "[./]"

// Wraps the pattern so that it must match the whole text, not just a part of it: "1/2/3x" fails.
QRegularExpression whole(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// Works on a local copy, so the caller's string stays as typed.
QString withSlashes(const QString &typed)
{
    QString text = typed;
    return text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

struct LengthCode
{
    const char *text;
    ValueRange range;
};

// Indexed by length code, so entry 8 is the float length that isFloatLength tests for.
const LengthCode LengthCodes[LengthCodeCount] = {
    {"1 Bit", {0, 1}},
    {"2 Bit", {0, 3}},
    {"4 Bit", {0, 15}},
    {"6 Bit", {0, 63}},
    {"1 Byte", {0, 255}},
    {"2 Byte", {0, 65535}},
    {"1 Byte(0...100%)", {0, 100}},
    {"2 Byte(signed)", {-32768, 32767}},
    {"2 Byte(float)", {-67108864, 67076096}},
};

const char *const Priorities[] = {"System", "High", "Alarm", "Low"};
constexpr int PriorityCount = int(sizeof(Priorities) / sizeof(Priorities[0]));

// Types below 50 are KNX models; the RS485 twin of a model lies 50 above it.
constexpr int FirstRs485Type = 50;
constexpr int TypesPerFamily = 50;

bool lengthInRange(int code)
{
    return code >= 0 && code < LengthCodeCount;
}

} // namespace

Family family(int panelType)
{
    return isKnx(panelType) ? Family::Knx : Family::Rs485;
}

bool isKnx(int panelType)
{
    return panelType < FirstRs485Type;
}

bool isRs485(int panelType)
{
    return !isKnx(panelType);
}

int knxTypeOf(int panelType)
{
    // Only RS485 types 50-99 have a KNX twin: 57 gives 7, while 200 and every KNX type come back
    // unchanged.
    return isRs485(panelType) && panelType < FirstRs485Type + TypesPerFamily ? panelType - TypesPerFamily : panelType;
}

int rs485TypeOf(int panelType)
{
    // Any type below 50, negative ones included, gets 50 added: 7 gives 57.
    return isKnx(panelType) ? panelType + TypesPerFamily : panelType;
}

QString lengthText(int code)
{
    return QString::fromLatin1(LengthCodes[lengthInRange(code) ? code : 0].text);
}

QStringList lengthTexts(int count)
{
    QStringList texts;
    // count is clamped to 0..9, so ButtonLengthCodeCount, which is 6, yields "1 Bit" through "2
    // Byte".
    for (int code = 0; code < qBound(0, count, LengthCodeCount); ++code)
        texts << lengthText(code);
    return texts;
}

ValueRange valueRange(int code)
{
    return LengthCodes[lengthInRange(code) ? code : 0].range;
}

bool isFloatLength(int code)
{
    return code == 8;
}

QString priorityText(int priority)
{
    const bool known = priority >= 0 && priority < PriorityCount;
    // Index 3, DefaultPriority, is "Low", so an unknown priority such as 7 reads as "Low".
    return QString::fromLatin1(Priorities[known ? priority : DefaultPriority]);
}

QStringList priorityTexts()
{
    QStringList texts;
    for (int priority = 0; priority < PriorityCount; ++priority)
        texts << priorityText(priority);
    return texts;
}

QRegularExpression knxAddressInput()
{
    return whole(QStringLiteral(MAIN_GROUP ANY_SEPARATOR MIDDLE_GROUP ANY_SEPARATOR BYTE_GROUP));
}

QRegularExpression knxAddressForm()
{
    return whole(QStringLiteral(MAIN_GROUP "/" MIDDLE_GROUP "/" BYTE_GROUP));
}

AddressCheck checkKnxAddress(const QString &address)
{
    // Empty is tested first, so an unused object is never reported as BadFormat.
    if (address.isEmpty())
        return AddressCheck::Empty;
    static const QRegularExpression form = knxAddressForm();
    if (!form.match(address).hasMatch())
        return AddressCheck::BadFormat;
    // This is reached only after the form matched, so "0/0/0" is the only text reported as
    // AllZero.
    if (address == QLatin1String("0/0/0"))
        return AddressCheck::AllZero;
    return AddressCheck::Valid;
}

AddressCheck checkTypedKnxAddress(const QString &typed)
{
    return checkKnxAddress(withSlashes(typed));
}

QString storedKnxAddress(const QString &typed)
{
    const QString address = withSlashes(typed);
    // Example: "1.2.3" is stored as "1/2/3"; "0.0.0" becomes "0/0/0", checks as AllZero and is
    // stored as the empty text.
    return checkKnxAddress(address) == AddressCheck::Valid ? address : QString();
}

QRegularExpression rs485AddressInput()
{
    return whole(QStringLiteral(BYTE_GROUP ANY_SEPARATOR BYTE_GROUP));
}

QRegularExpression rs485FunctionInput()
{
    return whole(QStringLiteral(HEX_BYTE ANY_SEPARATOR HEX_BYTE));
}

bool isRs485Address(const QString &typed)
{
    static const QRegularExpression form = rs485AddressInput();
    return form.match(typed).hasMatch();
}

bool isRs485Function(const QString &typed)
{
    static const QRegularExpression form = rs485FunctionInput();
    return form.match(typed).hasMatch();
}

QString storedRs485Address(const QString &typed)
{
    return isRs485Address(typed) ? withSlashes(typed) : QString();
}

QString storedRs485Function(const QString &typed)
{
    return isRs485Function(typed) ? withSlashes(typed) : QString();
}

QString withoutLeadingZeros(const QString &typed)
{
    // A run of zeros at the start or after a separator is dropped only when a digit follows it, so
    // the last zero of a group stays. The separator is kept as typed: "00.05" becomes "0.5".
    static const QRegularExpression zeros(QStringLiteral("(^|[./])0+(?=[0-9])"));
    QString text = typed;
    return text.replace(zeros, QStringLiteral("\\1"));
}

QRegularExpression addressCharacters()
{
    // The star lets the empty text pass, so a cleared field is never framed.
    return whole(QStringLiteral("[0-9./]*"));
}

QRegularExpression functionCharacters()
{
    return whole(QStringLiteral("[0-9a-fA-F./]*"));
}

QString rs485FunctionPlaceholder()
{
    return QStringLiteral("xx/xx");
}

QString dimmingFunction(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("11/03");
    case 1:
        return QStringLiteral("11/02");
    default:
        return QString();
    }
}

} // namespace BusFormat
