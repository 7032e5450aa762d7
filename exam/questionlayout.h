#pragma once

#include "exam/content.h"

#include <functional>

namespace exam {

// The rule by which the build places a question screen's buttons and button labels (the design
// gives their sizes, arrangement and order), the same way on every screen:
// - answer buttons one width, from the widest caption or picture (1095..3255; narrower where
//   the screen is, and in a row too narrow for four of the widest each its own), 345..1185
//   apart, centred, 345 below the lowest picture (225 where space is short);
// - the navigation row 240 above the client bottom (down to 75 where space is short), over
//   the width of the answer buttons, Next at the right, Back in the middle, Try again at the
//   left; on the last question Back at the right and the result button alone below the row;
// - each button label centred over its button, its top the offset above the button's top,
//   and 120 below the answer buttons where space allows.
// It runs at build time (tools/layoutgen), with the captions measured in the checked fonts, and
// its results are compiled into the deliverable as ExamContent::questionLayouts.

// The width in twips that an answer button's caption or picture needs, frame excluded.
using ContentWidth = std::function<int(const AnswerDesign &answer, const FontSpec &font)>;

QuestionLayout layoutQuestion(int question, const QuestionDesign &design,
                              const QuestionStyle &style, const ContentWidth &contentWidth);

// The navigation values of one button of a screen: the screen's override where it has one.
NavButtonStyle navButton(const NavButtonStyle &style, const NavOverride &override);

} // namespace exam
