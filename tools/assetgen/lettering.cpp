#include "tools/assetgen/lettering.h"

#include "tools/assetgen/fontcheck.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace assetgen {

namespace {

// Lettering is written in twips, 15 to a logical pixel: outline points that stray less than a
// tenth of a pixel from the glyph's curve are left out.
constexpr qreal kOutlineTolerance = 1.5;

QColor mix(QColor a, QColor b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The part of path within rect. Simplifying drops the zero-width bridges that the
// intersection leaves between separate letters, which a player would draw as hairlines.
QPainterPath partWithin(const QPainterPath &path, const QRectF &rect)
{
    QPainterPath band;
    band.addRect(rect);
    return path.intersected(band).simplified();
}

} // namespace

QPainterPath letteringPath(const QString &text, const QFont &font, const QRectF &box)
{
    requireGlyphs(font, text);
    QFont sized = font;
    sized.setPixelSize(1000);
    QPainterPath path;
    path.addText(0, 0, sized, text);
    path.setFillRule(Qt::WindingFill);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return path;
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path).simplified();
}

namespace {

void fillShape(WmfWriter &writer, const QPainterPath &path, QColor colour)
{
    const int pen = writer.createPen(Qt::black, 0, Qt::NoPen);
    const int brush = writer.createSolidBrush(colour);
    writer.selectObject(pen);
    writer.selectObject(brush);
    writer.addPath(path, {}, kOutlineTolerance);
    writer.deleteObject(brush);
    writer.deleteObject(pen);
}

// The ink of a round pen width wide drawn along lines, as a shape to fill.
QPainterPath penInk(const QPainterPath &lines, int width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(lines);
}

// The outlines of path as the metafile holds them, so that ink follows the written edges.
QPainterPath writtenOutlines(const QPainterPath &path)
{
    QPainterPath outlines;
    outlines.setFillRule(path.fillRule());
    for (const QPolygon &polygon : WmfWriter::pathPolygons(path, {}, kOutlineTolerance)) {
        outlines.addPolygon(QPolygonF(polygon));
        outlines.closeSubpath();
    }
    return outlines;
}

// A pen thinner than this draws one device pixel wide at natural size (15 twips to the pixel).
constexpr int kPixelWidth = 15;

// A shape with a round pen's outline along its edges, as two shapes to fill one over the
// other: all that the shape and the ink cover, in the outline's colour, and what of the shape
// shows within the ink. The player lines every pen-less fill with a seam half a pixel wide;
// laid this way the seams widen the outline on neither side, where a band of ink alone would
// grow by a pixel.
struct Outlined {
    QPainterPath whole;
    QPainterPath inside;
};

Outlined outlined(const QPainterPath &path, int width)
{
    const QPainterPath outlines = writtenOutlines(path);
    const QPainterPath ink = penInk(outlines, width);
    return {outlines.united(ink), outlines.subtracted(ink)};
}

// An outline thinner than a pixel stays a line one device pixel wide at every scale: the ink
// of such a pen would be lost under the seams, and a hairline costs the player no widening.
void hairline(WmfWriter &writer, const QPainterPath &path, QColor colour)
{
    const int pen = writer.createPen(colour, 0);
    const int brush = writer.createHollowBrush();
    writer.selectObject(pen);
    writer.selectObject(brush);
    writer.addPath(path, {}, kOutlineTolerance);
    writer.deleteObject(brush);
    writer.deleteObject(pen);
}

// Ink standing alone is lined by seams on both sides: it is written a pixel narrower, so that
// it shows as wide as the pen at natural size.
QPainterPath inkAlone(const QPainterPath &lines, int width)
{
    return penInk(lines, std::max(width - kPixelWidth, 1));
}

} // namespace

void fillSolid(WmfWriter &writer, const QPainterPath &path, QColor colour, int outlineWidth, QColor outlineColour)
{
    if (outlineWidth >= kPixelWidth) {
        const Outlined shape = outlined(path, outlineWidth);
        fillShape(writer, shape.whole, outlineColour);
        fillShape(writer, shape.inside, colour);
        return;
    }
    fillShape(writer, path, colour);
    if (outlineWidth > 0)
        hairline(writer, path, outlineColour);
}

