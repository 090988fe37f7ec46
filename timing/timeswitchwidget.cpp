/*
 * Edits a time switch plan: switching times listed per day slot, seven weekday lists or one
 * every-day list, each time holding ordered telegrams. importData turns a record's flat entries
 * into one row per slot and time with its telegrams grouped under it; ok flattens the shown mode's
 * rows back into entries and skips telegrams without an address. m_days mirrors the list widgets:
 * each node holds its row, and the row's text is the time. m_shownSlot and m_shownRow name the
 * time the field was filled from, so leaving it first stores the typed time or, on refusal,
 * selects it again.
 */
#include "timing/timeswitchwidget.h"

#include "fields/fieldcheck.h"
#include "model/optiontexts.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/windowplacement.h"
#include "timing/timeswitchalterwidget.h"
#include "ui_timeswitchwidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace {

// Zero-padded 24-hour text, so an ascending text sort of a list puts its times in order.
const QString TimeFormat = QStringLiteral("HH:mm");

} // namespace

// m_timeEntry gets two lambdas: one reads the time field's current time, the other is
// storeTypedTime as its store step.
TimeSwitchWidget::TimeSwitchWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimeSwitchWidget)
    , m_timeEntry(
          this, [this] { return QVariantList{ui->timeEdit->time()}; }, [this] { return storeTypedTime(); })
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));
    // Every weekday's tab stays in sight, Saturday too, in every language: the tabs' width is
    // known only once their translated titles are set, after the layout first asked for it.
    ui->tabWidget_week_mode->setMinimumWidth(ui->tabWidget_week_mode->minimumSizeHint().width());
    // The index order must match the slot numbers, 0 Sunday to 6 Saturday and 7 every day, because
    // every lookup indexes m_lists and m_days by slot.
    m_lists = {ui->listWidget_sun, ui->listWidget_mon, ui->listWidget_tue, ui->listWidget_wed,
               ui->listWidget_thu, ui->listWidget_fri, ui->listWidget_sat, ui->listWidget_day_mode};
    for (int slot = 0; slot < SlotCount; ++slot)
        m_days[size_t(slot)].day = slot;
}

TimeSwitchWidget::~TimeSwitchWidget()
{
    delete ui;
}

int TimeSwitchWidget::currentSlot() const
{
    // In week mode the tab index is used as the slot, so the tabs must run Sunday first.
    return m_mode == 1 ? EveryDay : ui->tabWidget_week_mode->currentIndex();
}

TimeSwitchWidget::TimeswitchTimeNode *TimeSwitchWidget::findTime(int slot, const QString &text)
{
    // Returns the first row with this text; the add and update checks keep texts unique per slot.
    // The pointer points into the slot's QList, so it holds only until that list changes.
    for (TimeswitchTimeNode &time : m_days[size_t(slot)].times) {
        if (time.row->text() == text)
            return &time;
    }
    return nullptr;
}

TimeSwitchWidget::TimeswitchTimeNode *TimeSwitchWidget::currentTime()
{
    const int slot = currentSlot();
    // Matches by row pointer, not text. The result is null when the list is empty or has no
    // current row.
    const QListWidgetItem *row = m_lists[size_t(slot)]->currentItem();
    if (!row)
        return nullptr;
    for (TimeswitchTimeNode &time : m_days[size_t(slot)].times) {
        if (time.row == row)
            return &time;
    }
    return nullptr;
}

TimeSwitchWidget::TimeswitchTimeNode *TimeSwitchWidget::shownTime()
{
    // Null once m_shownRow has been cleared by add, delete or clearPlan, when no row was current
    // when the field was shown, or when the node is gone.
    if (!m_shownRow)
        return nullptr;
    for (TimeswitchTimeNode &time : m_days[size_t(m_shownSlot)].times) {
        if (time.row == m_shownRow)
            return &time;
    }
    return nullptr;
}

void TimeSwitchWidget::appendTime(int slot, const QString &text)
{
    QListWidget *list = m_lists[size_t(slot)];
    auto *row = new QListWidgetItem(text, list);
    m_days[size_t(slot)].times.append(TimeswitchTimeNode{row, {}});
    // Making the row current emits currentRowChanged, so currentRowChanged runs before this
    // returns.
    list->setCurrentItem(row);
}

