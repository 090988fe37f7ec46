#include "app/protolsetting.h"

#include "model/busformat.h"
#include "platform/windowplacement.h"

#include <QCoreApplication>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ProtolSetting::ProtolSetting(QWidget *parent, Panel_S panel)
    : QDialog(parent)
    , m_panel(panel)
{
    auto *content = new QWidget(this);
    m_label = new QLabel(tr("Please choose the bus protocol of the project:"), content);
    m_knxRadio = new QRadioButton(tr("KNX protocol"), content);
    m_rs485Radio = new QRadioButton(tr("RS485 protocol"), content);
    m_okButton = new QPushButton(tr("OK"), content);
    m_cancelButton = new QPushButton(tr("Cancel"), content);

    // The question opens for a model that already has a type; an RS485 type must not be
    // shown as KNX, or an OK without a click would send a family the installer never chose.
    const bool rs485 = BusFormat::isRs485(m_panel.panel_type);
    m_knxRadio->setChecked(!rs485);
    m_rs485Radio->setChecked(rs485);

    auto *radios = new QVBoxLayout;
    radios->addWidget(m_knxRadio);
    radios->addWidget(m_rs485Radio);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *grid = new QGridLayout(content);
    grid->addWidget(m_label, 0, 0, 1, 3);
    grid->addLayout(radios, 1, 0, 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);

    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(content);

    // The new-project path waits for this answer; a second question must not open beside it.
    setWindowModality(Qt::ApplicationModal);

    connect(m_knxRadio, &QRadioButton::clicked, this, &ProtolSetting::clicked_knx);
    connect(m_rs485Radio, &QRadioButton::clicked, this, &ProtolSetting::clicked_485);
    connect(m_okButton, &QPushButton::clicked, this, &ProtolSetting::OK_clicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &ProtolSetting::Cancel_clicked);
}

ProtolSetting::~ProtolSetting() = default;

void ProtolSetting::clicked_knx()
{
    m_rs485Radio->setChecked(false);
    m_panel.panel_type = BusFormat::knxTypeOf(m_panel.panel_type);
}

void ProtolSetting::clicked_485()
{
    m_knxRadio->setChecked(false);
    m_panel.panel_type = BusFormat::rs485TypeOf(m_panel.panel_type);
}

void ProtolSetting::OK_clicked()
{
    emit sendPanel(m_panel);
    done(QDialog::Accepted);
}

void ProtolSetting::Cancel_clicked()
{
    done(QDialog::Rejected);
}

// Modal, so no second New Project command can start while the first waits for its family.
bool ProtolSetting::askFamily(Panel_S *panel)
{
    ProtolSetting dialog(nullptr, *panel);
    dialog.setWindowTitle(QCoreApplication::translate("MyDatabase", "Protocol setting"));
    bool chosen = false;
    QObject::connect(&dialog, &ProtolSetting::sendPanel, &dialog, [&](Panel_S result) {
        *panel = result;
        chosen = true;
    });
    Platform::centreOverOwner(&dialog);
    dialog.exec();
    return chosen;
}
