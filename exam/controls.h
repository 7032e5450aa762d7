#pragma once

#include "exam/content.h"

#include <QString>

#include <memory>

class QWidget;

namespace platform {
class CommandButton;
class Label;
class Program;
class Screen;
} // namespace platform

namespace exam {

class ScreenRegistry;

// A window FormN from its window values, its pictures loaded; closing it with its close box
// ends the program as the exit button does.
std::unique_ptr<platform::Screen> makeWindow(int form, const WindowDesign &design,
                                             const ScreenRegistry &registry);

platform::Label *makeLabel(platform::Screen &screen, const ControlDesign &design);
platform::CommandButton *makeCommandButton(platform::Screen &screen, const char *name,
                                           const Rect &rect, const char *caption,
                                           const FontSpec &font);
// Any stored control of a title, intro or result screen.
QWidget *makeControl(platform::Screen &screen, const ControlDesign &design,
                     const ScreenRegistry &registry);

// The control of that name on the screen; a missing one is fatal.
QWidget *control(platform::Screen &screen, const char *name, platform::Program &program);

// Sets one property as a handler does; a property the control lacks is fatal.
void applyProperty(platform::Screen &screen, const PropertySet &set, platform::Program &program);

} // namespace exam
