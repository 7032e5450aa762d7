/*
 * Gives a drawn scene the look of a photograph: an optional blur, then one pass that darkens and
 * adds noise pixel by pixel.
 */
#include "tools/assetgen/photograph.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <random>

namespace assetgen {

QImage photographed(const QImage &scene, const PhotoFinish &finish)
{
    QImage photo = scene.convertToFormat(QImage::Format_RGB32);
    if (finish.soften) {
        // photo keeps its old size until the assignment, so the second scaling returns to full
        // size. The loop below needs 32-bit pixels, whatever format the scaling yields.
        photo = photo.scaled(photo.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .scaled(photo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    }
    std::mt19937 random(finish.seed);
    // The distribution requires a positive deviation, so 1 stands in when there is no grain and is
    // not drawn from.
    std::normal_distribution<float> grain(0.0f, finish.grain > 0 ? finish.grain : 1.0f);
    const QPointF centre(photo.width() / 2.0, photo.height() / 2.0);
    const qreal reach = std::hypot(centre.x(), centre.y());
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const qreal r = std::hypot(x - centre.x(), y - centre.y()) / reach;
            // With vignette 0.4 a value of 200 stays 200 at the centre, becomes 180 at r = 0.5 and
            // 120 at the corner, where r is 1.
            const qreal shade = 1.0 - finish.vignette * r * r;
            // One noise value serves all three channels, so the grain is grey, not coloured.
            const float noise = finish.grain > 0 ? grain(random) : 0.0f;
            auto channel = [&](int value) { return std::clamp(int(std::lround(value * shade + noise)), 0, 255); };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
    return photo;
}

} // namespace assetgen
