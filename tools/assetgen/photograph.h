#pragma once

#include <QImage>

#include <cstdint>

namespace assetgen {

// How a drawn scene is made to look photographed: softened (drawn at half size and back),
// its corners darkened by vignette (the share of brightness lost at the very corners), and a
// grain of noise whose standard deviation is grain levels; the same seed gives the same grain.
struct PhotoFinish {
    bool soften = true;
    qreal vignette = 0;
    float grain = 0;
    std::uint32_t seed = 0;
};

QImage photographed(const QImage &scene, const PhotoFinish &finish);

} // namespace assetgen
