#include "exam/programmain.h"

#include "exam/exam.h"
#include "exam/platform/program.h"

#include <QApplication>
#include <QByteArray>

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
    // Qt takes its own options (-style, -stylesheet FILE, -reverse, -platform, ...) from the
    // arguments it is given. The program takes none and reads no file, so Qt is given the
    // program's name alone; QT_QPA_PLATFORM still chooses the platform.
    QByteArray name(content.name);
    char *arguments[] = {name.data(), nullptr};
    int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    platform::Program program(QString::fromUtf8(content.name));
    describeProgram(content);
    Exam exam(content, program);
    exam.start();
    return application.exec();
}

} // namespace exam
