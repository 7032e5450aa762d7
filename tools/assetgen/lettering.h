#pragma once

#include "tools/assetgen/writers/wmfwriter.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <vector>

namespace assetgen {

// Decorative lettering for metafiles: text as filled letter shapes.

// The outline of text, shaped and laid out in its own direction, scaled to the largest size
// that fits box and centred in it; coordinates are the box's (metafile logical units). Joined
// letters that overlap are merged into one outline, so that no overlap shows as a hole.
QPainterPath letteringPath(const QString &text, const QFont &font, const QRectF &box);
// The same in bold Amiri.
QPainterPath letteringPath(const QString &text, const QRectF &box);

// Fills path with a vertical shading from top to bottom colour, in bands (each band one
// poly-polygon of the path's part in it), with no outline.
void fillShaded(WmfWriter &writer, const QPainterPath &path, QColor top, QColor bottom, int bands);

// Fills path in one colour; with an outline width, the outline in outlineColour.
void fillSolid(WmfWriter &writer, const QPainterPath &path, QColor colour, int outlineWidth = 0,
               QColor outlineColour = Qt::black);

// Draws the outline of path alone, width wide in outlineColour.
void strokeOutline(WmfWriter &writer, const QPainterPath &path, int width, QColor colour);

// How a line of lettering is coloured: stepped horizontal bands from top to bottom (a
// metafile has no gradients), an optional outline and an optional offset shadow.
struct LetteringStyle {
    std::vector<QColor> bands;
    QColor outline;
    int outlineWidth = 0;
    QColor shadow;
    QPoint shadowOffset;
};

// The colours stepping from top to middle to bottom in count bands.
std::vector<QColor> bandedShade(QColor top, QColor middle, QColor bottom, int count);

// Writes lettering as filled polygons: the shadow, each band of the fill, then the outline.
void writeLettering(WmfWriter &writer, const QPainterPath &glyphs, const LetteringStyle &style);

} // namespace assetgen
