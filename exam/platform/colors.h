#pragma once

#include "exam/platform/storedcolor.h"

#include <QColor>

namespace platform {

// The colour a stored colour shows: its own, or the palette's for a system colour.
QColor toQColor(StoredColor stored);

// "&H00BBGGRR&", the way a designer writes the value.
QString storedColorText(StoredColor stored);

} // namespace platform
