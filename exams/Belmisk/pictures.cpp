// Belmisk's picture assets: the recipes the build-time generator draws them from.

#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QPainter>

namespace {

using namespace assetgen;

// A pale cream paper with a fine, even grain.
QImage background()
{
    return paperTexture({834, 559}, QColor(240, 232, 208), 0xbe15u);
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(bitmapRecipe(QStringLiteral("background-834x559.bmp"), {834, 559}, background));
    return recipes;
}

} // namespace assetgen
