// Tandrel's picture assets: the recipes the build-time generator draws them from.

#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QPainter>

namespace {

using namespace assetgen;

// One sage-green damask serves every screen but the title screen, in two crops.
const QImage &backgroundTexture()
{
    static const QImage texture = damaskTexture({833, 570}, QColor(154, 169, 140), 14, 0x7a4du);
    return texture;
}

Recipe backgroundRecipe(QSize size)
{
    return bitmapRecipe(QStringLiteral("background-%1x%2.bmp").arg(size.width()).arg(size.height()), size,
                        [size] { return backgroundTexture().copy(QRect(QPoint(0, 0), size)); });
}

// The relation symbols of the section 2 intro, red on a pale green panel in a double frame.
QImage legend()
{
    QImage image(467, 96, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(204, 255, 204));
    drawDoubleFrame(painter, image.rect());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 0, 0));
    const QString signs[] = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                             QStringLiteral("\u2264"), QStringLiteral("\u2265")};
    const int margin = 16;
    const int slot = (image.width() - 2 * margin) / 5;
    for (int i = 0; i < 5; ++i)
        painter.drawText(QRect(margin + i * slot, 0, slot, image.height()), Qt::AlignCenter, signs[i]);
    return image;
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(backgroundRecipe({833, 567}));
    recipes.push_back(backgroundRecipe({833, 570}));
    recipes.push_back(bitmapRecipe(QStringLiteral("legend.bmp"), {467, 96}, legend));
    return recipes;
}

} // namespace assetgen
