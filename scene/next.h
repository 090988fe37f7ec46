#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPixmap>

// A page-turning arrow of the quick-navigation pages: shows its arrow while hovered, a faint
// grey box otherwise, and reports every press.
class Next : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit Next(QObject *parent = nullptr);

    void setHovered(bool hovered);
    bool isHovered() const { return m_hovered; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void NextPage();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool m_hovered = false;
    // The grey box is made once from the arrow; a paint only chooses between the two.
    QPixmap m_greyBox;
};
