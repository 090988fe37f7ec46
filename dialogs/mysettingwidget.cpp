/*
 * Implements the shared base of the setting dialogs. The constructor sets only the window frame. A
 * derived dialog then builds its own layout from buildButtonSettingBox and buildButtonRow, or from
 * layOutButtonWindow, which puts both beside its telegram box, and adds rows from the new...
 * factories, all parented to the dialog. On OK, acceptFields runs first, readButtonSetting reads
 * caption, icon and place back, and closeSaved emits eNeedUpdate and accepts. The icon path lives
 * in m_iconPath, written by setIcon and sIconSave, so it survives whether or not the icon button
 * exists yet. The show-messages path runs acceptForMessages before a MessageShow preview opens.
 */
#include "dialogs/mysettingwidget.h"

#include "dialogs/iconbtnseldialog.h"
#include "fields/fieldcheck.h"
#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "fields/numberbox.h"
#include "fields/textfield.h"
#include "fields/wheelguard.h"
#include "model/busformat.h"
#include "model/optiontexts.h"
#include "model/processsettings.h"
#include "model/uipointsetclass.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/windowplacement.h"
#include "rs485/messageshow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// The stored priorities of the button kinds, in value order.
const char *const PriorityTexts[] = {
    QT_TRANSLATE_NOOP("MySettingWidget", "System"),
    QT_TRANSLATE_NOOP("MySettingWidget", "High"),
    QT_TRANSLATE_NOOP("MySettingWidget", "Alarm"),
    QT_TRANSLATE_NOOP("MySettingWidget", "Low"),
};

// Translates each entry in the MySettingWidget context in array order, so an index in the
// resulting list equals the stored value; N is deduced from the array, so adding an entry needs no
// count.
template <size_t N>
QStringList translated(const char *const (&texts)[N])
{
    QStringList list;
    for (const char *text : texts)
        list << MySettingWidget::tr(text);
    return list;
}

} // namespace

MySettingWidget::MySettingWidget(QWidget *parent)
    : QDialog(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/button_set.png")));
    setWindowTitle(tr("Setting"));
    // Setting the flags replaces the default set, so only the listed title-bar buttons appear.
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    Fields::guardWheel(this);
}

MySettingWidget::~MySettingWidget()
{
    qCDebug(lcDialogs) << "MySettingWidget::~MySettingWidget";
}

void MySettingWidget::setIcon(const QString &path)
{
    m_iconPath = path;
    // Before buildButtonSettingBox has run there is no button to update; the path is still kept,
    // and buildButtonSettingBox shows it through setIcon(m_iconPath).
    if (m_iconButton)
        m_iconButton->setIcon(QIcon(QPixmap(path)));
}

bool MySettingWidget::acceptFields(const QList<QWidget *> &alsoHidden)
{
    return Fields::acceptShown(this, alsoHidden);
}

void MySettingWidget::showModal()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The call returns at once, since show() is used rather than exec(), while ApplicationModal
    // still blocks input to every other window of the application.
    setWindowModality(Qt::ApplicationModal);
    Platform::centreOverOwner(this);
    show();
}

void MySettingWidget::showFixedName()
{
    // Drawn as text on the box around it, without the white field and its frame, so it
    // does not invite typing.
    m_nameEdit->setReadOnly(true);
    m_nameEdit->setFrame(false);
    QPalette palette = m_nameEdit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    m_nameEdit->setPalette(palette);
    // Neither the opening focus nor Tab lands here (read-only, it would swallow the keys
    // meant for the fields), but a click does: without it the focus stayed on OK, and the
    // first space typed "into" the name pressed OK and closed the dialog. Keys typed here now
    // do nothing, Return included: whoever clicked into the name and typed one meant to
    // rename the control, not to close the dialog with its other edits.
    m_nameEdit->setFocusPolicy(Qt::ClickFocus);
    m_nameEdit->installEventFilter(this);
    m_nameEdit->setToolTip(tr("The panel shows a fixed name for this control; it cannot be changed."));
}

