#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>

namespace assetgen {

// A softly mottled paper texture of the given size whose average colour is mean; the same seed
// gives the same picture.
QImage paperTexture(QSize size, QColor mean, std::uint32_t seed);

// A damask of the given size: lighter leaf-and-scroll ornaments in a half-drop repeat on a
// ground, woven with a fine grain. Its average colour is mean and no channel strays more than
// spread from it; the same seed gives the same picture.
QImage damaskTexture(QSize size, QColor mean, int spread, std::uint32_t seed);

// The average colour of an image, channel by channel.
QColor averageColor(const QImage &image);

} // namespace assetgen
