#include "exam/platform/icoreader.h"
#include "fuzz/fuzzsetup.h"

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
    platform::IcoReader::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    return 0;
}