bool MySettingWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes Return and Enter before the line edit sees them, so they never reach
    // the default OK button. Other keys, and every key once the field is editable again, go on to
    // QDialog's handling.
    if (watched == m_nameEdit && m_nameEdit->isReadOnly() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool MySettingWidget::isPositionEditable()
{
    // Only patterns 0 and 1 lock X and Y; any other index, a negative one included, leaves them
    // editable.
    const int pattern = UiPointSetClass::instance()->m_currentIndex;
    return pattern != 0 && pattern != 1;
}

void MySettingWidget::sEditCancelAndQuit()
{
    // The opener redraws from its unchanged record; reject() then closes without any save signal.
    emit eNeedUpdate();
    reject();
}

void MySettingWidget::sIconSave(QString image)
{
    qCDebug(lcDialogs) << "save icon" << m_iconPath << "->" << image;
    setIcon(image);
}

void MySettingWidget::Row::setShown(bool shown) const
{
    // The label is cast so that the initializer list has one element type; a null member, such as
    // a row without extra, is skipped.
    for (QWidget *widget : {static_cast<QWidget *>(label), editor, extra}) {
        if (widget)
            widget->setVisible(shown);
    }
}

bool MySettingWidget::Row::isShown() const
{
    // isHidden tests only the widget's own hide flag, not its ancestors', so a row can count as
    // shown before the window is on screen; a row without an editor never counts as shown.
    return editor && !editor->isHidden();
}

QHBoxLayout *MySettingWidget::buildButtonRow()
{
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("pushButton_cancel"));
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("pushButton_ok"));
    // Return in a field is OK. Without a default of its own the dialog makes the first
    // button after the focus, or the last one focused, the default, and Return in an
    // address field then opened the telegram window.
    m_okButton->setDefault(true);
    m_messagesButton = new QPushButton(tr("Show messages"), this);
    m_messagesButton->setObjectName(QStringLiteral("pushButton_show_messages"));
    m_messagesButton->setVisible(false);

    // The stretch pushes the three buttons to the right end of the row.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_messagesButton);
    row->addWidget(m_okButton);
    row->addWidget(m_cancelButton);
    // Only Cancel is wired here; SceneSetWid and SwitchSetWid connect OK to their own save slots.
    connect(m_cancelButton, &QPushButton::clicked, this, &MySettingWidget::sEditCancelAndQuit);
    return row;
}

