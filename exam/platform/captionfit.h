#pragma once

#include "exam/platform/fontspec.h"

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace platform {

// The kinds of control that lay out a caption, each in its own way (the engine's
// exam::ControlKind names the kinds of stored control a screen is made of).
enum class CaptionKind { Label, CommandButton, OptionButton };

// The part of a control's rectangle (logical pixels) that its caption may cover: a label's
// whole rectangle, a button's face inside its frame.
QRect captionArea(CaptionKind kind, const QRect &control);

// Draws a caption as the control of that kind lays it out in its rectangle: a label centred
// from the top and wrapped at blanks, a button centred on its face. Arabic text shapes and
// runs in the direction of the caption's first strong letter (a command button: left to right,
// as the style draws it).
void drawCaption(QPainter &painter, CaptionKind kind, const QRect &control, const QString &caption);

// How a caption sits in its control at design size: advance and ink against the caption area.
struct CaptionFit {
    double widthRatio = 0;  // the larger of advance and ink width, over the area's width
    double heightRatio = 0; // ink height over the area's height
    bool inkInside = true;  // every drawn pixel lies within the caption area
    bool fits() const { return widthRatio <= 1.0 && inkInside; }
};

CaptionFit measureCaption(const QString &caption, const FontSpec &font, QSize controlTwips, CaptionKind kind);

// True when the caption shows whole on one line in the control, as designed.
bool captionFits(const QString &caption, const FontSpec &font, QSize controlTwips, CaptionKind kind);

} // namespace platform
