/*
 * Paints the legend from back to front, ground, frame and then signs, and offers it as a recipe
 * that paints when its function is called with a size. The signs pass the glyph check, so a font
 * without one of them makes the drawing throw.
 */
#include "tools/assetgen/legend.h"

#include "tools/assetgen/fontcheck.h"

#include "tools/assetgen/panel.h"

#include <QFont>
#include <QPainter>

namespace assetgen {

QImage relationLegend(QSize size, int pixelSize, int margin)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(204, 255, 204));
    drawDoubleFrame(painter, image.rect());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 0, 0));
    const QString signs[] = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\u2264"),
                             QStringLiteral("\u2265")};
    // Whole pixels only: a width of 303 with margin 10 leaves 283, so slots are 56 wide and 3
    // pixels stay over at the right.
    const int slot = (image.width() - 2 * margin) / 5;
    for (int i = 0; i < 5; ++i)
        drawCheckedText(painter, QRect(margin + i * slot, 0, slot, image.height()), Qt::AlignCenter, signs[i]);
    return image;
}

Recipe legendRecipe(const exam::AssetDesign &legend, int pixelSize, int margin)
{
    return bitmapRecipe(legend, [pixelSize, margin](QSize size) { return relationLegend(size, pixelSize, margin); });
}

} // namespace assetgen
