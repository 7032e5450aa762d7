/*
 * Hands inputs of up to 256 KiB to the icon reader as an owned byte array.
 */
#include "exam/platform/icoreader.h"
#include "fuzz/fuzzsetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto bytes = fuzzInput(data, size, 256 * 1024);
    if (!bytes)
        return 0;
    QString error;
    platform::IcoReader::read(bytes->toByteArray(), &error);
    return 0;
}
