#include "climate/rgbsettingdialog.h"

#include "climate/climatedialogs.h"
#include "model/panelparameter.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

RgbSettingDialog::RgbSettingDialog(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    m_parameter.panel = panel;
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(buildButtonSettingBox(), 0, 0, Qt::AlignTop);
    grid->addWidget(buildTelegramBox(), 0, 1, Qt::AlignTop);
    grid->addLayout(buildButtonRow(), 1, 1, Qt::AlignRight);
    setLayout(grid);
    m_okButton->setFocus(Qt::OtherFocusReason);
    connect(m_okButton, &QPushButton::clicked, this, &RgbSettingDialog::sEditSaveAndQuit);
}

RgbSettingDialog::~RgbSettingDialog()
{
    qCDebug(lcClimate) << "~RgbSettingDialog()";
}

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
    objTypeLabel = new QLabel(tr("RGB object type:"), this);
    oneObjSetLabel = new QLabel(tr("setting addr."), this);
    oneObjStatusLabel = new QLabel(tr("status addr."), this);
    wEnableLabel = new QLabel(tr("W channel enable:"), this);
    wSetLabel = new QLabel(tr("W group addr."), this);
    wStatusLabel = new QLabel(tr("W feedback group addr."), this);
    rSetLabel = new QLabel(tr("R group addr."), this);
    gSetLabel = new QLabel(tr("G group addr."), this);
    bSetLabel = new QLabel(tr("B group addr."), this);
    rStatusLabel = new QLabel(tr("R feedback group addr."), this);
    gStatusLabel = new QLabel(tr("G feedback group addr."), this);
    bStatusLabel = new QLabel(tr("B feedback group addr."), this);
    objTypeCombo = newChoiceBox({tr("Three single RGB object"), tr("1 object(3 byte)")},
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

    ClimateDialogs::addRows(new QGridLayout(box), {
        {objTypeLabel, objTypeCombo},     {rSetLabel, rSetEdit},           {gSetLabel, gSetEdit},
        {bSetLabel, bSetEdit},            {rStatusLabel, rStatusEdit},     {gStatusLabel, gStatusEdit},
        {bStatusLabel, bStatusEdit},      {oneObjSetLabel, oneObjSetEdit}, {oneObjStatusLabel, oneObjStatusEdit},
        {wEnableLabel, wEnableCombo},     {wSetLabel, wSetEdit},           {wStatusLabel, wStatusEdit},
    });
    connect(wEnableCombo, &QComboBox::currentIndexChanged, this, &RgbSettingDialog::sCombobox_index_changed);
    connect(objTypeCombo, &QComboBox::currentIndexChanged, this, &RgbSettingDialog::sCombobox_index_changed);
    return box;
}

void RgbSettingDialog::showWhiteRows(bool shown)
{
    Row {wSetLabel, wSetEdit}.setShown(shown);
    Row {wStatusLabel, wStatusEdit}.setShown(shown);
}

void RgbSettingDialog::showObjectRows(int objectType)
{
    Row {wEnableLabel, wEnableCombo}.setShown(true);
    const bool three = objectType == 0;
    for (const Row &row : {Row {rSetLabel, rSetEdit}, Row {gSetLabel, gSetEdit}, Row {bSetLabel, bSetEdit},
                           Row {rStatusLabel, rStatusEdit}, Row {gStatusLabel, gStatusEdit},
                           Row {bStatusLabel, bStatusEdit}})
        row.setShown(three);
    Row {oneObjSetLabel, oneObjSetEdit}.setShown(!three);
    Row {oneObjStatusLabel, oneObjStatusEdit}.setShown(!three);
}

void RgbSettingDialog::sCombobox_index_changed(int index)
{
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
    showWhiteRows(m_parameter.RGB_white_channel_enable != 0);
    showObjectRows(m_parameter.RGB_obj_type);
}

void RgbSettingDialog::sEditSaveAndQuit()
{
    qCDebug(lcClimate) << "ok button click";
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
    // All ten, shown or not: all are stored.
    if (!ClimateDialogs::checkAddresses(
            this,
            {&r.RGB_Page_R_Dimming, &r.RGB_Page_R_Status, &r.RGB_Page_G_Dimming, &r.RGB_Page_G_Status,
             &r.RGB_Page_B_Dimming, &r.RGB_Page_B_Status, &r.RGB_addr_one_obj_set, &r.RGB_addr_one_obj_status,
             &r.RGB_addr_white_channel_set, &r.RGB_addr_white_channel_status},
            r.panel))
        return;
    emit eSaveSwitchParameter(r);
    closeSaved();
}
