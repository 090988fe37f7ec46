#pragma once

#include "items/curtainsubpage.h"
#include "model/switchrecords.h"

#include <QRect>

class CurtainBackUI;
class CurtainClose;
class CurtainOpen;
class CurtainStop;
class SceneHeaderUI;
class SecondUI;

// The sub-page of a curtain control: header, back button and the open, close and (for a
// three-button curtain) stop buttons. It works on the owning curtain item's live record: the
// buttons' positions, images and the curtain type are written straight into its part.
class SecondScene : public CurtainSubPage
{
    Q_OBJECT
public:
    explicit SecondScene(Curtain_S *p_parameter);
    ~SecondScene() override;

    // Shows the buttons of the type and stores the type. A button takes its catalogue
    // position when its node holds none, or when the type of this same curtain changed;
    // otherwise it keeps the position the user gave it.
    void setCurtainType(int curtain_type) override;
    // Applies the record again (after paste, rebuild or the curtain's dialog).
    void refreshNodes() override;

    void markFocusItem(QGraphicsItem *item);
    void setFocusFrameShown(bool shown);

    bool focusFrameShown() const { return m_focusShown; }
    QRect focusRect() const { return m_focusRect; }
    QRect moveRect() const { return m_moveRect; }
    Curtain_S *parameter() const { return p_parameter; }

    CurtainBackUI *backUI() const { return m_backUI; }
    CurtainOpen *openUI() const { return m_openUI; }
    CurtainClose *closeUI() const { return m_closeUI; }
    CurtainStop *stopUI() const { return m_stopUI; }

signals:
    void eDoubleClickUI(SecondScene *scene);
    // An edit on the sub-page (a moved button, a new picture) changed the curtain's record.
    void eChange();

public slots:
    void sPressUI();
    void sUpdate();
    void sClearFocus();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void placeButton(SecondUI *button, CurtainNode_S &node, const QPointF &cataloguePos,
                     bool useCatalogue);
    void rememberPart();
    bool partMovedElsewhere() const;

    SceneHeaderUI *m_headerUI = nullptr;
    CurtainBackUI *m_backUI = nullptr;
    CurtainOpen *m_openUI = nullptr;
    CurtainClose *m_closeUI = nullptr;
    CurtainStop *m_stopUI = nullptr;
    Curtain_S *p_parameter;
    QRect m_moveRect;
    bool m_pressed = false;
    bool m_focusShown = false;
    QRect m_focusRect;

    // The part as this scene last left it: tells a record replaced from outside (paste,
    // rebuild, the curtain's dialog) from a type change of the same curtain.
    CurtainPart_S m_knownPart;
    bool m_knownValid = false;
    // The curtain background, read once; a paint never goes to the resource file.
    QPixmap m_background;
};
