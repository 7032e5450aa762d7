#include "tools/assetgen/recipe.h"

#include <QBuffer>

#include <utility>

namespace assetgen {

Recipe bitmapRecipe(QString fileName, QSize size, std::function<QImage()> draw)
{
    return {std::move(fileName), AssetFormat::Bmp, size, 0,
            [draw = std::move(draw)] { return encodeBmp(draw()); }};
}

Recipe jpegRecipe(QString fileName, QSize size, std::function<QImage()> draw)
{
    return {std::move(fileName), AssetFormat::Jpeg, size, 0,
            [draw = std::move(draw)] { return encodeJpeg(draw()); }};
}

QByteArray encodeBmp(const QImage &image)
{
    // Qt writes a 32-bit image as a 24-bit BMP without alpha.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
        return {};
    return data;
}

QByteArray encodeJpeg(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 95))
        return {};
    return data;
}

QString formatName(AssetFormat format)
{
    switch (format) {
    case AssetFormat::Bmp: return QStringLiteral("bmp");
    case AssetFormat::Jpeg: return QStringLiteral("jpeg");
    case AssetFormat::Ico: return QStringLiteral("ico");
    case AssetFormat::Wmf: return QStringLiteral("wmf");
    }
    return {};
}

} // namespace assetgen
