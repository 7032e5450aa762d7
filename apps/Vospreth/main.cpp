#include "exam/programmain.h"
#include "exams/Vospreth/content.h"

// The program takes no command line: its arguments are left unread.
int main(int, char **)
{
    return exam::runExamProgram(exams::vospreth());
}
