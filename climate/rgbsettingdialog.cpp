/*
 * Builds the RGB dialog with the button-setting box on the left, the telegram box on the right and
 * the button row below. mSetParameter fills every field from an Rgb_knx record, then shows the
 * rows that match the object type and white-channel choice. Later changes to either combo re-run
 * that show and hide through sCombobox_index_changed. OK checks all ten addresses, writes them
 * with the choices and caption into the kept record, emits it and closes.
 */
#include "climate/rgbsettingdialog.h"

#include "climate/climatedialogs.h"
#include "model/panelparameter.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

RgbSettingDialog::RgbSettingDialog(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    // Only holds the panel until mSetParameter replaces the whole record, panel included.
    m_parameter.panel = panel;
    auto *grid = new QGridLayout;
    // A fixed-size layout makes the window follow its size hint, so it shrinks and grows as rows
    // are hidden and shown.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(buildButtonSettingBox(), 0, 0, Qt::AlignTop);
    grid->addWidget(buildTelegramBox(), 0, 1, Qt::AlignTop);
    grid->addLayout(buildButtonRow(), 1, 1, Qt::AlignRight);
    setLayout(grid);
    m_okButton->setFocus(Qt::OtherFocusReason);
    showFixedName();
    connect(m_okButton, &QPushButton::clicked, this, &RgbSettingDialog::sEditSaveAndQuit);
}

RgbSettingDialog::~RgbSettingDialog()
{
    qCDebug(lcClimate) << "~RgbSettingDialog()";
}

// The record is set before showModal so the right rows are visible when the window appears; the
// pointer is returned for the opener's connections.
RgbSettingDialog *RgbSettingDialog::open(const Panel_S &panel, const Rgb_knx &record)
{
    auto *dialog = new RgbSettingDialog(nullptr, panel);
    dialog->mSetParameter(record);
    dialog->showModal();
    return dialog;
}

QWidget *RgbSettingDialog::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("RGB Setting"), this);
    box->setObjectName(QStringLiteral("groupBox_rgb_setting"));
    // Index 0 means three colour objects and index 1 means one 3-byte object; showObjectRows
    // treats any nonzero type as the single object.
    objTypeCombo = newChoiceBox({tr("Three single RGB objects"), tr("1 object(3 byte)")},
                                QStringLiteral("comboBox_object_type"));
    wEnableCombo = newChoiceBox({tr("disable"), tr("enable")}, QStringLiteral("comboBox_w_enable"));
    oneObjSetEdit = newKnxAddressEdit(QStringLiteral("lineEdit_one_obj_set"));
    oneObjStatusEdit = newKnxAddressEdit(QStringLiteral("lineEdit_one_obj_status"));
    wSetEdit = newKnxAddressEdit(QStringLiteral("lineEdit_w_set"));
    wStatusEdit = newKnxAddressEdit(QStringLiteral("lineEdit_w_status"));
    rSetEdit = newKnxAddressEdit(QStringLiteral("lineEdit_r_set"));
    gSetEdit = newKnxAddressEdit(QStringLiteral("lineEdit_g_set"));
    bSetEdit = newKnxAddressEdit(QStringLiteral("lineEdit_b_set"));
    rStatusEdit = newKnxAddressEdit(QStringLiteral("lineEdit_r_status"));
    gStatusEdit = newKnxAddressEdit(QStringLiteral("lineEdit_g_status"));
    bStatusEdit = newKnxAddressEdit(QStringLiteral("lineEdit_b_status"));

    // The slices below depend on this order: row 0 is the type, rows 1–6 the colour addresses,
    // rows 7–8 the one-object pair, row 9 the white enable and rows 10–11 the white addresses.
    // Reordering the list means changing those indexes.
    const QList<Row> rows = addRows(new QGridLayout(box), {
        {tr("RGB object type:"), objTypeCombo},
        {tr("R group addr."), rSetEdit},
        {tr("G group addr."), gSetEdit},
        {tr("B group addr."), bSetEdit},
        {tr("R feedback group addr."), rStatusEdit},
        {tr("G feedback group addr."), gStatusEdit},
        {tr("B feedback group addr."), bStatusEdit},
        {tr("setting addr."), oneObjSetEdit},
        {tr("status addr."), oneObjStatusEdit},
        {tr("W channel enable:"), wEnableCombo},
        {tr("W group addr."), wSetEdit},
        {tr("W feedback group addr."), wStatusEdit},
    });
    m_colourRows = rows.mid(1, 6);
    m_oneObjectRows = rows.mid(7, 2);
    m_whiteEnableRow = rows.at(9);
    m_whiteRows = rows.mid(10, 2);
    // Both combos share one slot, which tells them apart by sender.
    connect(wEnableCombo, &QComboBox::currentIndexChanged, this, &RgbSettingDialog::sCombobox_index_changed);
    connect(objTypeCombo, &QComboBox::currentIndexChanged, this, &RgbSettingDialog::sCombobox_index_changed);
    return box;
}

