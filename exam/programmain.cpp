#include "exam/programmain.h"

#include "exam/exam.h"
#include "exam/platform/program.h"

#include <QApplication>

namespace exam {

int runExamProgram(int argc, char **argv, const ExamContent &content)
{
    QApplication application(argc, argv);
    platform::Program program(QString::fromUtf8(content.name));
    Exam exam(content, program);
    exam.start();
    return application.exec();
}

} // namespace exam
