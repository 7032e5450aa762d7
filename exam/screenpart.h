#pragma once

#include "exam/platform/screen.h"

#include <memory>
#include <optional>

namespace platform {
class Timer;
}

namespace exam {

class Blink;

// One loaded screen of the registry: its window with its controls, its handlers and its
// blink timer where it has one.
class ScreenPart
{
public:
    virtual ~ScreenPart();

    platform::Screen &window() { return *m_window; }
    Blink *blink() const { return m_blink.get(); }

    // Runs the screen's Load behaviour; the window and controls exist by then.
    virtual void load() {}

    // The control that takes the focus at the screen's first showing (none: the platform's).
    QWidget *firstInFocus() const { return m_firstInFocus; }

protected:
    explicit ScreenPart(std::unique_ptr<platform::Screen> window);
    void setBlink(std::unique_ptr<Blink> blink);
    void setFirstInFocus(QWidget *widget) { m_firstInFocus = widget; }

private:
    std::unique_ptr<platform::Screen> m_window;
    std::unique_ptr<Blink> m_blink;
    QWidget *m_firstInFocus = nullptr;
};

} // namespace exam
