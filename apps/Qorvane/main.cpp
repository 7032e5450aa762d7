/*
 * Runs the shared exam program on the content from exams::qorvane().
 */
#include "exam/programmain.h"
#include "exams/Qorvane/content.h"

int main(int argc, char **argv)
{
    return exam::runExamProgram(argc, argv, exams::qorvane());
}
