#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>

// The page name in the header of a page (and of the drop-down page).
class SceneHeaderNameUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit SceneHeaderNameUI(const QRect &pageRect);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTextColor(const QString &color);
    QString textColor() const { return m_textColor; }

    // The pixel size the name is drawn at: the largest at which it stays within the box's
    // width and eleven sixteenths of its height, and no smaller than can be read (a longer
    // name is shortened at its end).
    int drawnPixelSize() const;

public slots:
    void sChangeTextColor(const QString &color);

private:
    QRect m_pageRect;
    QString m_textColor = QStringLiteral("#ffffff");
    QString m_text;
};
