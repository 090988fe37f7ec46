#pragma once

#include "model/panelrecord.h"
#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>

class QTimer;

// The clock in the header of a page: ticks once a second from its own timer and
// reads the time from the clock seam.
class SceneHeaderTimeUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    SceneHeaderTimeUI(const QRect &pageRect, const Panel_S &panel);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setTextColor(const QString &color);
    QString textColor() const { return m_textColor; }
    QString text() const { return m_text; }
    QTimer *timer() const { return m_timer; }

    // The pixel size the clock is drawn at: one below the first size that reaches the
    // paint box's width or height.
    int drawnPixelSize() const;

signals:
    void eUpdate();

public slots:
    void sChangeTextColor(const QString &color);
    void timerUpDate();

private:
    QRectF paintRect() const;

    QRect m_pageRect;
    QString m_text;
    QString m_textColor = QStringLiteral("#ffffff");
    QTimer *m_timer = nullptr;
};
