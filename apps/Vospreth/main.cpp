/*
 * Runs the shared exam program on the content from exams::vospreth().
 */
#include "exam/programmain.h"
#include "exams/Vospreth/content.h"

int main(int argc, char **argv)
{
    return exam::runExamProgram(argc, argv, exams::vospreth());
}
