// Belmisk's picture assets: the recipes the build-time generator draws them from.

#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

using namespace assetgen;

const QColor kFigureGround(255, 255, 204);
const QColor kLegendGround(204, 255, 204);

// A pale cream paper with a fine, even grain.
QImage background()
{
    return paperTexture({834, 559}, QColor(240, 232, 208), 0xbe15u);
}

// The five signs = < > ≤ ≥ in red, in one row, on pale green inside a double black frame.
QImage legend()
{
    QImage image(463, 96, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), kLegendGround);
    drawDoubleFrame(painter, image.rect());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 0, 0));
    const QString signs[] = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                             QStringLiteral("\u2264"), QStringLiteral("\u2265")};
    const int margin = 18;
    const int slot = (image.width() - 2 * margin) / 5;
    for (int i = 0; i < 5; ++i)
        painter.drawText(QRect(margin + i * slot, 0, slot, image.height()), Qt::AlignCenter, signs[i]);
    return image;
}

// --- Figures: black line drawings on pale yellow, points named by Arabic letters -------------

QFont figureFont(int pixelSize)
{
    QFont font(QStringLiteral("Amiri"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A text centred on a point.
void drawLabel(QPainter &painter, QPointF at, const QString &text)
{
    const QRectF box(at.x() - 40, at.y() - 20, 80, 40);
    painter.drawText(box, Qt::AlignCenter, text);
}

QPainter::RenderHints figureHints()
{
    return QPainter::Antialiasing | QPainter::TextAntialiasing;
}

void startFigure(QImage &image, QPainter &painter)
{
    image.fill(kFigureGround);
    painter.begin(&image);
    painter.setRenderHints(figureHints());
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

void hatch(QPainter &painter, const QPainterPath &region)
{
    painter.save();
    painter.setClipPath(region);
    painter.setPen(QPen(Qt::black, 1));
    const QRectF bounds = region.boundingRect();
    for (qreal d = -bounds.height(); d < bounds.width(); d += 6)
        painter.drawLine(QPointF(bounds.left() + d, bounds.bottom()),
                         QPointF(bounds.left() + d + bounds.height(), bounds.top()));
    painter.restore();
}

// A semicircle on the diameter س ص (10 cm) with its centre م; the triangle on the diameter
// with its right angle on the arc has the side 8 cm; the two segments between the triangle and
// the arc are hatched.
QImage figure19()
{
    QImage image(261, 161, QImage::Format_RGB32);
    QPainter painter;
    startFigure(image, painter);

    const qreal unit = 20.5; // pixels per cm
    const QPointF centre(130.5, 124);
    const qreal radius = 5 * unit;
    const QPointF right = centre + QPointF(radius, 0);
    const QPointF left = centre - QPointF(radius, 0);
    // 8 cm from the right end of the diameter, 6 cm from the left one.
    const QPointF apex = centre + QPointF(-1.4 * unit, -4.8 * unit);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

    QPainterPath half;
    half.moveTo(right);
    half.arcTo(circle, 0, 180);
    half.closeSubpath();
    QPainterPath triangle;
    triangle.moveTo(left);
    triangle.lineTo(apex);
    triangle.lineTo(right);
    triangle.closeSubpath();
    hatch(painter, half.subtracted(triangle));

    painter.drawPath(half);
    painter.drawPath(triangle);

    // The right-angle mark at the apex.
    const QPointF toLeft = (left - apex) / QLineF(apex, left).length();
    const QPointF toRight = (right - apex) / QLineF(apex, right).length();
    const qreal mark = 9;
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPolyline(QPolygonF{apex + toLeft * mark, apex + (toLeft + toRight) * mark,
                                   apex + toRight * mark});
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 2.5, 2.5);
    painter.setBrush(Qt::NoBrush);

    painter.setFont(figureFont(17));
    drawLabel(painter, right + QPointF(9, 6), QStringLiteral("س"));
    drawLabel(painter, left + QPointF(-9, 6), QStringLiteral("ص"));
    drawLabel(painter, centre + QPointF(0, 13), QStringLiteral("م"));
    painter.setFont(figureFont(15));
    drawLabel(painter, centre + QPointF(-50, 15), QStringLiteral("١٠ سم"));
    const QPointF middle = (apex + right) / 2;
    drawLabel(painter, middle + QPointF(-16, 14), QStringLiteral("٨ سم"));
    return image;
}

// The circle with centre م and the square س ص ع م: م at the centre, س and ع on the circle, ص
// outside it; the region between the arc and ص is hatched.
QImage figure20()
{
    QImage image(209, 183, QImage::Format_RGB32);
    QPainter painter;
    startFigure(image, painter);

    const QPointF centre(92, 103);
    const qreal radius = 64;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const QPointF s = centre + QPointF(radius, 0);
    const QPointF y = centre + QPointF(radius, -radius);
    const QPointF z = centre + QPointF(0, -radius);

    QPainterPath square;
    square.addPolygon(QPolygonF{centre, s, y, z});
    square.closeSubpath();
    QPainterPath disc;
    disc.addEllipse(circle);
    hatch(painter, square.subtracted(disc));

    painter.drawEllipse(circle);
    painter.drawPath(square);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 2.5, 2.5);
    painter.setBrush(Qt::NoBrush);

    painter.setFont(figureFont(17));
    drawLabel(painter, centre + QPointF(-10, 10), QStringLiteral("م"));
    drawLabel(painter, s + QPointF(11, 8), QStringLiteral("س"));
    drawLabel(painter, y + QPointF(10, -8), QStringLiteral("ص"));
    drawLabel(painter, z + QPointF(-14, -12), QStringLiteral("ع"));
    return image;
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(bitmapRecipe(QStringLiteral("background-834x559.bmp"), {834, 559}, background));
    recipes.push_back(bitmapRecipe(QStringLiteral("legend.bmp"), {463, 96}, legend));
    recipes.push_back(bitmapRecipe(QStringLiteral("q19-figure.bmp"), {261, 161}, figure19));
    recipes.push_back(bitmapRecipe(QStringLiteral("q20-figure.bmp"), {209, 183}, figure20));
    return recipes;
}

} // namespace assetgen
