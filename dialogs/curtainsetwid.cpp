/*
 * Builds the curtain dialog around one row table whose rows are shown or hidden by bus family and
 * button type, over a working copy of the Curtain_S. The constructor stores the panel first,
 * because the builder reads its type to pick rows and offered types. setParameter fills every
 * field with the type box's signal blocked, then lays out the rows for the stored kind. Later type
 * changes run button_typeChanged, which applies the curtain rules to the copy's length and type.
 * On OK only the fields of shown rows are copied into the record, which is emitted before the
 * dialog closes.
 */
#include "dialogs/curtainsetwid.h"

#include "dialogs/iconbtnseldialog.h"
#include "model/busformat.h"
#include "model/controlrules.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

namespace Rules = ControlRules::Curtain;

// The place of "stop" in the Status list. The two-button list is the same list with it removed, so
// "close" stays 0 and "open" moves from 2 to 1.
constexpr int StopEntry = 1;

// The group addresses of the rows, each with its row.
struct AddressField
{
    int row;
    // The CurtainBase_S string member that the row's text is stored into, used as b.*field in
    // sEditSaveAndQuit.
    QString CurtainBase_S::*field;
};

} // namespace

CurtainSetWid::CurtainSetWid(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    // The panel is set before the telegram box is built, because its row visibility and offered
    // types read the panel type.
    m_parameter.panel = panel;
    layOutButtonWindow(buildTelegramBox());
    connect(m_buttonTypeBox, &QComboBox::currentIndexChanged, this, &CurtainSetWid::button_typeChanged);
    connect(m_iconButton, &QPushButton::clicked, this, &CurtainSetWid::sBtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &CurtainSetWid::sEditSaveAndQuit);
    // The Address row's extra widget is the button created in buildTelegramBox, so this connection
    // has to follow layOutButtonWindow.
    connect(qobject_cast<QPushButton *>(m_rows[Address].extra), &QPushButton::clicked, this,
            &CurtainSetWid::showMessage);
}

CurtainSetWid *CurtainSetWid::open(const Curtain_S &record)
{
    auto *dialog = new CurtainSetWid(nullptr, record.panel);
    dialog->setParameter(record);
    dialog->showModal();
    return dialog;
}

QWidget *CurtainSetWid::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    m_lengthBox = newLengthBox(QStringLiteral("comboBox_length"));
    m_priorityBox = newPriorityBox();
    m_longPressBox = newChoiceBox({tr("disable"), tr("enable")}, QStringLiteral("comboBox_long_press"));
    // The types the panel offers, named and offered as the property tree offers them.
    const QStringList types = OptionTexts::texts(OptionTexts::CurtainButtonType);
    // The list is cut from its end, so a type keeps the same index on every panel, and that index
    // is what gets stored as curtain_type.
    m_buttonTypeBox = newChoiceBox(types.mid(0, Rules::offeredTypes(m_parameter.panel.panel_type)),
                                   QStringLiteral("comboBox_button_type"));
    // The type signal is connected only after this builder returns, so this starting choice does
    // not run button_typeChanged.
    m_buttonTypeBox->setCurrentIndex(1);
    m_statusBox = newChoiceBox({tr("close"), tr("stop"), tr("open")}, QStringLiteral("comboBox_status"));
    m_dataBox = newNumberBox(QStringLiteral("spinBox_data"), FieldRanges::CurtainData);

    auto *grid = new QGridLayout(box);
    // The slider has a travel object of its own, named as the set half beside its status
    // (as the angle's are), so that a refusal tells it from the buttons' travel row.
    m_rows = addRows(grid, {
        {tr("length"), m_lengthBox},
        {tr("priority"), m_priorityBox},
        {tr("travel group addr."), newKnxAddressEdit(QStringLiteral("lineEdit_travel_addr"))},
        {tr("stop(adjust) group addr."), newKnxAddressEdit(QStringLiteral("lineEdit_stop_addr"))},
        {tr("long press function"), m_longPressBox},
        {tr("Addr"), newRs485AddressEdit(QStringLiteral("lineEdit_addr"))},
        {tr("button type"), m_buttonTypeBox},
        {tr("Status"), m_statusBox},
        {tr("Data(%)"), m_dataBox},
        {tr("travel set group addr."), newKnxAddressEdit(QStringLiteral("lineEdit_slider_travel_addr"))},
        {tr("travel status group addr."), newKnxAddressEdit(QStringLiteral("lineEdit_travel_status_addr"))},
        {tr("angle set group addr."), newKnxAddressEdit(QStringLiteral("lineEdit_angle_set_addr"))},
        {tr("angle status group addr."), newKnxAddressEdit(QStringLiteral("lineEdit_angle_status_addr"))},
    });
    // m_rows is indexed by RowId, so the rows above must stay in the enum's order. The Address row
    // also gets its button in the third column.
    m_rows[Address].extra = newButton(tr("Show messages"), QStringLiteral("pushButton_show_message"));
    grid->addWidget(m_rows[Address].extra, Address, 2);

    // The rows of the panel's bus family.
    for (int row : {Length, Priority, TravelAddr, StopAddr, LongPress})
        m_rows[row].setShown(showsKnxRows());
    for (int row : {Address, Status})
        m_rows[row].setShown(!showsKnxRows());
    // The Data row and the four slider rows start hidden; setButtonKindLayout shows the slider
    // rows for their kinds on KNX panels.
    for (int row : {Data, SliderTravelAddr, TravelStatusAddr, AngleSetAddr, AngleStatusAddr})
        m_rows[row].setShown(false);
    return box;
}

