#pragma once

#include "exam/screenpart.h"

namespace exam {

class ScreenRegistry;

// The result screen Form3: for each question its number, solution letter and mark label in
// the two halves, the total button and total label of the deliverable's variant, retry (back
// to the title screen, everything kept) and exit (the program ends).
class ResultScreen : public ScreenPart
{
public:
    explicit ResultScreen(ScreenRegistry &registry);

    // Load: the deliverable's load-time settings.
    void load() override;

private:
    // The steps of building the screen, in the order its controls are made (after the
    // deliverable's further controls, so that these lie in front of them).
    void addHeadings();
    // Question q's number and solution letter in the right half, its number and mark label in
    // the left half.
    void addTableRow(int q);
    void addTotalAndButtons();

    void total();

    ScreenRegistry &m_registry;
};

} // namespace exam
