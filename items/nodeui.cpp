#include "items/nodeui.h"

#include "addresses/addrselectwid.h"
#include "addresses/groupaddrselectdialog.h"
#include "export/panelvalues.h"
#include "items/sharedpixmap.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/windowplacement.h"

#include <QCursor>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>

namespace {

// The panel draws its captions in "YaHei"; on desktops without it the caption must still
// show Chinese names. Without it, the desktop's own font draws the Latin letters, and Qt
// takes Chinese characters from an installed CJK font only when a text has some: loading a
// CJK font for every caption made opening a project slower and its memory larger.
void substituteCaptionFamily()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFont::insertSubstitutions(QStringLiteral("YaHei"),
                               {QStringLiteral("Microsoft YaHei"), QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family(),
                                QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                                QStringLiteral("Droid Sans Fallback")});
}

} // namespace

NodeUI::NodeUI(const Panel_S &panel)
    : QObject(nullptr)
    , QGraphicsPixmapItem(nullptr)
    , m_panel(panel)
    , m_textColor(QStringLiteral("#ffffff"))
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
}

NodeUI::NodeUI(const Panel_S &panel, const QString &kindName)
    : NodeUI(panel)
{
    setFlag(QGraphicsItem::ItemIsMovable);
    setAcceptDrops(true);
    setObjectName(kindName);
}

void NodeUI::setTextColor(const QString &color)
{
    sChangeTextColor(color);
}

void NodeUI::setName(const QString &name)
{
    m_name = name;
}

void NodeUI::setImage(const QString &path)
{
    // An image that does not load leaves an empty picture; the caption still shows. No
    // path is not tried as a file name, which Qt would warn about.
    prepareGeometryChange();
    m_imagePath = path;
    m_pictureSize = SharedPixmap::size(path).expandedTo(QSize(0, 0));
    m_shownPicture = QPixmap();
    m_shownPictureSize = QSize();
    update();
    qCDebug(lcItems) << "pixmap set" << path;
    qCDebug(lcItems) << "first::m_panel.panel_size" << m_panel.panel_size;
}

QPixmap NodeUI::picture() const
{
    return SharedPixmap::load(m_imagePath);
}

QPoint NodeUI::boundedPos() const
{
    const QPointF p = pos();
    const QRectF bounds = boundingRect();
    const int W = m_panel.panel_size.width();
    const int H = m_panel.panel_size.height();

    qreal x = p.x();
    if (x < 0) {
        x = 0;
    } else if (x > W - bounds.width()) {
        x = W - bounds.width();
        qCDebug(lcItems) << "x = " << W << bounds.width();
    }
    qreal y = p.y();
    if (y < 0) {
        y = 0;
    } else if (y > H - bounds.height()) {
        y = H - bounds.height();
        qCDebug(lcItems) << "y = " << H << bounds.height();
    }
    qCDebug(lcItems) << "pos()" << p;
    // Truncation toward zero: 12.7 stays 12, as the panel stores whole pixels.
    return QPoint(int(x), int(y));
}

QPoint NodeUI::setBoundedPos()
{
    const QPoint p = boundedPos();
    setPos(p);
    return p;
}

QPoint NodeUI::resetBoundedPos()
{
    return setBoundedPos();
}

QSize NodeUI::defaultSize() const
{
    return PanelParameter::instance()->controlSize();
}

QColor NodeUI::tintColor() const
{
    if (scene() && !collidingItems(Qt::IntersectsItemShape).isEmpty())
        return QColor(255, 0, 0, 80);
    if (hasFocus())
        return QColor(127, 127, 127, 128);
    return QColor(255, 255, 255, 0);
}

void NodeUI::paintPicture(QPainter *painter)
{
    const QRect rect(QPoint(0, 0), m_pictureSize);
    // The tint lies under the icon, so it shows only where the icon is transparent.
    painter->fillRect(rect, tintColor());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize shown = SharedPixmap::shownSize(*painter, rect);
    if (shown != m_shownPictureSize) {
        m_shownPicture = SharedPixmap::shown(m_imagePath, shown);
        m_shownPictureSize = shown;
    }
    painter->drawPixmap(rect, m_shownPicture);
}

QFont NodeUI::captionFont(int pointSize)
{
    substituteCaptionFamily();
    return QFont(QStringLiteral("YaHei"), pointSize);
}