bool CurtainSetWid::showsKnxRows() const
{
    return BusFormat::isKnx(m_parameter.panel.panel_type);
}

QLineEdit *CurtainSetWid::addressEdit(RowId row) const
{
    // The static_cast assumes the row's editor is a line edit, which holds only for the address
    // rows.
    return static_cast<QLineEdit *>(m_rows[row].editor);
}

int CurtainSetWid::shownKind() const
{
    return chosen(m_buttonTypeBox, m_parameter.part.curtain_type);
}

void CurtainSetWid::setButtonKindLayout(int kind)
{
    const bool knx = showsKnxRows();
    // The length box stays visible but is disabled for kinds whose length the rules fix.
    m_lengthBox->setEnabled(!Rules::lengthIsFixed(kind));
    // Each group is shown only on KNX panels, so an RS485 panel shows none of them whatever the
    // kind. The angle rows also depend on the image.
    for (int row : {TravelAddr, StopAddr, LongPress})
        m_rows[row].setShown(knx && Rules::usesButtonObjects(kind));
    for (int row : {SliderTravelAddr, TravelStatusAddr})
        m_rows[row].setShown(knx && Rules::usesSliderObjects(kind));
    for (int row : {AngleSetAddr, AngleStatusAddr})
        m_rows[row].setShown(knx && Rules::usesAngleObjects(kind, iconPath()));
}

void CurtainSetWid::setStatusChoices(int kind)
{
    const bool withStop = kind != Rules::TwoButtons;
    // Only a list of two gains "stop" and only a list of three loses it, so repeated calls with
    // the same kind change nothing. Going from three buttons to two turns "close, stop, open" into
    // "close, open".
    if (withStop && m_statusBox->count() == 2)
        m_statusBox->insertItem(StopEntry, tr("stop"));
    else if (!withStop && m_statusBox->count() == 3)
        m_statusBox->removeItem(StopEntry);
}

void CurtainSetWid::setParameter(const Curtain_S &stru)
{
    // The whole record is copied, so fields the dialog does not show travel back unchanged on OK.
    m_parameter = stru;
    const CurtainBase_S &b = m_parameter.base;
    const int kind = m_parameter.part.curtain_type;
    showButtonSetting(m_parameter.panel, b.name, b.icon, b.pos);
    // The length shown is the one the rule takes from the record, not necessarily base.length.
    showChoice(m_lengthBox, Rules::lengthInUse(m_parameter));
    showChoice(m_priorityBox, b.priority);
    showChoice(m_longPressBox, b.long_press);
    {
        // The Status list and the rows follow the edited curtain's own kind below.
        const QSignalBlocker blocker(m_buttonTypeBox);
        showChoice(m_buttonTypeBox, kind);
    }
    // The choices must match the kind before the status is shown, because the status is a position
    // in that list: 1 means "open" for two buttons and "stop" for three.
    setStatusChoices(kind);
    showChoice(m_statusBox, b.status);
    addressEdit(TravelAddr)->setText(b.travel_addr);
    addressEdit(StopAddr)->setText(b.stop_addr);
    addressEdit(SliderTravelAddr)->setText(b.slide_addr1);
    addressEdit(TravelStatusAddr)->setText(b.slide_addr2);
    addressEdit(AngleSetAddr)->setText(b.slide_addr3);
    addressEdit(AngleStatusAddr)->setText(b.slide_addr4);
    addressEdit(Address)->setText(b.addr);
    m_dataBox->setValue(b.data);
    // The type box was blocked, so the rows are laid out for the stored kind here, after the image
    // has been shown.
    setButtonKindLayout(kind);
}

