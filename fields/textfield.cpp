#include "fields/textfield.h"

#include "fields/fieldhint.h"
#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "model/busformat.h"
#include "model/fieldranges.h"
#include "platform/logging.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

QString withSlashes(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

} // namespace

TextField::TextField(QLineEdit *edit, Rule rule, Need need)
    : QObject(edit)
    , m_rule(rule)
    , m_need(need)
{
    setObjectName(QStringLiteral("textField"));
    m_ownToolTip = edit->toolTip();
    FieldMark::prepare(edit);
    edit->installEventFilter(this);
    // While the installer types, the frame goes once the text is right and comes at once,
    // with the form shown beside the field, for a character the form never holds; for a
    // text merely unfinished or too large it comes when the field is left. A text set from
    // a record is judged at once. (A key's change reports textEdited before textChanged.)
    connect(edit, &QLineEdit::textEdited, this, [this] { m_typing = true; });
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
        const bool typing = m_typing;
        m_typing = false;
        const bool stray = typing && !couldBecomeAccepted();
        if (!typing || isAccepted() || stray)
            updateMark();
        if (stray)
            FieldHint::state(edit, ruleText());
        else
            FieldHint::withdraw(edit);
    });
}

TextField *TextField::attach(QLineEdit *edit, Rule rule, Need need)
{
    TextField *field = of(edit);
    if (!field)
        field = new TextField(edit, rule, need);
    field->apply(rule, need);
    return field;
}

