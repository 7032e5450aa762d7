/*
 * Serialises an image into the bytes of a BMP file: a 14-byte file header, a 40-byte info header,
 * then rows of blue, green and red bytes. Sizes are worked out first because the headers state
 * them ahead of the pixels.
 */
#include "tools/assetgen/writers/bmpwriter.h"

#include "exam/platform/bmpreader.h"
#include "tools/assetgen/writers/littleendian.h"

using namespace Qt::StringLiterals;

namespace assetgen {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelsPerMetre = 3780; // 96 dpi

} // namespace

std::optional<QByteArray> BmpWriter::write(const QImage &image, QString *error)
{
    // The limits are those of BmpReader. The product is taken in 64 bits so that large sides
    // cannot overflow it.
    if (image.isNull() || image.width() > platform::BmpReader::kMaxSide || image.height() > platform::BmpReader::kMaxSide
        || qint64(image.width()) * image.height() > platform::BmpReader::kMaxPixels) {
        if (error)
            *error = u"BMP: cannot write an image of %1 x %2"_s.arg(image.width()).arg(image.height());
        return std::nullopt;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Rounds a row up to a multiple of four bytes: 5 pixels need 15 bytes and take 16.
    const int stride = (rgb.width() * 3 + 3) / 4 * 4;
    const quint32 pixelBytes = quint32(stride) * quint32(rgb.height());
    const quint32 offset = kFileHeaderSize + kInfoHeaderSize;

    QByteArray out;
    out.reserve(qsizetype(offset + pixelBytes));
    out.append("BM", 2);
    put32(out, offset + pixelBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, kInfoHeaderSize);
    put32(out, quint32(rgb.width()));
    // A positive height declares the rows bottom-up, so the loop below must start at the last one.
    put32(out, quint32(rgb.height()));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, pixelBytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, 0);
    put32(out, 0);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        const qsizetype start = out.size();
        for (int x = 0; x < rgb.width(); ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        out.append(stride - (out.size() - start), '\0');
    }
    return out;
}

} // namespace assetgen
