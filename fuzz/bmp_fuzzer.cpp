#include "exam/platform/bmpreader.h"
#include "fuzz/fuzzsetup.h"

#include <cstddef>
#include <cstdint>

namespace {
constexpr size_t kMaxInput = 1024 * 1024;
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
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    platform::BmpReader::read(bytes, &error);
    // The same bytes as a bitmap embedded in a metafile, past the file header.
    if (size > 14)
        platform::BmpReader::readPackedDib(bytes.sliced(14), &error);
    return 0;
}
