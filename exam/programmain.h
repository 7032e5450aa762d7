#pragma once

namespace exam {

struct ExamContent;

// The version every program file and every program reports.
inline constexpr const char *kProgramVersion = "1.00";

// What start-up tells the application about the program: the deliverable's name, its version
// and the desktop entry that carries its program icon.
void describeProgram(const ExamContent &content);

// The whole program of a deliverable: starts its exam on the title screen and runs until the
// exam ends the program. It takes no command line, none of Qt's options either, and reads
// nothing; the platform comes from QT_QPA_PLATFORM as for any Qt program.
int runExamProgram(const ExamContent &content);

} // namespace exam
