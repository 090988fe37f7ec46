#include "timing/settimedialog.h"

#include "fields/fieldcheck.h"
#include "timing/timefield.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QTextEdit *newBlock(QSplitter *splitter, const QString &text, const QString &styleSheet)
{
    auto *block = new QTextEdit(splitter);
    block->setText(text);
    block->setFixedHeight(80);
    block->setEnabled(false);
    block->setMinimumWidth(1);
    block->setAlignment(Qt::AlignCenter);
    block->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    block->setStyleSheet(styleSheet);
    return block;
}

// The blocks' width together, standing for the period's length: the splitter's 480 pixels
// less its 5-pixel handle.
constexpr int SplitterWidth = 475;

QTime wholeMinute(const QTime &time)
{
    return QTime(time.hour(), time.minute());
}

} // namespace

SetTimeDialog::SetTimeDialog(QWidget *parent)
    : QDialog(parent)
    , m_okButton(new QPushButton(tr("OK"), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_table(new QTableWidget(2, 4, this))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Split time"));
    setFixedSize(500, 260);
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/time_part.png")));
    m_okButton->setObjectName(QStringLiteral("ok"));
    m_cancelButton->setObjectName(QStringLiteral("cancel"));
    m_splitter->setObjectName(QStringLiteral("splitter"));

    m_splitter->setFixedWidth(480);
    // The look is given to the two blocks: a border on the splitter itself would take two
    // pixels from the 475 that stand for the period's length.
    m_splitter->setStyleSheet(QStringLiteral(
        "QTextEdit {background-color: #eee;margin-bottom: 10px;color: #990099;border-radius: 5px;"
        "border: 1px solid #abc;}"));
    m_splitter->setEnabled(true);
    m_splitter->setHandleWidth(5);
    newBlock(m_splitter, QObject::tr("1"),
             QStringLiteral("padding-top:20px; background-color: #eee; color: #990099;"));
    // Qt 6 holds a block of policy Maximum to its size hint, so the second block could not
    // take the whole width: both blocks may grow.
    newBlock(m_splitter, QObject::tr("2"),
             QStringLiteral("padding-top:20px; background-color: #ccc; color: #990099;"));
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({0, SplitterWidth});

    m_table->setMaximumWidth(480);
    m_table->setFixedHeight(100);
    TimeRowWidgets::setHeaders(m_table, {tr("start time"), tr("end time"), tr("scene number"), tr("scene name")});
    for (int row = 0; row < 2; ++row)
        addRow(row, QStringLiteral("row%1").arg(row));
    // What the user edits: the split minute, the second part's scene, and the first part's
    // scene once that part is at least a minute long.
    const QList<QWidget *> lockedWidgets {m_rows[0].start, m_rows[0].end, m_rows[1].end,
                                          m_rows[0].sceneNumber, m_rows[0].sceneName};
    for (QWidget *locked : lockedWidgets)
        locked->setEnabled(false);

    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(m_table);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    buttonRow->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter);
    layout->addLayout(tableRow);
    layout->addLayout(buttonRow);

    connect(m_splitter, &QSplitter::splitterMoved, this, &SetTimeDialog::sChange);
    connect(m_rows[1].start, &TimeField::timeChanged, this, &SetTimeDialog::sEditTimeStartChange);
    connect(m_okButton, &QPushButton::clicked, this, &SetTimeDialog::sPartTime);
    connect(m_cancelButton, &QPushButton::clicked, this, &SetTimeDialog::reject);
}

void SetTimeDialog::addRow(int row, const QString &name)
{
    TimeRowWidgets &widgets = m_rows[row];
    widgets = TimeRowWidgets::create(m_table, row, TimeInfo{});
    // The names the rows' widgets are found by.
    widgets.start->setObjectName(name + QStringLiteral("_start"));
    widgets.end->setObjectName(name + QStringLiteral("_end"));
    widgets.sceneNumber->setObjectName(name + QStringLiteral("_sceneNumber"));
    widgets.sceneName->setObjectName(name + QStringLiteral("_sceneName"));
}

void SetTimeDialog::setTimeInfo(const TimeInfo &period)
{
    m_period = period;
    m_rows[0].start->setTime(period.startTime);
    m_rows[1].end->setTime(period.endTime);
    m_rows[1].start->setTimeRange(period.startTime, period.endTime);

    // The dialog opens on a real split, in the middle of the period, with both parts on the
    // period's scene: OK right away splits it, and the installer only moves the minute and
    // names the scenes.
    for (TimeRowWidgets &row : m_rows) {
        row.sceneNumber->setValue(period.sceneNumber);
        row.sceneName->setText(period.sceneName);
    }
    const QTime middle = wholeMinute(period.startTime).addSecs(periodMinutes() / 2 * 60);
    m_rows[1].start->setTime(period.startTime);
    sEditTimeStartChange(m_rows[1].start->time());
    m_rows[1].start->setTime(middle);
}

int SetTimeDialog::periodMinutes() const
{
    return m_period.startTime.secsTo(m_period.endTime) / 60 + 1;
}

void SetTimeDialog::sEditTimeStartChange(const QTime &time)
{
    const bool firstPartExists = m_rows[0].start->time().secsTo(m_rows[1].start->time()) > 59;
    m_rows[0].sceneNumber->setEnabled(firstPartExists);
    m_rows[0].sceneName->setEnabled(firstPartExists);
    m_rows[1].start->setMaximumTime(m_rows[1].end->time());

    const QTime split = wholeMinute(time);
    const QTime start = wholeMinute(m_period.startTime);
    const QTime firstEnd = split != start ? split.addSecs(-60) : split;
    m_rows[0].end->setTime(firstEnd);
    m_rows[1].start->setTime(split);

    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int first = (start.secsTo(firstEnd) / 60 + 1) * total / periodMinutes();
    m_splitter->setSizes({first, total - first});
}

void SetTimeDialog::sChange(int, int)
{
    const QList<int> sizes = m_splitter->sizes();
    const int first = sizes.value(0);
    const int second = sizes.value(1);
    QTime split;
    if (first == 0) {
        split = m_period.startTime;
    } else if (second == 0) {
        split = m_period.endTime;
    } else {
        // The split minute lies one minute before the minute the proportion points at; a
        // sliver of a first block on a short period must not wrap round to the day's end.
        const int minute = periodMinutes() * first / (first + second);
        split = m_period.startTime.addSecs(qMax(0, minute * 60 - 60));
    }
    m_rows[1].start->setTime(split);
}

void SetTimeDialog::sPartTime()
{
    if (!Fields::acceptShown(this))
        return;
    m_result = {m_rows[0].period(), m_rows[1].period()};
    accept();
}
