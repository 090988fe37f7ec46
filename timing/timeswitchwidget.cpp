#include "timing/timeswitchwidget.h"

#include "platform/logging.h"
#include "platform/windowplacement.h"
#include "timing/timeswitchalterwidget.h"
#include "ui_timeswitchwidget.h"

#include <QCoreApplication>

namespace {

const QString TimeFormat = QStringLiteral("HH:mm");

// The lengths a telegram of the time switch may have, in code order.
const char *const LengthNames[] = {
    QT_TRANSLATE_NOOP("TimeSwitchWidget", "1 Bit"),  QT_TRANSLATE_NOOP("TimeSwitchWidget", "2 Bit"),
    QT_TRANSLATE_NOOP("TimeSwitchWidget", "4 Bit"),  QT_TRANSLATE_NOOP("TimeSwitchWidget", "6 Bit"),
    QT_TRANSLATE_NOOP("TimeSwitchWidget", "1 Byte"), QT_TRANSLATE_NOOP("TimeSwitchWidget", "2 Byte")};

} // namespace

TimeSwitchWidget::TimeSwitchWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimeSwitchWidget)
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));
    // Every weekday's tab stays in sight, Saturday too, in every language: the tabs' width is
    // known only once their translated titles are set, after the layout first asked for it.
    ui->tabWidget_week_mode->setMinimumWidth(ui->tabWidget_week_mode->minimumSizeHint().width());
    m_lists = {ui->listWidget_sun, ui->listWidget_mon, ui->listWidget_tue, ui->listWidget_wed,
               ui->listWidget_thu, ui->listWidget_fri, ui->listWidget_sat, ui->listWidget_day_mode};
    for (int slot = 0; slot < SlotCount; ++slot)
        m_days[size_t(slot)].day = slot;
}

TimeSwitchWidget::~TimeSwitchWidget()
{
    delete ui;
}

QString TimeSwitchWidget::lengthText(int length)
{
    const bool offered = length >= 0 && length < int(std::size(LengthNames));
    return QCoreApplication::translate("TimeSwitchWidget", LengthNames[offered ? length : 0]);
}

int TimeSwitchWidget::currentSlot() const
{
    return ui->comboBox_mode->currentIndex() == 1 ? EveryDay : ui->tabWidget_week_mode->currentIndex();
}

TimeSwitchWidget::TimeswitchTimeNode *TimeSwitchWidget::findTime(int slot, const QString &text)
{
    for (TimeswitchTimeNode &time : m_days[size_t(slot)].times) {
        if (time.row->text() == text)
            return &time;
    }
    return nullptr;
}

TimeSwitchWidget::TimeswitchTimeNode *TimeSwitchWidget::currentTime()
{
    const int slot = currentSlot();
    const QListWidgetItem *row = m_lists[size_t(slot)]->currentItem();
    if (!row)
        return nullptr;
    for (TimeswitchTimeNode &time : m_days[size_t(slot)].times) {
        if (time.row == row)
            return &time;
    }
    return nullptr;
}

void TimeSwitchWidget::appendTime(int slot, const QString &text)
{
    QListWidget *list = m_lists[size_t(slot)];
    auto *row = new QListWidgetItem(text, list);
    m_days[size_t(slot)].times.append(TimeswitchTimeNode{row, {}});
    list->setCurrentItem(row);
}

void TimeSwitchWidget::importData(const DataTimeswitchStru &timeswitch)
{
    qCDebug(lcTiming) << "TimeSwitchWidget::importData";
    ui->comboBox_mode->setCurrentIndex(timeswitch.switch_mode == 1 ? 1 : 0);

    // A day code without a slot would have nowhere to go; such entries are left out rather
    // than read past the slots.
    QList<TimeswitchEntry_S> entries;
    for (const TimeswitchEntry_S &entry : timeswitch.entry_list) {
        if (entry.send_day >= 0 && entry.send_day < SlotCount)
            entries.append(entry);
        else
            qCDebug(lcTiming) << "skipped entry of day" << entry.send_day << entry.send_time;
    }
    for (const TimeswitchEntry_S &entry : std::as_const(entries)) {
        if (!findTime(entry.send_day, entry.send_time))
            appendTime(entry.send_day, entry.send_time);
    }
    for (QListWidget *list : m_lists)
        list->sortItems(Qt::AscendingOrder);
    for (const TimeswitchEntry_S &entry : std::as_const(entries))
        findTime(entry.send_day, entry.send_time)
            ->telegrams.append(TimeswitchDataNode{entry.name, entry.addr, entry.length, entry.value,
                                                  entry.interval_time});
    showCurrentTimeOf(currentSlot());
}

void TimeSwitchWidget::showCurrentTimeOf(int slot)
{
    if (const QListWidgetItem *row = m_lists[size_t(slot)]->currentItem())
        ui->timeEdit->setTime(QTime::fromString(row->text(), QStringLiteral("hh:mm")));
    // With no time current the preview empties, so it never shows the telegrams of a time
    // that is gone or belongs to another list.
    updateTelegramPreview();
}

void TimeSwitchWidget::updateTelegramPreview()
{
    ui->listWidget_telegram_show->clear();
    const TimeswitchTimeNode *time = currentTime();
    if (!time)
        return;
    for (const TimeswitchDataNode &node : time->telegrams) {
        if (node.addr.isEmpty())
            ui->listWidget_telegram_show->addItem(node.name);
        else
            ui->listWidget_telegram_show->addItem(QStringLiteral("%1(%2,%3,%4)")
                                                      .arg(node.name, node.addr, lengthText(node.length),
                                                           QString::number(node.value)));
    }
}

