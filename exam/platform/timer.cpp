/*
 * Forwards each timeout of the inner QTimer as tick, which fire() emits directly.
 */
#include "exam/platform/timer.h"

namespace platform {

Timer::Timer(QObject *screen, const QString &name)
    : QObject(screen)
{
    setObjectName(name);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
}

void Timer::fire()
{
    Q_EMIT tick();
}

} // namespace platform
