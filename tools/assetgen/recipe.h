#pragma once

#include "exam/content.h"
#include "tools/assetgen/writers/icowriter.h"
#include "tools/assetgen/writers/wmfwriter.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace assetgen {

enum class AssetFormat { Bmp, Jpeg, Ico, Wmf };

// The metafiles' units: twips, 1440 to the inch.
inline constexpr int kTwipsPerInch = 1440;

// One image of an icon file: its size, its colours, and which of the icon's looks it shows (for
// an icon whose images of one size and colours differ, such as a mark on white and on a disc).
struct IconImage {
    QSize size;
    IcoWriter::Colors colors = IcoWriter::Colors::Sixteen;
    int look = 0;
};

// One picture asset as a deliverable declares it: its file name, its format and its exact size
// (bitmap pixels; an icon's largest image; a metafile's bounding box in its own units at
// unitsPerInch), an icon's images, and the code that draws and encodes it (which may throw
// std::exception to report a failure).
struct Recipe {
    QString fileName;
    AssetFormat format = AssetFormat::Bmp;
    QSize size;
    int unitsPerInch = 0;
    std::vector<IconImage> iconImages;
    std::function<QByteArray()> encode;
};

using Recipes = std::vector<Recipe>;

// A 24-bit BMP of the picture that draw returns.
Recipe bitmapRecipe(QString fileName, QSize size, std::function<QImage()> draw);
// A JFIF JPEG of the picture that draw returns.
Recipe jpegRecipe(QString fileName, QSize size, std::function<QImage()> draw);
// An icon file of the given images in order, each drawn by draw at its size and colours (the
// writer reduces it to the palette; alpha below 128 is transparent).
Recipe iconRecipe(QString fileName, std::vector<IconImage> images,
                  std::function<QImage(const IconImage &)> draw);

// A placeable metafile whose bounding box is (0, 0) to boundingBox in its units, at unitsPerInch;
// the window maps the same units, and draw writes the records.
Recipe wmfRecipe(QString fileName, QSize boundingBox, int unitsPerInch,
                      std::function<void(WmfWriter &)> draw);

// The same in twips, draw being given the bounding box.
Recipe twipsRecipe(QString fileName, QSize boundingBox, std::function<void(WmfWriter &, QSize)> draw);

// An asset as a deliverable's tables state it (exams/assettables.h): its file name and its size,
// which draw is given.
constexpr QSize toQSize(exam::Size size)
{
    return {size.width, size.height};
}
QString fileNameOf(const exam::AssetDesign &asset);
Recipe bitmapRecipe(const exam::AssetDesign &asset, std::function<QImage(QSize)> draw);
Recipe twipsRecipe(const exam::AssetDesign &asset, std::function<void(WmfWriter &, QSize)> draw);

QString formatName(AssetFormat format);

// The recipes of the deliverable that the generator is built with (its pictures.cpp).
Recipes deliverableRecipes();

} // namespace assetgen
