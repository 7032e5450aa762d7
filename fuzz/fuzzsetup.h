#pragma once

#include <QGuiApplication>
#include <QImageReader>

#include <cstdlib>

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
