#pragma once

#include <QGuiApplication>

#include <cstdlib>

// Text and image plugins need an application object; the fuzzers run without a display.
inline void startFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char *argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
}
