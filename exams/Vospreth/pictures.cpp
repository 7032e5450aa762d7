// Vospreth's picture assets: the recipes the build-time generator draws them from.

#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

using namespace assetgen;

// Fine horizontal stripes: the top row dark, then two rows of each tone in turn.
QImage background()
{
    QImage image(835, 560, QImage::Format_RGB32);
    const QRgb dark = qRgb(0xE4, 0xE4, 0xCA);
    const QRgb light = qRgb(0xF0, 0xF0, 0xE2);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb tone = ((y + 1) / 2) % 2 == 0 ? dark : light;
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line, line + image.width(), tone);
    }
    return image;
}

QImage legend()
{
    QImage image(467, 96, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(0xCC, 0xFF, 0xCC));
    drawDoubleFrame(painter, image.rect());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 0, 0));
    const QString signs[] = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                             QStringLiteral("\u2264"), QStringLiteral("\u2265")};
    const int slot = (image.width() - 2 * 18) / 5;
    for (int i = 0; i < 5; ++i)
        painter.drawText(QRect(18 + i * slot, 0, slot, image.height()), Qt::AlignCenter, signs[i]);
    return image;
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(bitmapRecipe(QStringLiteral("background.bmp"), {835, 560}, background));
    recipes.push_back(bitmapRecipe(QStringLiteral("legend.bmp"), {467, 96}, legend));
    return recipes;
}

} // namespace assetgen
