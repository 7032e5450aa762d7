#include "exam/platform/bmpreader.h"
#include "fuzz/fuzzsetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto bytes = fuzzInput(data, size, 1024 * 1024);
    if (!bytes)
        return 0;
    QString error;
    platform::BmpReader::read(*bytes, &error);
    // The same bytes as a bitmap embedded in a metafile, past the file header.
    if (bytes->size() > 14)
        platform::BmpReader::readPackedDib(bytes->sliced(14), &error);
    return 0;
}
