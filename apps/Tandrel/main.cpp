/*
 * Runs the shared exam program on the content from exams::tandrel().
 */
#include "exam/programmain.h"
#include "exams/Tandrel/content.h"

int main(int argc, char **argv)
{
    return exam::runExamProgram(argc, argv, exams::tandrel());
}
