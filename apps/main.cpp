// The program of one deliverable: its build names the deliverable's content header and
// accessor (cmake/ExamProgram.cmake).

#include "exam/programmain.h"

#include EXAM_CONTENT_HEADER

// The program takes no command line: its arguments are left unread.
int main(int, char **)
{
    return exam::runExamProgram(EXAM_CONTENT());
}
