#include "tools/assetgen/lettering.h"

#include <algorithm>

namespace assetgen {

namespace {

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

QPainterPath letteringPath(const QString &text, const QRectF &box)
{
    QFont font(QStringLiteral("Amiri"));
    font.setBold(true);
    return letteringPath(text, font, box);
}

void fillShaded(WmfWriter &writer, const QPainterPath &path, QColor top, QColor bottom, int bands)
{
    const QRectF bounds = path.boundingRect();
    const int pen = writer.createPen(Qt::black, 0, Qt::NoPen);
    writer.selectObject(pen);
    for (int i = 0; i < bands; ++i) {
        const qreal t = bands > 1 ? qreal(i) / (bands - 1) : 0;
        const qreal bandTop = bounds.top() + bounds.height() * i / bands;
        // Each band reaches half a band into the next, which is drawn over it, so no seam shows.
        const QPainterPath part = partWithin(path, QRectF(bounds.left() - 1, bandTop, bounds.width() + 2, bounds.height() / bands * 1.5));
        if (part.isEmpty())
            continue;
        const int brush = writer.createSolidBrush(mix(top, bottom, t));
        writer.selectObject(brush);
        writer.addPath(part);
        writer.deleteObject(brush);
    }
    writer.deleteObject(pen);
}

void fillSolid(WmfWriter &writer, const QPainterPath &path, QColor colour, int outlineWidth, QColor outlineColour)
{
    const int pen = outlineWidth > 0 ? writer.createPen(outlineColour, outlineWidth)
                                     : writer.createPen(Qt::black, 0, Qt::NoPen);
    const int brush = writer.createSolidBrush(colour);
    writer.selectObject(pen);
    writer.selectObject(brush);
    writer.addPath(path);
    writer.deleteObject(brush);
    writer.deleteObject(pen);
}

void strokeOutline(WmfWriter &writer, const QPainterPath &path, int width, QColor colour)
{
    const int pen = writer.createPen(colour, width);
    const int brush = writer.createHollowBrush();
    writer.selectObject(pen);
    writer.selectObject(brush);
    writer.addPath(path);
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

void writeLettering(WmfWriter &writer, const QPainterPath &glyphs, const LetteringStyle &style)
{
    if (style.shadow.isValid())
        fillSolid(writer, glyphs.translated(style.shadowOffset), style.shadow);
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
            writer.addPath(part);
            writer.deleteObject(brush);
        }
        writer.deleteObject(noPen);
    }
    if (style.outlineWidth > 0)
        strokeOutline(writer, glyphs, style.outlineWidth, style.outline);
}

} // namespace assetgen
