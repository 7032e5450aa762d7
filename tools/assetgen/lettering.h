#pragma once

#include "tools/assetgen/writers/wmfwriter.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRectF>
#include <QString>

#include <span>
#include <utility>
#include <vector>

namespace assetgen {

// Decorative lettering for metafiles: text as filled letter shapes.

// The outline of text, shaped and laid out in its own direction, scaled to the largest size
// that fits box and centred in it; coordinates are the box's (metafile logical units). Joined
// letters that overlap are merged into one outline, so that no overlap shows as a hole.
QPainterPath letteringPath(const QString &text, const QFont &font, const QRectF &box);

// Shapes are written filled, without a pen, and a round pen as the shape of its ink, so that the
// player widens no pen; an outline or line thinner than a pixel (15 twips) is a hairline.

// Fills path in one colour; with an outline width, a round pen's outline in outlineColour.
void fillSolid(WmfWriter &writer, const QPainterPath &path, QColor colour, int outlineWidth = 0,
               QColor outlineColour = Qt::black);

// The ink of a round pen width wide along the open line.
void strokeLine(WmfWriter &writer, const QPolygon &line, int width, QColor colour);

// Shapes for fillSolid: a closed polygon, a rectangle and the ellipse in a box.
QPainterPath polygonShape(const QPolygon &points);
QPainterPath rectShape(const QRect &box);
QPainterPath ellipseShape(const QRect &box);

// How a line of lettering is coloured: stepped horizontal bands from top to bottom (a
// metafile has no gradients), an optional outline and an optional offset shadow.
struct LetteringStyle {
    // A constructor rather than an aggregate: GCC 12 at -O3 takes the bands of an aggregate
    // built in a braced array for uninitialised on the unwinding path.
    LetteringStyle(std::vector<QColor> bands = {}, QColor outline = {}, int outlineWidth = 0,
                   QColor shadow = {}, QPoint shadowOffset = {})
        : bands(std::move(bands)), outline(outline), outlineWidth(outlineWidth), shadow(shadow),
          shadowOffset(shadowOffset)
    {
    }

    std::vector<QColor> bands;
    QColor outline;
    int outlineWidth = 0;
    QColor shadow;
    QPoint shadowOffset;
};

// The colours stepping from top to middle to bottom in count bands.
std::vector<QColor> bandedShade(QColor top, QColor middle, QColor bottom, int count);
// The colours stepping evenly from top to bottom in count bands.
std::vector<QColor> evenShade(QColor top, QColor bottom, int count);

// Bold lettering in a family; italic where asked.
QFont letteringFont(const QString &family = QStringLiteral("Amiri"), bool italic = false);

// One line of decorative lettering: its text set in font to fit box, and how it is coloured.
struct LetteringLine {
    QString text;
    QRectF box;
    LetteringStyle style;
    QFont font = letteringFont();
};

// Writes lines of lettering as filled polygons: every shadow first, so that none falls across
// another line, then each line's bands of fill and its outline. Returns the bounds of each line's letters, in order.
std::vector<QRectF> writeLetteringLines(WmfWriter &writer, std::span<const LetteringLine> lines);

} // namespace assetgen
