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
    void total();

    ScreenRegistry &m_registry;
};

} // namespace exam
