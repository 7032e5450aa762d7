#pragma once

#include "exam/screenregistry.h"

namespace exam {

// One run of an exam: start-up creates and loads the title screen Form1 alone and shows it,
// centred; from then on the screens answer clicks and ticks.
class Exam
{
public:
    Exam(const ExamContent &content, platform::Program &program,
         ScreenRegistry::PictureLoader loader = {});

    void start();
    ScreenRegistry &registry() { return m_registry; }

private:
    ScreenRegistry m_registry;
};

} // namespace exam
