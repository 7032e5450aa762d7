#include "tools/assetgen/texture.h"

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
    ValueNoise(int width, int height, int cell, std::mt19937 &random)
        : m_cell(cell), m_columns(width / cell + 2), m_rows(height / cell + 2)
    {
        m_values.resize(std::size_t(m_columns) * std::size_t(m_rows));
        for (float &value : m_values)
            value = float(random()) / float(std::mt19937::max()) * 2.0f - 1.0f;
    }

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
    struct Octave {
        int cell;
        float weight;
    };
    // Broad clouds, then finer fibres and a little grain.
    const Octave octaves[] = {{96, 0.45f}, {48, 0.30f}, {20, 0.18f}, {8, 0.10f}, {3, 0.07f}, {1, 0.05f}};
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
            auto channel = [v](int base, float depth) {
                return std::clamp(int(std::lround(float(base) + v * depth)), 0, 255);
            };
            line[x] = qRgb(channel(mean.red(), 22.0f), channel(mean.green(), 25.0f), channel(mean.blue(), 30.0f));
        }
    }
    return image;
}

QColor averageColor(const QImage &image)
{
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
    if (n == 0)
        return {};
    return QColor(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
}

} // namespace assetgen
