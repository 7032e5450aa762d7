#include "exam/blink.h"

#include "exam/controls.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include "exam/platform/timer.h"

#include <limits>

namespace exam {

Blink::Blink(platform::Screen &screen, const BlinkDesign &design, platform::Program &program)
    : m_screen(screen), m_design(design), m_program(program),
      m_timer(new platform::Timer(&screen, QStringLiteral("Timer1"), program.timerDrive()))
{
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(design.interval);
    QObject::connect(m_timer, &platform::Timer::tick, m_timer, [this] { tick(); });
}

void Blink::start()
{
    m_timer->start();
}

void Blink::tick()
{
    // The phase is a 16-bit counter whose increment traps on overflow; the wrap below keeps it
    // at 2 or less, so the trap never fires.
    if (m_phase == std::numeric_limits<qint16>::max())
        m_program.fatal(QStringLiteral("%1: blink phase overflow").arg(m_screen.objectName()));
    ++m_phase;
    if (m_phase > 2)
        m_phase = 1;
    for (const PropertySet &set : m_phase == 1 ? m_design.phase1 : m_design.phase2)
        applyProperty(m_screen, set, m_program);
}

} // namespace exam
