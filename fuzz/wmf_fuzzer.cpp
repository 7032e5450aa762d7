#include "exam/platform/wmfplayer.h"
#include "exam/platform/wmfreader.h"
#include "fuzz/fuzzsetup.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {
constexpr size_t kMaxInput = 256 * 1024;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    QString error;
    const auto metafile = platform::WmfReader::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (!metafile)
        return 0;
    QImage image(48, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::WmfPlayer::play(*metafile, painter, QRectF(4, 2, 40, 28));
    return 0;
}
