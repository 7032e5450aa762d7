#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace assetgen {

// Writes icon files of several palette images, each with its colour (XOR) and mask (AND) bitmap.
class IcoWriter
{
public:
    enum class Colors { Two = 1, Sixteen = 4 }; // the value is the bits per pixel

    struct Image
    {
        QImage image;    // pixels with alpha below 128 become transparent
        Colors colors = Colors::Sixteen;
    };

    // Black and white for two colours; the sixteen standard VGA colours for sixteen.
    static QList<QRgb> palette(Colors colors);

    // An icon file holding the images in order, each reduced to the nearest palette colour.
    static std::optional<QByteArray> write(const QList<Image> &images, QString *error);
};

} // namespace assetgen
