#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>

class QTimer;

// What the two header clocks share: the text from the clock seam in the clock's own format,
// refreshed at the turn of each minute by the item's own single-shot timer while the item is
// shown, drawn centred in a box a number of header text units wide. Each clock names only
// its format, its paint width and its bounding box.
class HeaderClockItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    // Each clock gives its own box; the shape and the collision tint follow it.
    QRectF boundingRect() const override = 0;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setTextColor(const QString &color);
    QString textColor() const { return m_textColor; }
    QString text() const { return m_text; }
    QTimer *timer() const { return m_timer; }

    // The pixel size the clock is drawn at: the largest, from 12 up, that stays within the
    // paint box's width and height, made smaller while the text is wider than the box.
    int drawnPixelSize() const;

signals:
    void eUpdate();

public slots:
    void sChangeTextColor(const QString &color);
    void timerUpDate();

protected:
    // paintUnits: the paint box's width in header text units, read at paint time because the
    // unit follows the panel the catalogue is set to.
    HeaderClockItem(const QRect &pageRect, const char *format, int paintUnits);

private:
    QRectF paintRect() const;
    void startMinuteTimer();

    QRect m_pageRect;
    const char *m_format;
    int m_paintUnits;
    QString m_text;
    QString m_textColor = QStringLiteral("#ffffff");
    QTimer *m_timer = nullptr;
};