void RgbSettingDialog::setShown(const QList<Row> &rows, bool shown)
{
    for (const Row &row : rows)
        row.setShown(shown);
}

void RgbSettingDialog::showWhiteRows(bool shown)
{
    setShown(m_whiteRows, shown);
}

void RgbSettingDialog::showObjectRows(int objectType)
{
    // The white-enable row stays visible for either object type.
    m_whiteEnableRow.setShown(true);
    // For example, type 0 shows the six colour rows and hides the setting and status rows, while
    // type 1 does the reverse.
    setShown(m_colourRows, objectType == 0);
    setShown(m_oneObjectRows, objectType != 0);
}

void RgbSettingDialog::sCombobox_index_changed(int index)
{
    // Called directly rather than as a slot, sender() matches neither combo and nothing changes.
    if (sender() == wEnableCombo)
        showWhiteRows(index == 1);
    else if (sender() == objTypeCombo)
        showObjectRows(index);
}

void RgbSettingDialog::mSetParameter(Rgb_knx parameter)
{
    m_parameter = parameter;
    showButtonSetting(m_parameter.panel, m_parameter.name, PanelParameter::instance()->defaultControlIcon(QStringLiteral("RGB")),
                      m_parameter.pos);
    // The place is only shown here and is never read back on OK.
    ClimateDialogs::showPlaceOnly(m_xSpinBox, m_ySpinBox);
    rSetEdit->setText(m_parameter.RGB_Page_R_Dimming);
    rStatusEdit->setText(m_parameter.RGB_Page_R_Status);
    gSetEdit->setText(m_parameter.RGB_Page_G_Dimming);
    gStatusEdit->setText(m_parameter.RGB_Page_G_Status);
    bSetEdit->setText(m_parameter.RGB_Page_B_Dimming);
    bStatusEdit->setText(m_parameter.RGB_Page_B_Status);
    oneObjSetEdit->setText(m_parameter.RGB_addr_one_obj_set);
    oneObjStatusEdit->setText(m_parameter.RGB_addr_one_obj_status);
    wSetEdit->setText(m_parameter.RGB_addr_white_channel_set);
    wStatusEdit->setText(m_parameter.RGB_addr_white_channel_status);
    showChoice(objTypeCombo, m_parameter.RGB_obj_type);
    showChoice(wEnableCombo, m_parameter.RGB_white_channel_enable);
    // Called directly rather than left to the combos' signals, which Qt emits only when the index
    // actually changes. Any nonzero enable value shows the white rows.
    showWhiteRows(m_parameter.RGB_white_channel_enable != 0);
    showObjectRows(m_parameter.RGB_obj_type);
}

void RgbSettingDialog::sEditSaveAndQuit()
{
    qCDebug(lcClimate) << "ok button click";
    // All ten, shown or not: all are stored.
    if (!acceptFields({rSetEdit, rStatusEdit, gSetEdit, gStatusEdit, bSetEdit, bStatusEdit, oneObjSetEdit,
                       oneObjStatusEdit, wSetEdit, wStatusEdit}))
        return;
    // Written in place, so the panel, place and icon kept from mSetParameter go out unchanged.
    Rgb_knx &r = m_parameter;
    r.name = m_nameEdit->text();
    r.RGB_Page_R_Dimming = storedText(rSetEdit);
    r.RGB_Page_R_Status = storedText(rStatusEdit);
    r.RGB_Page_G_Dimming = storedText(gSetEdit);
    r.RGB_Page_G_Status = storedText(gStatusEdit);
    r.RGB_Page_B_Dimming = storedText(bSetEdit);
    r.RGB_Page_B_Status = storedText(bStatusEdit);
    r.RGB_obj_type = chosen(objTypeCombo, r.RGB_obj_type);
    r.RGB_addr_one_obj_set = storedText(oneObjSetEdit);
    r.RGB_addr_one_obj_status = storedText(oneObjStatusEdit);
    r.RGB_white_channel_enable = chosen(wEnableCombo, r.RGB_white_channel_enable);
    r.RGB_addr_white_channel_set = storedText(wSetEdit);
    r.RGB_addr_white_channel_status = storedText(wStatusEdit);
    // Emitted before closeSaved so listeners get the record while the dialog still exists.
    emit eSaveSwitchParameter(r);
    closeSaved();
}
