#include "exam/programmain.h"

#include "exam/exam.h"
#include "exam/platform/program.h"

#include <QApplication>

namespace exam {

void describeProgram(const ExamContent &content, platform::Program &program)
{
    const QString name = QString::fromUtf8(content.name);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // Lets the desktop match the running program to its installed desktop entry.
    QGuiApplication::setDesktopFileName(name);
    if (content.programIcon) {
        if (auto icon = ScreenRegistry::resourceLoader(content, program)(content.programIcon))
            QApplication::setWindowIcon(icon->toIcon());
    }
}

int runExamProgram(int argc, char **argv, const ExamContent &content)
{
    QApplication application(argc, argv);
    platform::Program program(QString::fromUtf8(content.name));
    describeProgram(content, program);
    Exam exam(content, program);
    exam.start();
    return application.exec();
}

} // namespace exam
