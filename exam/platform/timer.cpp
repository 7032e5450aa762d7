/*
 * Passes a QTimer's timeouts on as ticks, or leaves ticking to fire().
 */
#include "exam/platform/timer.h"

namespace platform {

Timer::Timer(QObject *screen, const QString &name, Drive drive)
    : QObject(screen), m_drive(drive)
{
    setObjectName(name);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
}

void Timer::start()
{
    m_running = true;
    // Under Hand, isRunning() turns true though the QTimer stays idle.
    if (m_drive == Drive::Clock)
        m_timer.start();
}

void Timer::stop()
{
    m_running = false;
    m_timer.stop();
}

void Timer::fire()
{
    Q_EMIT tick();
}

} // namespace platform
