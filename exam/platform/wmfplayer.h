#pragma once

#include "exam/platform/wmfreader.h"

class QPainter;
class QRectF;

namespace platform {

// Draws a checked metafile onto a painter: the metafile's frame (its window, or its bounding
// box) is mapped onto the target rectangle, so the picture is drawn as vectors at any size.
class WmfPlayer
{
public:
    static void play(const WmfMetafile &metafile, QPainter &painter, const QRectF &target);
};

} // namespace platform
