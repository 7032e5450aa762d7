/*
 * Maps question numbers to the forms that Next and Back open, and swaps two screens through the
 * registry.
 */
#include "exam/navigation.h"

#include "exam/questiontemplate.h"
#include "exam/screenregistry.h"

namespace exam {

namespace {
constexpr int kResultForm = 3;
constexpr int kSection2IntroForm = 23;
} // namespace

void navigate(ScreenRegistry &registry, int targetForm, int ownForm)
{
    registry.show(targetForm);
    registry.hide(ownForm);
}

int nextForm(int question)
{
    if (question == 20)
        return kSection2IntroForm;
    if (question == kQuestionCount)
        return kResultForm;
    // Question 5 leads to question 6's form; 20 and the last question have already returned above.
    return questionFormNumber(question + 1);
}

int backForm(int question)
{
    // Back on question 10 skips back to question 7.
    return questionFormNumber(question == 10 ? 7 : question - 1);
}

} // namespace exam
