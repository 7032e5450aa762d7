#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace assetgen {

// Writes JFIF JPEG files through Qt's JPEG writer.
class JpegWriter
{
public:
    // The image as a baseline JFIF JPEG of the given quality (0 to 100).
    static std::optional<QByteArray> write(const QImage &image, int quality, QString *error);
};

} // namespace assetgen
