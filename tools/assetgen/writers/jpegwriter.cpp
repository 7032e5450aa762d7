/*
 * Compresses an image into a byte array through QImageWriter and an in-memory buffer; a refusal or
 * a failed write gives std::nullopt and, if error is set, a reason.
 */
#include "tools/assetgen/writers/jpegwriter.h"

#include <QBuffer>
#include <QImageWriter>

using namespace Qt::StringLiterals;

namespace assetgen {

std::optional<QByteArray> JpegWriter::write(const QImage &image, int quality, QString *error)
{
    const auto failed = [error](const QString &text) {
        if (error)
            *error = u"JPEG: "_s + text;
        return std::nullopt;
    };
    if (image.isNull())
        return failed(u"cannot write an empty image"_s);
    // This also refuses -1, which Qt would take as its default quality.
    if (quality < 0 || quality > 100)
        return failed(u"quality %1 is outside 0 to 100"_s.arg(quality));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // Converting to RGB32 first drops the alpha channel.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return failed(writer.errorString());
    return out;
}

} // namespace assetgen