QGroupBox *MySettingWidget::buildButtonSettingBox()
{
    auto *box = new QGroupBox(tr("button setting"), this);
    box->setObjectName(QStringLiteral("groupBox_button_setting"));
    m_xLabel = new QLabel(tr("X"), this);
    m_yLabel = new QLabel(tr("Y"), this);
    m_nameLabel = new QLabel(tr("name"), this);
    m_iconLabel = new QLabel(tr("icon"), this);
    m_xSpinBox = new NumberBox(this);
    m_xSpinBox->setObjectName(QStringLiteral("spinBox_x"));
    m_ySpinBox = new NumberBox(this);
    m_ySpinBox->setObjectName(QStringLiteral("spinBox_y"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("lineEdit_name"));
    m_iconButton = new QPushButton(this);
    m_iconButton->setObjectName(QStringLiteral("pushButton_icon"));
    m_iconButton->setIconSize(QSize(25, 25));
    m_iconButton->setFixedSize(30, 30);
    m_iconButton->setStyleSheet(QStringLiteral("QWidget{background-color: rgb(203, 203, 203);}"));
    // Shows a path kept by an earlier setIcon, made before this button existed.
    setIcon(m_iconPath);

    auto *grid = new QGridLayout(box);
    grid->addWidget(m_iconLabel, 0, 0);
    grid->addWidget(m_iconButton, 0, 1);
    grid->addWidget(m_xLabel, 1, 0);
    grid->addWidget(m_xSpinBox, 1, 1);
    grid->addWidget(m_yLabel, 2, 0);
    grid->addWidget(m_ySpinBox, 2, 1);
    grid->addWidget(m_nameLabel, 3, 0);
    grid->addWidget(m_nameEdit, 3, 1);
    return box;
}

void MySettingWidget::layOutButtonWindow(QWidget *telegramBox)
{
    auto *grid = new QGridLayout;
    // SetFixedSize holds the window at its layout's size hint, so showing or hiding a row later
    // resizes the window with it and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // AlignTop keeps the shorter settings box at the top rather than centred beside the taller
    // telegram box.
    grid->addWidget(buildButtonSettingBox(), 0, 0, Qt::AlignTop);
    grid->addWidget(telegramBox, 0, 1);
    // The button row sits under the telegram box in column 1, right-aligned; column 0 of row 1
    // stays empty.
    grid->addLayout(buildButtonRow(), 1, 1, Qt::AlignRight);
    setLayout(grid);
    // Set once the layout is in place, so the opening focus is OK and not the first field.
    m_okButton->setFocus(Qt::OtherFocusReason);
}

void MySettingWidget::showButtonSetting(const Panel_S &panel, const QString &name, const QString &icon,
                                        const QPointF &pos)
{
    // Both ranges run from 0 to the panel size inclusive: an 800 x 480 panel allows X 0..800 and Y
    // 0..480.
    m_xSpinBox->setRange(0, panel.panel_size.width());
    m_ySpinBox->setRange(0, panel.panel_size.height());
    // Whole pixels, truncated toward zero: the panel stores whole pixels.
    m_xSpinBox->setValue(int(pos.x()));
    m_ySpinBox->setValue(int(pos.y()));
    const bool editable = isPositionEditable();
    m_xSpinBox->setEnabled(editable);
    m_ySpinBox->setEnabled(editable);
    m_nameEdit->setText(name);
    // The name stands whole in its field, also a fixed name that cannot be edited: the text,
    // the field's frame and margins and the cursor.
    m_nameEdit->setMinimumWidth(
        qMax(m_nameEdit->minimumWidth(), m_nameEdit->fontMetrics().horizontalAdvance(name) + 12));
    setIcon(icon);
}

void MySettingWidget::readButtonSetting(QString &name, QString &icon, QPointF &pos) const
{
    name = m_nameEdit->text();
    // The kept path rather than anything read from the button, so an icon picked through sIconSave
    // is what gets stored.
    icon = m_iconPath;
    pos = shownPosition();
}

QPointF MySettingWidget::shownPosition() const
{
    return QPointF(m_xSpinBox->value(), m_ySpinBox->value());
}

QLineEdit *MySettingWidget::newKnxAddressEdit(const QString &objectName)
{
    return newAddressEdit(objectName, TextField::KnxGroupAddress);
}

QLineEdit *MySettingWidget::newRs485AddressEdit(const QString &objectName)
{
    return newAddressEdit(objectName, TextField::Rs485DeviceAddress);
}

QLineEdit *MySettingWidget::newFunctionEdit(const QString &objectName)
{
    // The same text rule as the other address edits, plus a placeholder showing the expected
    // function-code form.
    QLineEdit *edit = newAddressEdit(objectName, TextField::Rs485FunctionCode);
    edit->setPlaceholderText(BusFormat::rs485FunctionPlaceholder());
    return edit;
}

QLineEdit *MySettingWidget::newAddressEdit(const QString &objectName, int rule)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    // The int is cast back to TextField::Rule; the three public wrappers are the only callers and
    // each passes a Rule value.
    TextField::attach(edit, TextField::Rule(rule));
    return edit;
}

QSpinBox *MySettingWidget::newNumberBox(const QString &objectName, FieldRanges::Range range)
{
    auto *box = new NumberBox(this);
    box->setObjectName(objectName);
    // Both bounds are inclusive, as QSpinBox ranges are.
    box->setRange(range.minimum, range.maximum);
    return box;
}

QPushButton *MySettingWidget::newButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(objectName);
    return button;
}

QList<MySettingWidget::Row> MySettingWidget::addRows(QGridLayout *grid,
                                                     const QList<QPair<QString, QWidget *>> &rows)
{
    QList<Row> added;
    // A row's index in the list is its grid row, so a null editor leaves an empty grid row and
    // later rows keep their list index. Derived dialogs index m_rows by their RowId values on this
    // basis.
    for (int at = 0; at < rows.size(); ++at) {
        Row entry;
        entry.editor = rows.at(at).second;
        if (entry.editor) {
            // The label has no parent when created; addWidget reparents it to the grid's widget.
            entry.label = new QLabel(rows.at(at).first);
            grid->addWidget(entry.label, at, 0);
            grid->addWidget(entry.editor, at, 1);
        }
        added << entry;
    }
    return added;
}

