// The program of one deliverable as its main starts it, ending once the title screen has been
// drawn: what the start-up harness (startupbench) times against its baseline.

#include "exam/exam.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include EXAM_CONTENT_HEADER

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Quits once the watched screen has handled its first paint.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const exam::ExamContent &content = exams::EXAM_CONTENT();
    platform::Program program(QString::fromUtf8(content.name));
    exam::Exam exam(content, program);
    FirstPaint firstPaint;
    exam.start();
    exam.registry().loadedScreen(exam::kTitleForm)->installEventFilter(&firstPaint);
    exam.registry().loadedScreen(exam::kTitleForm)->update();
    return application.exec();
}
