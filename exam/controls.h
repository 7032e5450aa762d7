#pragma once

#include "exam/content.h"

#include <QString>

#include <memory>

class QObject;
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

// Places a control at its design position and size, and keeps them for tools that report
// the design (property "designGeometry", a QRect in twips).
void placeControl(QWidget *control, const Rect &rect);

// Remembers which asset a control or window shows (property "pictureAsset" or "iconAsset").
void rememberAsset(QObject *object, const char *property, const char *file);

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