void TimeSwitchWidget::importData(const DataTimeswitchStru &timeswitch)
{
    qCDebug(lcTiming) << "TimeSwitchWidget::importData";
    // Filling is no choice of the installer: no question while the stored mode is shown.
    m_filling = true;
    // Any stored mode but 1 shows as week mode. A changed index runs
    // on_comboBox_mode_currentIndexChanged, which sets m_mode; an unchanged one emits nothing.
    ui->comboBox_mode->setCurrentIndex(timeswitch.switch_mode == 1 ? 1 : 0);
    m_filling = false;

    // A day code without a slot would have nowhere to go; such entries are left out rather
    // than read past the slots.
    QList<TimeswitchEntry_S> entries;
    for (const TimeswitchEntry_S &entry : timeswitch.entry_list) {
        if (entry.send_day >= 0 && entry.send_day < SlotCount)
            entries.append(entry);
        else
            qCDebug(lcTiming) << "skipped entry of day" << entry.send_day << entry.send_time;
    }
    // Entries sharing day and time get one row: (1, 08:00, A), (1, 08:00, B), (1, 07:30, C) give
    // Monday the rows 07:30 and 08:00, the latter with telegrams A then B.
    for (const TimeswitchEntry_S &entry : std::as_const(entries)) {
        if (!findTime(entry.send_day, entry.send_time))
            appendTime(entry.send_day, entry.send_time);
    }
    for (QListWidget *list : m_lists)
        list->sortItems(Qt::AscendingOrder);
    // Every kept (day, time) got a row above, so findTime is not null here; telegrams append in
    // record order.
    for (const TimeswitchEntry_S &entry : std::as_const(entries))
        findTime(entry.send_day, entry.send_time)
            ->telegrams.append(TimeswitchDataNode{entry.name, entry.addr, entry.length, entry.value,
                                                  entry.interval_time});
    showCurrentTimeOf(currentSlot());
}

void TimeSwitchWidget::showCurrentTimeOf(int slot)
{
    m_shownSlot = slot;
    // Set even when null, so that shownTime then reports no time.
    m_shownRow = m_lists[size_t(slot)]->currentItem();
    // With no time current the field keeps what it holds, a time to add.
    if (m_shownRow)
        ui->timeEdit->setTime(QTime::fromString(m_shownRow->text(), QStringLiteral("hh:mm")));
    m_timeEntry.loaded();
    // With no time current the preview empties, so it never shows the telegrams of a time
    // that is gone or belongs to another list.
    updateTelegramPreview();
}

void TimeSwitchWidget::updateTelegramPreview()
{
    // The preview follows the list's current row through currentTime, not the shown time.
    ui->listWidget_telegram_show->clear();
    const TimeswitchTimeNode *time = currentTime();
    if (!time)
        return;
    for (const TimeswitchDataNode &node : time->telegrams) {
        // A telegram without an address shows only its name; the others show name(address,length
        // text,value).
        if (node.addr.isEmpty())
            ui->listWidget_telegram_show->addItem(node.name);
        else
            ui->listWidget_telegram_show->addItem(
                QStringLiteral("%1(%2,%3,%4)")
                    .arg(node.name, node.addr, OptionTexts::lengthName(node.length), QString::number(node.value)));
    }
}

int TimeSwitchWidget::timeCount(int mode) const
{
    int count = 0;
    // Mode 1 counts slot 7 only; any other mode counts slots 0 to 6.
    for (int slot = firstSlotOf(mode); slot <= lastSlotOf(mode); ++slot)
        count += int(m_days[size_t(slot)].times.size());
    return count;
}

void TimeSwitchWidget::clearPlan(int mode)
{
    // m_shownRow is dropped before its row is deleted, so returnToShownTime never selects a
    // deleted row.
    if (m_shownSlot >= firstSlotOf(mode) && m_shownSlot <= lastSlotOf(mode))
        m_shownRow = nullptr;
    for (int slot = firstSlotOf(mode); slot <= lastSlotOf(mode); ++slot) {
        m_days[size_t(slot)].times.clear();
        m_lists[size_t(slot)]->clear();
    }
}

