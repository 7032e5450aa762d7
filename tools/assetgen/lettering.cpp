#include "tools/assetgen/lettering.h"

#include <QFont>

#include <algorithm>

namespace assetgen {

namespace {

QColor mix(QColor a, QColor b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

std::vector<QColor> bandedShade(QColor top, QColor middle, QColor bottom, int count)
{
    std::vector<QColor> bands;
    for (int i = 0; i < count; ++i) {
        const qreal t = count > 1 ? qreal(i) / (count - 1) : 0;
        bands.push_back(t < 0.5 ? mix(top, middle, t * 2) : mix(middle, bottom, t * 2 - 1));
    }
    return bands;
}

QPainterPath letteringPath(const QString &text, const QRectF &box)
{
    QFont font(QStringLiteral("Amiri"));
    font.setBold(true);
    font.setPixelSize(200);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    path.setFillRule(Qt::WindingFill);
    const QRectF ink = path.boundingRect();
    const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-ink.center().x(), -ink.center().y());
    return fit.map(path).simplified();
}

void writeLettering(WmfWriter &writer, const QPainterPath &glyphs, const LetteringStyle &style)
{
    const int noPen = writer.createPen(Qt::black, 0, Qt::NoPen);
    writer.selectObject(noPen);
    if (style.shadow.isValid()) {
        const int brush = writer.createSolidBrush(style.shadow);
        writer.selectObject(brush);
        writer.addPath(glyphs.translated(style.shadowOffset));
        writer.deleteObject(brush);
    }
    const QRectF ink = glyphs.boundingRect();
    const auto count = qreal(style.bands.size());
    // The middle colour under all the bands, so that no ground shows along their seams.
    if (!style.bands.empty()) {
        const int base = writer.createSolidBrush(style.bands[style.bands.size() / 2]);
        writer.selectObject(base);
        writer.addPath(glyphs);
        writer.deleteObject(base);
    }
    for (std::size_t i = 0; i < style.bands.size(); ++i) {
        const qreal top = ink.top() + ink.height() * qreal(i) / count;
        const qreal bottom = ink.top() + ink.height() * qreal(i + 1) / count;
        QPainterPath band;
        band.addRect(QRectF(ink.left() - 1, top, ink.width() + 2, bottom - top));
        const int brush = writer.createSolidBrush(style.bands[i]);
        writer.selectObject(brush);
        writer.addPath(glyphs.intersected(band).simplified());
        writer.deleteObject(brush);
    }
    if (style.outlineWidth > 0) {
        const int pen = writer.createPen(style.outline, style.outlineWidth);
        const int hollow = writer.createHollowBrush();
        writer.selectObject(pen);
        writer.selectObject(hollow);
        writer.addPath(glyphs);
        writer.selectObject(noPen);
        writer.deleteObject(pen);
        writer.deleteObject(hollow);
    }
    writer.deleteObject(noPen);
}

} // namespace assetgen
