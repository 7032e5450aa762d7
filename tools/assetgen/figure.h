#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <initializer_list>

namespace assetgen {

// A black line drawing of plane geometry on a coloured ground. Points are given in the figure's
// own units (centimetres, y upwards) and mapped to fit the picture with room for the labels.
class Figure
{
public:
    Figure(QSize size, QColor ground, QRectF extent, qreal margin);
    // A figure drawn in the picture's own pixels (y downwards), its labels in labelFamilies (a
    // character that the first lacks from the next).
    Figure(QSize size, QColor ground, const QStringList &labelFamilies);

    QPointF map(QPointF point) const;
    qreal scale() const { return m_scale; }

    void line(QPointF from, QPointF to);
    void polyline(std::initializer_list<QPointF> points);
    // A closed outline through the points.
    void polygon(std::initializer_list<QPointF> points);
    void circle(QPointF centre, qreal radius);
    // The small square of a right angle at vertex between the directions to a and to b, side
    // pixels wide (0: in proportion to the labels).
    void rightAngle(QPointF vertex, QPointF a, QPointF b, qreal side = 0);
    // A short stroke across the middle of the segment, half pixels each side: equal sides.
    void tick(QPointF a, QPointF b, qreal half = 6);
    // An arrowhead size pixels long in the middle of the segment, pointing from a to b: parallels.
    void arrow(QPointF a, QPointF b, qreal size = 7);
    // An arc marking the angle at vertex from the direction towards a to the one towards b
    // (the smaller angle), radius in pixels.
    void angleArc(QPointF vertex, QPointF a, QPointF b, qreal radius);
    // A point's letter, set off from it by offset pixels in the given direction (in degrees,
    // 0 to the right, 90 upwards).
    void label(QPointF point, const QString &text, qreal direction, qreal offset = 12);
    // A text centred at a point in pixels from the mapped position of at.
    void text(QPointF at, QPointF shift, const QString &text, qreal pixelSize = 0);
    // A length written beside the middle of a segment, on the side given by a positive or
    // negative distance in pixels along the segment's left normal (as seen on the picture).
    void length(QPointF from, QPointF to, const QString &text, qreal distance);

    // A path given in the figure's units, drawn with the figure's pen.
    void path(const QPainterPath &path);
    // The region (a path in the figure's units) hatched with thin diagonal lines, spacing pixels
    // apart, as a shaded part of a figure is drawn.
    void hatch(const QPainterPath &region, qreal spacing = 6);
    // The region (a path in the figure's units) filled in one colour: a shaded part.
    void fill(const QPainterPath &region, QColor colour);
    // A filled dot of radius pixels: a marked point such as a circle's centre.
    void dot(QPointF point, qreal radius = 2.5);

    // The point distance from vertex along the bisector of the angle a-vertex-b.
    static QPointF inAngle(QPointF vertex, QPointF a, QPointF b, qreal distance);

    QImage image();

private:
    // The same mapping as map(), for paths.
    QTransform mapping() const;

    QImage m_image;
    QPainter m_painter;
    QRectF m_extent;
    qreal m_scale = 1;
    QPointF m_offset;
    qreal m_labelSize;
    QStringList m_labelFamilies{QStringLiteral("Amiri")};
    bool m_pixels = false;
};

// The direction of v as a vector of length 1 (none for a zero vector).
QPointF unitVector(QPointF v);

} // namespace assetgen