QString MySettingWidget::storedText(const QLineEdit *edit)
{
    QString text = edit->text();
    // The replacement works on the copy: "1.2.3" becomes "1/2/3", and a text already written with
    // "/" stays unchanged.
    return text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

QComboBox *MySettingWidget::newChoiceBox(const QStringList &texts, const QString &objectName)
{
    auto *box = new QComboBox(this);
    box->setObjectName(objectName);
    box->addItems(texts);
    return box;
}

QComboBox *MySettingWidget::newLengthBox(const QString &objectName)
{
    return newChoiceBox(OptionTexts::texts(OptionTexts::ButtonLengths), objectName);
}

QComboBox *MySettingWidget::newPriorityBox()
{
    QComboBox *box = newChoiceBox(translated(PriorityTexts), QStringLiteral("comboBox_priority"));
    // Priority follows PriorityTexts' order, so this index is the stored default priority.
    box->setCurrentIndex(BusFormat::DefaultPriority);
    box->setEnabled(false);
    return box;
}

void MySettingWidget::showChoice(QComboBox *box, int value)
{
    // An index outside the list, such as 7 in a four-entry box or -1, sets index -1. The box then
    // shows no entry, and chosen later returns the stored value unchanged.
    box->setCurrentIndex(value >= 0 && value < box->count() ? value : -1);
}

int MySettingWidget::chosen(const QComboBox *box, int stored)
{
    const int index = box->currentIndex();
    // Also -1 for an empty box, which likewise keeps the stored value.
    return index < 0 ? stored : index;
}

void MySettingWidget::openIconPicker(int iconSet, const Panel_S &panel)
{
    // Parented to the dialog and deleted on close; its choice arrives through eSaveImage.
    auto *picker = new IconBtnSelDialog(this, iconSet, panel);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &IconBtnSelDialog::eSaveImage, this, &MySettingWidget::sIconSave);
    picker->show();
}

bool MySettingWidget::acceptForMessages(const QList<QWidget *> &fields, MessagesNeed need)
{
    // Only a QLineEdit can count as empty; any other widget, such as a spin box, never does.
    const auto isEmpty = [](const QWidget *field) {
        const auto *edit = qobject_cast<const QLineEdit *>(field);
        return edit && edit->text().isEmpty();
    };
    if (need == MessagesNeed::AnyField) {
        // The whole set passes the field check first, so a refused text is named before any
        // emptiness.
        if (!Fields::accept(this, fields))
            return false;
        // Example: three addresses, one of them typed, are not all empty, so the check passes. An
        // empty list also passes; if all are empty, the first field is named.
        if (fields.isEmpty() || !std::all_of(fields.cbegin(), fields.cend(), isEmpty))
            return true;
        refuseEmptyForMessages(fields.first(), need);
        return false;
    }
    // Field by field, in the order given, so the message names the first field to put right.
    for (QWidget *field : fields) {
        if (isEmpty(field)) {
            refuseEmptyForMessages(field, need);
            return false;
        }
        // Each field is checked alone, right after its empty test, so an earlier empty field is
        // named before a later refused one.
        if (!Fields::accept(this, {field}))
            return false;
    }
    return true;
}

void MySettingWidget::refuseEmptyForMessages(QWidget *field, MessagesNeed need)
{
    qCDebug(lcDialogs) << "show messages: empty" << field->objectName();
    // Null for a field without a text rule; the message then has no rule line and uses the general
    // address title.
    const TextField *text = TextField::of(field);
    const QString why = need == MessagesNeed::EachField
        ? tr("The messages are built from it.")
        : tr("The messages are built from the addresses: type at least one.");
    QString message = FieldTexts::emptyField(Fields::fieldName(field)) + QLatin1Char('\n') + why;
    if (text)
        message += QLatin1Char('\n') + text->ruleText();
    // The field is revealed, framed and focused before the message is shown.
    Fields::reveal(field);
    FieldMark::set(field, true);
    field->setFocus(Qt::OtherFocusReason);
    Platform::messages().information(this, text ? text->title() : FieldTexts::addressTitle(), message);
}

void MySettingWidget::openMessagePreview(QLineEdit *address, const QString &kind, int value,
                                         const QList<QWidget *> &alsoNeeded)
{
    // The address is placed first, so when it is empty it is the field named, ahead of any other
    // field the preview needs.
    if (!acceptForMessages(QList<QWidget *>{address} + alsoNeeded, MessagesNeed::EachField))
        return;
    // The preview is built from the address as typed, without storedText's "." to "/" conversion.
    auto *preview = new MessageShow(this, address->text(), kind, value, ProcessSettings::rs485CheckMode());
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->show();
}

void MySettingWidget::closeSaved()
{
    // Per the dialog protocol, eNeedUpdate follows the derived dialog's save signal, then accept()
    // closes.
    emit eNeedUpdate();
    accept();
}
