#pragma once

// The preview scene of the KNX catalogue (home) page: the page icons the page places, the
// style backdrop, soft edges where the icons scroll, and the clock, weekday and date the
// panel shows. A drag over the preview becomes scroll steps for the page; an icon's "Edit"
// opens its page-button dialog and passes the result on. The clock is kept current by a
// one-second timer; painting reads nothing from files and asks for no further paint.

#include "model/generalrecords.h"
#include "model/panelrecord.h"
#include "scene/cachedpixmap.h"

#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

class QMenu;
class QTimer;

class Catalog_scene_knx : public QGraphicsScene
{
    Q_OBJECT

public:
    Catalog_scene_knx(QObject *parent, const Panel_S &panel);

    // "win8" gives the style's backdrop picture; any other word none.
    void setStyleBackdrop(const QString &word);
    QString backdrop() const { return m_backdrop; }

    void setPageBackground(const QString &path);
    void setStyleIndex(int index);
    void setScrollable(bool scrollable);
    void setPara(const CatalogSetWid_KNX &para);
    bool isScrollable() const { return m_scrollable; }
    int currentIndex() const { return m_currentIndex; }
    QTimer *clockTimer() const { return m_clockTimer; }

    // The weekday as the panel writes it, Monday 1 to Sunday 7, in the interface language.
    static QString weekdayName(int dayOfWeek);

    // A text the preview draws round the icons: the clock, the weekday or the date.
    struct ClockText
    {
        QString text;
        QRect box;
        int flags;
        QFont font;
    };
    // The clock, weekday and date of a panel and style at the time given, each in the font
    // it is drawn in, made from the one given; none where the panel shows no clock.
    static QList<ClockText> clockTexts(const QSize &panel, int style, const QDateTime &now, const QFont &font);

    // The menu of a right click at a scene position: "Edit" over a page icon when the press
    // was no drag, none otherwise. The caller owns the menu.
    QMenu *contextMenuAt(const QPointF &scenePos);

signals:
    void updateParameter(CatalogPageButton_KNX p);
    void eSendAbsDistance(int flag, int distance);

public slots:
    void sEditPageShow();
    void sEditSave(CatalogPageButton_KNX p);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // The two faded strips of the page background that cover the scrolling edges, made
    // again only when the background changes.
    void makeEdgeStrips();
    // The style's backdrop over the page.
    void drawBackdrop(QPainter *painter);
    // What the page shows beneath its icons (the background and the backdrop), again over
    // them within the part given.
    void drawPageBeneathIcons(QPainter *painter, const QRect &part);

    QString m_backdrop;
    Panel_S m_panel;
    CatalogSetWid_KNX m_para;
    QGraphicsItem *m_currentItem = nullptr;
    int m_currentIndex = 0;
    bool m_click = false;
    bool m_pressed = false;
    QPointF m_lastPos;
    bool m_scrollable = true;
    QString m_background;
    int m_styleIndex = 1;

    QTimer *m_clockTimer = nullptr;
    CachedPixmap m_backdropImage;
    QImage m_firstStrip;
    QImage m_secondStrip;
    QImage m_backgroundImage;
};
