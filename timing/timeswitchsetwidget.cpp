/*
 * Builds the time switch settings page: one group holds the button that opens the time switch
 * editor and a hidden overview row, and another holds one disable/enable combo per weekday.
 * importParameter copies a record into the page and sets the combos from its weekday enables.
 * getPara writes the combos back into that same record and returns a pointer to it. The editor
 * opened from the page works on its own copy, and its save replaces only the switch mode and entry
 * list of the page's record.
 */
#include "timing/timeswitchsetwidget.h"

#include "platform/logging.h"
#include "platform/windowplacement.h"
#include "timing/timeswitchwidget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Page order, Sunday first.
const char *const DayNames[] = {
    QT_TRANSLATE_NOOP("TimeswitchSetWidget", "SUN"), QT_TRANSLATE_NOOP("TimeswitchSetWidget", "MON"),
    QT_TRANSLATE_NOOP("TimeswitchSetWidget", "TUE"), QT_TRANSLATE_NOOP("TimeswitchSetWidget", "WED"),
    QT_TRANSLATE_NOOP("TimeswitchSetWidget", "THU"), QT_TRANSLATE_NOOP("TimeswitchSetWidget", "FRI"),
    QT_TRANSLATE_NOOP("TimeswitchSetWidget", "SAT")};

QPushButton *newDotsButton(QWidget *parent)
{
    // Capping the width at 30 keeps the "..." button from stretching across its form row.
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    button->setMaximumWidth(30);
    return button;
}

} // namespace

TimeswitchSetWidget::TimeswitchSetWidget(QWidget *parent)
    : QWidget(parent)
{
    // Widens vertical scroll bars to 20 px with no border, for this page and its children.
    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));

    auto *typeBox = new QGroupBox(tr("time switch type"), this);
    auto *typeForm = new QFormLayout(typeBox);
    m_settingButton = newDotsButton(typeBox);
    typeForm->addRow(tr("time switch setting"), m_settingButton);
    m_overviewLabel = new QLabel(tr("overview"), typeBox);
    m_overviewButton = newDotsButton(typeBox);
    typeForm->addRow(m_overviewLabel, m_overviewButton);
    m_overviewLabel->hide();
    m_overviewButton->hide();

    auto *stateBox = new QGroupBox(tr("time switch initial state"), this);
    auto *stateForm = new QFormLayout(stateBox);
    for (int day = 0; day < int(m_dayCombos.size()); ++day) {
        auto *combo = new QComboBox(stateBox);
        combo->addItems({tr("disable"), tr("enable")});
        // Each row starts at index 1, enable, so a page that never gets importParameter reports
        // every day enabled.
        combo->setCurrentIndex(1);
        // tr finds these texts because QT_TRANSLATE_NOOP marked them in the TimeswitchSetWidget
        // context, which is the one tr uses here.
        stateForm->addRow(tr(DayNames[day]), combo);
        m_dayCombos[size_t(day)] = combo;
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(typeBox);
    layout->addWidget(stateBox);
    layout->addStretch();

    connect(m_settingButton, &QPushButton::clicked, this, &TimeswitchSetWidget::sSettingPageShow);
    connect(m_overviewButton, &QPushButton::clicked, this, &TimeswitchSetWidget::sOverViewPageShow);
}

void TimeswitchSetWidget::importParameter(const DataTimeswitchStru &timeswitch)
{
    // The whole record is kept, so the fields the page does not show come back unchanged from
    // getPara.
    m_data = timeswitch;
    // The rows offer 0 and 1 only; any other stored value counts as enabled.
    for (int day = 0; day < int(m_dayCombos.size()); ++day)
        m_dayCombos[size_t(day)]->setCurrentIndex(
            m_data.day_enable[size_t(DataTimeswitchStru::enableIndex(day))] != 0 ? 1 : 0);
}

DataTimeswitchStru *TimeswitchSetWidget::getPara()
{
    // The combo index is stored as it is, 0 for disable and 1 for enable; enableIndex gives the
    // record position for each row, which need not be the row number.
    for (int day = 0; day < int(m_dayCombos.size()); ++day)
        m_data.day_enable[size_t(DataTimeswitchStru::enableIndex(day))] =
            m_dayCombos[size_t(day)]->currentIndex();
    // Points at the page's own record, so a later importParameter or editor save changes what the
    // caller sees.
    return &m_data;
}

void TimeswitchSetWidget::sSettingPageShow()
{
    // Without a parent the editor is a window of its own, and WA_DeleteOnClose frees it when it
    // closes.
    auto *editor = new TimeSwitchWidget;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The editor starts from the page's current record, so reopening it shows the plan saved last.
    editor->importData(m_data);
    // Application-modal: other windows take no input until the editor closes.
    editor->setWindowModality(Qt::ApplicationModal);
    connect(editor, &TimeSwitchWidget::eSaveData, this, &TimeswitchSetWidget::sSaveTimeswitchData);
    Platform::centreOverOwner(editor, this);
    editor->show();
}

void TimeswitchSetWidget::sOverViewPageShow()
{
}

void TimeswitchSetWidget::sSaveTimeswitchData(DataTimeswitchStru *data_stru)
{
    qCDebug(lcTiming) << "save data!!!";
    // The weekday enables come from this page's own rows, never from the editor.
    m_data.switch_mode = data_stru->switch_mode;
    m_data.entry_list = data_stru->entry_list;
}
