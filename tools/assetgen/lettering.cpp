#include "tools/assetgen/lettering.h"

#include <algorithm>

namespace assetgen {

QPainterPath letteringPath(const QString &text, const QFont &font, const QRectF &box)
{
    QFont sized = font;
    sized.setPixelSize(1000);
    QPainterPath path;
    path.addText(0, 0, sized, text);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return path;
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

void fillShaded(WmfWriter &writer, const QPainterPath &path, QColor top, QColor bottom, int bands)
{
    const QRectF bounds = path.boundingRect();
    const int pen = writer.createPen(Qt::black, 0, Qt::NoPen);
    writer.selectObject(pen);
    for (int i = 0; i < bands; ++i) {
        const qreal t = bands > 1 ? qreal(i) / (bands - 1) : 0;
        const QColor colour = QColor::fromRgbF(float(top.redF() + (bottom.redF() - top.redF()) * t),
                                               float(top.greenF() + (bottom.greenF() - top.greenF()) * t),
                                               float(top.blueF() + (bottom.blueF() - top.blueF()) * t));
        const qreal bandTop = bounds.top() + bounds.height() * i / bands;
        // Each band reaches half a band into the next, which is drawn over it, so no seam shows.
        QPainterPath band;
        band.addRect(QRectF(bounds.left() - 1, bandTop, bounds.width() + 2, bounds.height() / bands * 1.5));
        const QPainterPath part = path.intersected(band);
        if (part.isEmpty())
            continue;
        const int brush = writer.createSolidBrush(colour);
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

} // namespace assetgen
