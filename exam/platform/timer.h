#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// A screen's timer: once started it raises tick every interval milliseconds, whether its
// screen is shown or hidden, until the program ends. fire() raises one tick at once, as the
// platform would, so tests drive ticks without waiting.
class Timer : public QObject
{
    Q_OBJECT

public:
    Timer(QObject *screen, const QString &name);

    int interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }
    void fire();

Q_SIGNALS:
    void tick();

private:
    QTimer m_timer;
};

} // namespace platform
