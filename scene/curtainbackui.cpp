/*
 * Draws the curtain sub-page's back button from the image of the record's part.back node, which it
 * fills with defaults when empty and always moves to the catalogue's position. A left release
 * emits eShowCurrentPage. A right release offers an edit entry that opens the part dialog, whose
 * save writes name and image back into the shared record and emits eNodeParameter, then eChange.
 */
#include "scene/curtainbackui.h"

#include "dialogs/curtainpartsetwid.h"
#include "items/sharedpixmap.h"
#include "model/panelparameter.h"
#include "platform/logging.h"
#include "scene/secondui.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>

CurtainBackUI::CurtainBackUI(Curtain_S *parameter)
    : QObject(nullptr), p_parameter(parameter)
{
    CurtainNode_S &back = p_parameter->part.back;
    // Only empty fields are filled, so a name or image read from a project is kept.
    if (back.name.isEmpty())
        back.name = tr("back");
    if (back.image.isEmpty())
        back.image = PanelParameter::instance()->curtainBackImage();
    // The back button is not movable: it always stands where the catalogue puts it.
    back.pos = PanelParameter::instance()->curtainBackPos();
    loadImage(back.image);
}

void CurtainBackUI::refreshNode()
{
    CurtainNode_S &back = p_parameter->part.back;
    if (back.image.isEmpty())
        back.image = PanelParameter::instance()->curtainBackImage();
    back.pos = PanelParameter::instance()->curtainBackPos();
    loadImage(back.image);
}

void CurtainBackUI::loadImage(const QString &path)
{
    // boundingRect follows the pixmap size, so the scene must learn of the change before the
    // pixmap is set.
    prepareGeometryChange();
    setPixmap(SharedPixmap::load(path));
}

QRectF CurtainBackUI::boundingRect() const
{
    return QRectF(0, 0, pixmap().width(), pixmap().height());
}

QPainterPath CurtainBackUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void CurtainBackUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = boundingRect();
    // Tinted red while its rounded shape overlaps any other item of the scene.
    const bool colliding = scene() && !collidingItems(Qt::IntersectsItemShape).isEmpty();
    painter->fillRect(rect, colliding ? QColor(255, 0, 0, 127) : QColor(255, 255, 255, 0));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(rect, pixmap(), QRectF(pixmap().rect()));
}

void CurtainBackUI::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    // Not handing the press on keeps it accepted, so this button receives the release.
    qCDebug(lcScene) << "press";
}

void CurtainBackUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        qCDebug(lcScene) << "emit to show current page";
        emit eShowCurrentPage();
    } else if (event->button() == Qt::RightButton) {
        QMenu *menu = new QMenu;
        QAction *edit = menu->addAction(tr("edit"));
        connect(edit, &QAction::triggered, this, &CurtainBackUI::sEditWidShow);
        // exec blocks until the menu closes, so the menu is deleted only after an edit has been
        // chosen or the menu dismissed.
        menu->exec(QCursor::pos());
        delete menu;
    }
    update(boundingRect());
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void CurtainBackUI::sEditWidShow()
{
    CurtainPartSetWid *dialog =
        CurtainPartSetWid::open(CurtainPartSetWid::Back, p_parameter->panel, p_parameter->part.back);
    connect(dialog, &CurtainPartSetWid::eSaveCurtainPartParameter, this, &CurtainBackUI::sEditSave);
}

void CurtainBackUI::sEditSave(const CurtainNode_S &saved)
{
    CurtainNode_S &back = p_parameter->part.back;
    // Only name and image are taken; the position stays the catalogue's.
    back.name = saved.name;
    back.image = saved.image;
    loadImage(back.image);
    emit eNodeParameter(back);
    emit eChange();
}
