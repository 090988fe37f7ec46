/*
 * Implements the scene dialog. The constructor builds the KNX and RS485 telegram rows together,
 * hides those of the other family, and wires the icon button, OK and the address row's preview
 * button; open() then fills the dialog through setParameter and shows it. setParameter copies the
 * whole record into m_parameter, and sEditSaveAndQuit overwrites only the fields of the shown
 * family before emitting it, so hidden fields leave as they came. The length box drives the value
 * box's range through sValueRangeChange, both on each change and once more when the dialog is
 * filled.
 */
#include "dialogs/scenesetwid.h"

#include "dialogs/iconbtnseldialog.h"
#include "fields/numberfield.h"
#include "model/busformat.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

SceneSetWid::SceneSetWid(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    m_parameter.panel = panel;
    layOutButtonWindow(buildTelegramBox(panel));
    connect(m_iconButton, &QPushButton::clicked, this, &SceneSetWid::sBtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &SceneSetWid::sEditSaveAndQuit);
    // The preview button is created inside buildTelegramBox, so this connect has to follow
    // layOutButtonWindow.
    connect(qobject_cast<QPushButton *>(m_rows[Address].extra), &QPushButton::clicked, this,
            &SceneSetWid::showMessage);
}

SceneSetWid *SceneSetWid::open(const Panel_S &panel, const Scene_S &scene)
{
    auto *dialog = new SceneSetWid(nullptr, panel);
    dialog->setParameter(scene);
    dialog->showModal();
    return dialog;
}

QWidget *SceneSetWid::buildTelegramBox(const Panel_S &panel)
{
    // Created without a parent; it is reparented when layOutButtonWindow adds it to the window's
    // grid.
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    m_lengthBox = newLengthBox(QStringLiteral("comboBox_length"));
    m_priorityBox = newPriorityBox();
    m_groupAddrEdit = newKnxAddressEdit(QStringLiteral("lineEdit_group_addr"));
    // The first range follows the length shown at creation, index 0; setParameter sets it again
    // for the stored length.
    m_valueBox = newNumberBox(QStringLiteral("spinBox_value"), FieldRanges::sceneValue(m_lengthBox->currentIndex()));
    m_saveSceneBox = newChoiceBox(OptionTexts::texts(OptionTexts::Enable), QStringLiteral("comboBox_save_scene"));
    m_addrEdit = newRs485AddressEdit(QStringLiteral("lineEdit_addr"));
    connect(m_lengthBox, &QComboBox::currentIndexChanged, this, &SceneSetWid::sValueRangeChange);

    auto *grid = new QGridLayout(box);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The list order must match RowId, because m_rows is indexed by it.
    m_rows = addRows(grid, {
        {tr("length"), m_lengthBox},
        {tr("priority"), m_priorityBox},
        {tr("group addr."), m_groupAddrEdit},
        {tr("value"), m_valueBox},
        {tr("save scene"), m_saveSceneBox},
        {tr("addr"), m_addrEdit},
    });
    m_rows[Address].extra = newButton(tr("Show messages"), QStringLiteral("pushButton_show_message"));
    // The preview button takes column 2 on the address row.
    grid->addWidget(m_rows[Address].extra, Address, 2);

    // The widgets of the other bus family are hidden, not removed.
    for (int row : {Length, Priority, GroupAddr, Value, SaveScene})
        m_rows[row].setShown(!BusFormat::isRs485(panel.panel_type));
    // A panel type of neither family leaves both sets shown.
    m_rows[Address].setShown(!BusFormat::isKnx(panel.panel_type));
    return box;
}

void SceneSetWid::setParameter(const Scene_S &scene)
{
    // The whole record replaces the copy, panel included, so the X and Y ranges come from the
    // scene's panel rather than the one passed to the constructor.
    m_parameter = scene;
    qCDebug(lcDialogs) << "the range of the spinbox" << m_parameter.panel.panel_size;
    showButtonSetting(m_parameter.panel, m_parameter.name, m_parameter.icon, m_parameter.pos);
    showChoice(m_lengthBox, m_parameter.length);
    // The range of the stored length, also when the box already showed that length.
    sValueRangeChange(m_parameter.length);
    showChoice(m_priorityBox, m_parameter.priority);
    m_groupAddrEdit->setText(m_parameter.group_add);
    showChoice(m_saveSceneBox, m_parameter.flag);
    // A stored value its length cannot send shows as stored, to be put right before OK.
    Fields::showStoredNumber(m_valueBox, m_parameter.value1);
    m_addrEdit->setText(m_parameter.addr);
}

void SceneSetWid::sValueRangeChange(int value)
{
    qCDebug(lcDialogs) << "spinbox value range change to " << value;
    // The value typed or chosen stays: one the new length cannot send is refused by OK.
    const FieldRanges::Range range = FieldRanges::sceneValue(value);
    Fields::setRangeKeepingNumber(m_valueBox, range.minimum, range.maximum);
}

void SceneSetWid::sBtnIconClicked()
{
    openIconPicker(IconBtnSelDialog::SceneIcon, m_parameter.panel);
}

void SceneSetWid::showMessage()
{
    openMessagePreview(m_addrEdit, QStringLiteral("scene"), 0);
}

void SceneSetWid::sEditSaveAndQuit()
{
    if (!acceptFields())
        return;
    readButtonSetting(m_parameter.name, m_parameter.icon, m_parameter.pos);
    // The length row stands for all five KNX rows, which are shown and hidden together.
    if (m_rows[Length].isShown()) {
        // A choice box showing no entry keeps the stored value.
        m_parameter.priority = chosen(m_priorityBox, m_parameter.priority);
        m_parameter.length = chosen(m_lengthBox, m_parameter.length);
        m_parameter.group_add = storedText(m_groupAddrEdit);
        m_parameter.value1 = m_valueBox->value();
        m_parameter.flag = chosen(m_saveSceneBox, m_parameter.flag);
    }
    if (m_rows[Address].isShown())
        m_parameter.addr = storedText(m_addrEdit);
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}
