#include "exam/programmain.h"

#include "exam/exam.h"
#include "exam/platform/application.h"
#include "exam/platform/program.h"

#include <QGuiApplication>

namespace exam {

void describeProgram(const ExamContent &content)
{
    const QString name = QString::fromUtf8(content.name);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // The desktop shows the program icon through the installed desktop entry that this name
    // matches. No application-wide window icon is set: a window that has none of its own takes
    // the application's, and the screens that store no icon must keep the platform's default.
    QGuiApplication::setDesktopFileName(name);
}

int runExamProgram(const ExamContent &content)
{
    platform::Application application(content.name);
    platform::Program program(QString::fromUtf8(content.name));
    describeProgram(content);
    Exam exam(content, program);
    exam.start();
    return application.exec();
}

} // namespace exam
