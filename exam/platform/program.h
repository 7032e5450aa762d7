#pragma once

#include "exam/platform/timer.h"

#include <QString>

namespace platform {

// The program-wide services: the message box, the program end and fatal failure. Tests
// derive from it to answer message boxes and to see the end without leaving the process.
class Program
{
public:
    // name: the deliverable's name, the title of its message boxes.
    explicit Program(QString name);
    virtual ~Program();

    const QString &name() const { return m_name; }

    // How the screens' timers tick: by the clock. A tool that replays a run step by step drives
    // them by hand, so that the same steps give the same run.
    virtual Timer::Drive timerDrive() const { return Timer::Drive::Clock; }

    // A modal box with the text, an OK button only and no icon; returns when OK is pressed.
    virtual void messageBox(const QString &text);

    // Closes every screen at once and ends the program: every window is hidden, every timer
    // stopped, and the event loop left; no further handler runs.
    virtual void end();
    bool hasEnded() const { return m_ended; }

    // A failing platform call: an error message box, then the program ends with a non-zero status.
    [[noreturn]] virtual void fatal(const QString &message);

private:
    QString m_name;
    bool m_ended = false;
};

} // namespace platform
