/*
 * Builds icon recipes from a drawing function that works in 32-unit coordinates, and supplies
 * shapes for such functions to call. iconImage prepares the painter and runs the function once for
 * the image it is given; gridIconRecipe wraps that for a whole icon file. The shape helpers share
 * the painter's state, so a brush or pen that one leaves behind applies to the next shape.
 */
#include "tools/assetgen/icons.h"

#include "tools/assetgen/fontcheck.h"

#include <QPainter>

#include <utility>

namespace assetgen {

QImage iconImage(const IconImage &image, const IconDrawing &draw, IconEdges edges)
{
    QImage drawn(image.size, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing, edges == IconEdges::Smooth);
    // A 16 x 16 image gets a scale of 0.5, so a point at (30, 30) lands on (15, 15) and the pen
    // covers half a pixel.
    painter.scale(image.size.width() / 32.0, image.size.height() / 32.0);
    painter.setPen(QPen(vga::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    draw(painter, image);
    return drawn;
}

Recipe gridIconRecipe(QString fileName, std::vector<IconImage> images, IconDrawing draw, IconEdges edges)
{
    return iconRecipe(std::move(fileName), std::move(images),
                      [draw = std::move(draw), edges](const IconImage &image) { return iconImage(image, draw, edges); });
}

bool twoColours(const IconImage &image)
{
    return image.colors == IcoWriter::Colors::Two;
}

void fillPolygon(QPainter &painter, QColor fill, std::initializer_list<QPointF> points)
{
    painter.setBrush(fill);
    painter.drawPolygon(std::data(points), int(points.size()));
}

void drawCapital(QPainter &painter, const QString &letter, QRectF box, QColor colour, QFont face)
{
    face.setPixelSize(int(box.height()));
    face.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(face);
    painter.setPen(colour);
    drawCheckedText(painter, box, Qt::AlignCenter, letter);
    painter.setPen(vga::black);
}

void drawExclamationIcon(QPainter &painter, const IconImage &image)
{
    painter.setBrush(twoColours(image) ? vga::white : vga::yellow);
    painter.drawEllipse(QRectF(1, 1, 29, 29));
    fillPolygon(painter, vga::black, {{13, 5}, {18, 5}, {17, 20}, {14, 20}});
    // Filled black by the brush that fillPolygon left set.
    painter.drawEllipse(QRectF(13, 22, 4, 4));
}

void drawSignOnDisc(QPainter &painter, const QString &sign, QColor disc, QColor ink, int pixelSize)
{
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(1, 1, 29, 29));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    // The pen keeps the ink colour and the brush the disc's after this, so a caller that draws
    // more must set its own.
    painter.setPen(ink);
    drawCheckedText(painter, QRectF(1, 1, 30, 30), Qt::AlignCenter, sign);
}

} // namespace assetgen
