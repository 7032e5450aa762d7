/*
 * Draws into one image through a painter that stays open from the constructor until image() closes
 * it, so image() comes last. Points are first turned into pixels, by map() or, for whole paths, by
 * mapping(); sizes given in pixels are added only afterwards, so marks and pens look the same at
 * every scale. Methods that change the pen, brush, font or clip do so between save and restore,
 * which keeps the constructor's pen for the next call. Labels go through drawCheckedText, so a
 * missing glyph ends the drawing with an exception.
 */
#include "tools/assetgen/figure.h"

#include "tools/assetgen/fontcheck.h"

#include <QFont>
#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

QFont labelFont(const QStringList &families, qreal pixelSize)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    return font;
}

// A quarter turn from v in pixels: (1, 0) gives (0, 1), which is downwards on the picture. Callers
// use it to both sides alike, so its sign does not show.
QPointF normal(QPointF v)
{
    const QPointF u = unitVector(v);
    return {-u.y(), u.x()};
}

} // namespace

QPointF unitVector(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

Figure::Figure(QSize size, QColor ground, QRectF extent, qreal margin)
    : m_image(size, QImage::Format_RGB32), m_extent(extent)
{
    m_image.fill(ground);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal width = size.width() - 2 * margin;
    const qreal height = size.height() - 2 * margin;
    // The tighter direction sets the scale and the slack in the other is halved to centre the
    // drawing. A 200 x 100 picture with margin 10 and a 6 x 4 extent has 180 x 80 to fill: the
    // scale is min(30, 20) = 20, and the offset is (10 + (180 - 120) / 2, 10) = (40, 10).
    m_scale = std::min(width / extent.width(), height / extent.height());
    m_offset = QPointF(margin + (width - extent.width() * m_scale) / 2, margin + (height - extent.height() * m_scale) / 2);
    // A tenth of the picture's height, kept between 16 and 22 pixels: a height of 190 gives 19, a
    // height of 100 gives 16.
    m_labelSize = std::clamp(size.height() / 10.0, 16.0, 22.0);
    m_painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// m_scale stays 1 and m_offset zero here, so lengths such as a circle's radius are taken as pixels
// too.
Figure::Figure(QSize size, QColor ground, const QStringList &labelFamilies)
    : m_image(size, QImage::Format_RGB32), m_extent(QPointF(0, 0), size), m_labelFamilies(labelFamilies), m_pixels(true)
{
    m_image.fill(ground);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_labelSize = std::clamp(size.height() / 10.0, 16.0, 22.0);
    m_painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPointF Figure::map(QPointF point) const
{
    if (m_pixels)
        return point;
    // QRectF's bottom is its largest y, which is the top of a figure whose y runs upwards. With
    // scale 20, offset (40, 10) and an extent of 6 x 4 from the origin, (0, 0) maps to (40, 90)
    // and (6, 4) to (160, 10).
    return {m_offset.x() + (point.x() - m_extent.left()) * m_scale,
            m_offset.y() + (m_extent.bottom() - point.y()) * m_scale};
}

void Figure::line(QPointF from, QPointF to)
{
    m_painter.drawLine(map(from), map(to));
}

void Figure::polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (QPointF point : points) {
        if (first)
            path.moveTo(map(point));
        else
            path.lineTo(map(point));
        first = false;
    }
    m_painter.drawPath(path);
}

void Figure::polygon(std::initializer_list<QPointF> points)
{
    QPolygonF polygon;
    for (QPointF point : points)
        polygon << map(point);
    m_painter.save();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolygon(polygon);
    m_painter.restore();
}

void Figure::circle(QPointF centre, qreal radius)
{
    m_painter.drawEllipse(map(centre), radius * m_scale, radius * m_scale);
}

void Figure::rightAngle(QPointF vertex, QPointF a, QPointF b, qreal side)
{
    const QPointF v = map(vertex);
    if (side <= 0)
        side = std::max(7.0, m_labelSize * 0.45);
    // The directions are taken between mapped points, so side counts in pixels. Two strokes are
    // enough, as the angle's own sides close the square.
    const QPointF da = unitVector(map(a) - v) * side;
    const QPointF db = unitVector(map(b) - v) * side;
    m_painter.save();
    m_painter.setPen(QPen(Qt::black, 1.3));
    const QPointF corner[] = {v + da, v + da + db, v + db};
    m_painter.drawPolyline(corner, 3);
    m_painter.restore();
}

void Figure::tick(QPointF a, QPointF b, qreal half)
{
    const QPointF from = map(a);
    const QPointF to = map(b);
    const QPointF middle = (from + to) / 2;
    const QPointF across = normal(to - from) * half;
    m_painter.drawLine(middle - across, middle + across);
}

void Figure::arrow(QPointF a, QPointF b, qreal size)
{
    const QPointF from = map(a);
    const QPointF to = map(b);
    // The tip lies half of size beyond the middle, so that the arrowhead as a whole is centred:
    // for size 7 the tip is 3.5 pixels ahead, the barbs end 3.5 behind and 4.2 to each side.
    const QPointF head = (from + to) / 2 + unitVector(to - from) * size / 2;
    const QPointF back = unitVector(to - from) * size;
    const QPointF across = normal(to - from) * (size * 0.6);
    m_painter.save();
    m_painter.setPen(QPen(Qt::black, 1.6));
    const QPointF barbs[] = {head - back + across, head, head - back - across};
    m_painter.drawPolyline(barbs, 3);
    m_painter.restore();
}

void Figure::angleArc(QPointF vertex, QPointF a, QPointF b, qreal radius)
{
    const QPointF v = map(vertex);
    const QLineF toA(v, map(a));
    const QLineF toB(v, map(b));
    qreal start = toA.angle();
    // Angles run anticlockwise from 0 to 360. With a at 10 degrees and b at 300 the span is 290,
    // so the arc starts from b instead and covers 70 degrees, through 0 to a.
    qreal span = toA.angleTo(toB);
    if (span > 180) {
        start = toB.angle();
        span = 360 - span;
    }
    m_painter.save();
    m_painter.setPen(QPen(Qt::black, 1.3));
    m_painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: 70 degrees are passed as 1120.
    m_painter.drawArc(QRectF(v.x() - radius, v.y() - radius, 2 * radius, 2 * radius), int(start * 16), int(span * 16));
    m_painter.restore();
}

void Figure::label(QPointF point, const QString &text, qreal direction, qreal offset)
{
    const qreal radians = direction * M_PI / 180;
    // The sine is negated because pixels count downwards: direction 90 with offset 12 shifts the
    // text by (0, -12).
    this->text(point, QPointF(std::cos(radians), -std::sin(radians)) * offset, text);
}

void Figure::text(QPointF at, QPointF shift, const QString &text, qreal pixelSize)
{
    const QFont font = labelFont(m_labelFamilies, pixelSize > 0 ? pixelSize : m_labelSize);
    m_painter.save();
    m_painter.setFont(font);
    const QPointF centre = map(at) + shift;
    // The box serves to centre the text on the point, reaching 100 pixels to each side and 50 up
    // and down.
    const QRectF box(centre.x() - 100, centre.y() - 50, 200, 100);
    drawCheckedText(m_painter, box, Qt::AlignCenter, text);
    m_painter.restore();
}

void Figure::length(QPointF from, QPointF to, const QString &text, qreal distance)
{
    const QPointF a = map(from);
    const QPointF b = map(to);
    const QPointF along = unitVector(b - a);
    // Opposite in sign to normal(): for a segment running left to right this points up the
    // picture, so a positive distance writes above it.
    const QPointF normal(along.y(), -along.x());
    const QPointF middle = (a + b) / 2 + normal * distance;
    const qreal size = m_labelSize * 0.85;
    m_painter.save();
    m_painter.setFont(labelFont(m_labelFamilies, size));
    drawCheckedText(m_painter, QRectF(middle.x() - 100, middle.y() - 50, 200, 100), Qt::AlignCenter, text);
    m_painter.restore();
}

void Figure::path(const QPainterPath &path)
{
    m_painter.save();
    m_painter.setBrush(Qt::NoBrush);
    // The path is mapped rather than the painter scaled, so the pen keeps its width in pixels.
    m_painter.drawPath(mapping().map(path));
    m_painter.restore();
}

void Figure::hatch(const QPainterPath &region, qreal spacing)
{
    const QPainterPath mapped = mapping().map(region);
    const QRectF bounds = mapped.boundingRect();
    m_painter.save();
    m_painter.setClipPath(mapped);
    m_painter.setPen(QPen(Qt::black, 1));
    // Each line climbs at 45 degrees across the full height, so the first must start one height
    // left of the bounds to reach the upper left corner. Bounds of 20 x 10 with spacing 6 give
    // starts at -10, -4, 2, 8 and 14. The spacing must be above zero for the loop to end.
    for (qreal d = -bounds.height(); d < bounds.width(); d += spacing)
        m_painter.drawLine(QPointF(bounds.left() + d, bounds.bottom()), QPointF(bounds.left() + d + bounds.height(), bounds.top()));
    m_painter.restore();
}

void Figure::fill(const QPainterPath &region, QColor colour)
{
    m_painter.fillPath(mapping().map(region), colour);
}

void Figure::dot(QPointF point, qreal radius)
{
    m_painter.save();
    m_painter.setBrush(Qt::black);
    m_painter.setPen(Qt::NoPen);
    m_painter.drawEllipse(map(point), radius, radius);
    m_painter.restore();
}

QPointF Figure::inAngle(QPointF vertex, QPointF a, QPointF b, qreal distance)
{
    // Adding unit vectors makes the result independent of how far away a and b are. If they lie in
    // exactly opposite directions the sum is zero and vertex itself is returned.
    return vertex + unitVector(unitVector(a - vertex) + unitVector(b - vertex)) * distance;
}

QTransform Figure::mapping() const
{
    if (m_pixels)
        return {};
    // map(): x scaled from the extent's left, y flipped from its bottom.
    return QTransform(m_scale, 0, 0, -m_scale, m_offset.x() - m_extent.left() * m_scale,
                      m_offset.y() + m_extent.bottom() * m_scale);
}

QImage Figure::image()
{
    m_painter.end();
    return m_image;
}

} // namespace assetgen
