#pragma once


#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>

class QTimer;

// The shorter clock in the header of the drop-down page: ticks once a second from its own timer and
// reads the time from the clock seam.
class SceneHeaderTimeOnekeyUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit SceneHeaderTimeOnekeyUI(const QRect &pageRect);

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
