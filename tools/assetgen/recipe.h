#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace assetgen {

enum class AssetFormat { Bmp, Jpeg, Ico, Wmf };

// One picture asset as a deliverable declares it: its file name, its format and its exact size
// (bitmap pixels; for a metafile its bounding box in its own units at unitsPerInch), and the
// code that draws and encodes it.
struct Recipe {
    QString fileName;
    AssetFormat format = AssetFormat::Bmp;
    QSize size;
    int unitsPerInch = 0;
    std::function<QByteArray()> encode;
};

using Recipes = std::vector<Recipe>;

// A 24-bit BMP of the picture that draw returns.
Recipe bitmapRecipe(QString fileName, QSize size, std::function<QImage()> draw);
// A JFIF JPEG of the picture that draw returns.
Recipe jpegRecipe(QString fileName, QSize size, std::function<QImage()> draw);

QByteArray encodeBmp(const QImage &image);
QByteArray encodeJpeg(const QImage &image);

QString formatName(AssetFormat format);

// The recipes of the deliverable that the generator is built with (its pictures.cpp).
Recipes deliverableRecipes();

} // namespace assetgen
