/*
 * Decodes an icon file in two passes. The first checks the header and each directory entry against
 * the file's length and notes the size each entry states; the second has Qt decode the images and
 * compares them with those sizes. The first failure ends the reading, so a caller gets the full
 * list or nothing.
 */
#include "exam/platform/icoreader.h"

#include "exam/platform/littleendian.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

constexpr qsizetype kHeaderSize = 6;
constexpr qsizetype kEntrySize = 16;
constexpr quint16 kTypeIcon = 1;

} // namespace

bool IcoReader::isIco(QByteArrayView head)
{
    // The length is tested first because u16At does not check its bounds.
    return head.size() >= 4 && u16At(head, 0) == 0 && u16At(head, 2) == kTypeIcon;
}

std::optional<QList<QImage>> IcoReader::read(const QByteArray &data, QString *error)
{
    // Returns nullopt so that a check can report and leave in one statement; error may be null.
    const auto failed = [error](const QString &text) {
        if (error)
            *error = u"ICO: "_s + text;
        return std::nullopt;
    };
    if (data.size() < kHeaderSize)
        return failed(u"header truncated (%1 bytes)"_s.arg(data.size()));
    if (!isIco(data))
        return failed(u"not an icon file header"_s);
    const int count = u16At(data, 4);
    if (count == 0)
        return failed(u"directory lists no images"_s);
    if (count > kMaxImages)
        return failed(u"directory lists %1 images (at most %2)"_s.arg(count).arg(kMaxImages));
    // Two entries end at 6 + 2 * 16 = 38, the lowest offset at which image data may then start.
    const qint64 directoryEnd = kHeaderSize + qint64(count) * kEntrySize;
    if (directoryEnd > data.size())
        return failed(u"directory of %1 entries truncated (file has %2 bytes)"_s.arg(count).arg(data.size()));

    QList<QSize> expected;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = kHeaderSize + i * kEntrySize;
        // One byte cannot hold 256, so it is stored as 0. The quint8 cast keeps sizes above 127
        // from turning negative where char is signed.
        const int width = quint8(data[entry]) ? quint8(data[entry]) : 256;
        const int height = quint8(data[entry + 1]) ? quint8(data[entry + 1]) : 256;
        const quint32 bytes = u32At(data, entry + 8);
        const quint32 offset = u32At(data, entry + 12);
        if (bytes == 0)
            return failed(u"image %1 is empty"_s.arg(i));
        // The sum is taken in 64 bits, since two 32-bit values could wrap round and seem to fit.
        if (offset < directoryEnd || qint64(offset) + bytes > data.size())
            return failed(u"image %1 (%2 bytes at offset %3) lies outside the file of %4 bytes"_s
                              .arg(i).arg(bytes).arg(offset).arg(data.size()));
        expected.append(QSize(width, height));
    }

    // QBuffer wants a non-const array; the copy shares its bytes with data.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i))
            return failed(u"image %1 cannot be reached"_s.arg(i));
        QImage image = reader.read();
        if (image.isNull())
            return failed(u"image %1 cannot be decoded: %2"_s.arg(i).arg(reader.errorString()));
        // Both lists follow directory order, so index i names the same image in each.
        if (image.size() != expected[i])
            return failed(u"image %1 is %2 x %3, the directory says %4 x %5"_s
                              .arg(i).arg(image.width()).arg(image.height())
                              .arg(expected[i].width()).arg(expected[i].height()));
        images.append(image);
    }
    return images;
}

} // namespace platform
