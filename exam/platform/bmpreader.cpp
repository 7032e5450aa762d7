/*
 * Turns bitmap bytes into images or just their pixel size, for whole files and for packed bitmaps
 * without a file header. Both routes share one header parser, then a locating step checks every
 * length and leaves a view of the pixel rows. Only after that does the row decoder run, and it
 * does no bounds checks of its own. The size queries stop after the locating step, so they refuse
 * the same malformed input as the decoders. Nothing is kept between calls.
 */
#include "exam/platform/bmpreader.h"

#include "exam/platform/littleendian.h"

#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kV4HeaderSize = 108;
constexpr quint32 kV5HeaderSize = 124;
constexpr quint32 kCompressionRgb = 0;

// Always returns false, so a check can report and leave in one statement. A null error pointer
// just drops the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

struct DibHeader
{
    quint32 headerSize = 0;
    qint64 width = 0;
    qint64 height = 0; // negative: rows stored top-down
    int bitsPerPixel = 0;
    quint32 compression = kCompressionRgb;
    qint64 colorsUsed = 0;
    bool core = false; // colour table entries of 3 bytes instead of 4
};

qint64 rowCount(const DibHeader &header)
{
    // The height is held in 64 bits, so even the lowest 32-bit value can be negated without
    // overflow.
    return header.height < 0 ? -header.height : header.height;
}

QSize pixelSize(const DibHeader &header)
{
    return QSize(int(header.width), int(rowCount(header)));
}

// Fills the header from either layout. Depth and compression are stored but not judged here,
// because files and packed bitmaps accept different ones.
bool parseHeader(QByteArrayView data, DibHeader &header, QString *error)
{
    if (data.size() < 4)
        return fail(error, u"bitmap info header truncated (%1 bytes)"_s.arg(data.size()));
    header.headerSize = u32At(data, 0);
    if (header.headerSize != kCoreHeaderSize && header.headerSize != kInfoHeaderSize
        && header.headerSize != kV4HeaderSize && header.headerSize != kV5HeaderSize)
        return fail(error, u"unknown bitmap info header size %1"_s.arg(header.headerSize));
    // The whole header must be present before the fixed-offset reads below, which rely on this
    // check.
    if (data.size() < qsizetype(header.headerSize))
        return fail(error, u"bitmap info header truncated (%1 of %2 bytes)"_s.arg(data.size()).arg(header.headerSize));
    int planes = 0;
    // The 12-byte header has unsigned 16-bit sides, so its rows are never top-down, and it has no
    // compression or colour count: those keep their defaults.
    if (header.headerSize == kCoreHeaderSize) {
        header.core = true;
        header.width = u16At(data, 4);
        header.height = u16At(data, 6);
        planes = u16At(data, 8);
        header.bitsPerPixel = u16At(data, 10);
    } else {
        // The cast through a signed 32-bit type keeps the sign: a stored height of 0xFFFFFFFE
        // becomes -2, meaning two rows stored top-down.
        header.width = qint32(u32At(data, 4));
        header.height = qint32(u32At(data, 8));
        planes = u16At(data, 12);
        header.bitsPerPixel = u16At(data, 14);
        header.compression = u32At(data, 16);
        header.colorsUsed = u32At(data, 32);
    }
    if (planes != 1)
        return fail(error, u"bitmap has %1 planes (must be 1)"_s.arg(planes));
    const qint64 rows = rowCount(header);
    if (header.width <= 0 || rows == 0)
        return fail(error, u"bitmap dimensions %1 x %2 are not positive"_s.arg(header.width).arg(header.height));
    // Both limits apply: 16384 x 2048 is exactly the pixel limit and passes, 16384 x 2049 does
    // not. Later size arithmetic relies on these bounds.
    if (header.width > BmpReader::kMaxSide || rows > BmpReader::kMaxSide
        || header.width * rows > BmpReader::kMaxPixels)
        return fail(error, u"bitmap dimensions %1 x %2 exceed the limit"_s.arg(header.width).arg(rows));
    return true;
}

qint64 rowStride(const DibHeader &header)
{
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, which round
    // up to 4 words, so 16 bytes with one of padding.
    return (header.width * header.bitsPerPixel + 31) / 32 * 4;
}

