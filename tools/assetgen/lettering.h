#pragma once

#include "tools/assetgen/writers/wmfwriter.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace assetgen {

// Decorative lettering for metafiles: text as filled letter shapes.

// The outline of text, shaped and laid out in its own direction, scaled to the largest size
// that fits box and centred in it; coordinates are the box's (metafile logical units).
QPainterPath letteringPath(const QString &text, const QFont &font, const QRectF &box);

// Fills path with a vertical shading from top to bottom colour, in bands (each band one
// poly-polygon of the path's part in it), with no outline.
void fillShaded(WmfWriter &writer, const QPainterPath &path, QColor top, QColor bottom, int bands);

// Fills path in one colour; with an outline width, the outline in outlineColour.
void fillSolid(WmfWriter &writer, const QPainterPath &path, QColor colour, int outlineWidth = 0,
               QColor outlineColour = Qt::black);

// Draws the outline of path alone, width wide in outlineColour.
void strokeOutline(WmfWriter &writer, const QPainterPath &path, int width, QColor colour);

} // namespace assetgen
