#pragma once

#include "model/generalrecords.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

// The "Time switch" page: the seven weekday enables, and the button that opens the time
// switch editor for the switching times and their telegrams. The page keeps its own record;
// the editor's result replaces mode and entries, the combo boxes give the enables.
class TimeswitchSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TimeswitchSetWidget(QWidget *parent = nullptr);

    void importParameter(const DataTimeswitchStru &timeswitch);
    // Valid while the page exists.
    DataTimeswitchStru *getPara();

    // The weekday rows in page order, Sunday first (a row's index is the weekday's send_day).
    QComboBox *dayCombo(int sendDay) const { return m_dayCombos.at(size_t(sendDay)); }

public slots:
    void sSettingPageShow();
    void sOverViewPageShow();
    void sSaveTimeswitchData(DataTimeswitchStru *data_stru);

private:
    DataTimeswitchStru m_data;
    QPushButton *m_settingButton;
    QLabel *m_overviewLabel;
    QPushButton *m_overviewButton;
    std::array<QComboBox *, 7> m_dayCombos {};
};
