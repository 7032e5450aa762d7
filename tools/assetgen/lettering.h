#pragma once

#include "tools/assetgen/writers/wmfwriter.h"

#include <QColor>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <vector>

namespace assetgen {

// How a line of decorative lettering is coloured: stepped horizontal bands from top to bottom
// (a metafile has no gradients), an optional outline and an optional offset shadow.
struct LetteringStyle {
    std::vector<QColor> bands;
    QColor outline;
    int outlineWidth = 0;
    QColor shadow;
    QPoint shadowOffset;
};

// The colours stepping from top to middle to bottom in count bands.
std::vector<QColor> bandedShade(QColor top, QColor middle, QColor bottom, int count);

// The glyph outlines of a line of text in bold Amiri, scaled to fit box and centred in it,
// overlaps of joined letters merged into one outline.
QPainterPath letteringPath(const QString &text, const QRectF &box);

// Writes lettering as filled polygons: the shadow, each band of the fill, then the outline.
void writeLettering(WmfWriter &writer, const QPainterPath &glyphs, const LetteringStyle &style);

} // namespace assetgen
