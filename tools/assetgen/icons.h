#pragma once

#include "exams/assettables.h"
#include "tools/assetgen/recipe.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;

namespace assetgen {

// The sixteen standard colours that a sixteen-colour icon keeps to.
namespace vga {
inline const QColor black(0, 0, 0), maroon(128, 0, 0), green(0, 128, 0), olive(128, 128, 0), navy(0, 0, 128),
    purple(128, 0, 128), teal(0, 128, 128), gray(128, 128, 128), silver(192, 192, 192), red(255, 0, 0),
    lime(0, 255, 0), yellow(255, 255, 0), blue(0, 0, 255), fuchsia(255, 0, 255), aqua(0, 255, 255),
    white(255, 255, 255);
} // namespace vga

// The images the deliverables' icons are made of: the large ones (32 x 32) in the sixteen colours
// or in black and white, and 16 x 16 in the sixteen colours.
inline constexpr IconImage kLargeIcon{toQSize(exams::kIconSize), IcoWriter::Colors::Sixteen};
inline constexpr IconImage kLargeTwoColourIcon{toQSize(exams::kIconSize), IcoWriter::Colors::Two};
inline constexpr IconImage kSmallIcon{{16, 16}, IcoWriter::Colors::Sixteen};

// Draws one image of an icon on the 32-unit design grid, whatever the image's size.
using IconDrawing = std::function<void(QPainter &, const IconImage &)>;

// How an icon's edges are drawn: crisp, so that every pixel keeps a palette colour, or smoothed.
enum class IconEdges { Crisp, Smooth };

// An icon image: transparent, the painter scaled from the 32-unit grid to the image's size, its
// pen black and one unit wide with square caps and mitred joins.
QImage iconImage(const IconImage &image, const IconDrawing &draw, IconEdges edges = IconEdges::Crisp);

// An icon file of the given images, each drawn by draw on the grid.
Recipe gridIconRecipe(QString fileName, std::vector<IconImage> images, IconDrawing draw,
                      IconEdges edges = IconEdges::Crisp);

// Whether the image is the icon's black-and-white one.
bool twoColours(const IconImage &image);

// A polygon filled in one colour, outlined with the painter's pen.
void fillPolygon(QPainter &painter, QColor fill, std::initializer_list<QPointF> points);

// A capital letter centred in box, as high as the box, in face without smoothing; the pen is
// black again afterwards.
void drawCapital(QPainter &painter, const QString &letter, QRectF box, QColor colour, QFont face);

// A black exclamation mark on a yellow disc; in two colours on a white one.
void drawExclamationIcon(QPainter &painter, const IconImage &image);

// A sign centred on a disc outlined in the pen's colour, set in bold at pixelSize without smoothing.
void drawSignOnDisc(QPainter &painter, const QString &sign, QColor disc, QColor ink, int pixelSize);

} // namespace assetgen
