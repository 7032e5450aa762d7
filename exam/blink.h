#pragma once

#include "exam/content.h"

#include <QtGlobal>

namespace platform {
class Program;
class Screen;
class Timer;
} // namespace platform

namespace exam {

// A screen's blink timer Timer1 and its 16-bit blink phase: 0 until the first tick, then
// 1, 2, 1, 2; each tick applies its phase's property sets in order, shown or hidden.
class Blink
{
public:
    Blink(platform::Screen &screen, const BlinkDesign &design, platform::Program &program);

    void start();
    qint16 phase() const { return m_phase; }
    platform::Timer &timer() const { return *m_timer; }

private:
    void tick();

    platform::Screen &m_screen;
    const BlinkDesign &m_design;
    platform::Program &m_program;
    platform::Timer *m_timer;
    qint16 m_phase = 0;
};

} // namespace exam
