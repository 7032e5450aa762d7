#pragma once

#include "exam/platform/fontspec.h"

#include <QFont>

namespace platform {

// The Qt font for a stored font. Faces that the machine lacks go through one substitution
// table to installed Latin and Arabic fonts (with a size factor where a substitute runs large),
// so that captions shape correctly and fit their controls as designed.
QFont toQFont(const FontSpec &spec);

// Installs the substitution table into QFont, for the faces that metafiles name.
void installFontSubstitutions();

} // namespace platform