// Decodes uncompressed rows; bits must hold at least stride * rows bytes.
QImage decodeRows(const DibHeader &header, const std::array<QRgb, 256> &palette, QByteArrayView bits)
{
    const qint64 rows = rowCount(header);
    const bool topDown = header.height < 0;
    const qint64 stride = rowStride(header);
    const int width = int(header.width);
    QImage image(width, int(rows), QImage::Format_RGB32);
    // A null image means it could not be allocated; the callers turn it into an error.
    if (image.isNull())
        return image;
    for (qint64 row = 0; row < rows; ++row) {
        const auto *src = reinterpret_cast<const uchar *>(bits.data() + row * stride);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(int(topDown ? row : rows - 1 - row)));
        switch (header.bitsPerPixel) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            for (int x = 0; x < width; ++x)
                dst[x] = palette[(src[x / 8] >> (7 - x % 8)) & 1];
            break;
        case 4:
            // The even pixel is the high half of its byte: x = 3 takes the low half of byte 1.
            for (int x = 0; x < width; ++x)
                dst[x] = palette[(src[x / 2] >> (x % 2 ? 0 : 4)) & 0x0f];
            break;
        case 8:
            for (int x = 0; x < width; ++x)
                dst[x] = palette[src[x]];
            break;
        case 24: {
            // Blue, green, red read as one little-endian word are the pixel's low three bytes;
            // the last pixel is read bytewise, as its word would reach past the row.
            for (int x = 0; x + 1 < width; ++x) {
                // Copying avoids an unaligned read. The word's top byte belongs to the next pixel,
                // and the OR below overwrites it with full opacity.
                quint32 word;
                std::memcpy(&word, src + 3 * x, sizeof word);
                dst[x] = qFromLittleEndian(word) | 0xFF000000u;
            }
            if (width > 0)
                dst[width - 1] = qRgb(src[3 * width - 1], src[3 * width - 2], src[3 * width - 3]);
            break;
        }
        case 32:
            // The fourth byte of each pixel is ignored, so the result is opaque.
            for (int x = 0; x < width; ++x)
                dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
            break;
        }
    }
    return image;
}

} // namespace

bool BmpReader::isBmp(QByteArrayView head)
{
    return head.size() >= 2 && head[0] == 'B' && head[1] == 'M';
}

namespace {

// Checks a BMP file through to its last row; on success header and bits describe its pixels.
bool locateBmp(QByteArrayView data, DibHeader &header, QByteArrayView &bits, QString *error)
{
    // Puts the same prefix before every message, including those the header parser returns through
    // a separate string.
    const auto failed = [error](const QString &text) { return fail(error, u"BMP: "_s + text); };
    if (!BmpReader::isBmp(data))
        return failed(u"no \"BM\" signature"_s);
    if (data.size() < kFileHeaderSize)
        return failed(u"file header truncated (%1 bytes)"_s.arg(data.size()));
    const quint32 declaredSize = u32At(data, 2);
    // Only a declared size beyond the data is refused; extra bytes after the declared end are
    // tolerated.
    if (declaredSize > quint64(data.size()))
        return failed(u"file truncated: header says %1 bytes, found %2"_s.arg(declaredSize).arg(data.size()));
    const quint32 pixelOffset = u32At(data, 10);

    QString why;
    if (!parseHeader(data.sliced(kFileHeaderSize), header, &why))
        return failed(why);
    // The parser accepts this layout for packed bitmaps, so files have to refuse it here.
    if (header.core)
        return failed(u"old-style info header (only 40-, 108- and 124-byte headers are read)"_s);
    if (header.bitsPerPixel != 24)
        return failed(u"%1 bits per pixel (only 24-bit bitmaps are read)"_s.arg(header.bitsPerPixel));
    if (header.compression != kCompressionRgb)
        return failed(u"compressed pixel data (compression %1; only uncompressed bitmaps are read)"_s.arg(header.compression));
    const qint64 headersEnd = kFileHeaderSize + qint64(header.headerSize);
    // A gap between headers and pixels is allowed. The upper bound also keeps the subtraction in
    // the later length check from going negative.
    if (pixelOffset < headersEnd || pixelOffset > quint64(data.size()))
        return failed(u"pixel data offset %1 outside the file (headers end at %2, file has %3 bytes)"_s
                          .arg(pixelOffset).arg(headersEnd).arg(data.size()));
    const qint64 rows = rowCount(header);
    const qint64 pixelBytes = rowStride(header) * rows; // bounded by kMaxSide, no overflow
    // For example, 2 x 2 pixels have a stride of 8 and need 16 bytes; from offset 54 the file must
    // hold at least 70.
    if (pixelBytes > data.size() - qint64(pixelOffset))
        return failed(u"pixel data truncated: %1 x %2 needs %3 bytes from offset %4, file has %5"_s
                          .arg(header.width).arg(rows).arg(pixelBytes).arg(pixelOffset).arg(data.size()));
    // This is a view into the caller's data, not a copy, so that data must stay alive until
    // decoding ends.
    bits = data.sliced(pixelOffset, pixelBytes);
    return true;
}

} // namespace

