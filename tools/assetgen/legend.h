#pragma once

#include "tools/assetgen/recipe.h"

#include <QImage>
#include <QSize>

namespace assetgen {

// The comparison section's legend: the five relation signs = < > ≤ ≥ in red, in one row of
// equal slots between side margins, on pale green inside a double black frame.
QImage relationLegend(QSize size, int pixelSize, int margin);
// The legend as a bitmap.
Recipe legendRecipe(const exam::AssetDesign &legend, int pixelSize, int margin);

} // namespace assetgen
