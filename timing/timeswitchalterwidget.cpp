#include "timing/timeswitchalterwidget.h"

#include "fields/fieldcheck.h"
#include "fields/numberfield.h"
#include "fields/textfield.h"
#include "fields/wheelguard.h"
#include "model/busformat.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "platform/logging.h"
#include "platform/windowkeys.h"
#include "ui_timeswitchalterwidget.h"

namespace {

// The time switch offers the lengths "1 Bit" to "2 Byte".
constexpr int LengthCount = BusFormat::ButtonLengthCodeCount;
// A new node sends at the shortest interval the editor offers, 0.1 s, as the panel expects
// of every telegram; 0 is no interval the editor could ever show.
constexpr int NewNodeInterval = 1;

} // namespace

TimeswitchAlterWidget::TimeswitchAlterWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimeswitchAlterWidget)
    , m_entry(
          this, [this] { return shownFields(); }, [this] { return updateCurrentNode(); })
{
    ui->setupUi(this);
    Platform::cancelOnEscape(this, ui->pushButton_cancel);
    ui->comboBox_length->addItems(OptionTexts::texts(OptionTexts::ButtonLengths));
    TextField::attach(ui->lineEdit_addr, TextField::KnxGroupAddress);
    ui->listWidget_node->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->listWidget_node->setDragDropMode(QAbstractItemView::InternalMove);
    ui->listWidget_node->setDefaultDropAction(Qt::MoveAction);
    ui->listWidget_node->setDropIndicatorShown(true);
    setAttribute(Qt::WA_DeleteOnClose);
    Fields::guardWheel(this);
}

TimeswitchAlterWidget::~TimeswitchAlterWidget()
{
    delete ui;
}

void TimeswitchAlterWidget::importData(int day, const QString &time, const QList<TimeswitchDataNode> &nodes)
{
    ui->comboBox_day->setCurrentIndex(day);
    ui->timeEdit_time->setTime(QTime::fromString(time, QStringLiteral("hh:mm")));
    m_day = day;
    m_time = time;
    for (const TimeswitchDataNode &node : nodes)
        appendNode(node);
    m_counter = int(nodes.size());
}

void TimeswitchAlterWidget::appendNode(const TimeswitchDataNode &node)
{
    auto *row = new QListWidgetItem(node.name, ui->listWidget_node);
    m_items.append(TimeswitchNodeItem{node, row});
}

TimeswitchAlterWidget::TimeswitchNodeItem *TimeswitchAlterWidget::itemOf(const QListWidgetItem *row)
{
    for (TimeswitchNodeItem &item : m_items) {
        if (item.row == row)
            return &item;
    }
    return nullptr;
}

void TimeswitchAlterWidget::setEditingEnabled(bool enabled)
{
    const QList<QWidget *> fields {ui->lineEdit_name, ui->lineEdit_addr, ui->comboBox_length,
                                   ui->spinBox_value, ui->doubleSpinBox_time, ui->pushButton_update};
    for (QWidget *field : fields)
        field->setEnabled(enabled);
}

void TimeswitchAlterWidget::applyValueRange(int length)
{
    Fields::setRangeKeepingNumber(ui->spinBox_value, 0, FieldRanges::timeSwitchValue(length).maximum);
}

void TimeswitchAlterWidget::on_pushButton_add_clicked()
{
    // The name of a new node is the installer's to change: it follows the interface
    // language; a stored name stays as it was stored.
    appendNode(TimeswitchDataNode{tr("item %1").arg(m_counter), QString(), 0, 0, NewNodeInterval});
    ++m_counter;
}

void TimeswitchAlterWidget::on_pushButton_delete_clicked()
{
    QListWidgetItem *row = ui->listWidget_node->currentItem();
    if (!row)
        return;
    // A deleted node keeps nothing of what was typed for it.
    if (row == m_shownRow)
        m_shownRow = nullptr;
    m_items.removeIf([row](const TimeswitchNodeItem &item) { return item.row == row; });
    // Taking the row out makes the list report its new current row.
    delete ui->listWidget_node->takeItem(ui->listWidget_node->row(row));
}