std::optional<QImage> BmpReader::read(QByteArrayView data, QString *error)
{
    DibHeader header;
    QByteArrayView bits;
    if (!locateBmp(data, header, bits, error))
        return std::nullopt;
    // The empty palette is never read, since only 24-bit files get this far.
    QImage image = decodeRows(header, {}, bits);
    if (image.isNull()) {
        fail(error, u"BMP: out of memory for %1 x %2 pixels"_s.arg(header.width).arg(rowCount(header)));
        return std::nullopt;
    }
    return image;
}

std::optional<QSize> BmpReader::size(QByteArrayView data, QString *error)
{
    DibHeader header;
    QByteArrayView bits;
    if (!locateBmp(data, header, bits, error))
        return std::nullopt;
    return pixelSize(header);
}

namespace {

// A packed bitmap whose header, colour table and rows have been checked against its size.
struct PackedDib
{
    DibHeader header;
    std::array<QRgb, 256> palette{};
    QByteArrayView bits;
};

// With no file header to give a pixel offset, the start of the rows is worked out from the header
// and colour table sizes.
bool locatePackedDib(QByteArrayView dib, PackedDib &packed, QString *error)
{
    const auto failed = [error](const QString &text) { return fail(error, u"embedded bitmap: "_s + text); };
    DibHeader &header = packed.header;
    QString why;
    if (!parseHeader(dib, header, &why))
        return failed(why);
    const int bpp = header.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return failed(u"%1 bits per pixel (1, 4, 8, 24 and 32 are read)"_s.arg(bpp));
    if (header.compression != kCompressionRgb)
        return failed(u"compressed pixel data (compression %1)"_s.arg(header.compression));

    qint64 offset = header.headerSize;
    if (bpp <= 8) {
        const qint64 maxColors = qint64(1) << bpp;
        // This limit also keeps the fill loop within the palette's 256 entries.
        if (header.colorsUsed > maxColors)
            return failed(u"colour table of %1 entries for %2 bits per pixel"_s.arg(header.colorsUsed).arg(bpp));
        // A count of zero means a full table: at 4 bits, 16 entries of 4 bytes, so 64 bytes.
        const qint64 colors = header.colorsUsed ? header.colorsUsed : maxColors;
        const qint64 entrySize = header.core ? 3 : 4;
        if (colors * entrySize > dib.size() - offset)
            return failed(u"colour table truncated (%1 entries)"_s.arg(colors));
        // Entries are stored blue, green, red. Those past a short table stay zero, so a pixel with
        // a higher index still reads inside the array.
        for (qint64 i = 0; i < colors; ++i) {
            const auto *entry = reinterpret_cast<const uchar *>(dib.data() + offset + i * entrySize);
            packed.palette[size_t(i)] = qRgb(entry[2], entry[1], entry[0]);
        }
        offset += colors * entrySize;
    } else if (header.colorsUsed > 0 && !header.core) {
        // A true-colour bitmap may still carry an optimisation palette; skip it.
        if (header.colorsUsed > 256 || header.colorsUsed * 4 > dib.size() - offset)
            return failed(u"colour table truncated (%1 entries)"_s.arg(header.colorsUsed));
        offset += header.colorsUsed * 4;
    }
    const qint64 rows = rowCount(header);
    const qint64 pixelBytes = rowStride(header) * rows;
    if (pixelBytes > dib.size() - offset)
        return failed(u"pixel data truncated: %1 x %2 at %3 bits needs %4 bytes, found %5"_s
                          .arg(header.width).arg(rows).arg(bpp).arg(pixelBytes).arg(dib.size() - offset));
    // Bytes after the last row are left out of the view and cause no error.
    packed.bits = dib.sliced(offset, pixelBytes);
    return true;
}

} // namespace

std::optional<QSize> BmpReader::packedDibSize(QByteArrayView dib, QString *error)
{
    PackedDib packed;
    if (!locatePackedDib(dib, packed, error))
        return std::nullopt;
    const DibHeader &header = packed.header;
    return pixelSize(header);
}

std::optional<QImage> BmpReader::readPackedDib(QByteArrayView dib, QString *error)
{
    PackedDib packed;
    if (!locatePackedDib(dib, packed, error))
        return std::nullopt;
    // The palette was filled for depths up to 8 bits; the deeper formats carry their colours in
    // the rows.
    QImage image = decodeRows(packed.header, packed.palette, packed.bits);
    if (image.isNull()) {
        fail(error, u"embedded bitmap: out of memory for %1 x %2 pixels"_s.arg(packed.header.width).arg(rowCount(packed.header)));
        return std::nullopt;
    }
    return image;
}

} // namespace platform