TextField *TextField::of(const QObject *edit)
{
    return edit ? edit->findChild<TextField *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TextField::apply(Rule rule, Need need)
{
    m_rule = rule;
    m_need = need;
    QLineEdit *line = edit();
    // No key is refused: a character dropped at the key would join the digits around it
    // into another address ("1,2/3" into "12/3"). What is typed stays, framed and refused
    // by OK while it does not follow the form.
    // The form always shows, after whatever the form's own tooltip says.
    line->setToolTip(m_ownToolTip.isEmpty() ? ruleText() : m_ownToolTip + QLatin1Char('\n') + ruleText());
    updateMark();
}

QLineEdit *TextField::edit() const
{
    return static_cast<QLineEdit *>(parent());
}

bool TextField::isAccepted() const
{
    return accepts(m_rule, m_need, edit()->text());
}

QString TextField::stored() const
{
    return m_rule == PanelPassword ? edit()->text() : withSlashes(edit()->text());
}

QString TextField::ruleText() const
{
    return ruleText(m_rule);
}

QString TextField::problem(const QString &fieldName) const
{
    return problem(m_rule, m_need, edit()->text(), fieldName);
}

QString TextField::title() const
{
    return title(m_rule);
}

bool TextField::couldBecomeAccepted() const
{
    switch (m_rule) {
    case KnxGroupAddress:
    case Rs485DeviceAddress:
        return BusFormat::addressCharacters().match(edit()->text()).hasMatch();
    case Rs485FunctionCode:
        return BusFormat::functionCharacters().match(edit()->text()).hasMatch();
    case PanelPassword:
        // The password shows as dots: what it holds is judged when the field is left.
        return true;
    }
    return true;
}

bool TextField::accepts(Rule rule, Need need, const QString &text)
{
    if (text.isEmpty())
        return need == MayBeEmpty;
    switch (rule) {
    case KnxGroupAddress:
        return BusFormat::checkTypedKnxAddress(text) == BusFormat::AddressCheck::Valid;
    case Rs485DeviceAddress:
        return BusFormat::isRs485Address(text);
    case Rs485FunctionCode:
        return BusFormat::isRs485Function(text);
    case PanelPassword:
        return FieldRanges::isPanelPassword(text);
    }
    return false;
}

QString TextField::problem(Rule rule, Need need, const QString &text, const QString &name)
{
    if (accepts(rule, need, text))
        return QString();
    if (text.isEmpty())
        return FieldTexts::emptyField(name);
    if (rule != PanelPassword && text.trimmed() != text)
        return blanksNamed(rule, text, name);
    // The rule broken is named where leading zeros alone keep the text from being an address.
    const QString written = BusFormat::withoutLeadingZeros(text);
    switch (rule) {
    case KnxGroupAddress:
        if (BusFormat::checkTypedKnxAddress(text) == BusFormat::AddressCheck::AllZero)
            return FieldTexts::allZeroKnxAddress(name);
        if (written != text && BusFormat::checkTypedKnxAddress(written) == BusFormat::AddressCheck::Valid)
            return FieldTexts::knxAddressWithLeadingZeros(name, text, written);
        return FieldTexts::notKnxAddress(name, text);
    case Rs485DeviceAddress:
        if (written != text && BusFormat::isRs485Address(written))
            return FieldTexts::rs485AddressWithLeadingZeros(name, text, written);
        return FieldTexts::notRs485Address(name, text);
    case Rs485FunctionCode:
        return FieldTexts::notRs485Function(name, text);
    case PanelPassword:
        return FieldTexts::notPassword(name);
    }
    return QString();
}

QString TextField::blanksNamed(Rule rule, const QString &text, const QString &name)
{
    // A blank shows as nothing in the field and in the quotes of the message: the refusal
    // says where it stands, and the field keeps it until the installer takes it out.
    const QString trimmed = text.trimmed();
    using Blanks = FieldTexts::Blanks;
    Blanks where = Blanks::Only;
    if (!trimmed.isEmpty()) {
        const bool before = text.front().isSpace();
        const bool after = text.back().isSpace();
        where = before && after ? Blanks::BeforeAndAfter : before ? Blanks::Before : Blanks::After;
    }
    QString refused;
    QString written;
    bool zerosToo = false;
    switch (rule) {
    case KnxGroupAddress:
    case Rs485DeviceAddress: {
        refused =
            rule == KnxGroupAddress ? FieldTexts::notKnxAddress(name, text) : FieldTexts::notRs485Address(name, text);
        const QString withoutZeros = BusFormat::withoutLeadingZeros(trimmed);
        if (accepts(rule, Required, trimmed)) {
            written = trimmed;
        } else if (accepts(rule, Required, withoutZeros)) {
            written = withoutZeros;
            zerosToo = true;
        }
        break;
    }
    case Rs485FunctionCode:
        refused = FieldTexts::notRs485Function(name, text);
        if (accepts(rule, Required, trimmed))
            written = trimmed;
        break;
    case PanelPassword: break;
    }
    return FieldTexts::blanksNamed(refused, where, written, zerosToo);
}

QString TextField::refusal(Rule rule, Need need, const QString &text, const QString &name)
{
    const QString first = problem(rule, need, text, name);
    return first.isEmpty() ? QString() : first + QLatin1Char('\n') + ruleText(rule);
}

QString TextField::ruleText(Rule rule)
{
    switch (rule) {
    case KnxGroupAddress:
        return FieldTexts::knxAddressRule();
    case Rs485DeviceAddress:
        return FieldTexts::rs485AddressRule();
    case Rs485FunctionCode:
        return FieldTexts::rs485FunctionRule();
    case PanelPassword:
        return FieldTexts::passwordRule();
    }
    return QString();
}

QString TextField::title(Rule rule)
{
    switch (rule) {
    case Rs485FunctionCode:
        return FieldTexts::functionTitle();
    case PanelPassword:
        return FieldTexts::passwordTitle();
    default:
        return FieldTexts::addressTitle();
    }
}

void TextField::updateMark()
{
    // A field that cannot be typed into is not asked to be put right.
    const bool refused = edit()->isEnabled() && !isAccepted();
    if (refused != FieldMark::isSet(edit()))
        qCDebug(lcFields) << edit()->objectName() << (refused ? "refused" : "accepted");
    FieldMark::set(edit(), refused);
}

bool TextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        // The field is left by the installer, not when a message or another window takes
        // the focus from its window.
        const auto reason = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent *>(event)->reason()
                                                                : Qt::OtherFocusReason;
        if ((event->type() == QEvent::FocusOut && reason != Qt::ActiveWindowFocusReason
             && reason != Qt::PopupFocusReason)
            || event->type() == QEvent::EnabledChange) {
            updateMark();
        }
    }
    return QObject::eventFilter(watched, event);
}
