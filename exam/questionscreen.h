#pragma once

#include "exam/questionlayout.h"
#include "exam/screenpart.h"

#include <span>

namespace platform {
class OptionButton;
}

namespace exam {

class ScreenRegistry;

// A question screen built from the template and its question's row: title label, statement
// (and figure) picture, the four answer buttons in one exclusive group, Next, Back and
// Try again, and the button labels where the deliverable has them. Its focus order is the
// template's or the screen's own; the first in the order takes the focus at the first showing.
class QuestionScreen : public ScreenPart
{
public:
    QuestionScreen(int question, ScreenRegistry &registry);

    // Load: the four answer buttons unpressed.
    void load() override;

private:
    const QuestionDesign &design() const;
    // The places the build fixed for this screen's buttons and button labels.
    const QuestionLayout &laidOut() const;

    // The steps of building the screen, in the order its controls are made.
    void addTitle();
    void addPictures();
    void addButtonLabels(const QuestionLayout &layout);
    void addAnswers(const QuestionLayout &layout);
    void addNavigation(const QuestionLayout &layout);
    void setFocusOrder();

    // Load and Try again: every answer button released, the mark left as it is.
    void releaseAnswers();

    int m_question;
    ScreenRegistry &m_registry;
    std::array<platform::OptionButton *, 4> m_answers{};
};

// The window caption of question q: ( " q " ).
QString questionCaption(int question);

} // namespace exam
