#include "tools/assetgen/lettering.h"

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

void fillSolid(WmfWriter &writer, const QPainterPath &path, QColor colour, int outlineWidth, QColor outlineColour)
{
    const int pen = outlineWidth > 0 ? writer.createPen(outlineColour, outlineWidth)
                                     : writer.createPen(Qt::black, 0, Qt::NoPen);
    const int brush = writer.createSolidBrush(colour);
    writer.selectObject(pen);
    writer.selectObject(brush);
    writer.addPath(path, {}, kOutlineTolerance);
    writer.deleteObject(brush);
    writer.deleteObject(pen);
}

void strokeOutline(WmfWriter &writer, const QPainterPath &path, int width, QColor colour)
{
    const int pen = writer.createPen(colour, width);
    const int brush = writer.createHollowBrush();
    writer.selectObject(pen);
    writer.selectObject(brush);
    writer.addPath(path, {}, kOutlineTolerance);
    writer.deleteObject(brush);
    writer.deleteObject(pen);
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
    if (!style.bands.empty()) {
        // The middle colour under all the bands, so that no ground shows along their seams.
        fillSolid(writer, glyphs, style.bands[style.bands.size() / 2]);
        const QRectF ink = glyphs.boundingRect();
        const auto count = qreal(style.bands.size());
        const int noPen = writer.createPen(Qt::black, 0, Qt::NoPen);
        writer.selectObject(noPen);
        for (std::size_t i = 0; i < style.bands.size(); ++i) {
            const qreal top = ink.top() + ink.height() * qreal(i) / count;
            const QPainterPath part = partWithin(glyphs, QRectF(ink.left() - 1, top, ink.width() + 2, ink.height() / count));
            if (part.isEmpty())
                continue;
            const int brush = writer.createSolidBrush(style.bands[i]);
            writer.selectObject(brush);
            writer.addPath(part, {}, kOutlineTolerance);
            writer.deleteObject(brush);
        }
        writer.deleteObject(noPen);
    }
    if (style.outlineWidth > 0)
        strokeOutline(writer, glyphs, style.outlineWidth, style.outline);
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
