#pragma once

// Drawing rules shared by the header and footer items of a page: the collision tint that
// shows a control being placed over them, and the caption font fitted to the header box.

#include <QFont>
#include <QString>

class QGraphicsItem;
class QPainter;
class QRectF;

namespace HeaderPainting {

// Fills rect with translucent red while another item of the scene overlaps item, else
// with a transparent colour that leaves the page background visible.
void fillCollisionTint(QPainter *painter, const QGraphicsItem *item, const QRectF &rect);

// The least pixel size a header text is drawn at: smaller it could not be read.
constexpr int LeastPixelSize = 6;

// The largest pixel size, from startSize up, at which text stays below both the width and
// the height limit; startSize where even that reaches one. The search is bounded so that a
// degenerate limit can never loop for long.
int fittedPixelSize(const QString &text, int startSize, qreal widthLimit, qreal heightLimit);

// The header font ("YaHei", normal weight) at the given pixel size; a size below 1 keeps
// Qt's default size, as QFont refuses it.
QFont headerFont(int pixelSize);

} // namespace HeaderPainting

namespace HeaderPainting {

// The clock text of a header: the current time of the clock seam in the item's own format,
// or "dd.MM.yy hh:mm" on a German user interface.
QString clockText(const QString &format);

} // namespace HeaderPainting
