/*
 * Holds the page's copy of the scene time plan and passes each whole new plan between the time
 * diagram and the time table. A split or merge in the diagram reaches importParameter through
 * sSetTimeList and refills both views. An edit in the table reaches sUpdateScene and refreshes
 * only the diagram.
 */
#include "timing/onekeywidget.h"

#include "platform/logging.h"
#include "timing/graphicsscenetime.h"
#include "timing/onekeytablewidget.h"

#include <QGraphicsView>
#include <QLabel>
#include <QVBoxLayout>

// The plan starts as a single period covering the whole day, 00:00 to 23:59, on scene 0 with no
// name.
OneKeyWidget::OneKeyWidget(QWidget *parent)
    : QWidget(parent)
    , m_timeList {TimeInfo {QTime::fromString(QStringLiteral("00:00"), QStringLiteral("hh:mm")),
                            QTime::fromString(QStringLiteral("23:59"), QStringLiteral("hh:mm")), 0,
                            QString()}}
    , m_diagramLabel(new QLabel(tr("Time diagram"), this))
    , m_tableLabel(new QLabel(tr("Time table"), this))
    , m_view(new QGraphicsView(this))
    , m_diagram(new GraphicsSceneTime(this))
    , m_table(new OneKeyTableWidget(this))
{
    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));

    m_view->setFixedSize(482, 33);
    // Both views are filled from the page's own copy before the layout is built, so neither shows
    // an empty plan.
    m_diagram->setTimeList(&m_timeList);
    m_view->setScene(m_diagram);
    m_table->setTimeList(&m_timeList);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_diagramLabel);
    layout->addWidget(m_view);
    layout->addWidget(m_tableLabel);
    layout->addWidget(m_table);
    layout->addStretch();

    // Both diagram signals carry a whole new plan, so both take the same route and refill the
    // table as well.
    connect(m_diagram, &GraphicsSceneTime::ePartOverSendTimeList, this, &OneKeyWidget::sSetTimeList);
    connect(m_diagram, &GraphicsSceneTime::eCombineUpdate, this, &OneKeyWidget::sSetTimeList);
    connect(m_table, &OneKeyTableWidget::eSaveAndSendTimeList, this, &OneKeyWidget::sUpdateScene);
}

void OneKeyWidget::importParameter(QList<TimeInfo> *timeList)
{
    // The page's copy is taken first, so getPara returns the new plan even while the views are
    // still being updated.
    m_timeList = *timeList;
    m_diagram->setTimeList(timeList);
    m_table->setTimeList(timeList);
}

void OneKeyWidget::sSetTimeList(QList<TimeInfo> *timeList)
{
    qCDebug(lcTiming) << "save part time and update all" << timeList->size();
    importParameter(timeList);
}

void OneKeyWidget::sUpdateScene(QList<TimeInfo> *timeList)
{
    // The table is not filled again: the user is typing in it.
    m_timeList = *timeList;
    m_diagram->setTimeList(timeList);
}
