#pragma once

// The pictures of pages, sub-pages and controls, decoded once for the whole program. Every
// page of a project shows the same background, header and dots, and every curtain's
// sub-page the same buttons; decoding each of them again for every scene made opening a
// project slow and its memory large. QPixmap shares its pixels between copies, so a scene
// that goes keeps the others' pictures intact.

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace SharedPixmap {

// The picture at path ("" or a file that cannot be read gives a null pixmap). A file is
// decoded again once it changed on disk; the built-in pictures never change.
QPixmap load(const QString &path);

// The size of the picture at path, read from the file's header without decoding it (an
// invalid size for "" or a file that cannot be read).
QSize size(const QString &path);

// The picture at path scaled to size, ignoring its aspect ratio, without smoothing.
QPixmap scaled(const QString &path, const QSize &size);

// The picture at path as it appears on the screen at shownSize, ignoring its aspect ratio.
// A picture shown smaller than its own size (every page of a large panel is shown reduced)
// is decoded straight at that size: the full-size picture is never held. One shown at its
// own size or larger is the picture itself, which the painter scales up.
QPixmap shown(const QString &path, const QSize &shownSize);

// The size in device pixels at which painter draws rect, at least 1 x 1.
QSize shownSize(const QPainter &painter, const QRectF &rect);

} // namespace SharedPixmap
