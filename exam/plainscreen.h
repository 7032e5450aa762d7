#pragma once

#include "exam/screenpart.h"

namespace exam {

struct PlainScreenDesign;
class ScreenRegistry;

// The title screen Form1 and the intro screens Form34 and Form23: stored controls, a blink
// timer where the content has one, and the start button Command1 leading to the next screen.
class PlainScreen : public ScreenPart
{
public:
    PlainScreen(int form, const PlainScreenDesign &design, ScreenRegistry &registry);
};

} // namespace exam
