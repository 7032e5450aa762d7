#pragma once

// The set-up every one-file fuzzer shares; each includes this header once.

#include <QByteArrayView>
#include <QGuiApplication>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

// Text and image plugins need an application object; the fuzzers run without a display and
// cap what Qt's decoders may allocate.
inline void startFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char *argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
    // Qt's own decoders (the icon images) allocate no more than this for one image.
    QImageReader::setAllocationLimit(64);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    return 0;
}

// The fuzzer's input, or nothing when it is longer than limit: past a reader's own limits,
// longer inputs only slow the search.
inline std::optional<QByteArrayView> fuzzInput(const uint8_t *data, size_t size, size_t limit)
{
    if (size > limit)
        return std::nullopt;
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}