QString TimeSwitchWidget::planNotKeptText(int mode, int times)
{
    // mode names the plan being dropped; times == 1 picks the singular text.
    if (mode == 1) {
        return times == 1 ? tr("The time of the day plan is not kept in week mode.")
                          : tr("The %1 times of the day plan are not kept in week mode.").arg(times);
    }
    return times == 1 ? tr("The time of the week plan is not kept in day mode.")
                      : tr("The %1 times of the week plan are not kept in day mode.").arg(times);
}

QString TimeSwitchWidget::shownName(int slot, const QString &time) const
{
    if (slot == EveryDay)
        return time;
    return ui->tabWidget_week_mode->tabText(slot) + QLatin1Char(' ') + time;
}

void TimeSwitchWidget::on_comboBox_mode_currentIndexChanged(int index)
{
    // index is the newly chosen mode and m_mode the one still shown. Only leaving a plan that
    // holds times asks, and never during importData.
    if (index != m_mode && !m_filling) {
        const int times = timeCount(m_mode);
        if (times > 0) {
            const Platform::Answer answer = Platform::messages().question(
                this, tr("Time switch"), planNotKeptText(m_mode, times) + QLatin1Char(' ') + tr("Go on?"));
            if (answer != Platform::Answer::Yes) {
                // Signals are blocked so that putting the old index back does not run this handler
                // again.
                const QSignalBlocker blocker(ui->comboBox_mode);
                ui->comboBox_mode->setCurrentIndex(m_mode);
                return;
            }
            // Yes drops the old plan's times before the page switches.
            clearPlan(m_mode);
        }
    }
    m_mode = index;
    // The stacked page index equals the mode index.
    ui->stackedWidget_mode->setCurrentIndex(index);
    showCurrentTimeOf(currentSlot());
}

void TimeSwitchWidget::on_tabWidget_week_mode_currentChanged(int index)
{
    qCDebug(lcTiming) << "table change" << index;
    // The tab has already changed; if the typed time cannot be kept, the old tab and row are
    // selected again.
    if (!keepShownTime()) {
        returnToShownTime();
        return;
    }
    showCurrentTimeOf(currentSlot());
}

void TimeSwitchWidget::currentRowChanged(int slot, int)
{
    // Rows moved into order while a time is kept, and the lists of days not on show, are
    // no choice of the installer's.
    if (m_keeping || slot != currentSlot())
        return;
    // The row already shown becoming current again leaves no time, so there is nothing to keep.
    if (m_shownRow && slot == m_shownSlot && m_lists[size_t(slot)]->currentItem() == m_shownRow)
        return;
    if (!keepShownTime()) {
        returnToShownTime();
        return;
    }
    showCurrentTimeOf(slot);
}

bool TimeSwitchWidget::keepShownTime()
{
    // Without a shown time the field holds a time to add, so there is nothing to keep.
    if (!shownTime())
        return true;
    m_keeping = true;
    const bool kept = m_timeEntry.keep();
    m_keeping = false;
    return kept;
}

void TimeSwitchWidget::returnToShownTime()
{
    // The every-day list has no tab. Signals are blocked so these selections do not run the
    // handlers that would ask again.
    if (m_shownSlot != EveryDay) {
        const QSignalBlocker blocker(ui->tabWidget_week_mode);
        ui->tabWidget_week_mode->setCurrentIndex(m_shownSlot);
    }
    QListWidget *list = m_lists[size_t(m_shownSlot)];
    const QSignalBlocker blocker(list);
    list->setCurrentItem(m_shownRow);
}

// Each weekday list passes its own slot, in m_lists' order.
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

bool TimeSwitchWidget::acceptTimeField()
{
    // A typed text that is no time is named and kept, never taken for the time last shown.
    return Fields::accept(this, {ui->timeEdit});
}

void TimeSwitchWidget::on_pushButton_add_clicked()
{
    if (!acceptTimeField())
        return;
    const int slot = currentSlot();
    // Formatted like the rows so the duplicate check and the sort compare like with like.
    const QString text = ui->timeEdit->time().toString(TimeFormat);
    if (findTime(slot, text)) {
        // As choosing such a time for another says: one time on the panel, one entry.
        Platform::messages().warning(
            this, tr("Time switch"),
            tr("%1 is in the list already; choose another time to add.").arg(shownName(slot, text)));
        return;
    }
    // The field's time goes to the new time; the time shown keeps its own.
    m_shownRow = nullptr;
    // With m_shownRow cleared, the currentRowChanged from appendTime finds nothing to keep, so the
    // typed time is not written into the old row, and the new row is then shown.
    appendTime(slot, text);
    // For example, 08:00 added to 07:00 and 09:00 is appended last, then sorted between them, and
    // stays current.
    m_lists[size_t(slot)]->sortItems(Qt::AscendingOrder);
}

