/*
 * Pairs the declared name, format and size of an asset with a closure that draws and encodes it on
 * demand. The overloads for twips and for table rows only prepare arguments and end in the basic
 * functions for bitmaps and metafiles. The encoding closures pass the writer's result through
 * written, which turns a failure into an exception. Pictures go to the writers in the size that
 * draw returns, so draw itself has to keep to the declared one.
 */
#include "tools/assetgen/recipe.h"

#include "tools/assetgen/writers/bmpwriter.h"
#include "tools/assetgen/writers/jpegwriter.h"

#include <stdexcept>
#include <utility>

namespace assetgen {

namespace {

constexpr int kJpegQuality = 92;

// An empty optional means failure and is thrown with the writer's message; an engaged one is
// returned even if its array has no bytes.
QByteArray written(const std::optional<QByteArray> &data, const QString &error)
{
    if (!data)
        throw std::runtime_error(error.toStdString());
    return *data;
}

} // namespace

Recipe bitmapRecipe(QString fileName, QSize size, std::function<QImage()> draw)
{
    return {std::move(fileName), AssetFormat::Bmp, size, 0, {}, [draw = std::move(draw)] {
                QString error;
                const auto data = BmpWriter::write(draw(), &error);
                return written(data, error);
            }};
}

Recipe jpegRecipe(QString fileName, QSize size, std::function<QImage()> draw)
{
    return {std::move(fileName), AssetFormat::Jpeg, size, 0, {}, [draw = std::move(draw)] {
                QString error;
                const auto data = JpegWriter::write(draw(), kJpegQuality, &error);
                return written(data, error);
            }};
}

Recipe iconRecipe(QString fileName, std::vector<IconImage> images, std::function<QImage(const IconImage &)> draw)
{
    // A default QSize is -1 by -1, whose product is 1, so the first image of more than one pixel
    // replaces it. Without images the size stays invalid, and of equal areas the first is kept: 32
    // by 32 stands against a later 16 by 64.
    QSize largest;
    for (const IconImage &image : images) {
        if (image.size.width() * image.size.height() > largest.width() * largest.height())
            largest = image.size;
    }
    // The list is copied into both the recipe and the closure, since each keeps using it; moving
    // it into one could leave the other without images.
    return {std::move(fileName), AssetFormat::Ico, largest, 0, images,
            [images, draw = std::move(draw)] {
                QList<IcoWriter::Image> drawn;
                for (const IconImage &image : images)
                    drawn.append({draw(image), image.colors});
                QString error;
                const auto data = IcoWriter::write(drawn, &error);
                return written(data, error);
            }};
}

Recipe wmfRecipe(QString fileName, QSize boundingBox, int unitsPerInch,
                      std::function<void(WmfWriter &)> draw)
{
    return {std::move(fileName), AssetFormat::Wmf, boundingBox, unitsPerInch, {},
            [boundingBox, unitsPerInch, draw = std::move(draw)] {
                // A new writer for each call lets a recipe be encoded repeatedly. The window is
                // set before draw runs, so that the records it adds are already in bounding box
                // units.
                WmfWriter writer(QRect(QPoint(0, 0), boundingBox), unitsPerInch);
                writer.setWindowOrg(QPoint(0, 0));
                writer.setWindowExt(boundingBox);
                draw(writer);
                QString error;
                const auto data = writer.finish(&error);
                return written(data, error);
            }};
}

Recipe twipsRecipe(QString fileName, QSize boundingBox, std::function<void(WmfWriter &, QSize)> draw)
{
    return wmfRecipe(std::move(fileName), boundingBox, kTwipsPerInch,
                     [boundingBox, draw = std::move(draw)](WmfWriter &writer) { draw(writer, boundingBox); });
}

QString fileNameOf(const exam::AssetDesign &asset)
{
    return QString::fromUtf8(asset.file);
}

Recipe bitmapRecipe(const exam::AssetDesign &asset, std::function<QImage(QSize)> draw)
{
    const QSize size = toQSize(asset.size);
    // The one size serves as the declared size and as the argument of draw, so the two cannot
    // differ.
    return bitmapRecipe(fileNameOf(asset), size, [size, draw = std::move(draw)] { return draw(size); });
}

Recipe twipsRecipe(const exam::AssetDesign &asset, std::function<void(WmfWriter &, QSize)> draw)
{
    return twipsRecipe(fileNameOf(asset), toQSize(asset.size), std::move(draw));
}

QString formatName(AssetFormat format)
{
    // There is no default case, so a compiler can warn when a new format is not handled; a value
    // outside the enumeration falls through to a null string.
    switch (format) {
    case AssetFormat::Bmp: return QStringLiteral("bmp");
    case AssetFormat::Jpeg: return QStringLiteral("jpeg");
    case AssetFormat::Ico: return QStringLiteral("ico");
    case AssetFormat::Wmf: return QStringLiteral("wmf");
    }
    return {};
}

} // namespace assetgen
