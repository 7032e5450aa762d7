#pragma once

#include "tools/assetgen/recipe.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <initializer_list>

namespace assetgen {

// One texture serving several screens: a bitmap "background-WxH.bmp" for each size, cut from
// the top left of the texture, which texture draws once for all of them.
void addBackgroundCrops(Recipes &recipes, std::function<QImage()> texture, std::initializer_list<QSize> sizes);

} // namespace assetgen
