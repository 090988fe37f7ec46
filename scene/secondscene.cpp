/*
 * Builds a curtain control's sub-page over the curtain's live record: a header strip, a back
 * button and open, close and stop buttons that forward presses, redraw requests and edits to this
 * scene. setCurtainType and refreshNodes compare the record with the part this scene last saw, so
 * user positions survive while a type change of the same curtain restores catalogue places. Mouse
 * handling tracks a press only for two overlays: a translucent rectangle under a dragged item,
 * snapped to 3 pixels, and eight green handles around the focused item.
 */
#include "scene/secondscene.h"

#include "items/sharedpixmap.h"
#include "model/panelparameter.h"
#include "platform/logging.h"
#include "scene/curtainbackui.h"
#include "scene/curtainclose.h"
#include "scene/curtainopen.h"
#include "scene/curtainstop.h"
#include "scene/sceneheaderui.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

// Width and height are 0, so isValid is false and no move overlay is drawn while it is set.
static const QRect noRect(QPoint(0, 0), QPoint(-1, -1));

SecondScene::SecondScene(Curtain_S *parameter)
    : CurtainSubPage(nullptr), p_parameter(parameter), m_moveRect(noRect), m_focusRect(noRect)
{
    const QSize size = p_parameter->panel.panel_size;
    setSceneRect(0, 0, size.width(), size.height());

    m_backUI = new CurtainBackUI(p_parameter);
    m_backUI->setPos(PanelParameter::instance()->curtainBackPos());
    m_headerUI = new SceneHeaderUI(QRect(0, 0, size.width(), size.height()));
    m_headerUI->setPos(0, 0);
    addItem(m_headerUI);

    m_openUI = new CurtainOpen(p_parameter);
    m_closeUI = new CurtainClose(p_parameter);
    m_stopUI = new CurtainStop(p_parameter);
    addItem(m_backUI);
    addItem(m_openUI);
    addItem(m_closeUI);
    addItem(m_stopUI);
    // Runs before any part is remembered, so no type change is assumed: stored positions stay, and
    // only (0, 0) ones take the catalogue place.
    setCurtainType(p_parameter->part.curtain_type);

    for (SecondUI *button : {static_cast<SecondUI *>(m_openUI), static_cast<SecondUI *>(m_closeUI),
                             static_cast<SecondUI *>(m_stopUI)}) {
        // A button's press sets the focus frame, its update clears the drag overlay, and its edit
        // becomes this scene's eChange.
        connect(button, &SecondUI::ePressUI, this, &SecondScene::sPressUI);
        connect(button, &SecondUI::eUpdate, this, &SecondScene::sUpdate);
        connect(button, &SecondUI::eChange, this, &SecondScene::eChange);
    }
    connect(m_backUI, &CurtainBackUI::eShowCurrentPage, this, &SecondScene::eShowCurrentPage);
    connect(m_backUI, &CurtainBackUI::eChange, this, &SecondScene::eChange);
}

SecondScene::~SecondScene()
{
    delete m_backUI;
    delete m_headerUI;
    delete m_openUI;
    delete m_stopUI;
    delete m_closeUI;
}

bool SecondScene::partMovedElsewhere() const
{
    const CurtainPart_S &part = p_parameter->part;
    // Only the three button positions are compared; a record differing just in images, names or
    // type does not count as replaced.
    return part.open.pos != m_knownPart.open.pos || part.close.pos != m_knownPart.close.pos
        || part.stop.pos != m_knownPart.stop.pos;
}

void SecondScene::rememberPart()
{
    m_knownPart = p_parameter->part;
    m_knownValid = true;
}

void SecondScene::placeButton(SecondUI *button, CurtainNode_S &node, const QPointF &cataloguePos,
                              bool useCatalogue)
{
    // A null point, (0, 0), counts as no stored position.
    if (useCatalogue || node.pos.isNull())
        node.pos = cataloguePos;
    button->setPos(node.pos);
}

void SecondScene::setCurtainType(int curtain_type)
{
    qCDebug(lcScene) << "set curtainType " << curtain_type;
    const PanelParameter *catalogue = PanelParameter::instance();
    CurtainPart_S &part = p_parameter->part;
    // The user's positions stay; only a type change of this same curtain (its record not
    // replaced meanwhile) puts the buttons back where the catalogue has them for the type.
    const bool typeChanged = m_knownValid && !partMovedElsewhere()
        && curtain_type != m_knownPart.curtain_type;

    // Type 1 is the three-button curtain with catalogue layout 1; every other type uses layout 0
    // and hides stop.
    const int layout = curtain_type == 1 ? 1 : 0;
    m_openUI->setVisible(true);
    m_closeUI->setVisible(true);
    m_stopUI->setVisible(curtain_type == 1);
    placeButton(m_openUI, part.open, catalogue->curtainOpenPos(layout), typeChanged);
    placeButton(m_closeUI, part.close, catalogue->curtainClosePos(layout), typeChanged);
    // The stop button returns to its catalogue place only when the new type shows it; a hidden
    // stop keeps its stored place.
    placeButton(m_stopUI, part.stop, catalogue->curtainStopPos(), typeChanged && curtain_type == 1);
    part.curtain_type = curtain_type;
    rememberPart();
}

