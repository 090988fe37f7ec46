#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPixmap>

// A page-turning arrow of the quick-navigation pages: shows its arrow while hovered, a faint
// grey box otherwise, and reports every press. Each arrow names its image, the signal a
// press sends and the debug line written after it.
class PageArrowItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    void setHovered(bool hovered);
    bool isHovered() const { return m_hovered; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    PageArrowItem(const QString &imagePath, const char *pressLine, QObject *parent);

    // Sends the arrow's own page signal; called before the press is handed on.
    virtual void announcePress() = 0;

    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool m_hovered = false;
    const char *m_pressLine;
    // The grey box is made once from the arrow; a paint only chooses between the two.
    QPixmap m_greyBox;
};
