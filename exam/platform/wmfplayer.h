#pragma once

#include "exam/platform/wmfbudget.h"
#include "exam/platform/wmfreader.h"

class QPainter;
class QRectF;

namespace platform {

// Draws a checked metafile onto a painter: the metafile's frame (its window, or its bounding
// box) is mapped onto the target rectangle, so the picture is drawn as vectors at any size.
class WmfPlayer
{
public:
    // Plays the records in order within the work budget (see WmfBudget). Returns false where a
    // record would pass it: that record and the ones after it are not drawn, and error names it.
    // work, where given, receives the work done.
    static bool play(const WmfMetafile &metafile, QPainter &painter, const QRectF &target, QString *error = nullptr,
                     WmfWork *work = nullptr);
};

} // namespace platform
