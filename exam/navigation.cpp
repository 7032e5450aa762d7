/*
 * Switches screens, and works out from a question's number which form its Next and Back buttons
 * open.
 */
#include "exam/navigation.h"

#include "exam/screenmap.h"
#include "exam/screenregistry.h"

namespace exam {

void navigate(ScreenRegistry &registry, int targetForm, int ownForm)
{
    registry.show(targetForm);
    registry.hide(ownForm);
}

int nextForm(int question)
{
    if (question == kSection1LastQuestion)
        return kIntro2Form;
    if (question == kLastQuestion)
        return kResultForm;
    return questionFormNumber(question + 1);
}

// Only 10 is special: question 11 leads back to 10, question 9 to 8.
int backForm(int question)
{
    // Back on question 10 skips back to question 7.
    return questionFormNumber(question == 10 ? 7 : question - 1);
}

} // namespace exam