void strokeLine(WmfWriter &writer, const QPolygon &line, int width, QColor colour)
{
    if (width < kPixelWidth) {
        const int pen = writer.createPen(colour, 0);
        writer.selectObject(pen);
        writer.polyline(line);
        writer.deleteObject(pen);
        return;
    }
    QPainterPath path;
    path.addPolygon(QPolygonF(line));
    fillShape(writer, inkAlone(path, width), colour);
}

QPainterPath polygonShape(const QPolygon &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath rectShape(const QRect &box)
{
    QPainterPath path;
    path.addRect(QRectF(box));
    return path;
}

QPainterPath ellipseShape(const QRect &box)
{
    QPainterPath path;
    path.addEllipse(QRectF(box));
    return path;
}

std::vector<QColor> bandedShade(QColor top, QColor middle, QColor bottom, int count)
{
    std::vector<QColor> bands;
    for (int i = 0; i < count; ++i) {
        const qreal t = count > 1 ? qreal(i) / (count - 1) : 0;
        bands.push_back(t < 0.5 ? mix(top, middle, t * 2) : mix(middle, bottom, t * 2 - 1));
    }
    return bands;
}

std::vector<QColor> evenShade(QColor top, QColor bottom, int count)
{
    return bandedShade(top, mix(top, bottom, 0.5), bottom, count);
}

namespace {

void writeShadow(WmfWriter &writer, const QPainterPath &glyphs, const LetteringStyle &style)
{
    if (style.shadow.isValid())
        fillSolid(writer, glyphs.translated(style.shadowOffset), style.shadow);
}

void writeFace(WmfWriter &writer, const QPainterPath &glyphs, const LetteringStyle &style)
{
    if (style.bands.empty()) {
        // Hollow letters: the outline alone.
        if (style.outlineWidth >= kPixelWidth)
            fillShape(writer, inkAlone(writtenOutlines(glyphs), style.outlineWidth), style.outline);
        else if (style.outlineWidth > 0)
            hairline(writer, glyphs, style.outline);
        return;
    }
    const bool inked = style.outlineWidth >= kPixelWidth;
    QPainterPath face = glyphs;
    if (inked) {
        const Outlined shape = outlined(glyphs, style.outlineWidth);
        fillShape(writer, shape.whole, style.outline);
        face = shape.inside;
    }
    // The middle colour under all the bands, so that no ground shows along their seams.
    fillShape(writer, face, style.bands[style.bands.size() / 2]);
    // The bands step over the letters' full height, outline or none.
    const QRectF ink = glyphs.boundingRect();
    const auto count = qreal(style.bands.size());
    const int noPen = writer.createPen(Qt::black, 0, Qt::NoPen);
    writer.selectObject(noPen);
    for (std::size_t i = 0; i < style.bands.size(); ++i) {
        const qreal top = ink.top() + ink.height() * qreal(i) / count;
        const QPainterPath part = partWithin(face, QRectF(ink.left() - 1, top, ink.width() + 2, ink.height() / count));
        if (part.isEmpty())
            continue;
        const int brush = writer.createSolidBrush(style.bands[i]);
        writer.selectObject(brush);
        writer.addPath(part, {}, kOutlineTolerance);
        writer.deleteObject(brush);
    }
    writer.deleteObject(noPen);
    if (!inked && style.outlineWidth > 0)
        hairline(writer, glyphs, style.outline);
}

} // namespace

QFont letteringFont(const QString &family, bool italic)
{
    QFont font(family);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

std::vector<QRectF> writeLetteringLines(WmfWriter &writer, std::span<const LetteringLine> lines)
{
    std::vector<QPainterPath> glyphs;
    for (const LetteringLine &line : lines)
        glyphs.push_back(letteringPath(line.text, line.font, line.box));
    for (std::size_t i = 0; i < lines.size(); ++i)
        writeShadow(writer, glyphs[i], lines[i].style);
    std::vector<QRectF> bounds;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        writeFace(writer, glyphs[i], lines[i].style);
        bounds.push_back(glyphs[i].boundingRect());
    }
    return bounds;
}

} // namespace assetgen
