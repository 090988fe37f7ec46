#pragma once

class QGraphicsSceneMouseEvent;

// A hand that twitches while it clicks moves nothing. An item the installer drags (a control
// on a page, a button of a curtain's sub-page, the one-key button) follows the pointer only
// once the pointer went as far from where the button went down as the platform takes for a
// drag, and from then on with every move until the next press. Below that distance the
// press stays a click: the item, its stored place and the project's saved state are left as
// they were.
class DragThreshold
{
public:
    // A press starts a click again.
    void pressed() { m_dragging = false; }
    // Whether the item follows this move of the pointer.
    bool follows(const QGraphicsSceneMouseEvent *event);

private:
    bool m_dragging = false;
};