void NodeUI::paintCaption(QPainter *painter)
{
    const QRectF caption = captionBox();
    painter->setPen(QColor(m_textColor));

    // The largest pixel size at which the name still fits the box of the icon width plus
    // 35 pixels on either side and the caption strip's height.
    const QSize box = caption.size().toSize();
    if (m_captionFit.size == 0 || m_captionFit.name != m_name || m_captionFit.box != box) {
        const auto fits = [&](int size) {
            QFont probe = captionFont(size);
            probe.setPixelSize(size);
            const QFontMetrics metrics(probe);
            return metrics.horizontalAdvance(m_name) < box.width() && metrics.height() < box.height();
        };
        // The first size that no longer fits, up to 1000. Text grows with its size, so a
        // bisection finds it; every size probed loads a font engine, and stepping up from 1
        // loaded some twenty of them for the first caption of a project.
        int low = 1;
        int high = 1000;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (fits(mid))
                low = mid + 1;
            else
                high = mid;
        }
        m_captionFit = {m_name, box, low};
    }
    const int s = m_captionFit.size;
    QFont font = captionFont(s);
    font.setWeight(QFont::Normal);
    // A pixel size of 0 is refused by QFont: the caption then keeps point size 1.
    if (s - 1 > 0)
        font.setPixelSize(s - 1);
    painter->setFont(font);
    painter->drawText(caption, Qt::AlignCenter, m_name);
}

QRectF NodeUI::captionBox() const
{
    const int w = m_pictureSize.width();
    const int h = m_pictureSize.height();
    const int captionHeight = PanelParameter::instance()->sizeWithCaption(m_pictureSize).height() - h;
    return QRectF(-35, h + 1, w + 70, captionHeight);
}

void NodeUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPicture(painter);
    paintCaption(painter);
}

QRectF NodeUI::boundingRect() const
{
    const QSize size = PanelParameter::instance()->sizeWithCaption(m_pictureSize);
    return QRectF(0, 0, size.width(), size.height());
}

QPainterPath NodeUI::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void NodeUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_drag.pressed();
    QGraphicsPixmapItem::mousePressEvent(event);
}

void NodeUI::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_drag.follows(event))
        QGraphicsPixmapItem::mouseMoveEvent(event);
}

void NodeUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    update(boundingRect());
    // Told on every release; the project marks itself unsaved only when what a save would
    // write has changed, so a click that moves nothing leaves it as it was.
    emit eChange();
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

void NodeUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::OpenHandCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void NodeUI::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    qCDebug(lcItems) << "drag enter event";
    if (event->mimeData()->hasText()) {
        event->accept();
        update();
    } else {
        event->ignore();
    }
}

bool NodeUI::isAddressRowOfFamily(const QString &text) const
{
    const QStringList fields = text.split(QLatin1Char(';'));
    // The KNX dialog reads the group address and the length text, the RS485 dialog the
    // device address.
    if (BusFormat::isKnx(m_panel.panel_type))
        return fields.size() >= 2 && BusFormat::checkKnxAddress(fields.at(0)) == BusFormat::AddressCheck::Valid;
    return BusFormat::isRs485Address(fields.at(0));
}

void NodeUI::openAddressDialog(const QString &text)
{
    AddrChoiceDialog *dialog = nullptr;
    if (BusFormat::isKnx(m_panel.panel_type)) {
        auto *knx = new GroupAddrSelectDialog(this, text);
        qCDebug(lcAddresses) << "---drop!!!" << knx->getParentType();
        dialog = knx;
    } else {
        dialog = new AddrSelectWid(this, text);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AddrChoiceDialog::eSetOver, this, &NodeUI::sAddressSet);
    Platform::centreOverOwner(dialog);
    dialog->show();
}

void NodeUI::sAddressSet()
{
    // The dialog wrote into the live record: shown, listed again in the property tree and
    // marked as a change of the project, like a setting dialog's save.
    update();
    emit ePressUI();
    emit eChange();
}

void NodeUI::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    qCDebug(lcItems) << "drop addr. event" << event->pos();
    const QString text = event->mimeData()->text();
    // A dropped text is outside input: only an address row of this page's bus family
    // reaches the dialog, which splits it and reads its fields.
    if (!isAddressRowOfFamily(text)) {
        event->ignore();
        return;
    }
    event->accept();
    openAddressDialog(text);
}

