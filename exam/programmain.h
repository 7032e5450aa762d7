#pragma once

namespace exam {

struct ExamContent;

// The whole program of a deliverable: starts its exam on the title screen and runs until the
// exam ends the program. Takes no arguments of its own and reads nothing.
int runExamProgram(int argc, char **argv, const ExamContent &content);

} // namespace exam