void CurtainSetWid::button_typeChanged(int index)
{
    // An index of -1, which Qt sends when the box is emptied, changes nothing.
    if (index < 0)
        return;
    // The length follows the type by the curtain's rule, from the length shown: one chosen
    // here before the slider comes back with the buttons. The dialog's copy of the record
    // keeps what the rule keeps until OK hands it on.
    Curtain_S &r = m_parameter;
    const int typeBefore = r.part.curtain_type;
    // On KNX panels the copy first takes the length shown, so a length picked before the switch
    // reaches the rule. On RS485 panels the box is hidden and the stored length is used.
    if (showsKnxRows())
        r.base.length = chosen(m_lengthBox, r.base.length);
    r.part.curtain_type = index;
    // The rule sees the new type in the record and the type before it, and may change the length;
    // the box is then refreshed from the record.
    Rules::typeChosen(r, typeBefore);
    showChoice(m_lengthBox, r.base.length);
    setStatusChoices(index);
    setButtonKindLayout(index);
}

void CurtainSetWid::sIconSave(QString image)
{
    MySettingWidget::sIconSave(image);
    // The base call runs first, so iconPath() already gives the new image when the angle rows are
    // decided.
    setButtonKindLayout(shownKind());
}

void CurtainSetWid::sBtnIconClicked()
{
    openIconPicker(IconBtnSelDialog::CurtainIcon, m_parameter.panel);
}

void CurtainSetWid::showMessage()
{
    // The preview takes the address as typed, the kind "curtain" and the type index currently
    // shown.
    openMessagePreview(addressEdit(Address), QStringLiteral("curtain"), m_buttonTypeBox->currentIndex());
}

void CurtainSetWid::sEditSaveAndQuit()
{
    if (!acceptFields())
        return;
    CurtainBase_S &b = m_parameter.base;
    readButtonSetting(b.name, b.icon, b.pos);
    auto shown = [this](RowId row) { return m_rows[row].isShown(); };
    // Hidden rows keep the record's values, so an RS485 curtain keeps its stored KNX length and
    // priority.
    if (shown(Length))
        b.length = chosen(m_lengthBox, b.length);
    if (shown(Priority))
        b.priority = chosen(m_priorityBox, b.priority);
    if (shown(LongPress))
        b.long_press = chosen(m_longPressBox, b.long_press);
    if (shown(ButtonType))
        m_parameter.part.curtain_type = shownKind();
    if (shown(Status))
        b.status = chosen(m_statusBox, b.status);
    if (shown(Data))
        b.data = m_dataBox->value();
    if (shown(Address)) {
        // The panel drives every RS485 curtain with function 13/01.
        b.function = QStringLiteral("13/01");
    }

    // Each address row is paired with its string member, so one loop stores all seven. A hidden
    // row, such as the slider rows under a button type, leaves its address in the record.
    const AddressField addresses[] = {
        {SliderTravelAddr, &CurtainBase_S::slide_addr1}, {TravelStatusAddr, &CurtainBase_S::slide_addr2},
        {AngleSetAddr, &CurtainBase_S::slide_addr3},     {AngleStatusAddr, &CurtainBase_S::slide_addr4},
        {TravelAddr, &CurtainBase_S::travel_addr},       {StopAddr, &CurtainBase_S::stop_addr},
        {Address, &CurtainBase_S::addr},
    };
    for (const AddressField &address : addresses) {
        if (shown(RowId(address.row)))
            b.*address.field = storedText(addressEdit(RowId(address.row)));
    }
    qCDebug(lcDialogs) << "curtain saved" << m_parameter.part.curtain_type << b.travel_addr << b.pos;
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}
