#include "rs485/messageshow.h"

#include "fields/fieldtexts.h"
#include "fields/textfield.h"
#include "model/busformat.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "rs485/crc_check.h"
#include "rs485/messagelist.h"
#include "rs485/rs485telegrams.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using Rs485Telegrams::Telegram;

// The windows of the controls with one device address.
struct ButtonMessageKind
{
    const char *type;      // the dialogs' kind word; nullptr for the custom window
    const char *title;
    int minimumWidth;
    int minimumHeight;
    const QList<Telegram> &(*telegrams)();
    const char *function;  // nullptr: the rows' own codes, or the custom control's
};

namespace {

// A switch is shown with "11/01" whatever function code the switch itself holds.
const ButtonMessageKind ButtonKinds[] = {
    {"switch", QT_TRANSLATE_NOOP("MessageShow", "Switch telegrams"), 420, 150,
     &Rs485Telegrams::onOffTelegrams, "11/01"},
    {"dimming", QT_TRANSLATE_NOOP("MessageShow", "Dimming telegrams"), 500, 270,
     &Rs485Telegrams::dimmingTelegrams, nullptr},
    {"curtain", QT_TRANSLATE_NOOP("MessageShow", "Curtain telegrams"), 340, 120,
     &Rs485Telegrams::curtainTelegrams, nullptr},
    {"scene", QT_TRANSLATE_NOOP("MessageShow", "Scene telegrams"), 420, 150,
     &Rs485Telegrams::onOffTelegrams, Rs485Telegrams::SceneFunction},
};

const ButtonMessageKind CustomKind = {
    nullptr, QT_TRANSLATE_NOOP("MessageShow", "Custom telegrams"), 420, 150,
    &Rs485Telegrams::onOffTelegrams, nullptr};

// A telegram row shown whole: in a fixed-width font, and at least as wide as its text and as
// a full telegram of twelve bytes, so the grid column takes the width of its longest row and
// no header or address byte is ever scrolled out of sight.
QLineEdit *telegramField(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return edit;
}

void showTelegram(QLineEdit *edit, const QString &telegram)
{
    edit->setText(telegram);
    edit->setCursorPosition(0);
    const QFontMetrics metrics(edit->font());
    const QString full = QStringLiteral("00 ").repeated(12).trimmed();
    const int text = qMax(metrics.horizontalAdvance(telegram), metrics.horizontalAdvance(full));
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const QMargins margins = edit->textMargins();
    // The frame on both sides, the field's own two-pixel text margins and the cursor.
    edit->setMinimumWidth(text + 2 * frame + margins.left() + margins.right() + 6);
}

// A function without a device address sends nothing, as the message list leaves it out: its
// row shows no telegram but says why.
void showNoAddress(QLineEdit *edit)
{
    showTelegram(edit, QString());
    edit->setPlaceholderText(MessageShow::tr("No address set"));
}

const ButtonMessageKind &buttonKind(const QString &type)
{
    for (const ButtonMessageKind &kind : ButtonKinds) {
        if (type == QLatin1String(kind.type))
            return kind;
    }
    return CustomKind;
}

} // namespace

// The frame of every window: its first title, the OK button and the grid.
MessageShow::MessageShow(QWidget *parent)
    : QDialog(parent)
    , m_ok_button(new QPushButton(tr("OK"), this))
    , m_grid(new QGridLayout(this))
{
    setWindowTitle(tr("Telegrams"));
}

MessageShow::MessageShow(QWidget *parent, const QString &address, const QString &type,
                         int /*value*/, int verifyMode)
    : MessageShow(parent)
{
    const ButtonMessageKind &kind = buttonKind(type);
    if (!kind.type)
        qCDebug(lcRs485) << "custom";
    showButtonMessages(kind, address, kind.type ? QString() : type, verifyMode);
    finish();
}

MessageShow::MessageShow(QWidget *parent, const Aircondiction &record, int verifyMode)
    : MessageShow(parent)
{
    setWindowTitle(tr("Air condition telegrams"));
    setMinimumSize(870, 380);
    showGroupMessages(Rs485Telegrams::airConditionGroups(), record.rs485, verifyMode);
    finish();
}

MessageShow::MessageShow(QWidget *parent, const Background_Music &record, int verifyMode)
    : MessageShow(parent)
{
    setWindowTitle(tr("Background music telegrams"));
    setMinimumSize(870, 450);
    showGroupMessages(Rs485Telegrams::backgroundMusicGroups(), record.rs485_addr, verifyMode);
    finish();
}

MessageShow::~MessageShow() = default;

