/*
 * Asks platform::firstGlyphGap whether a font covers a text and turns a gap into an exception, so
 * that drawCheckedText throws before anything is painted.
 */
#include "tools/assetgen/fontcheck.h"

#include "exam/platform/glyphcoverage.h"

#include <QPainter>

#include <stdexcept>

namespace assetgen {

void requireGlyphs(const QFont &font, const QString &text)
{
    if (const auto gap = platform::firstGlyphGap(font, text))
        throw std::runtime_error(gap->message().toStdString());
}

void drawCheckedText(QPainter &painter, const QRectF &box, int flags, const QString &text)
{
    requireGlyphs(painter.font(), text);
    painter.drawText(box, flags, text);
}

} // namespace assetgen
