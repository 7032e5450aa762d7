/*
 * Judges a finished asset in two stages and reports the first mismatch as a text, an empty text
 * meaning a pass. checkAsset first has platform::Picture decode the bytes and compares format and
 * stored size with the recipe. Only then does it pass the same raw bytes to a check for that
 * format, which reads header fields at fixed offsets and so depends on the format having been
 * settled before.
 */
#include "tools/assetgen/assetcheck.h"

#include "exam/platform/picture.h"

#include <QtEndian>

namespace assetgen {

namespace {

// The caller keeps at + 2 within data. Reading through a byte pointer lets at be any offset,
// aligned or not.
quint16 le16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 le32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

platform::Picture::Format pictureFormat(AssetFormat format)
{
    switch (format) {
    case AssetFormat::Bmp: return platform::Picture::Format::Bmp;
    case AssetFormat::Jpeg: return platform::Picture::Format::Jpeg;
    case AssetFormat::Ico: return platform::Picture::Format::Ico;
    case AssetFormat::Wmf: break;
    }
    return platform::Picture::Format::Wmf;
}

QString checkBmpDepth(const QByteArray &data)
{
    // The bit count sits 14 bytes into the info header, which follows the 14-byte file header: 14
    // + 14 = 28.
    const quint16 bits = le16(data, 28);
    return bits == 24 ? QString() : QStringLiteral("a BMP of %1 bits per pixel, not 24").arg(bits);
}

// The directory of an icon file against the images the recipe asked for.
QString checkIconImages(const Recipe &recipe, const QByteArray &data)
{
    constexpr int kHeader = 6;
    constexpr int kEntry = 16;
    const quint16 count = le16(data, 4);
    // Equal counts are what make indexing recipe.iconImages by the file's own count valid in the
    // loop below.
    if (count != recipe.iconImages.size())
        return QStringLiteral("an icon of %1 images, not %2").arg(count).arg(recipe.iconImages.size());
    // Three images, for example, need 6 + 16 * 3 = 54 bytes of directory.
    if (data.size() < kHeader + kEntry * count)
        return QStringLiteral("a truncated icon directory");
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = kHeader + kEntry * i;
        // One byte cannot hold 256, so the directory stores that side as 0.
        const int width = uchar(data[entry]) == 0 ? 256 : uchar(data[entry]);
        const int height = uchar(data[entry + 1]) == 0 ? 256 : uchar(data[entry + 1]);
        const quint32 offset = le32(data, entry + 12);
        // The 40 bytes are the image's info header, from which the depth is read next. Widening
        // the offset before adding keeps a value near the 32-bit limit from wrapping on a 64-bit
        // build.
        if (qsizetype(offset) + 40 > data.size())
            return QStringLiteral("icon image %1 lies outside the file").arg(i + 1);
        // The depth comes from the image's own header, 14 bytes in, not from the directory entry.
        const int bits = le16(data, offset + 14);
        const IconImage &wanted = recipe.iconImages[std::size_t(i)];
        if (QSize(width, height) != wanted.size || bits != int(wanted.colors))
            return QStringLiteral("icon image %1 is %2 at %3 bits per pixel, not %4 at %5")
                .arg(i + 1)
                .arg(sizeText({width, height}))
                .arg(bits)
                .arg(sizeText(wanted.size))
                .arg(int(wanted.colors));
    }
    return {};
}

// The placeable header's units per inch and checksum, which the size read back does not show.
QString checkPlaceableHeader(const Recipe &recipe, const QByteArray &data)
{
    if (le16(data, 14) != recipe.unitsPerInch)
        return QStringLiteral("a metafile at %1 units per inch, not %2").arg(le16(data, 14)).arg(recipe.unitsPerInch);
    // The checksum is the XOR of the ten 16-bit words in bytes 0 to 19; it is stored right behind
    // them at 20.
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= le16(data, 2 * i);
    if (sum != le16(data, 20))
        return QStringLiteral("a metafile whose placeable header checksum is wrong");
    return {};
}

} // namespace

QString checkAsset(const Recipe &recipe, const QByteArray &data)
{
    QString error;
    const auto picture = platform::Picture::fromData(data, &error);
    if (!picture)
        return QStringLiteral("cannot be read back: %1").arg(error);
    if (picture->format() != pictureFormat(recipe.format))
        return QStringLiteral("reads back as %1, not %2").arg(picture->formatName(), formatName(recipe.format));
    if (picture->storedSize() != recipe.size)
        return QStringLiteral("reads back at %1, not %2").arg(sizeText(picture->storedSize()), sizeText(recipe.size));
    switch (recipe.format) {
    case AssetFormat::Bmp: return checkBmpDepth(data);
    case AssetFormat::Ico: return checkIconImages(recipe, data);
    case AssetFormat::Wmf: return checkPlaceableHeader(recipe, data);
    case AssetFormat::Jpeg: break;
    }
    return {};
}

} // namespace assetgen
