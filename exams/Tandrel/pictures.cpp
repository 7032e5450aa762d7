// Tandrel's picture assets: the recipes the build-time generator draws them from.

#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

using namespace assetgen;

// One sage-green damask serves every screen but the title screen, in two crops.
const QImage &backgroundTexture()
{
    static const QImage texture = damaskTexture({833, 570}, QColor(154, 169, 140), 14, 0x7a4du);
    return texture;
}

Recipe backgroundRecipe(QSize size)
{
    return bitmapRecipe(QStringLiteral("background-%1x%2.bmp").arg(size.width()).arg(size.height()), size,
                        [size] { return backgroundTexture().copy(QRect(QPoint(0, 0), size)); });
}

// The relation symbols of the section 2 intro, red on a pale green panel in a double frame.
QImage legend()
{
    QImage image(467, 96, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(204, 255, 204));
    drawDoubleFrame(painter, image.rect());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 0, 0));
    const QString signs[] = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                             QStringLiteral("\u2264"), QStringLiteral("\u2265")};
    const int margin = 16;
    const int slot = (image.width() - 2 * margin) / 5;
    for (int i = 0; i < 5; ++i)
        painter.drawText(QRect(margin + i * slot, 0, slot, image.height()), Qt::AlignCenter, signs[i]);
    return image;
}

// --- Figures: black line drawings on a light orange ground ---------------------------------

const QColor kFigureInk(0, 0, 0);

struct Figure {
    QImage image;
    QPainter painter;

