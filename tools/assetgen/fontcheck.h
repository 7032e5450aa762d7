#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace assetgen {

// Recipes draw text only with fonts that are installed and draw all of it themselves: what Qt
// would otherwise take from other fonts differs from machine to machine, and so would the
// assets. Throws std::runtime_error naming the font and the first character it would not draw
// (the generator adds the asset's name).
void requireGlyphs(const QFont &font, const QString &text);

// QPainter::drawText in box with flags, after requireGlyphs on the painter's font.
void drawCheckedText(QPainter &painter, const QRectF &box, int flags, const QString &text);

} // namespace assetgen
