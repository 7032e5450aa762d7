#pragma once

#include "tools/assetgen/recipe.h"

#include <QByteArray>
#include <QString>

namespace assetgen {

// Reads a written asset back and compares it with its recipe: format, exact size, and for a
// BMP a 24-bit image, for a JPEG the JFIF header. Returns what is wrong, or an empty text.
QString checkAsset(const Recipe &recipe, const QByteArray &data);

} // namespace assetgen