    Figure(QSize size, QColor ground)
        : image(size, QImage::Format_RGB32)
        , painter(&image)
    {
        image.fill(ground);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(QPen(kFigureInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // A label centred on a point, in the Arabic face at a pixel size.
    void label(QPointF centre, const QString &text, int pixelSize = 19)
    {
        QFont font(QStringLiteral("Amiri"));
        font.setPixelSize(pixelSize);
        font.setBold(true);
        painter.setFont(font);
        const QRectF box(centre.x() - 60, centre.y() - 30, 120, 60);
        painter.drawText(box, Qt::AlignCenter, text);
    }

    // A small arc marking the angle at vertex from direction a to direction b (degrees, counter-
    // clockwise on screen, y up).
    void angleArc(QPointF vertex, qreal fromDegrees, qreal spanDegrees, qreal radius = 16)
    {
        painter.save();
        painter.setPen(QPen(kFigureInk, 1.3));
        const QRectF box(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius);
        painter.drawArc(box, int(fromDegrees * 16), int(spanDegrees * 16));
        painter.restore();
    }

    void rightAngle(QPointF vertex, QPointF alongA, QPointF alongB, qreal size = 11)
    {
        painter.save();
        painter.setPen(QPen(kFigureInk, 1.3));
        const QPointF a = vertex + alongA * size;
        const QPointF b = vertex + alongB * size;
        painter.drawPolyline(QPolygonF({a, a + alongB * size, b}));
        painter.restore();
    }
};

// The direction of a line in screen degrees, counter-clockwise with y up.
qreal screenAngle(QPointF from, QPointF to)
{
    return qRadiansToDegrees(std::atan2(-(to.y() - from.y()), to.x() - from.x()));
}

QPointF pointAt(QPointF from, qreal degrees, qreal distance)
{
    const qreal r = qDegreesToRadians(degrees);
    return from + QPointF(std::cos(r) * distance, -std::sin(r) * distance);
}

// A triangle on a base line whose sides run on beyond the apex: x and y are the outer angles at
// the base corners, z the angle between the two sides beyond the apex, so z = x + y - 180.
QImage figure16()
{
    Figure f({264, 183}, QColor(252, 219, 150));
    const QPointF left(78, 150), right(196, 150), apex(146, 58);
    f.painter.drawLine(QPointF(12, 150), QPointF(252, 150));
    const qreal leftUp = screenAngle(left, apex);
    const qreal rightUp = screenAngle(right, apex);
    f.painter.drawLine(left, pointAt(apex, leftUp, 44));
    f.painter.drawLine(right, pointAt(apex, rightUp, 44));
    // y: between the base line's left run and the left side, outside the triangle.
    f.angleArc(left, leftUp, 180 - leftUp);
    f.label(pointAt(left, (leftUp + 180) / 2, 30), QStringLiteral("ص"));
    // x: between the base line's right run and the right side, outside the triangle.
    f.angleArc(right, 0, rightUp);
    f.label(pointAt(right, rightUp / 2, 30), QStringLiteral("س"));
    // z: between the two sides beyond the apex.
    f.angleArc(apex, leftUp, rightUp - leftUp, 14);
    f.label(pointAt(apex, (leftUp + rightUp) / 2, 28), QStringLiteral("ع"));
    return f.image;
}

// A right trapezoid x l z y with right angles at y and z: xl 5 cm, lz 15 cm, zy 4 cm; xy, the
// side asked for, is 12 cm.
QImage figure18()
{
    Figure f({275, 213}, QColor(253, 225, 196));
    const QPointF y(92, 186), z(186, 186), x(92, 62), l(186, 26);
    f.painter.drawPolygon(QPolygonF({x, l, z, y}));
    f.rightAngle(y, {1, 0}, {0, -1});
    f.rightAngle(z, {-1, 0}, {0, -1});
    f.label(x + QPointF(-14, -6), QStringLiteral("س"));
    f.label(l + QPointF(14, -6), QStringLiteral("ل"));
    f.label(z + QPointF(14, 6), QStringLiteral("ع"));
    f.label(y + QPointF(-14, 6), QStringLiteral("ص"));
    f.label((x + l) / 2 + QPointF(-8, -17), QStringLiteral("٥ سم"), 17);
    f.label((l + z) / 2 + QPointF(32, 0), QStringLiteral("١٥ سم"), 17);
    f.label((z + y) / 2 + QPointF(0, -16), QStringLiteral("٤ سم"), 17);
    return f.image;
}

// A line crossed three times by a zigzag: 80° at the upper turn, 70° at the lower turn, 40°
// above the line at the middle crossing; x and y below the line right of the first and the last
// crossing (x = 120°, y = 110°).
QImage figure19()
{
    Figure f({410, 201}, QColor(253, 225, 196));
    const qreal lineY = 104;
    f.painter.drawLine(QPointF(10, lineY), QPointF(400, lineY));
    // Crossings and turns chosen so the drawn angles are the marked ones.
    const QPointF p1(70, lineY);
    const QPointF upper = pointAt(p1, 60, 92);
    const QPointF p2 = pointAt(upper, -40, (lineY - upper.y()) / std::sin(qDegreesToRadians(40.0)));
    const QPointF lower = pointAt(p2, -40, 100);
    const QPointF p3 = pointAt(lower, 70, (lower.y() - lineY) / std::sin(qDegreesToRadians(70.0)));
    const QPointF start = pointAt(p1, 240, 52);
    const QPointF end = pointAt(p3, 70, 64);
    f.painter.drawPolyline(QPolygonF({start, upper, lower, end}));

    f.angleArc(upper, 240, 80, 15);
    f.label(upper + QPointF(0, 30), QStringLiteral("٨٠°"), 16);
    f.angleArc(lower, 70, 70, 15);
    f.label(lower + QPointF(0, -30), QStringLiteral("٧٠°"), 16);
    f.angleArc(p2, 140, 40, 18);
    f.label(pointAt(p2, 160, 36), QStringLiteral("٤٠°"), 16);
    f.angleArc(p1, 240, 120, 15);
    f.label(pointAt(p1, 300, 28), QStringLiteral("س"));
    f.angleArc(p3, 250, 110, 15);
    f.label(pointAt(p3, 305, 28), QStringLiteral("ص"));
    return f.image;
}

// Three lines through one point, one of them horizontal: 3x and x above it, y and z below it.
// With z a letter of its own, y (equal to x) is not fixed by the figure.
QImage figure20()
{
    Figure f({304, 215}, QColor(253, 225, 196));
    const QPointF o(152, 110);
    f.painter.drawLine(QPointF(14, o.y()), QPointF(290, o.y()));
    const qreal a = 35; // the right line: x above right of it
    const qreal b = 75; // the middle line: 3x above left of it
    f.painter.drawLine(pointAt(o, a, 120), pointAt(o, a + 180, 120));
    f.painter.drawLine(pointAt(o, b, 100), pointAt(o, b + 180, 100));
    f.angleArc(o, 0, a, 22);
    f.label(pointAt(o, a / 2, 40), QStringLiteral("س"));
    f.angleArc(o, b, 180 - b, 26);
    f.label(pointAt(o, (b + 180) / 2, 44), QStringLiteral("٣س"));
    f.angleArc(o, 180, a, 22);
    f.label(pointAt(o, 180 + a / 2, 40), QStringLiteral("ص"));
    f.angleArc(o, 180 + a, b - a, 26);
    f.label(pointAt(o, 180 + (a + b) / 2, 44), QStringLiteral("ع"));
    return f.image;
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(backgroundRecipe({833, 567}));
    recipes.push_back(backgroundRecipe({833, 570}));
    recipes.push_back(bitmapRecipe(QStringLiteral("legend.bmp"), {467, 96}, legend));
    recipes.push_back(bitmapRecipe(QStringLiteral("q16-figure.bmp"), {264, 183}, figure16));
    recipes.push_back(bitmapRecipe(QStringLiteral("q18-figure.bmp"), {275, 213}, figure18));
    recipes.push_back(bitmapRecipe(QStringLiteral("q19-figure.bmp"), {410, 201}, figure19));
    recipes.push_back(bitmapRecipe(QStringLiteral("q20-figure.bmp"), {304, 215}, figure20));
    return recipes;
}

} // namespace assetgen
