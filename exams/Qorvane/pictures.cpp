// Qorvane's picture assets: the recipes the build-time generator draws them from.

#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QPainter>

namespace {

using namespace assetgen;

// One paper texture serves every screen but the title screen, in three crops.
const QImage &backgroundTexture()
{
    static const QImage texture = paperTexture({838, 561}, QColor(228, 215, 183), 0x51a7u);
    return texture;
}

Recipe backgroundRecipe(QSize size)
{
    return bitmapRecipe(QStringLiteral("background-%1x%2.bmp").arg(size.width()).arg(size.height()), size,
                        [size] { return backgroundTexture().copy(QRect(QPoint(0, 0), size)); });
}

QImage legend()
{
    QImage image(614, 124, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(204, 255, 204));
    drawDoubleFrame(painter, image.rect());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(72);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 0, 0));
    const QString signs[] = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                             QStringLiteral("\u2264"), QStringLiteral("\u2265")};
    const int slot = (image.width() - 2 * 24) / 5;
    for (int i = 0; i < 5; ++i)
        painter.drawText(QRect(24 + i * slot, 0, slot, image.height()), Qt::AlignCenter, signs[i]);
    return image;
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(backgroundRecipe({837, 559}));
    recipes.push_back(backgroundRecipe({837, 560}));
    recipes.push_back(backgroundRecipe({838, 561}));
    recipes.push_back(bitmapRecipe(QStringLiteral("legend.bmp"), {614, 124}, legend));
    return recipes;
}

} // namespace assetgen
