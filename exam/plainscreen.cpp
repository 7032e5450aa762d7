/*
 * Builds a screen from its stored design: the base class takes the window, the controls are made
 * in it, and the click of Command1 is bound to navigate with a target fixed at construction.
 */
#include "exam/plainscreen.h"

#include "exam/blink.h"
#include "exam/controls.h"
#include "exam/navigation.h"
#include "exam/platform/commandbutton.h"
#include "exam/platform/program.h"
#include "exam/screenmap.h"
#include "exam/screenregistry.h"

namespace exam {

namespace {

// The title screen leads to the intro of section 1, each intro to the first question of its
// section.
int startTarget(int form)
{
    switch (form) {
    case kTitleForm:
        return kIntro1Form;
    case kIntro1Form:
        return questionFormNumber(1);
    default:
        return questionFormNumber(kSection2FirstQuestion);
    }
}

} // namespace

PlainScreen::PlainScreen(int form, const PlainScreenDesign &design, ScreenRegistry &registry)
    : ScreenPart(makeWindow(form, design.window, registry))
{
    for (const ControlDesign &control : design.controls)
        makeControl(window(), control, registry);
    // The button is found by name, so the controls must have been made by now. A control of
    // another type casts to null and ends in fatal.
    auto *start = qobject_cast<platform::CommandButton *>(
        control(window(), "Command1", registry.program()));
    if (!start)
        registry.program().fatal(QStringLiteral("%1.Command1 is not a button").arg(formName(form)));
    const int target = startTarget(form);
    // With the button as context, the connection ends when it is destroyed; the registry is held
    // by reference and must outlive it.
    QObject::connect(start, &platform::CommandButton::clicked, start,
                     [&registry, target, form] { navigate(registry, target, form); });
    if (design.blink)
        setBlink(std::make_unique<Blink>(window(), *design.blink, registry.program()));
}

} // namespace exam
