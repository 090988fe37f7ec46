#include "timing/onekeytablewidget.h"

#include "fields/wheelguard.h"
#include "timing/scenetimedelegate.h"
#include "timing/scenetimemodel.h"

#include <QHeaderView>

namespace {

constexpr int ColumnWidth = 100;

} // namespace

OneKeyTableWidget::OneKeyTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new SceneTimeModel(this))
    , m_delegate(new SceneTimeDelegate(this))
{
    setFixedHeight(400);
    setModel(m_model);
    setItemDelegate(m_delegate);
    // One click on a cell edits it, as a field would.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_model->setHeaderTitles({tr("start time"), tr("end time"), tr("scene number"), tr("scene name")});
    // Each column 100 pixels wide or as wide as its header's text needs in the interface
    // language.
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnWidth(column, qMax(ColumnWidth, horizontalHeader()->sectionSizeHint(column)));
    // The table scrolls: its editors take the wheel only with the focus.
    Fields::guardWheel(this);

    connect(m_model, &SceneTimeModel::ePlanEdited, this, &OneKeyTableWidget::sendPlan);
}

void OneKeyTableWidget::setTimeList(QList<TimeInfo> *timeList)
{
    // The new plan closes every editor: text still in one goes to the model first, so a
    // refused number is carried over rather than dropped.
    if (QWidget *editor = indexWidget(currentIndex()))
        commitData(editor);
    m_timeList = *timeList;
    m_model->setPlan(m_timeList);
}

void OneKeyTableWidget::sendPlan()
{
    m_timeList = m_model->plan();
    emit eSaveAndSendTimeList(&m_timeList);
}

void OneKeyTableWidget::offerRefusedCell()
{
    const QList<QModelIndex> cells = m_model->refusedCells();
    if (cells.isEmpty())
        return;
    const QModelIndex cell = cells.first();
    // Choosing the cell opens its editor (every edit trigger is on).
    setCurrentIndex(cell);
    if (!indexWidget(cell))
        edit(cell);
}