QVariantList TimeswitchAlterWidget::shownFields() const
{
    // The numbers as the boxes show them: under a stored value its length cannot send, the
    // box's value is already the end of the range, and the installer typing that end is an
    // edit to store.
    return {ui->lineEdit_name->text(), ui->lineEdit_addr->text(), ui->comboBox_length->currentIndex(),
            ui->spinBox_value->text(), ui->doubleSpinBox_time->text()};
}

void TimeswitchAlterWidget::on_listWidget_node_currentRowChanged(int currentRow)
{
    QListWidgetItem *row = ui->listWidget_node->item(currentRow);
    qCDebug(lcTiming) << "row change!" << currentRow << (row ? row->text() : QString());
    if (row == m_shownRow && row)
        return;
    // Leaving a node keeps what was typed for it, as "update" would. A refused address
    // (its message has been shown) keeps the node in the fields to be corrected.
    if (m_shownRow && !m_entry.keep()) {
        const QSignalBlocker blocker(ui->listWidget_node);
        ui->listWidget_node->setCurrentItem(m_shownRow);
        return;
    }
    const TimeswitchNodeItem *item = itemOf(row);
    m_shownRow = item ? row : nullptr;
    setEditingEnabled(item != nullptr);
    if (!item)
        return;
    const TimeswitchDataNode &node = item->node;
    ui->lineEdit_name->setText(node.name);
    ui->lineEdit_addr->setText(node.addr);
    ui->comboBox_length->setCurrentIndex(node.length >= 0 && node.length < LengthCount ? node.length : -1);
    // The range first, so the value is never cut to the range of the node shown before.
    applyValueRange(node.length);
    // A stored value its length cannot send shows as stored, to be put right before the
    // node is left or OK pressed.
    Fields::showStoredNumber(ui->spinBox_value, node.value);
    ui->doubleSpinBox_time->setValue(node.interval_time / 10.0);
    m_entry.loaded();
}

void TimeswitchAlterWidget::on_comboBox_length_currentIndexChanged(int index)
{
    applyValueRange(index);
}

bool TimeswitchAlterWidget::updateCurrentNode()
{
    TimeswitchNodeItem *item = itemOf(m_shownRow);
    if (!item)
        return true;
    // A refused address or number keeps the node as it was, with the window's message
    // saying which field and why, and the editor keeps what was typed: a typing slip must
    // not silently change or wipe the node.
    if (!Fields::acceptShown(this))
        return false;
    TimeswitchDataNode &node = item->node;
    node.name = ui->lineEdit_name->text();
    item->row->setText(node.name);
    node.addr = TextField::of(ui->lineEdit_addr)->stored();

    // A length the editor does not offer stays as it was loaded until one is chosen.
    if (ui->comboBox_length->currentIndex() >= 0)
        node.length = ui->comboBox_length->currentIndex();
    node.value = ui->spinBox_value->value();
    node.interval_time = qRound(ui->doubleSpinBox_time->value() * 10);
    return true;
}

void TimeswitchAlterWidget::on_pushButton_update_clicked()
{
    m_entry.update();
}

void TimeswitchAlterWidget::on_pushButton_ok_clicked()
{
    // A refused address keeps the editor open so it can be corrected.
    if (!m_entry.keep())
        return;
    QList<TimeswitchDataNode> nodes;
    for (int r = 0; r < ui->listWidget_node->count(); ++r) {
        if (const TimeswitchNodeItem *item = itemOf(ui->listWidget_node->item(r)))
            nodes.append(item->node);
    }
    qCDebug(lcTiming) << "node size" << nodes.size();
    emit eSavePara(m_day, m_time, nodes);
    close();
}

void TimeswitchAlterWidget::on_pushButton_cancel_clicked()
{
    close();
}
