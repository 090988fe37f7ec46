/*
 * Draws one period of the day plan as a coloured, numbered bar. Its x and width are the period's
 * start and length, scaled from 86400 seconds to DayWidth pixels. The context menu offers a split
 * and the two merges. A split goes through a SetTimeDialog, and each action only emits the bar's
 * period for the diagram to act on.
 */
#include "timing/myitem.h"

#include "platform/platform.h"
#include "platform/windowplacement.h"
#include "timing/settimedialog.h"

#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

namespace {

constexpr int SecondsPerDay = 86400;

} // namespace

MyItem::MyItem(const TimeInfo &period)
    : m_period(period)
{
    const int start = QTime(0, 0).secsTo(period.startTime);
    const int length = period.startTime.secsTo(period.endTime);
    // Worked: a 06:00 start is 21600 s, so x = 21600 * 480 / 86400 = 120. The period 06:00–11:59
    // lasts 21540 s and gets width (21540 * 480 + 28800) / 86400 = 120. The largest product, 86400
    // * 480, fits an int.
    m_x = start * DayWidth / SecondsPerDay;
    // The third of a pixel added lets a period ending at 23:59 still reach the right edge.
    m_width = (length * DayWidth + SecondsPerDay / 3) / SecondsPerDay;
    setPos(m_x, 0);
    setFlag(ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void MyItem::setNumber(int number)
{
    m_number = number;
    // The colour depends only on the number, so a bar at the same place in the plan keeps its
    // colour when the bars are rebuilt.
    m_color = QColor((number * 1009) % 256, (number * 1999) % 256, (number * 19) % 256, 255);
}

void MyItem::sPartMenuEnable(bool enable)
{
    m_partMenuEnable = enable;
}

QRectF MyItem::boundingRect() const
{
    // Half a pixel beyond the top and left edges takes in the antialiased outline drawn on the
    // rectangle's border.
    return QRectF(-0.5, -0.5, m_width + 0.5, BarHeight + 0.5);
}

void MyItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // A focused bar, which a mouse press gives, gets the light outline.
    painter->setPen(hasFocus() ? QColor(255, 255, 255, 200) : QColor(100, 100, 100, 100));
    painter->setBrush(m_color);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawRect(QRect(0, 0, m_width, BarHeight));

    painter->setPen(Qt::white);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::TextAntialiasing);
    QFont font = QGuiApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(11);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    painter->setFont(font);
    painter->drawText(QRect(0, 5, m_width, 20), Qt::AlignCenter, QString::number(m_number));
}

QMenu *MyItem::createMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QAction *split = menu->addAction(tr("split time"), this, &MyItem::sSplitTime);
    QAction *left = menu->addAction(tr("combine with left"), this, &MyItem::sCombineLeft);
    QAction *right = menu->addAction(tr("combine with right"), this, &MyItem::sCombineRight);
    // The merges are hidden at the ends of the day: a bar starting at 00:00 has no left neighbour,
    // and one ending at 23:59 has no right one.
    split->setVisible(m_partMenuEnable);
    left->setVisible(m_period.startTime != QTime(0, 0));
    right->setVisible(m_period.endTime != QTime(23, 59));
    return menu;
}

void MyItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu *menu = createMenu();
    menu->exec(event->screenPos());
    // The menu has no parent here, so it is deleted once exec returns; the chosen action's slot
    // has already run inside exec.
    delete menu;
}

void MyItem::sSplitTime()
{
    // A one-minute period (start equal to end) is the only one that cannot be split; a
    // two-minute one splits into two one-minute periods.
    if (m_period.startTime.secsTo(m_period.endTime) <= 0) {
        Platform::messages().information(nullptr, tr("Cannot split"),
                                         tr("A scene period cannot be shorter than 1 minute."));
        return;
    }
    auto *dialog = new SetTimeDialog;
    // The dialog deletes itself on close through a deferred deletion, so resultList can still be
    // read in the finished handler. sPartTime copies the parts at once.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTimeInfo(m_period);
    dialog->setWindowModality(Qt::ApplicationModal);
    // The dialog reports after the event loop has run it, so the bar that opened it may be
    // gone by then: the connection ends with the bar.
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        if (result == QDialog::Accepted)
            emit eTimeInfoPart(dialog->resultList());
    });
    Platform::centreOverOwner(dialog);
    dialog->show();
}

void MyItem::sCombineLeft()
{
    emit eCombineLeft(m_period);
}

void MyItem::sCombineRight()
{
    emit eCombineRight(m_period);
}

void MyItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::OpenHandCursor);
    setToolTip(QString::number(m_number));
    QGraphicsItem::hoverEnterEvent(event);
}

void MyItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    setCursor(Qt::ClosedHandCursor);
    // Accepting the press makes the bar take the mouse and keeps the press from reaching items
    // beneath it.
    event->accept();
}
