#pragma once

#include "tools/assetgen/recipe.h"

#include <QByteArray>
#include <QString>

namespace assetgen {

// Reads a written asset back as the programs will (platform::Picture) and compares it with its
// recipe: format and exact size; and from the headers, a BMP's 24 bits per pixel and an icon's
// image sizes and colours in order. Returns what is wrong, or an empty text.
QString checkAsset(const Recipe &recipe, const QByteArray &data);

} // namespace assetgen