void TimeSwitchWidget::on_pushButton_update_clicked()
{
    // Runs through m_timeEntry, which the constructor built with storeTypedTime as its store step.
    m_timeEntry.update();
}

bool TimeSwitchWidget::storeTypedTime()
{
    TimeswitchTimeNode *time = shownTime();
    // Without a time shown the field holds one to add.
    if (!time)
        return true;
    if (!acceptTimeField())
        return false;
    // The shown slot, not currentSlot, because the field belongs to the time it was filled from.
    const int slot = m_shownSlot;
    const QString text = ui->timeEdit->time().toString(TimeFormat);
    // Unchanged text leaves nothing to rename or re-sort.
    if (text == time->row->text())
        return true;
    if (findTime(slot, text)) {
        // Two entries of one time would be one time on the panel, their telegrams mixed.
        Platform::messages().warning(this, tr("Time switch"),
                                     tr("%1 is in the list already; %2 stays as it is.")
                                         .arg(shownName(slot, text), shownName(slot, time->row->text())));
        return false;
    }
    qCDebug(lcTiming) << "alter" << "alter time" << time->row->text();
    // The node holds the row, not the text, so renaming keeps its telegrams. For example, 08:00
    // changed to 09:30 in 07:00, 08:00, 09:00 moves after 09:00 with its telegrams.
    time->row->setText(text);
    m_lists[size_t(slot)]->sortItems(Qt::AscendingOrder);
    return true;
}

void TimeSwitchWidget::on_pushButton_delete_clicked()
{
    const TimeswitchTimeNode *time = currentTime();
    if (!time)
        return;
    // The row is copied out because removeIf below invalidates time.
    QListWidgetItem *row = time->row;
    qCDebug(lcTiming) << "delete" << row->text();
    // A deleted time keeps nothing of what was typed for it.
    if (row == m_shownRow)
        m_shownRow = nullptr;
    // The node goes before the row, and m_shownRow is already cleared, so the handler that
    // takeItem triggers shows the new current row with nothing to keep.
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
    // The window gets a copy of the telegrams; its result comes back through sSavePara, keyed by
    // slot and time text.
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
    // An out-of-range slot is ignored, and a list whose slot has no row with that text is not
    // stored.
    if (day < 0 || day >= SlotCount)
        return;
    if (TimeswitchTimeNode *node = findTime(day, time))
        node->telegrams = list;
    updateTelegramPreview();
}

QString TimeSwitchWidget::telegramName(int slot, const QString &time, int index, const QString &name) const
{
    // A telegram whose name was cleared is found by its place in the time's list.
    if (name.isEmpty())
        return tr("%1, telegram %2").arg(shownName(slot, time)).arg(index + 1);
    return tr("%1 \"%2\"").arg(shownName(slot, time), name);
}

