/*
 * Builds and runs the entry form for one address row. The constructor fills the length combo with
 * the button length codes, shown translated but storing untranslated text, and attaches the
 * address field's rules by bus family. setEditText then preloads a row's fields. OK checks the
 * address, asks the setListedCheck callback about duplicates, checks the name, and emits
 * eEditGroupAddr or eAddGroupAddr as setEditType chose before closing.
 */
#include "addresses/groupaddrlistaddwidget.h"
#include "ui_groupaddrlistaddwidget.h"

#include "addresses/addrtarget.h"
#include "fields/fieldcheck.h"
#include "fields/fieldtexts.h"
#include "fields/textfield.h"
#include "fields/wheelguard.h"
#include "model/busformat.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/windowkeys.h"

#include <QKeyEvent>

namespace {

// Splits row texts in setEditText, and checkName refuses names that hold it.
const QLatin1Char Separator(';');

} // namespace

GroupAddrListAddWidget::GroupAddrListAddWidget(QWidget *parent, const Panel_S &panel)
    : QWidget(parent)
    , ui(new Ui::GroupAddrListAddWidget)
    , m_panel(panel)
{
    ui->setupUi(this);
    Platform::cancelOnEscape(this, ui->pushButton_cancel);
    // The list stores the untranslated length texts, which the selection dialogs read back.
    for (int code = 0; code < BusFormat::ButtonLengthCodeCount; ++code)
        ui->comboBox_length->addItem(AddrTarget::lengthName(code, BusFormat::ButtonLengthCodeCount),
                                     BusFormat::lengthText(code));
    qCDebug(lcAddresses) << "panel type" << m_panel.panel_type;
    Fields::guardWheel(this);
    switch (BusFormat::family(m_panel.panel_type)) {
    case BusFormat::Family::Knx:
        TextField::attach(ui->lineEdit_addr, TextField::KnxGroupAddress, TextField::Required);
        ui->label->setText(tr("group addr"));
        setWindowTitle(tr("Add group address"));
        break;
    case BusFormat::Family::Rs485:
        TextField::attach(ui->lineEdit_addr, TextField::Rs485DeviceAddress, TextField::Required);
        // RS485 rows carry no length, so its label and combo are hidden. OK still reads the
        // combo's data, which GroupAddrListWidget::record drops on RS485 panels.
        ui->label_2->hide();
        ui->comboBox_length->hide();
        ui->label->setText(tr("addr"));
        // An RS485 panel has device addresses; a group address is a KNX word.
        setWindowTitle(tr("Add device address"));
        break;
    }
}

GroupAddrListAddWidget::~GroupAddrListAddWidget()
{
    delete ui;
}

void GroupAddrListAddWidget::setEditType(bool edit)
{
    is_edit_type = edit;
    qCDebug(lcAddresses) << "is_edit_type" << edit;
}

void GroupAddrListAddWidget::setListedCheck(std::function<bool(const QString &addr)> isListed)
{
    m_isListed = std::move(isListed);
}

void GroupAddrListAddWidget::setEditText(const QString &row)
{
    qCDebug(lcAddresses) << "edit addr" << row;
    setWindowTitle(BusFormat::isKnx(m_panel.panel_type) ? tr("Edit group address") : tr("Edit device address"));
    // Example: the KNX row "1/2/3;1 Bit;Light" splits into three pieces and the RS485 row "5;Pump"
    // into two. Too few pieces leave the fields empty, with only the title set.
    const QStringList pieces = row.split(Separator);
    if (BusFormat::isRs485(m_panel.panel_type)) {
        if (pieces.size() < 2)
            return;
        ui->lineEdit_addr->setText(pieces.at(0));
        ui->lineEdit_name->setText(pieces.at(1));
        return;
    }
    if (BusFormat::isKnx(m_panel.panel_type) && pieces.size() >= 3) {
        ui->lineEdit_addr->setText(pieces.at(0));
        // An imported length such as "2 Byte(float)" stays the row's length unless another
        // one is picked.
        int index = ui->comboBox_length->findData(pieces.at(1));
        if (index < 0) {
            // The added item stores the imported text as both label and data, so OK sends it back
            // unchanged.
            ui->comboBox_length->addItem(pieces.at(1), pieces.at(1));
            index = ui->comboBox_length->count() - 1;
        }
        ui->comboBox_length->setCurrentIndex(index);
        ui->lineEdit_name->setText(pieces.at(2));
    }
}

bool GroupAddrListAddWidget::checkName(const QString &name)
{
    // The row text, the drag text and the .addr line separate their fields with ";".
    if (!name.contains(Separator))
        return true;
    Platform::messages().information(this, tr("Name format error"), tr("The name cannot contain \";\"."));
    return false;
}

bool GroupAddrListAddWidget::checkNotListed(const QString &addr)
{
    // The list keeps one row per address: a second one would be dropped on the way in, and
    // the name and length typed here with it.
    if (!m_isListed || !m_isListed(addr))
        return true;
    Platform::messages().information(
        this, FieldTexts::addressTitle(),
        tr("%1: the address list already holds \"%2\". Type another address, or change the row that holds it.")
            .arg(Fields::fieldName(ui->lineEdit_addr), addr));
    // Selecting the duplicate lets the next keystrokes replace it.
    ui->lineEdit_addr->setFocus();
    ui->lineEdit_addr->selectAll();
    return false;
}

void GroupAddrListAddWidget::on_pushButton_ok_clicked()
{
    // Dots become slashes, so "1.2.3" is checked, compared and sent as "1/2/3".
    const QString addr = QString(ui->lineEdit_addr->text()).replace(QLatin1Char('.'), QLatin1Char('/'));
    qCDebug(lcAddresses) << "ui->lineEdit_addr->text()" << addr << is_edit_type;
    const QString name = ui->lineEdit_name->text();
    // The checks run in this order: address rules, then duplicates, then the name. The first
    // failure shows its own message and leaves the form open with what was typed.
    if (!Fields::accept(this, {ui->lineEdit_addr}) || !checkNotListed(addr) || !checkName(name))
        return;
    // The untranslated length text, or an imported one that setEditText added.
    const QString length = ui->comboBox_length->currentData().toString();
    if (is_edit_type)
        emit eEditGroupAddr(addr, length, name);
    else
        emit eAddGroupAddr(addr, length, name);
    // Forms from GroupAddrListWidget::newForm carry WA_DeleteOnClose, so closing also deletes
    // them.
    close();
}

void GroupAddrListAddWidget::on_pushButton_cancel_clicked()
{
    close();
}

void GroupAddrListAddWidget::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcAddresses) << event->key() << "GroupAddrListAddWidget keyPressEvent";
    // Return and Enter run OK and are then still passed on to QWidget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        on_pushButton_ok_clicked();
    QWidget::keyPressEvent(event);
}
