/*
 * Builds reproducible background pictures in memory and measures an image's average colour. Both
 * generators work in two passes: the first fills a float field with one brightness value per pixel
 * and sums it, the second subtracts the field's mean and scales the rest into offsets from the
 * wanted colour, so the result averages to mean apart from rounding and clamping. paperTexture()
 * sums layers of lattice noise; damaskTexture() paints vector ornaments into a grey mask and adds
 * grain. Each call seeds one generator, so changing the number or order of draws changes the
 * picture a seed gives.
 */
#include "tools/assetgen/texture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace assetgen {

namespace {

// Smooth value noise on a lattice of the given cell size, in [-1, 1].
class ValueNoise
{
public:
    // The two extra columns and rows cover the right and lower neighbours that at() reads. With
    // width 100 and cell 96 there are 3 columns; pixel 99 lies in cell 1 and reads columns 1 and
    // 2.
    ValueNoise(int width, int height, int cell, std::mt19937 &random)
        : m_cell(cell), m_columns(width / cell + 2), m_rows(height / cell + 2)
    {
        m_values.resize(std::size_t(m_columns) * std::size_t(m_rows));
        for (float &value : m_values)
            value = float(random()) / float(std::mt19937::max()) * 2.0f - 1.0f;
    }

    // Blends the four lattice values around a pixel, first along x on the upper and lower edges,
    // then along y. The point must lie inside the width and height given to the constructor, as
    // value() checks no bounds. With a cell of 1 the fractions are 0, so each pixel gets its own
    // lattice value.
    float at(int x, int y) const
    {
        const float fx = float(x) / float(m_cell);
        const float fy = float(y) / float(m_cell);
        const int ix = int(fx);
        const int iy = int(fy);
        const float tx = smooth(fx - float(ix));
        const float ty = smooth(fy - float(iy));
        const float top = lerp(value(ix, iy), value(ix + 1, iy), tx);
        const float bottom = lerp(value(ix, iy + 1), value(ix + 1, iy + 1), tx);
        return lerp(top, bottom, ty);
    }

private:
    // Eases t with zero slope at 0 and 1, so neighbouring cells meet without a visible crease;
    // 0.25 becomes 0.0625 * 2.5 = 0.156.
    static float smooth(float t) { return t * t * (3.0f - 2.0f * t); }
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    float value(int x, int y) const { return m_values[std::size_t(y) * std::size_t(m_columns) + std::size_t(x)]; }

    int m_cell;
    int m_columns;
    int m_rows;
    std::vector<float> m_values;
};

} // namespace

QImage paperTexture(QSize size, QColor mean, std::uint32_t seed)
{
    std::mt19937 random(seed);
    // The lattice spacing in pixels and the layer's share of the sum. The weights below add up to
    // 1.15, which bounds the raw noise to -1.15 to 1.15.
    struct Octave {
        int cell;
        float weight;
    };
    // Broad clouds, then finer fibres and a little grain.
    const Octave octaves[] = {{96, 0.45f}, {48, 0.30f}, {20, 0.18f}, {8, 0.10f}, {3, 0.07f}, {1, 0.05f}};
    // The layers fill their lattices from the same generator in turn, so reordering the octaves
    // changes the picture. A layer finds its weight by its index.
    std::vector<ValueNoise> layers;
    for (const Octave &octave : octaves)
        layers.emplace_back(size.width(), size.height(), octave.cell, random);

    std::vector<float> field(std::size_t(size.width()) * std::size_t(size.height()));
    double sum = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            float v = 0;
            for (std::size_t i = 0; i < layers.size(); ++i)
                v += octaves[i].weight * layers[i].at(x, y);
            field[std::size_t(y) * std::size_t(size.width()) + std::size_t(x)] = v;
            sum += v;
        }
    }
    const float centre = float(sum / double(field.size()));

    // Darker mottles turn a little browner, lighter ones towards cream.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const float v = field[std::size_t(y) * std::size_t(size.width()) + std::size_t(x)] - centre;
            // Blue swings furthest and red least: v = -0.4 takes about 12 from blue, 10 from green
            // and 9 from red, which warms the dark spots.
            auto channel = [v](int base, float depth) {
                return std::clamp(int(std::lround(float(base) + v * depth)), 0, 255);
            };
            line[x] = qRgb(channel(mean.red(), 22.0f), channel(mean.green(), 25.0f), channel(mean.blue(), 30.0f));
        }
    }
    return image;
}

