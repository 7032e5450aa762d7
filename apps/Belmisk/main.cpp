/*
 * Runs the shared exam program on the content from exams::belmisk().
 */
#include "exam/programmain.h"
#include "exams/Belmisk/content.h"

int main(int argc, char **argv)
{
    return exam::runExamProgram(argc, argv, exams::belmisk());
}