void NodeUI::sChangeTextColor(QString color)
{
    m_textColor = color;
    update();
}

void NodeUI::sCopy()
{
    emit eCopyUI();
}

void NodeUI::sCut()
{
    // Copied first, while the item still exists.
    emit eCopyUI();
    sDelete();
}

void NodeUI::sDelete()
{
    // Off the page at once, deleted once the menu that asked for it is done: a save gathers
    // the controls from the page, and the change the page reports for this command must
    // already find the control gone, or the project would still count as saved.
    if (QGraphicsScene *page = scene())
        page->removeItem(this);
    deleteLater();
    emit eUpdate();
}

void NodeUI::sNeedUpdate()
{
    emit eUpdate();
}

bool NodeUI::acceptsCopyList(const QStringList &list, int expectedCount) const
{
    if (list.size() != expectedCount) {
        qCDebug(lcItems) << "copy list refused: length" << list.size() << "expected" << expectedCount;
        return false;
    }
    if (!isCopyListOfFamily(list, m_panel.panel_type)) {
        qCDebug(lcItems) << "copy list refused: made for panel type" << list.at(0) << "on a page of type"
                 << m_panel.panel_type;
        return false;
    }
    return true;
}

bool NodeUI::isCopyListOfFamily(const QStringList &list, int panelType)
{
    bool ok = false;
    const int type = list.value(0).toInt(&ok);
    return ok && BusFormat::isKnx(type) == BusFormat::isKnx(panelType);
}

bool NodeUI::isCopiedOnOtherModel(const QStringList &list) const
{
    return list.value(0).toInt() != m_panel.panel_type;
}

void NodeUI::trackHover(const QPointF &p, const QList<HoverRegion> &regions, bool regionsDefined)
{
    const PaintArea before = m_paint_area;
    if (regionsDefined) {
        m_paint_area.is_in_rect = false;
        m_paint_area.show_id = -1;
        for (const HoverRegion &region : regions) {
            if (regionHolds(region.rect, p)) {
                m_paint_area.is_in_rect = true;
                m_paint_area.show_id = region.index;
                m_paint_area.show_rect = region.rect;
                break;
            }
        }
    } else {
        // Nothing to look up: the pointer counts as on a region that binds nothing.
        m_paint_area.is_in_rect = true;
    }
    const QRectF bounds = boundingRect();
    m_paint_area.is_hover = p.x() >= 5 && p.x() <= bounds.width() - 5 && p.y() >= 5
                            && p.y() <= bounds.height() - 5;
    // The outlines, the fill and the tooltip are made while painting; without a repaint when
    // the pointer passes to another region or the border band, the view would go on showing
    // the previous key's highlight and bindings.
    if (before.is_hover != m_paint_area.is_hover || before.is_in_rect != m_paint_area.is_in_rect
        || before.show_id != m_paint_area.show_id)
        update();
}

void NodeUI::paintRegions(QPainter *painter, const QList<HoverRegion> &regions, int ellipseIndex)
{
    const QColor outline(125, 0, 0, 30);
    painter->setPen(outline);
    painter->setBrush(QBrush(outline, Qt::Dense1Pattern));
    for (const HoverRegion &region : regions) {
        if (region.index == ellipseIndex)
            painter->drawEllipse(region.rect);
        else
            painter->drawRect(region.rect);
    }
    if (!m_paint_area.is_in_rect)
        return;
    painter->setBrush(QBrush(QColor(0, 0, 125, 125), Qt::Dense4Pattern));
    painter->setPen(QColor(255, 255, 255, 125));
    // No region (-1) is never the round one, whatever the kind passes for none.
    if (ellipseIndex >= 0 && m_paint_area.show_id == ellipseIndex)
        painter->drawEllipse(m_paint_area.show_rect);
    else
        painter->drawRect(m_paint_area.show_rect);
}

void NodeUI::paintHover(QPainter *painter, const QList<HoverRegion> &regions, const QString &kindName,
                        const std::function<QString(int)> &regionTip, int ellipseIndex)
{
    if (!m_paint_area.is_hover) {
        setToolTip(kindName);
        return;
    }
    paintRegions(painter, regions, ellipseIndex);
    setToolTip(m_paint_area.is_in_rect ? regionTip(m_paint_area.show_id) : kindName);
}