bool TimeSwitchWidget::confirmWhatIsNotSaved()
{
    QStringList silent;
    QStringList unaddressed;
    // The panel keeps a time only as the telegrams it sends: one whose every telegram lacks
    // an address goes with them.
    QStringList emptied;
    for (int slot = firstSlotOf(m_mode); slot <= lastSlotOf(m_mode); ++slot) {
        const QListWidget *list = m_lists[size_t(slot)];
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            // appendTime makes each row together with its node, so findTime finds one.
            const QList<TimeswitchDataNode> &telegrams = findTime(slot, text)->telegrams;
            if (telegrams.isEmpty())
                silent << shownName(slot, text);
            qsizetype dropped = 0;
            for (int at = 0; at < telegrams.size(); ++at) {
                if (!isSendable(telegrams.at(at))) {
                    unaddressed << telegramName(slot, text, at, telegrams.at(at).name);
                    ++dropped;
                }
            }
            // dropped > 0 keeps times without telegrams out of emptied, since they are already in
            // silent. With one telegram addressed and one not, 1 of 2 drops and the time stays;
            // with both unaddressed, the time is emptied.
            if (dropped > 0 && dropped == telegrams.size())
                emptied << shownName(slot, text);
        }
    }
    // Only a record that held both plans brings times of the other mode this far.
    const int otherMode = m_mode == 1 ? 0 : 1;
    const int otherTimes = timeCount(otherMode);
    // Nothing would be dropped, so it saves without asking.
    if (silent.isEmpty() && unaddressed.isEmpty() && otherTimes == 0)
        return true;

    const QString comma = QStringLiteral(", ");
    QStringList lines;
    if (!silent.isEmpty()) {
        lines << (silent.size() == 1 ? tr("This time has no telegram and is not saved: %1.")
                                     : tr("These times have no telegram and are not saved: %1."))
                     .arg(silent.join(comma));
    }
    if (!unaddressed.isEmpty()) {
        const bool one = unaddressed.size() == 1;
        // The field as the telegram window labels it, in the form's own translation.
        const QString field = QCoreApplication::translate("TimeswitchAlterWidget", "addr.");
        lines << (one ? tr("This telegram has no group address (\"%1\" is empty), so the panel cannot send it, "
                           "and it is not saved: %2.")
                      : tr("These telegrams have no group address (\"%1\" is empty), so the panel cannot send them, "
                           "and are not saved: %2."))
                     .arg(field, unaddressed.join(comma));
        // emptied can only fill when some telegram lacks an address, so it is reported inside this
        // block.
        if (!emptied.isEmpty()) {
            lines << (emptied.size() == 1 ? tr("This time then has no telegram left and is not saved either: %1.")
                                          : tr("These times then have no telegram left and are not saved either: %1."))
                         .arg(emptied.join(comma));
        }
        lines << (one ? tr("To send it, go back, choose its time and type its address under \"%1\".")
                      : tr("To send them, go back, choose their time and type their addresses under \"%1\"."))
                     .arg(ui->pushButton_time_alter->text());
    }
    if (otherTimes > 0)
        lines << planNotKeptText(otherMode, otherTimes);
    QString ask = tr("Save the other times?");
    // One unaddressed telegram asks "without it", several ask "without them", and none asks about
    // the other times.
    if (unaddressed.size() == 1)
        ask = tr("Save without it?");
    else if (!unaddressed.isEmpty())
        ask = tr("Save without them?");
    Platform::Question question;
    question.title = tr("Time switch");
    question.text = lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + ask;
    question.buttonTexts = {tr("Save"), tr("Go back")};
    question.warningIcon = true;
    // Only Yes, the Save button, lets ok go on.
    return Platform::messages().ask(this, question) == Platform::Answer::Yes;
}

void TimeSwitchWidget::on_pushButton_ok_clicked()
{
    qCDebug(lcTiming) << "ok click";
    // A refused field keeps the window open, its message shown.
    if (!m_timeEntry.keep() || !confirmWhatIsNotSaved())
        return;
    // Entries follow list order, so times go out sorted per slot and telegrams in their order.
    // send_day is the slot, 7 in day mode, and a time whose telegrams all lack an address writes
    // nothing.
    DataTimeswitchStru result;
    result.switch_mode = m_mode;
    for (int slot = firstSlotOf(m_mode); slot <= lastSlotOf(m_mode); ++slot) {
        const QListWidget *list = m_lists[size_t(slot)];
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            for (const TimeswitchDataNode &node : findTime(slot, text)->telegrams) {
                // Agreed to above: the panel has nowhere to send it.
                if (!isSendable(node))
                    continue;
                const TimeswitchEntry_S entry {slot, text, node.name, node.addr, node.length, node.value,
                                               node.interval_time};
                qCDebug(lcTiming) << entry.send_day << entry.send_time << entry.name << entry.addr
                                  << entry.length << entry.value << entry.interval_time;
                result.entry_list.append(entry);
            }
        }
    }
    // Emitted before close, while result still exists.
    emit eSaveData(&result);
    close();
}

void TimeSwitchWidget::on_pushButton_cancel_clicked()
{
    close();
}

void TimeSwitchWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves as Cancel does, as in the general settings this window belongs to.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clicking Cancel sends Escape down the same path as the button.
        ui->pushButton_cancel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
