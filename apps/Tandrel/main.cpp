#include "exam/programmain.h"
#include "exams/Tandrel/content.h"

// The program takes no command line: its arguments are left unread.
int main(int, char **)
{
    return exam::runExamProgram(exams::tandrel());
}
