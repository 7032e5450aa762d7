/*
 * Parses the input as a metafile and plays what parses onto a small image, so that reader and
 * player both run.
 */
#include "exam/platform/wmfplayer.h"
#include "exam/platform/wmfreader.h"
#include "fuzz/fuzzsetup.h"

#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto bytes = fuzzInput(data, size, 256 * 1024);
    if (!bytes)
        return 0;
    QString error;
    const auto metafile = platform::WmfReader::read(bytes->toByteArray(), &error);
    if (!metafile)
        return 0;
    QImage image(48, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The frame leaves a margin on each side: 4 + 40 + 4 is 48.
    platform::WmfPlayer::play(*metafile, painter, QRectF(4, 2, 40, 28));
    return 0;
}
