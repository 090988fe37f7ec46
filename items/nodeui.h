#pragma once

#include "items/copylist.h"
#include "items/dragthreshold.h"
#include "items/itemtype.h"
#include "model/busformat.h"
#include "model/panelrecord.h"

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QRect>

#include <functional>

class PageRequests;
class QGraphicsScene;
class QPainter;

// Hover state of the full-page items: where the pointer rests on the page picture.
struct PaintArea
{
    bool is_hover = false;   // at least 5 pixels inside every edge of the picture
    bool is_in_rect = false; // inside one of the kind's touch regions
    int show_id = -1;        // that region's index, -1 for none
    QRect show_rect;         // that region
};

// One touch region of a full-page picture. The left and top edge lines are outside, the
// right and bottom edge pixels inside, as the panel's touch areas are laid out.
struct HoverRegion
{
    int index;
    QRect rect;
};

// The common base of every control item on a panel page: a pixmap item that is also a
// QObject, so the page scene, the property tree and the setting dialogs reach it through
// signals. It draws the icon with the caption below it, tints itself when it overlaps another
// item or has the focus, keeps itself inside the panel and takes group addresses dropped on it.
class NodeUI : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit NodeUI(const Panel_S &panel);

    void setTextColor(const QString &color);
    void setName(const QString &name);
    void setImage(const QString &path);

    QPoint boundedPos() const;
    QPoint setBoundedPos();
    QPoint resetBoundedPos();

    virtual QSize defaultSize() const;

    // The kind's fields for the page scene's clipboard (the scene puts the type number in
    // front), and the reverse, which refuses a list of the other bus family or of the wrong
    // length and then reads nothing. A plain item has no list.
    virtual QStringList toStringList() const { return {}; }
    virtual bool fromStringList(const QStringList &) { return false; }
    // Whether a copied list (type number already removed) was made on a page of the panel
    // type's bus family: its first element is the panel type it was copied with.
    static bool isCopyListOfFamily(const QStringList &list, int panelType);
    // Whether a copied list was made on a page of another panel model than this item's: the
    // places it carries besides the page place are laid out for another screen.
    bool isCopiedOnOtherModel(const QStringList &list) const;

    // Shows the record again after it was edited outside the item (the property rows); a
    // plain item has nothing to show.
    virtual void itemClickedUpdate() {}

    // Keep the item inside the panel and store the place in the kind's record. The scene calls
    // updatePos after a drop or a paste, refreshPos after a record was applied; both behave
    // the same.
    QPoint updatePos();
    QPoint refreshPos();
    // Stores a place in the kind's record without moving the item.
    void setRecordPos(const QPointF &pos);

    // The values a control dropped from the palette starts with where they differ from
    // those of a new item; a plain item has none.
    virtual void setPaletteDefaults() {}
    // Connects the requests the kind makes of its page beyond those every control makes
    // (which the page connects itself); a plain item makes none.
    virtual void connectPage(PageRequests *) {}
    // The page the item opens on a double-click, owned by the item; null for none.
    virtual QGraphicsScene *secondScene() const { return nullptr; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;
    // Where the caption is drawn, in the item's coordinates: the strip under the picture,
    // reaching 35 pixels past the picture on either side, which a long name fills.
    QRectF captionBox() const;
    QPainterPath shape() const override;

    const Panel_S &panel() const { return m_panel; }
    QString name() const { return m_name; }
    QString imagePath() const { return m_imagePath; }
    // The icon at its own size, decoded on demand and shared with every other user of the
    // file; painting decodes it at the size it is shown instead. The size comes from the
    // file's header, so a project's controls cost no decoding until they are seen.
    QPixmap picture() const;
    QSize pictureSize() const { return m_pictureSize; }
    QString textColor() const { return m_textColor; }

    // The caption font: the panel's "YaHei" family, resolved to installed fonts that have
    // the glyphs of the text; pointSize -1 keeps the default size.
    static QFont captionFont(int pointSize);

    // The tint under the picture: overlap wins over focus, focus over nothing.
    QColor tintColor() const;

    // Index in the page scene's item list; written only by the scene.
    int m_listIndex = 0;

signals:
    void nodeIsMoving(QPointF &pos);
    void eChange();
    void ePressUI();
    void eCopyUI();
    void eUpdate();

public slots:
    void sChangeTextColor(QString color);
    void sCopy();
    void sCut();
    void sDelete();
    void sNeedUpdate();
    // Opens the kind's setting dialog; a plain item has none.
    virtual void sEditWidShow() {}
    // An address selection dialog has written a dropped address into the record.
    void sAddressSet();

protected:
    // A control kind: it moves with the pointer, takes dropped group addresses and is known
    // to the page scene by its kind name.
    NodeUI(const Panel_S &panel, const QString &kindName);

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

    // Whether a dropped text is an address row of this page's bus family: on KNX pages
    // "group address;length text;name", on RS485 pages "device address;name".
    bool isAddressRowOfFamily(const QString &text) const;
    // Opens the address selection dialog of the bus family for a checked row: application-
    // modal, deleting itself on close, and telling the item through sAddressSet.
    virtual void openAddressDialog(const QString &text);

    // Steps shared by the kinds: the picture with its tint, and the caption under it.
    void paintPicture(QPainter *painter);
    void paintCaption(QPainter *painter);

    // Whether a pasted list (type number already removed) may be read by this item: it must
    // have the length the kind writes for this page's bus family, and its panel type
    // (element 0) must be of the same family. Anything else is refused, nothing is read.
    bool acceptsCopyList(const QStringList &list, int expectedCount) const;

    // Reads a pasted list into the record with the layout of this page's bus family, once the
    // list is accepted; a refused list reads nothing and gives false. The record is then one of
    // this page's panel, whichever model it was copied on.
    template <class R>
    bool readCopyList(R &record, const QList<CopyList::Field<R>> &knxFields,
                      const QList<CopyList::Field<R>> &rs485Fields, const QStringList &list) const
    {
        const QList<CopyList::Field<R>> &fields = BusFormat::isKnx(m_panel.panel_type) ? knxFields : rs485Fields;
        if (!acceptsCopyList(list, fields.size()))
            return false;
        CopyList::read(record, fields, list);
        record.panel = m_panel;
        return true;
    }

    // The position field of the kind's record; a plain item has none.
    virtual QPointF *recordPos() { return nullptr; }

    // The event steps the control kinds share. Press: shown as the pressed item. Release:
    // bounded, pressed, changed. Key: an arrow moves the record's position by 3 pixels, and
    // every key re-places the item and reports it. Full-page release: back to the fixed place.
    void controlPress(QGraphicsSceneMouseEvent *event);
    void controlRelease(QGraphicsSceneMouseEvent *event);
    void controlKeyPress(QKeyEvent *event);
    void fullPageRelease(QGraphicsSceneMouseEvent *event, const QPointF &fixedPos);

    // Button kinds, repairs every record gets on its way in: a 0 x 0 panel becomes 320 x 240,
    // an empty name or icon the kind's default, a coordinate outside the panel 0.
    static void repairBasics(Panel_S &panel, QString &name, const QString &defaultName, QString &icon,
                             const QString &defaultIcon, QPointF &pos);

    // A place repair: a coordinate outside the panel becomes 0. The bounds are the panel itself;
    // an item's own size is applied later by the bounded position.
    template <class Point>
    static void repairPlace(Point &pos, const QSize &panel)
    {
        if (pos.x() < 0 || pos.x() > panel.width())
            pos.setX(0);
        if (pos.y() < 0 || pos.y() > panel.height())
            pos.setY(0);
    }

    // A place of the control's own besides its page place (a button of its sub-page) on the
    // record's way in: one laid out for this panel that lies wholly on it stays, any other
    // goes to newPlace, where a new control of the panel has it. An invalid size counts as
    // none.
    template<class Point>
    static void fitPlace(Point &pos, const QSize &size, const QSize &panel, const Point &newPlace,
                         bool laidOutHere = true)
    {
        const QSize own = size.expandedTo(QSize(0, 0));
        const bool onPanel = pos.x() >= 0 && pos.y() >= 0 && pos.x() + own.width() <= panel.width()
            && pos.y() + own.height() <= panel.height();
        if (!laidOutHere || !onPanel)
            pos = newPlace;
    }

    // A place on the page below its header, the one nearest to wanted where a thing of the
    // size sits wholly there (at the header's edge and the page's left where it cannot). A
    // place the panel draws its header over is no place for a button: the page's title and
    // clock cover it. An invalid size counts as none.
    static QPoint placeBelowHeader(const QPoint &wanted, const QSize &size, const QSize &panel, int header)
    {
        const QSize own = size.expandedTo(QSize(0, 0));
        return QPoint(qBound(0, wanted.x(), qMax(0, panel.width() - own.width())),
                      qBound(header, wanted.y(), qMax(header, panel.height() - own.height())));
    }

    // A picture of the control's own on its way in from a paste. One built into the program
    // lies in the folder of the model the control was copied on, and the panel shows its own
    // model's picture of that name, at its model's size: it becomes the picture of the same
    // name in this model's folder, that of modelDefault, or modelDefault where the model has
    // no such picture, as reading the saved number gives it back. A picture the installer
    // chose from disk stays as it is.
    static QString modelPicture(const QString &path, const QString &modelDefault);

    // Button kinds: the record's caption, icon and place shown on the item.
    void showRecord(const QString &name, const QString &icon, const QPointF &pos);
    // The end of a kind's save, once the item stands at the record's place: kept inside the
    // panel with the bounded place stored in the record, shown as the pressed item, and the
    // project marked changed.
    void finishSave();

    // The end of a save that checks the record first. A record that passed is stored, kept as
    // the last accepted one and places the item; a refused one puts the last accepted record
    // back, taking back what the property tree wrote into the live record, but keeps the
    // place the item stands at. Only a stored change marks the project changed.
    template <class R>
    void finishCheckedSave(R &live, R &accepted, const R &record, bool passed)
    {
        if (passed) {
            live = record;
            accepted = record;
            setPos(live.pos);
            refreshPos();
        } else {
            const QPointF place = live.pos;
            live = accepted;
            live.pos = place;
        }
        emit ePressUI();
        if (passed)
            emit eChange();
    }

    // Button kinds: an arrow key moves the record's position by 3 pixels; other keys leave it.
    static void stepByKey(int key, QPointF &pos);

    // Whether a touch region holds a point: its left and top edge lines do not, its right and
    // bottom edge pixels do.
    static bool regionHolds(const QRect &region, const QPointF &pos);

    // Full-page kinds: the region under the pointer and the hover flags, from a hover position;
    // repaints when either changed. Without regionsDefined no region is looked up and the
    // pointer counts as on one that binds nothing.
    void trackHover(const QPointF &pos, const QList<HoverRegion> &regions, bool regionsDefined = true);
    // Full-page kinds: outlines of all regions and the fill of the hovered one.
    void paintRegions(QPainter *painter, const QList<HoverRegion> &regions, int ellipseIndex = -1);
    // Full-page kinds, after the picture: the regions while the pointer is on the page, and as
    // tooltip the bindings of the region under it, or else the kind's name.
    void paintHover(QPainter *painter, const QList<HoverRegion> &regions, const QString &kindName,
                    const std::function<QString(int)> &regionTip, int ellipseIndex = -1);
    void leaveHover();

    Panel_S m_panel;
    QString m_textColor;
    QString m_name;
    QString m_imagePath;
    PaintArea m_paint_area;

private:
    DragThreshold m_drag;
    QSize m_pictureSize;
    // The picture as the last paint showed it, decoded at that size (a page of a large
    // panel is shown reduced).
    QPixmap m_shownPicture;
    QSize m_shownPictureSize;

    // The fitted caption size of the last paint, found again only when the name or the box
    // changes: the search measures the name once per candidate size.
    struct CaptionFit
    {
        QString name;
        QSize box;
        int size = 0;
    };
    CaptionFit m_captionFit;
};
