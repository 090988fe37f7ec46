/*
 * Edits one curtain sub-page button held as a CurtainNode_S copy. open() builds the dialog, sets
 * the part kind, fills in the panel and node, and shows it modal. BtnIconClicked needs both the
 * kind and the panel type set by those calls. Only the place and the picked image reach the node,
 * because the name field is disabled. OK emits the node and closes.
 */
#include "dialogs/curtainpartsetwid.h"

#include "dialogs/iconbtnseldialog.h"
#include "model/busformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

CurtainPartSetWid::CurtainPartSetWid(QWidget *parent)
    : MySettingWidget(parent)
{
    m_panel.panel_type = -1;
    m_panel.panel_size = QSize(-1, -1);
    auto *grid = new QGridLayout;
    grid->addWidget(buildButtonSettingBox(), 0, 0);
    grid->addLayout(buildButtonRow(), 1, 0);
    setLayout(grid);
    m_nameEdit->setEnabled(false);
    m_okButton->setFocus(Qt::OtherFocusReason);
    connect(m_okButton, &QPushButton::clicked, this, &CurtainPartSetWid::sEditSaveAndQuit);
    // Connected once here, however often the dialog is filled: one click, one picker.
    connect(m_iconButton, &QPushButton::clicked, this, &CurtainPartSetWid::BtnIconClicked);
}

CurtainPartSetWid *CurtainPartSetWid::open(int kind, const Panel_S &panel, const CurtainNode_S &node)
{
    auto *dialog = new CurtainPartSetWid;
    dialog->setPartKind(kind);
    dialog->setParameter(panel, node);
    dialog->showModal();
    return dialog;
}

void CurtainPartSetWid::setPartKind(int kind)
{
    m_kind = kind;
    // The back button keeps its place: kind 0 disables both place boxes, and every other kind
    // enables them.
    m_xSpinBox->setEnabled(kind != Back);
    m_ySpinBox->setEnabled(kind != Back);
}

void CurtainPartSetWid::setParameter(const Panel_S &panel, const CurtainNode_S &node)
{
    m_panel = panel;
    m_node = node;
    // The ranges come before the values, so a stored place is not clamped by an earlier range; the
    // node's place loses its fraction in the boxes.
    m_xSpinBox->setRange(0, panel.panel_size.width());
    m_ySpinBox->setRange(0, panel.panel_size.height());
    m_xSpinBox->setValue(int(node.pos.x()));
    m_ySpinBox->setValue(int(node.pos.y()));
    m_nameEdit->setText(node.name);
    setIcon(node.image);
}

void CurtainPartSetWid::BtnIconClicked()
{
    // Kinds outside 0 to 3 open nothing. Inside that range the set is CurtainBackIcon offset by
    // the kind, so Stop (2) opens CurtainBackIcon + 2, which relies on the picker listing back,
    // open, stop and close in that order.
    if (!BusFormat::isRs485(m_panel.panel_type) || m_kind < Back || m_kind > Close)
        return;
    openIconPicker(IconBtnSelDialog::CurtainBackIcon + m_kind, m_panel);
}

void CurtainPartSetWid::sIconSave(QString image)
{
    m_node.image = image;
    MySettingWidget::sIconSave(image);
}

void CurtainPartSetWid::sEditSaveAndQuit()
{
    if (!acceptFields())
        return;
    // The node's place is replaced only here, after the fields have been accepted.
    m_node.pos = shownPosition();
    emit eSaveCurtainPartParameter(m_node);
    closeSaved();
}