namespace {

// One half of the damask's main ornament, right of its axis x = 0, in a cell centred on the
// origin: a stem with paired leaves, scrolls curling out from it and a flower at the top.
QPainterPath damaskHalfMotif(qreal w, qreal h)
{
    // Shapes are merged with united(), so overlapping parts become one filled area whatever the
    // fill rule. Since y grows downwards, negative y lies towards the flower.
    QPainterPath path;
    auto leaf = [&path](QPointF base, QPointF tip, qreal bulge) {
        const QPointF along = tip - base;
        // A quarter turn of along, scaled by bulge. Used with both signs below, it gives the leaf
        // two sides mirrored about its own axis.
        const QPointF across(-along.y() * bulge, along.x() * bulge);
        QPainterPath one;
        one.moveTo(base);
        one.cubicTo(base + along * 0.3 + across, tip - along * 0.25 + across * 0.6, tip);
        one.cubicTo(tip - along * 0.25 - across * 0.6, base + along * 0.3 - across, base);
        path = path.united(one);
    };
    auto scroll = [&path](QPointF from, qreal radius, qreal width, bool up) {
        // A C-scroll drawn as a band between two curves, ending in a round bud.
        const qreal s = up ? -1 : 1;
        QPainterPath band;
        band.moveTo(from);
        band.cubicTo(from + QPointF(radius * 1.2, s * radius * 0.2), from + QPointF(radius * 1.6, s * radius * 1.4),
                     from + QPointF(radius * 0.8, s * radius * 1.5));
        band.cubicTo(from + QPointF(radius * 0.4, s * radius * 1.55), from + QPointF(radius * 0.3, s * radius * 1.1),
                     from + QPointF(radius * 0.6, s * radius * 1.0));
        band.cubicTo(from + QPointF(radius * 1.0, s * (radius * 1.0 + width)), from + QPointF(radius * 1.2, s * radius * 0.4),
                     from + QPointF(0, s * width));
        band.closeSubpath();
        path = path.united(band);
        QPainterPath bud;
        bud.addEllipse(from + QPointF(radius * 0.55, s * radius * 1.25), width * 0.9, width * 0.9);
        path = path.united(bud);
    };

    QPainterPath stem;
    // This is the right half of the stem, w * 0.018 wide; the mirrored copy in damaskTexture()
    // doubles it.
    stem.addRect(QRectF(0, -h * 0.36, w * 0.018, h * 0.72));
    path = path.united(stem);
    leaf({0, -h * 0.05}, {w * 0.26, -h * 0.2}, 0.28);
    leaf({0, h * 0.12}, {w * 0.3, h * 0.02}, 0.3);
    leaf({0, h * 0.3}, {w * 0.2, h * 0.38}, 0.32);
    scroll({0, -h * 0.2}, w * 0.2, w * 0.025, true);
    scroll({0, h * 0.2}, w * 0.24, w * 0.028, false);
    // The flower: three petals over the top of the stem, and a drop below it.
    QPainterPath flower;
    flower.addEllipse(QPointF(0, -h * 0.38), w * 0.05, h * 0.05);
    path = path.united(flower);
    leaf({0, -h * 0.38}, {w * 0.12, -h * 0.47}, 0.35);
    // This upright petal sits on the axis, while the slanted one before it gains a partner by
    // mirroring, which makes three.
    leaf({0, -h * 0.38}, {0.001, -h * 0.49}, 0.25);
    QPainterPath drop;
    drop.addEllipse(QPointF(0, h * 0.42), w * 0.03, h * 0.035);
    path = path.united(drop);
    return path;
}

// The small rosette between the main ornaments of a half-drop repeat.
QPainterPath damaskRosette(qreal r)
{
    QPainterPath path;
    for (int i = 0; i < 6; ++i) {
        QPainterPath petal;
        // The petal reaches from 0.1 r to r above the centre; turning it about the origin in steps
        // of 60 degrees closes the ring.
        petal.addEllipse(QPointF(0, -r * 0.55), r * 0.2, r * 0.45);
        path = path.united(QTransform().rotate(60.0 * i).map(petal));
    }
    QPainterPath heart;
    heart.addEllipse(QPointF(0, 0), r * 0.18, r * 0.18);
    // Cutting out the heart leaves a round hole where the inner ends of the petals would crowd
    // together.
    return path.subtracted(heart);
}

} // namespace

