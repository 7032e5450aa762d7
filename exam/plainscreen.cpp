/*
 * Builds a screen from its stored design, then wires its start button to the next form. The order
 * matters: the button is looked up by name among the controls just made.
 */
#include "exam/plainscreen.h"

#include "exam/blink.h"
#include "exam/controls.h"
#include "exam/navigation.h"
#include "exam/platform/commandbutton.h"
#include "exam/platform/program.h"
#include "exam/screenregistry.h"

namespace exam {

namespace {

// Form1 leads to Form34 (section 1 intro), Form34 to Form2 (question 1), Form23 to Form24
// (question 21).
int startTarget(int form)
{
    switch (form) {
    case 1:
        return 34;
    case 34:
        return 2;
    default:
        return 24;
    }
}

} // namespace

PlainScreen::PlainScreen(int form, const PlainScreenDesign &design, ScreenRegistry &registry)
    : ScreenPart(makeWindow(form, design.window, registry))
{
    for (const ControlDesign &control : design.controls)
        makeControl(window(), control, registry);
    auto *start = qobject_cast<platform::CommandButton *>(
        control(window(), "Command1", registry.program()));
    if (!start)
        registry.program().fatal(QStringLiteral("%1.Command1 is not a button").arg(formName(form)));
    const int target = startTarget(form);
    // The numbers are captured by value but the registry by reference, so it must outlive the
    // button. With the button as context, the connection ends when the button is destroyed.
    QObject::connect(start, &platform::CommandButton::clicked, start,
                     [&registry, target, form] { navigate(registry, target, form); });
    if (design.blink)
        setBlink(std::make_unique<Blink>(window(), *design.blink, registry.program()));
}

} // namespace exam
