#pragma once

namespace platform {
class Program;
}

namespace exam {

struct ExamContent;

// The version every program file and every program reports.
inline constexpr const char *kProgramVersion = "1.00";

// What start-up tells the application about the program: the deliverable's name, the version
// and the program icon. The screens that store no icon keep the platform's default window icon.
void describeProgram(const ExamContent &content, platform::Program &program);

// The whole program of a deliverable: starts its exam on the title screen and runs until the
// exam ends the program. Takes no arguments of its own and reads nothing.
int runExamProgram(int argc, char **argv, const ExamContent &content);

} // namespace exam