void SecondScene::refreshNodes()
{
    const bool replaced = m_knownValid && partMovedElsewhere();
    const int type = p_parameter->part.curtain_type;
    // A replaced record's type is adopted as known, so setCurtainType does not take it for a type
    // change of this curtain.
    if (replaced)
        m_knownPart.curtain_type = type; // a replaced record brings its own type along
    setCurtainType(type);
    qCDebug(lcScene) << "secondscene::p_parameter->part.curtain_type" << p_parameter->part.curtain_type;
    m_openUI->refreshNode();
    m_closeUI->refreshNode();
    m_stopUI->refreshNode();
    m_backUI->refreshNode();
    rememberPart();
}

void SecondScene::markFocusItem(QGraphicsItem *item)
{
    m_focusShown = true;
    // Position truncated, size rounded: an item at (10.7, 20.2) sized 30.4 by 39.6 gives the
    // rectangle (10, 20, 30, 40).
    const int left = int(item->scenePos().x());
    const int top = int(item->scenePos().y());
    const QRectF bounds = item->boundingRect();
    m_focusRect = QRect(left, top, qRound(bounds.width()), qRound(bounds.height()));
    emit ePressUI(item);
}

void SecondScene::setFocusFrameShown(bool shown)
{
    m_focusShown = shown;
    if (!shown)
        m_focusRect = QRect(QPoint(-3, -3), QPoint(-4, -4));
    update();
}

void SecondScene::sPressUI()
{
    // Called directly, sender is null and no focus frame is set.
    if (auto *button = qobject_cast<SecondUI *>(sender()))
        markFocusItem(button);
    // A moved button wrote its node; that position is now the user's, not a replacement.
    rememberPart();
    update();
}

void SecondScene::sUpdate()
{
    m_pressed = false;
    m_moveRect = noRect;
    update();
}

void SecondScene::sClearFocus()
{
    m_focusShown = false;
    m_focusRect = noRect;
    emit eClearFocus();
}

void SecondScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = true;
    // A press on any item, header included, turns the frame on; a press on empty space clears it
    // and emits eClearFocus.
    if (itemAt(event->scenePos(), QTransform())) {
        m_focusShown = true;
    } else {
        m_focusShown = false;
        sClearFocus();
    }
    update();
    QGraphicsScene::mousePressEvent(event);
}

void SecondScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_pressed) {
        // Only the keyboard focus item is tracked; with none, the base class never sees the move.
        QGraphicsItem *item = focusItem();
        if (!item)
            return;
        const QRectF bounds = item->boundingRect();
        const int w = int(bounds.width());
        const int h = int(bounds.height());
        // Snapped down to multiples of 3, like the button grid: x 47 gives 45.
        const int left = (int(item->pos().x()) / 3) * 3;
        const int top = (int(item->pos().y()) / 3) * 3;
        m_moveRect = QRect(left, top, w, h);
    }
    update();
    QGraphicsScene::mouseMoveEvent(event);
}

void SecondScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = false;
    m_moveRect = noRect;
    update();
    QGraphicsScene::mouseReleaseEvent(event);
}

void SecondScene::drawBackground(QPainter *painter, const QRectF &)
{
    const QSize size = p_parameter->panel.panel_size;
    // Decoded when the sub-page is first shown, not when its curtain is built.
    if (m_background.isNull())
        m_background = SharedPixmap::load(PanelParameter::instance()->curtainBgImage());
    if (!m_background.isNull())
        painter->drawPixmap(QRectF(0, 0, size.width(), size.height()), m_background,
                            QRectF(m_background.rect()));
    if (m_moveRect.isValid()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(120, 125, 255, 180));
        painter->drawRect(QRectF(m_moveRect.left(), m_moveRect.top(), m_moveRect.width(),
                                 m_moveRect.height()));
    }
}

void SecondScene::drawForeground(QPainter *painter, const QRectF &)
{
    if (!m_focusShown)
        return;
    const Qt::BrushStyle style =
        p_parameter->panel.panel_size.width() > 320 ? Qt::Dense1Pattern : Qt::Dense4Pattern;
    const QBrush brush(QColor(0, 255, 0, 180), style);
    const int L = m_focusRect.left();
    const int T = m_focusRect.top();
    const int R = m_focusRect.right();
    const int B = m_focusRect.bottom();
    // M and N are the midpoints: the rectangle (10, 20, 30, 40) has R 39, B 59, M 25, N 40.
    const int M = L + (R + 1 - L) / 2;
    const int N = T + (B + 1 - T) / 2;
    // Each 6 by 6 handle is centred on the outline at a corner or edge midpoint: L − 3 starts 3
    // pixels before the left edge, and R − 2 ends 3 pixels past the right one.
    const QList<QPoint> corners = {
        {L - 3, T - 3}, {R - 2, T - 3}, {L - 3, B - 2}, {R - 2, B - 2},
        {M - 3, T - 3}, {M - 3, B - 2}, {L - 3, N - 3}, {R - 2, N - 3},
    };
    for (const QPoint &corner : corners)
        painter->fillRect(QRect(corner, QSize(6, 6)), brush);
}
