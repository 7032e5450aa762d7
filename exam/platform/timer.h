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
    // How a started timer ticks: by the clock, or by hand alone, through fire(), so that a run
    // replayed step by step ticks where its steps say however long it takes.
    enum class Drive { Clock, Hand };

    Timer(QObject *screen, const QString &name, Drive drive = Drive::Clock);

    int interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    void start();
    void stop();
    bool isRunning() const { return m_running; }
    void fire();

Q_SIGNALS:
    void tick();

private:
    QTimer m_timer;
    Drive m_drive;
    bool m_running = false;
};

} // namespace platform
