#pragma once

#include "fields/entryupdate.h"
#include "model/generalrecords.h"

#include <QList>
#include <QWidget>

#include <array>

class QListWidget;
class QListWidgetItem;

namespace Ui {
class TimeSwitchWidget;
}

// The time switch editor: switching times per weekday (week mode) or for every day (day
// mode), each with its ordered telegrams, edited in a TimeswitchAlterWidget. Leaving a time
// (another time, another day) and "ok" take the time typed for it as "update" would; "ok"
// flattens the times of the mode shown into one record and hands it over through eSaveData.
//
// The panel keeps the plan of its mode only, and a time only as the telegrams it sends, so
// nothing is dropped without a question: leaving a mode whose plan holds times asks first,
// and "ok" names the times and the telegrams without a group address that would not be
// saved and offers to go back.
class TimeSwitchWidget : public QWidget
{
    Q_OBJECT

public:
    // Day slots are indexed by send_day: 0 Sunday .. 6 Saturday, 7 every day.
    static constexpr int EveryDay = 7;
    static constexpr int SlotCount = 8;

    explicit TimeSwitchWidget(QWidget *parent = nullptr);
    ~TimeSwitchWidget() override;

    void importData(const DataTimeswitchStru &timeswitch);
    void updateTelegramPreview();

signals:
    // The record lives only while the signal is delivered.
    void eSaveData(DataTimeswitchStru *timeswitch);

protected:
    // Escape leaves the window as Cancel does, nothing saved.
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    void sSavePara(int day, const QString &time, const QList<TimeswitchDataNode> &list);

private slots:
    // Connected by object name when the form is set up.
    void on_comboBox_mode_currentIndexChanged(int index);
    void on_tabWidget_week_mode_currentChanged(int index);
    void on_pushButton_add_clicked();
    void on_pushButton_update_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_time_alter_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_listWidget_sun_currentRowChanged(int currentRow);
    void on_listWidget_mon_currentRowChanged(int currentRow);
    void on_listWidget_tue_currentRowChanged(int currentRow);
    void on_listWidget_wed_currentRowChanged(int currentRow);
    void on_listWidget_thu_currentRowChanged(int currentRow);
    void on_listWidget_fri_currentRowChanged(int currentRow);
    void on_listWidget_sat_currentRowChanged(int currentRow);
    void on_listWidget_day_mode_currentRowChanged(int currentRow);

private:
    // One switching time: its row in the slot's list (the row's text is the time) and its
    // telegrams in order.
    struct TimeswitchTimeNode
    {
        QListWidgetItem *row = nullptr;
        QList<TimeswitchDataNode> telegrams;
    };
    struct TimeswitchDayNode
    {
        int day = 0;
        QList<TimeswitchTimeNode> times;
    };

    int currentSlot() const;
    TimeswitchTimeNode *findTime(int slot, const QString &text);
    TimeswitchTimeNode *currentTime();
    // The time whose text the time field was filled from; none where no time was current.
    TimeswitchTimeNode *shownTime();
    void appendTime(int slot, const QString &text);
    // The time field follows the current row of the slot's list, if it has one.
    void showCurrentTimeOf(int slot);
    void currentRowChanged(int slot, int currentRow);
    // Before another time or day is shown: the time typed for the time shown is kept, as
    // "update" would; false, its refusal shown, when it cannot be.
    bool keepShownTime();
    // Back to the time shown after a refusal, its day's tab and row chosen again.
    void returnToShownTime();

    // The plans by mode index: 0 the week plan (slots 0-6), 1 the day plan (slot 7).
    static int firstSlotOf(int mode) { return mode == 1 ? EveryDay : 0; }
    static int lastSlotOf(int mode) { return mode == 1 ? EveryDay : EveryDay - 1; }
    int timeCount(int mode) const;
    void clearPlan(int mode);
    // "The N times of the week plan are not kept in day mode." and its kin.
    static QString planNotKeptText(int mode, int times);
    // The time as the installer finds it: "MON 08:00" in week mode, "08:00" in day mode.
    QString shownName(int slot, const QString &time) const;
    // The time field holds a time, or its refusal has been shown; what "add" and "update" ask.
    bool acceptTimeField();
    // "update": the time shown becomes the one of the time field; false, with the reason
    // shown, when the field holds no time or the list holds its time already.
    bool storeTypedTime();
    // Asks before "ok" drops anything (a time without telegrams, a telegram without a
    // group address, the other mode's plan); false when the installer goes back to the editor.
    bool confirmWhatIsNotSaved();
    // A telegram goes to a group address; one without is stored by no "ok".
    static bool isSendable(const TimeswitchDataNode &node) { return !node.addr.isEmpty(); }
    // A telegram as a message names it: its time and its name, or its place where it has none.
    QString telegramName(int slot, const QString &time, int index, const QString &name) const;

    Ui::TimeSwitchWidget *ui;
    std::array<QListWidget *, SlotCount> m_lists {};
    std::array<TimeswitchDayNode, SlotCount> m_days;
    // The mode whose page is shown; the combo box may already show another while it asks.
    int m_mode = 0;
    bool m_filling = false;
    // The time the field shows: its day slot and its row.
    int m_shownSlot = 0;
    QListWidgetItem *m_shownRow = nullptr;
    // While a typed time is kept: the lists it reorders report rows no one chose.
    bool m_keeping = false;
    // Leaving a time and OK keep a time typed for it, as "update" would.
    EntryUpdate m_timeEntry;
};
