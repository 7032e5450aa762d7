/*
 * Defines the owner of a window and its blink where Blink is a complete type.
 */
#include "exam/screenpart.h"

#include "exam/blink.h"

namespace exam {

ScreenPart::ScreenPart(std::unique_ptr<platform::Screen> window) : m_window(std::move(window)) {}

ScreenPart::~ScreenPart() = default;

void ScreenPart::setBlink(std::unique_ptr<Blink> blink)
{
    m_blink = std::move(blink);
}

} // namespace exam
