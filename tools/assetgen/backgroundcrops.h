#pragma once

#include "tools/assetgen/recipe.h"

#include <QImage>

#include <functional>
#include <initializer_list>

namespace assetgen {

// One texture serving several screens: a bitmap for each crop, cut from the top left of the
// texture, which texture draws once for all of them, as large as the largest crop each way.
void addBackgroundCrops(Recipes &recipes, std::function<QImage(QSize)> texture,
                        std::initializer_list<exam::AssetDesign> crops);

} // namespace assetgen
