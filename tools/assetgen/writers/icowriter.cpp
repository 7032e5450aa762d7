/*
 * Packs several palette images into one icon file: a header, a directory with one entry per image,
 * then the image data in the same order. write() checks and encodes the images first, because the
 * directory in front needs the byte size and offset of each. encode() reduces pixels to palette
 * indices and adds the transparency mask. One unusable image fails the whole call.
 */
#include "tools/assetgen/writers/icowriter.h"

#include "tools/assetgen/writers/littleendian.h"

using namespace Qt::StringLiterals;

namespace assetgen {

namespace {

constexpr int kMaxSide = 256;
constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

// Compares squared RGB distances; on a tie the earlier entry wins. Grey 160 is 32 per channel from
// both 192 (index 7) and 128 (index 8), so it becomes 7.
int nearest(const QList<QRgb> &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]);
        const int dg = qGreen(colour) - qGreen(palette[i]);
        const int db = qBlue(colour) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// One image as stored in an icon file: info header (double height), palette, colour rows, mask rows.
QByteArray encode(const QImage &source, IcoWriter::Colors colors)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> palette = IcoWriter::palette(colors);
    const int bits = int(colors);
    const int width = image.width();
    const int height = image.height();
    // Rows are padded to whole 32-bit units. At 16 pixels and 4 bits, a colour row takes 95 / 32 *
    // 4 = 8 bytes and a mask row 47 / 32 * 4 = 4.
    const int colorStride = (width * bits + 31) / 32 * 4;
    const int maskStride = (width + 31) / 32 * 4;

    QByteArray out;
    put32(out, kInfoHeaderSize);
    put32(out, quint32(width));
    // The doubled height counts the colour and mask bitmaps together, though the image is only
    // height rows tall.
    put32(out, quint32(height * 2));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0);
    put32(out, quint32((colorStride + maskStride) * height));
    put32(out, 0);
    put32(out, 0);
    put32(out, quint32(palette.size()));
    put32(out, 0);
    for (QRgb entry : palette) {
        out.append(char(qBlue(entry)));
        out.append(char(qGreen(entry)));
        out.append(char(qRed(entry)));
        out.append('\0');
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colorStride, '\0');
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Transparent pixels keep index 0 (black) under a set mask bit, as the icon format expects.
            const int index = qAlpha(line[x]) < 128 ? 0 : nearest(palette, line[x]);
            // The leftmost pixel takes the highest bits of a byte: at 1 bit, x = 10 goes to bit 5
            // of byte 1; at 4 bits, an even x takes the upper half.
            if (bits == 1)
                row[x / 8] = char(row[x / 8] | (index << (7 - x % 8)));
            else
                row[x / 2] = char(row[x / 2] | (index << (x % 2 ? 0 : 4)));
        }
        out.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // A set bit keeps the background, and the black colour pixel then changes nothing when
            // combined by XOR. The threshold must match the one in the colour loop.
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(row[x / 8] | (1 << (7 - x % 8)));
        }
        out.append(row);
    }
    return out;
}

} // namespace

// The order matters, since pixels are stored as indices into this list, and black must stay first
// because transparent pixels use index 0.
QList<QRgb> IcoWriter::palette(Colors colors)
{
    if (colors == Colors::Two)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

std::optional<QByteArray> IcoWriter::write(const QList<Image> &images, QString *error)
{
    const auto failed = [error](const QString &text) {
        if (error)
            *error = u"ICO: "_s + text;
        return std::nullopt;
    };
    if (images.isEmpty())
        return failed(u"no images to write"_s);
    QList<QByteArray> encoded;
    for (const Image &entry : images) {
        const QSize size = entry.image.size();
        if (entry.image.isNull() || size.width() > kMaxSide || size.height() > kMaxSide)
            return failed(u"cannot write an image of %1 x %2"_s.arg(size.width()).arg(size.height()));
        encoded.append(encode(entry.image, entry.colors));
    }

    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(images.size()));
    // Image data starts after the whole directory. With two images the first begins at 6 + 2 * 16
    // = 38; if it takes 296 bytes, the second begins at 334.
    quint32 offset = kHeaderSize + kEntrySize * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const QImage &image = images[i].image;
        const int bits = int(images[i].colors);
        // The size fields are single bytes, so 256 is written as 0.
        out.append(char(image.width() == kMaxSide ? 0 : image.width()));
        out.append(char(image.height() == kMaxSide ? 0 : image.height()));
        out.append(char(1 << bits));
        out.append('\0');
        put16(out, 1);
        put16(out, quint16(bits));
        put32(out, quint32(encoded[i].size()));
        put32(out, offset);
        offset += quint32(encoded[i].size());
    }
    for (const QByteArray &image : std::as_const(encoded))
        out.append(image);
    return out;
}

} // namespace assetgen
