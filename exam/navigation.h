#pragma once

namespace exam {

class ScreenRegistry;

// The navigation step of every start, Next, Back, result and retry button: show the target
// through its single instance (loading it first if needed), then hide the button's own screen.
void navigate(ScreenRegistry &registry, int targetForm, int ownForm);

// Where Next (on the last question: the result button) and Back of question q lead.
int nextForm(int question);
int backForm(int question);

} // namespace exam