// spread must not be negative: std::clamp() below needs a lower bound no greater than the upper
// one.
QImage damaskTexture(QSize size, QColor mean, int spread, std::uint32_t seed)
{
    // The repeat: the main ornament in every cell, a rosette between cells, every second column
    // dropped by half a cell.
    const qreal cellWidth = 118;
    const qreal cellHeight = 168;
    QPainterPath half = damaskHalfMotif(cellWidth, cellHeight);
    const QPainterPath motif = half.united(QTransform::fromScale(-1, 1).map(half));
    const QPainterPath rosette = damaskRosette(cellWidth * 0.16);

    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // The painter lives in its own block so that it has finished with the mask before the
        // pixels are read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        const int columns = int(size.width() / cellWidth) + 2;
        const int rows = int(size.height() / cellHeight) + 2;
        // Starting at -1 fills the edges: column -1 puts its rosettes at x = -59 + 59 = 0, and row
        // -1 of a dropped column is centred at y = -168 + 84 + 84 = 0.
        for (int column = -1; column <= columns; ++column) {
            // The comparison with 0 also holds for column -1, whose remainder is -1, not 1.
            const qreal drop = (column % 2 == 0) ? 0 : cellHeight / 2;
            for (int row = -1; row <= rows; ++row) {
                const QPointF centre(column * cellWidth + cellWidth / 2, row * cellHeight + cellHeight / 2 + drop);
                painter.drawPath(QTransform::fromTranslate(centre.x(), centre.y()).map(motif));
                painter.drawPath(QTransform::fromTranslate(centre.x() + cellWidth / 2, centre.y()).map(rosette));
            }
        }
    }

    // Ornaments one level, ground another, with a woven grain of fine threads over both.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> grain(-1.0f, 1.0f);
    std::vector<float> field(std::size_t(size.width()) * std::size_t(size.height()));
    double sum = 0;
    for (int y = 0; y < size.height(); ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const float ornament = float(line[x]) / 255.0f;
            // Every third diagonal is raised to suggest threads, and one draw per pixel in row
            // order ties the grain to the seed.
            const float thread = ((x + y) % 3 == 0 ? 0.12f : 0.0f) + 0.1f * grain(random);
            const float v = ornament * 0.9f + thread;
            field[std::size_t(y) * std::size_t(size.width()) + std::size_t(x)] = v;
            sum += v;
        }
    }
    const float centre = float(sum / double(field.size()));

    QImage image(size, QImage::Format_RGB32);
    const float depth = float(spread) * 0.95f;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const float v = field[std::size_t(y) * std::size_t(size.width()) + std::size_t(x)] - centre;
            auto channel = [v, depth, spread](int base) {
                // With spread 20, depth is 19: an offset v of 0.6 adds 11, while 1.1 would add 21
                // and is held to 20.
                const int value = int(std::lround(float(base) + v * depth));
                return std::clamp(value, std::max(0, base - spread), std::min(255, base + spread));
            };
            line[x] = qRgb(channel(mean.red()), channel(mean.green()), channel(mean.blue()));
        }
    }
    return image;
}

QColor averageColor(const QImage &image)
{
    // In this format a scan line can be read as QRgb values; alpha does not enter the average.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    const double n = double(rgb.width()) * double(rgb.height());
    // A null image has no pixels to divide by and gives an invalid QColor.
    if (n == 0)
        return {};
    return QColor(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
}

} // namespace assetgen
