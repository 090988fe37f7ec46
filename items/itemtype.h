#pragma once

#include <QGraphicsItem>

// The QGraphicsItem type number of every item the editor tells apart by type(), each written
// once. A copied control's list begins with its kind's number, so the numbers stay as they are.
namespace ItemType {

enum : int {
    // The control kinds of a page (items/controlkinds.h describes each).
    Switch = QGraphicsItem::UserType + 1,
    Dimming = QGraphicsItem::UserType + 2,
    Curtain = QGraphicsItem::UserType + 3,
    Scene = QGraphicsItem::UserType + 4,
    Custom = QGraphicsItem::UserType + 5,
    Thermostat = QGraphicsItem::UserType + 6,
    AirCondition = QGraphicsItem::UserType + 7,
    BgMusic = QGraphicsItem::UserType + 8,
    AirMeter = QGraphicsItem::UserType + 9,
    Rgb = QGraphicsItem::UserType + 11,

    // Items that are no page kind: an icon of the RS485 quick-navigation page, the buttons
    // of a curtain's sub-page and the page preview of the music list.
    Catalogue = QGraphicsItem::UserType + 10,
    CurtainOpen = QGraphicsItem::UserType + 100,
    CurtainClose = QGraphicsItem::UserType + 101,
    CurtainStop = QGraphicsItem::UserType + 102,
    MusicPreview = QGraphicsItem::UserType + 153,
};

} // namespace ItemType
