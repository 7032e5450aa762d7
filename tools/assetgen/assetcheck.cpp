#include "tools/assetgen/assetcheck.h"

#include <QBuffer>
#include <QImageReader>

namespace assetgen {

namespace {

quint32 le32(const QByteArray &data, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray &data, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QSize decodedSize(const QByteArray &data, const char *format)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    const QImage image = reader.read();
    return image.size();
}

QString checkBmp(const Recipe &recipe, const QByteArray &data)
{
    constexpr int kHeaderSize = 14 + 40;
    if (data.size() < kHeaderSize || !data.startsWith("BM"))
        return QStringLiteral("not a BMP file");
    if (le32(data, 14) < 40)
        return QStringLiteral("BMP without a Windows bitmap information header");
    if (le16(data, 28) != 24)
        return QStringLiteral("BMP of %1 bits per pixel, not 24").arg(le16(data, 28));
    const QSize size = decodedSize(data, "BMP");
    if (size != recipe.size)
        return QStringLiteral("BMP decodes to %1, not %2").arg(sizeText(size), sizeText(recipe.size));
    return {};
}

QString checkJpeg(const Recipe &recipe, const QByteArray &data)
{
    if (data.size() < 11 || !data.startsWith("\xFF\xD8\xFF\xE0") || data.mid(6, 5) != QByteArray("JFIF", 5))
        return QStringLiteral("not a JFIF JPEG file");
    const QSize size = decodedSize(data, "JPEG");
    if (size != recipe.size)
        return QStringLiteral("JPEG decodes to %1, not %2").arg(sizeText(size), sizeText(recipe.size));
    return {};
}

} // namespace

QString checkAsset(const Recipe &recipe, const QByteArray &data)
{
    if (data.isEmpty())
        return QStringLiteral("the recipe wrote no data");
    switch (recipe.format) {
    case AssetFormat::Bmp: return checkBmp(recipe, data);
    case AssetFormat::Jpeg: return checkJpeg(recipe, data);
    case AssetFormat::Ico:
    case AssetFormat::Wmf: break;
    }
    return QStringLiteral("no check for the format %1").arg(formatName(recipe.format));
}

} // namespace assetgen