void TimeSwitchWidget::on_comboBox_mode_currentIndexChanged(int index)
{
    ui->stackedWidget_mode->setCurrentIndex(index);
    showCurrentTimeOf(currentSlot());
}

void TimeSwitchWidget::on_tabWidget_week_mode_currentChanged(int index)
{
    qCDebug(lcTiming) << "table change" << index;
    showCurrentTimeOf(currentSlot());
}

void TimeSwitchWidget::currentRowChanged(int slot, int)
{
    showCurrentTimeOf(slot);
}

void TimeSwitchWidget::on_listWidget_sun_currentRowChanged(int currentRow) { currentRowChanged(0, currentRow); }
void TimeSwitchWidget::on_listWidget_mon_currentRowChanged(int currentRow) { currentRowChanged(1, currentRow); }
void TimeSwitchWidget::on_listWidget_tue_currentRowChanged(int currentRow) { currentRowChanged(2, currentRow); }
void TimeSwitchWidget::on_listWidget_wed_currentRowChanged(int currentRow) { currentRowChanged(3, currentRow); }
void TimeSwitchWidget::on_listWidget_thu_currentRowChanged(int currentRow) { currentRowChanged(4, currentRow); }
void TimeSwitchWidget::on_listWidget_fri_currentRowChanged(int currentRow) { currentRowChanged(5, currentRow); }
void TimeSwitchWidget::on_listWidget_sat_currentRowChanged(int currentRow) { currentRowChanged(6, currentRow); }
void TimeSwitchWidget::on_listWidget_day_mode_currentRowChanged(int currentRow)
{
    currentRowChanged(EveryDay, currentRow);
}

void TimeSwitchWidget::on_pushButton_add_clicked()
{
    const int slot = currentSlot();
    const QString text = ui->timeEdit->time().toString(TimeFormat);
    if (findTime(slot, text))
        return;
    appendTime(slot, text);
    m_lists[size_t(slot)]->sortItems(Qt::AscendingOrder);
}

void TimeSwitchWidget::on_pushButton_update_clicked()
{
    TimeswitchTimeNode *time = currentTime();
    if (!time)
        return;
    const int slot = currentSlot();
    const QString text = ui->timeEdit->time().toString(TimeFormat);
    if (findTime(slot, text))
        return;
    qCDebug(lcTiming) << "alter" << "alter time" << time->row->text();
    time->row->setText(text);
    m_lists[size_t(slot)]->sortItems(Qt::AscendingOrder);
}

void TimeSwitchWidget::on_pushButton_delete_clicked()
{
    const TimeswitchTimeNode *time = currentTime();
    if (!time)
        return;
    QListWidgetItem *row = time->row;
    qCDebug(lcTiming) << "delete" << row->text();
    QListWidget *list = m_lists[size_t(currentSlot())];
    m_days[size_t(currentSlot())].times.removeIf(
        [row](const TimeswitchTimeNode &node) { return node.row == row; });
    // Taking the row out makes the list report its new current row.
    delete list->takeItem(list->row(row));
}

void TimeSwitchWidget::on_pushButton_time_alter_clicked()
{
    const TimeswitchTimeNode *time = currentTime();
    if (!time)
        return;
    auto *alter = new TimeswitchAlterWidget;
    alter->importData(currentSlot(), time->row->text(), time->telegrams);
    alter->setWindowModality(Qt::ApplicationModal);
    connect(alter, &TimeswitchAlterWidget::eSavePara, this, &TimeSwitchWidget::sSavePara);
    Platform::centreOverOwner(alter, this);
    alter->show();
}

void TimeSwitchWidget::sSavePara(int day, const QString &time, const QList<TimeswitchDataNode> &list)
{
    qCDebug(lcTiming) << "save";
    for (const TimeswitchDataNode &node : list)
        qCDebug(lcTiming) << node.name;
    if (day < 0 || day >= SlotCount)
        return;
    if (TimeswitchTimeNode *node = findTime(day, time))
        node->telegrams = list;
    updateTelegramPreview();
}

void TimeSwitchWidget::on_pushButton_ok_clicked()
{
    qCDebug(lcTiming) << "ok click";
    DataTimeswitchStru result;
    result.switch_mode = ui->comboBox_mode->currentIndex();
    const int first = result.switch_mode == 1 ? EveryDay : 0;
    const int last = result.switch_mode == 1 ? EveryDay : EveryDay - 1;
    for (int slot = first; slot <= last; ++slot) {
        const QListWidget *list = m_lists[size_t(slot)];
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            for (const TimeswitchDataNode &node : findTime(slot, text)->telegrams) {
                const TimeswitchEntry_S entry {slot, text, node.name, node.addr, node.length, node.value,
                                               node.interval_time};
                qCDebug(lcTiming) << entry.send_day << entry.send_time << entry.name << entry.addr
                                  << entry.length << entry.value << entry.interval_time;
                result.entry_list.append(entry);
            }
        }
    }
    emit eSaveData(&result);
    close();
}

void TimeSwitchWidget::on_pushButton_cancel_clicked()
{
    close();
}
