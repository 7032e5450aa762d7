#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace assetgen {

// Writes uncompressed 24-bit BMP files.
class BmpWriter
{
public:
    // The image as a 24-bit BMP (bottom-up rows padded to four bytes; alpha is dropped).
    static std::optional<QByteArray> write(const QImage &image, QString *error);
};

} // namespace assetgen
