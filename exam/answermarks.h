#pragma once

namespace exam {

class ScreenRegistry;

// Records a press of answer button 1..4 of question q as q's mark on the result screen: the
// empty text, then "1" for the key or "0"; the first press of a run loads the result screen
// (hidden) before the mark is written.
void recordAnswer(ScreenRegistry &registry, int question, int button);

} // namespace exam