bool MessageShow::checkAddress(const QString &address)
{
    return report(TextField::Rs485DeviceAddress, address);
}

bool MessageShow::checkFunction(const QString &function)
{
    return report(TextField::Rs485FunctionCode, function);
}

bool MessageShow::report(int rule, const QString &typed)
{
    const auto textRule = TextField::Rule(rule);
    const QString refusal =
        TextField::refusal(textRule, TextField::MayBeEmpty, typed, FieldTexts::fieldName({}, windowTitle()));
    if (refusal.isEmpty())
        return true;
    qCDebug(lcRs485) << "refused:" << refusal;
    Platform::messages().information(this, TextField::title(textRule), refusal);
    return false;
}

bool MessageShow::checkVerifyMode(int verifyMode)
{
    // The export refuses such a mode too: no telegram is shown with check bytes the panel
    // would not accept.
    if (MessageList::isKnownMode(verifyMode))
        return true;
    Platform::messages().information(
        this, tr("Verify mode error"),
        tr("The project's verify mode %1 is unknown, so no messages are shown. Choose the "
           "verification in the general settings.")
            .arg(verifyMode));
    return false;
}

void MessageShow::btn_ok_clicked()
{
    accept();
}

void MessageShow::showButtonMessages(const ButtonMessageKind &kind, const QString &address,
                                     const QString &customFunction, int verifyMode)
{
    setWindowTitle(tr(kind.title));
    setMinimumSize(kind.minimumWidth, kind.minimumHeight);
    if (!checkVerifyMode(verifyMode) || !checkAddress(address))
        return;
    const bool custom = !kind.type;
    if (custom && !checkFunction(customFunction))
        return;

    const QString storedAddress = BusFormat::storedRs485Address(address);
    const QString function = kind.function ? QString::fromLatin1(kind.function)
                                           : BusFormat::storedRs485Function(customFunction);
    const CRC_check *builder = new CRC_check(this);
    int row = 0;
    for (const Telegram &telegram : kind.telegrams()) {
        QLineEdit *edit = telegramField(this);
        m_grid->addWidget(new QLabel(telegram.windowText()), row, 0);
        m_grid->addWidget(edit, row, 1);
        if (storedAddress.isEmpty())
            showNoAddress(edit);
        else
            showTelegram(edit, Rs485Telegrams::message(*builder, telegram, storedAddress, function, verifyMode));
        ++row;
    }
}

// Every row is placed first; then each function's own address is checked on its own, so a
// refused address leaves only its own rows empty, and a function without an address shows
// that it has none.
template<typename Addresses>
void MessageShow::showGroupMessages(const Rs485Telegrams::GroupTable<Addresses> &table,
                                    const Addresses &addresses, int verifyMode)
{
    QList<QList<QLineEdit *>> edits;
    for (const auto &group : table.groups) {
        QList<QLineEdit *> groupEdits;
        int row = group.windowRow;
        for (const Telegram &telegram : group.telegrams) {
            QLineEdit *edit = telegramField(this);
            showTelegram(edit, QString());
            m_grid->addWidget(new QLabel(telegram.windowText()), row, group.windowColumn);
            m_grid->addWidget(edit, row, group.windowColumn + 1);
            groupEdits << edit;
            ++row;
        }
        edits << groupEdits;
    }

    if (!checkVerifyMode(verifyMode))
        return;
    const CRC_check *builder = new CRC_check(this);
    for (int index : table.windowWalk) {
        const auto &group = table.groups.at(index);
        const QString &typed = addresses.*(group.address);
        if (typed.isEmpty()) {
            for (QLineEdit *edit : edits.at(index))
                showNoAddress(edit);
            continue;
        }
        if (!checkAddress(typed))
            continue;
        const QString address = BusFormat::storedRs485Address(typed);
        for (int i = 0; i < group.telegrams.size(); ++i) {
            showTelegram(edits[index][i], Rs485Telegrams::message(*builder, group.telegrams.at(i),
                                                                  address, QString(), verifyMode));
        }
    }
}

// The OK button stands below the rows, at the right, also in a window left empty.
void MessageShow::finish()
{
    const int row = m_grid->count() > 0 ? m_grid->rowCount() : 0;
    m_grid->addWidget(m_ok_button, row, qMax(1, m_grid->columnCount() - 1), Qt::AlignRight);
    connect(m_ok_button, &QPushButton::clicked, this, &MessageShow::btn_ok_clicked);
    // The kind's minimum is a floor: labels and whole telegrams in every language may need
    // more, and the window never cuts them.
    setMinimumSize(minimumSize().expandedTo(m_grid->totalMinimumSize()));
}
