// examrunbench [-v] [DELIVERABLE ...]: for each deliverable, the time of the first showing of each
// of its screens (build, load, show, first paint) and of a whole scripted run (every key,
// the total, retry, a second pass), with the process's peak memory; each against a baseline
// measured in the same run: a plain window with as many labels and buttons as a question screen.
// -v lists every first showing, in the order the run shows the screens, and what is resident at
// the end of the run: anonymous memory (heap, decoded pictures) and pages of files (libraries,
// fonts, the program's embedded assets).

#include "exam/exam.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include "exam/screenmap.h"
#include "exams/deliverables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class BenchProgram : public platform::Program
{
public:
    using Program::Program;
    void messageBox(const QString &) override {}
};

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void settle(QWidget *window)
{
    window->repaint();
    QApplication::processEvents();
}

double baselineShowing()
{
    QElapsedTimer timer;
    timer.start();
    QWidget window;
    window.resize(640, 400);
    for (int i = 0; i < 2; ++i)
        new QLabel(QStringLiteral("الســــؤال الأول"), &window);
    for (int i = 0; i < 7; ++i)
        new QPushButton(QStringLiteral("أ)  12"), &window);
    window.show();
    settle(&window);
    return timer.nsecsElapsed() / 1e6;
}

// The resident set as the kernel splits it, from /proc (empty where there is none).
QByteArray residentSplit()
{
    QFile status(QStringLiteral("/proc/self/status"));
    QByteArray split;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("RssAnon") || line.startsWith("RssFile"))
                split += ' ' + line.simplified();
        }
    }
    return split;
}

QAbstractButton *button(exam::ScreenRegistry &registry, int form, const QString &name)
{
    return registry.loadedScreen(form)->findChild<QAbstractButton *>(name, Qt::FindDirectChildrenOnly);
}

// Clicks a button and waits until the screen it shows is drawn.
double clickAndShow(exam::ScreenRegistry &registry, int form, const QString &name)
{
    QElapsedTimer timer;
    timer.start();
    button(registry, form, name)->click();
    for (int shown = 1; shown <= exam::kFormCount; ++shown) {
        if (platform::Screen *screen = registry.loadedScreen(shown); screen && screen->isVisible())
            settle(screen);
    }
    return timer.nsecsElapsed() / 1e6;
}

void benchDeliverable(const exams::Deliverable &deliverable, bool verbose)
{
    const exam::ExamContent &content = deliverable.content();
    std::vector<double> firstShowings;
    QByteArray resident;
    QElapsedTimer whole;
    whole.start();
    {
        BenchProgram program(QString::fromUtf8(content.name));
        exam::Exam exam(content, program);
        QElapsedTimer timer;
        timer.start();
        exam.start();
        settle(exam.registry().loadedScreen(exam::kTitleForm));
        firstShowings.push_back(timer.nsecsElapsed() / 1e6);
        exam::ScreenRegistry &registry = exam.registry();
        auto forward = [&](bool record) {
            auto step = [&](int form, const QString &name) {
                const double ms = clickAndShow(registry, form, name);
                if (record)
                    firstShowings.push_back(ms);
            };
            step(exam::kTitleForm, "Command1");
            step(exam::kIntro1Form, "Command1");
            for (int q = 1; q <= exam::kQuestionCount; ++q) {
                const int form = exam::questionFormNumber(q);
                button(registry, form, QStringLiteral("Option%1").arg(content.questions[q - 1].key))->click();
                step(form, "Command1");
                if (q == exam::kSection1LastQuestion)
                    step(exam::kIntro2Form, "Command1");
            }
        };
        forward(true);
        clickAndShow(registry, exam::kResultForm, "Command1");
        clickAndShow(registry, exam::kResultForm, "Command2");
        forward(false);
        clickAndShow(registry, exam::kResultForm, "Command1");
        resident = residentSplit();
    }
    const double wholeMs = whole.nsecsElapsed() / 1e6;
    std::vector<double> sorted = firstShowings;
    std::sort(sorted.begin(), sorted.end());
    const double baseline = baselineShowing();
    std::printf("%s: first showing of %zu screens: median %.1f ms, worst %.1f ms (baseline window %.1f ms, "
                "median ratio %.1f); whole scripted run %.0f ms; peak memory %ld KiB\n",
                deliverable.name, firstShowings.size(), sorted[sorted.size() / 2], sorted.back(), baseline,
                sorted[sorted.size() / 2] / baseline, wholeMs, peakKilobytes());
    if (verbose) {
        std::printf(" resident at the end of the run:%s\n", resident.constData());
        for (double ms : firstShowings)
            std::printf(" %.1f", ms);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    baselineShowing(); // warms up the fonts and the style before anything is measured
    QStringList names = QApplication::arguments().mid(1);
    const bool verbose = names.removeAll(QStringLiteral("-v")) > 0;
    for (const exams::Deliverable &deliverable : exams::kDeliverables) {
        if (names.isEmpty() || names.contains(QString::fromUtf8(deliverable.name)))
            benchDeliverable(deliverable, verbose);
    }
    return 0;
}