void NodeUI::leaveHover()
{
    qCDebug(lcItems) << "hover leave";
    m_paint_area.is_hover = false;
    update();
}

void NodeUI::stepByKey(int key, QPointF &pos)
{
    switch (key) {
    case Qt::Key_Left:
        pos.rx() -= 3;
        break;
    case Qt::Key_Up:
        pos.ry() -= 3;
        break;
    case Qt::Key_Right:
        pos.rx() += 3;
        break;
    case Qt::Key_Down:
        pos.ry() += 3;
        break;
    default:
        break;
    }
}

void NodeUI::repairBasics(Panel_S &panel, QString &name, const QString &defaultName, QString &icon,
                          const QString &defaultIcon, QPointF &pos)
{
    if (panel.panel_size.width() == 0 && panel.panel_size.height() == 0)
        panel.panel_size = QSize(320, 240);
    if (name.isEmpty())
        name = defaultName;
    if (icon.isEmpty())
        icon = defaultIcon;
    repairPlace(pos, panel.panel_size);
}

QString NodeUI::modelPicture(const QString &path, const QString &modelDefault)
{
    if (!PanelValues::isBuiltInImage(path) || modelDefault.isEmpty())
        return path;
    const int nameStart = int(path.lastIndexOf(QLatin1Char('/'))) + 1;
    const int defaultNameStart = int(modelDefault.lastIndexOf(QLatin1Char('/'))) + 1;
    // Only a picture of the kind's own folder has a namesake there: the folders of the models
    // differ in their model part alone.
    const auto folderName = [](const QString &picture) { return picture.section(QLatin1Char('/'), -2, -2); };
    QString namesake;
    if (folderName(path) == folderName(modelDefault))
        namesake = modelDefault.left(defaultNameStart) + path.mid(nameStart);
    if (!namesake.isEmpty() && QFile::exists(namesake))
        return namesake;
    // Where the model's pictures are not there at all, its default is no better.
    if (QFile::exists(modelDefault))
        return modelDefault;
    return namesake.isEmpty() ? path : namesake;
}

void NodeUI::showRecord(const QString &name, const QString &icon, const QPointF &pos)
{
    setName(name);
    setImage(icon);
    setPos(pos);
}

void NodeUI::finishSave()
{
    refreshPos();
    emit ePressUI();
    emit eChange();
}

QPoint NodeUI::updatePos()
{
    const QPoint p = setBoundedPos();
    if (QPointF *stored = recordPos())
        *stored = p;
    return p;
}

QPoint NodeUI::refreshPos()
{
    const QPoint p = resetBoundedPos();
    if (QPointF *stored = recordPos())
        *stored = p;
    return p;
}

void NodeUI::setRecordPos(const QPointF &pos)
{
    if (QPointF *stored = recordPos())
        *stored = pos;
}

void NodeUI::controlPress(QGraphicsSceneMouseEvent *event)
{
    qCDebug(lcItems) << "press " << event->scenePos();
    emit ePressUI();
    NodeUI::mousePressEvent(event);
}

void NodeUI::controlRelease(QGraphicsSceneMouseEvent *event)
{
    updatePos();
    emit ePressUI();
    NodeUI::mouseReleaseEvent(event);
}

void NodeUI::controlKeyPress(QKeyEvent *event)
{
    if (QPointF *stored = recordPos()) {
        // The step starts from the position held in the record.
        stepByKey(event->key(), *stored);
        setPos(*stored);
    }
    updatePos();
    emit ePressUI();
    emit eChange();
    QGraphicsPixmapItem::keyPressEvent(event);
}

void NodeUI::fullPageRelease(QGraphicsSceneMouseEvent *event, const QPointF &fixedPos)
{
    qCDebug(lcItems) << "release mouse";
    updatePos();
    // A full-page control stands where the panel model puts it; a drag only shows it moving.
    setPos(fixedPos);
    if (QPointF *stored = recordPos())
        *stored = fixedPos;
    emit ePressUI();
    NodeUI::mouseReleaseEvent(event);
}

bool NodeUI::regionHolds(const QRect &region, const QPointF &pos)
{
    return region.x() < pos.x() && pos.x() < region.x() + region.width() && region.y() < pos.y()
           && pos.y() < region.y() + region.height();
}
