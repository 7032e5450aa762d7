// tour DELIVERABLE [--png DIR] [--json FILE] [STEP ...]
// tour --list: the names of the deliverables, one a line.
// Runs a deliverable as its program does, offscreen, performs the steps through the real
// widgets, then draws every loaded screen to DIR/FormN.png and writes the state to FILE.
// Steps: FormN.Control (a click), tick or tick:N (every running blink timer, in load order;
// the timers tick at these steps alone), close:FormN (the close box), key:FormN.Control:Key (a
// key press on that control).

#include "screenstate.h"

#include "exam/exam.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include "exam/platform/timer.h"
#include "exam/screenmap.h"
#include "exams/deliverables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>

#include <cstdio>
#include <cstdlib>

namespace {

// Message boxes are recorded and answered with OK; a fatal failure is reported and ends tour.
// The blink timers tick at tick steps alone, so that the same steps always give the same state.
class TourProgram : public platform::Program
{
public:
    using Program::Program;

    platform::Timer::Drive timerDrive() const override { return platform::Timer::Drive::Hand; }

    // Returns at once, so the code that raised the box carries on as if OK had been pressed. The
    // entries keep the order in which the boxes came and end up under "messages" in the JSON.
    void messageBox(const QString &text) override { m_messages.append(QJsonObject{{"title", name()}, {"text", text}}); }

    // std::exit leaves from inside the running step, so neither the pictures nor the JSON are
    // written after a fatal failure.
    [[noreturn]] void fatal(const QString &message) override
    {
        std::fprintf(stderr, "tour: fatal: %s\n", qPrintable(message));
        std::exit(2);
    }

    const QJsonArray &messages() const { return m_messages; }

private:
    QJsonArray m_messages;
};

// Thrown by the helpers below when a step cannot be performed and caught by type in main, which
// stops the steps there with status 1.
struct Failure {
    QString message;
};

// Turns a name such as "Form12" into 12, by reading what follows the first four characters as a
// number. Without the prefix ok stays false, so "12", "Form" and "Form0" all end in the same
// failure, as does a number above kFormCount.
int parseForm(const QString &name)
{
    bool ok = false;
    const int form = name.startsWith(QLatin1String("Form")) ? name.mid(4).toInt(&ok) : 0;
    if (!ok || form < 1 || form > exam::kFormCount)
        throw Failure{QStringLiteral("no screen %1").arg(name)};
    return form;
}

// The screen a student sees: loaded and shown.
platform::Screen &shownScreen(exam::ScreenRegistry &registry, const QString &name)
{
    platform::Screen *screen = registry.loadedScreen(parseForm(name));
    if (!screen)
        throw Failure{QStringLiteral("%1 is not loaded").arg(name)};
    if (!screen->isVisible())
        throw Failure{QStringLiteral("%1 is not shown").arg(name)};
    return *screen;
}

// Finds the control a step names. The path is cut at its first dot: in "Form3.Next" the dot is at
// 5, which gives the screen "Form3" and the object name "Next".
QWidget &shownControl(exam::ScreenRegistry &registry, const QString &path)
{
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0)
        throw Failure{QStringLiteral("not a control: %1").arg(path)};
    platform::Screen &screen = shownScreen(registry, path.left(dot));
    // Direct children only, so a widget nested inside a control cannot be reached by its name.
    auto *control = screen.findChild<QWidget *>(path.mid(dot + 1), Qt::FindDirectChildrenOnly);
    if (!control)
        throw Failure{QStringLiteral("no control %1").arg(path)};
    // A disabled control is refused with the same message as a hidden one, since a student could
    // not use either.
    if (!control->isVisible() || !control->isEnabled())
        throw Failure{QStringLiteral("%1 is not shown").arg(path)};
    return *control;
}

// Makes the given number of rounds, firing each running timer once per round. isRunning() is asked
// just before each firing, so a timer that an earlier one stopped in the same round stays still.
// Zero rounds do nothing.
void tick(exam::ScreenRegistry &registry, int times)
{
    for (int i = 0; i < times; ++i) {
        for (int form : registry.loadOrder()) {
            platform::Timer *timer = registry.blinkTimer(form);
            if (timer && timer->isRunning())
                timer->fire();
        }
    }
}

// Performs one step or throws Failure. The prefixed forms are tested first, and whatever matches
// none of them is taken as the path of a button to click.
void perform(exam::ScreenRegistry &registry, const QString &step)
{
    if (step == QLatin1String("tick"))
        return tick(registry, 1);
    if (step.startsWith(QLatin1String("tick:"))) {
        bool ok = false;
        const int times = step.mid(5).toInt(&ok);
        if (!ok || times < 0)
            throw Failure{QStringLiteral("bad step %1").arg(step)};
        return tick(registry, times);
    }
    if (step.startsWith(QLatin1String("close:"))) {
        shownScreen(registry, step.mid(6)).close();
        return;
    }
    if (step.startsWith(QLatin1String("key:"))) {
        // "key:Form2.Next:Space" gives the parts "Form2.Next" and "Space". A further colon makes a
        // third part and the step is refused, so the colon key itself cannot be named.
        const QStringList parts = step.mid(4).split(QLatin1Char(':'));
        if (parts.size() != 2)
            throw Failure{QStringLiteral("bad step %1").arg(step)};
        const QKeySequence sequence = QKeySequence::fromString(parts[1]);
        if (sequence.isEmpty())
            throw Failure{QStringLiteral("no key %1").arg(parts[1])};
        QWidget &control = shownControl(registry, parts[0]);
        // sendEvent delivers to the control whatever holds the focus, so the focus is moved here
        // to leave it where a real key press would have found it.
        control.setFocus(Qt::OtherFocusReason);
        // The emptiness test above guards this index. Of a sequence of several chords only the
        // first is sent.
        const auto key = sequence[0];
        // Only Space carries text; other keys reach the control by key code and modifiers alone.
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), parts[1] == "Space" ? " " : QString());
        QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), parts[1] == "Space" ? " " : QString());
        QApplication::sendEvent(&control, &press);
        // The release matters as much as the press: a Qt button goes down on the press of Space
        // and clicks on its release.
        QApplication::sendEvent(&control, &release);
        return;
    }
    auto *button = qobject_cast<QAbstractButton *>(&shownControl(registry, step));
    if (!button)
        throw Failure{QStringLiteral("%1 takes no clicks").arg(step)};
    button->click();
}

// Stops at the first picture that cannot be saved, leaving those already written. A loaded screen
// that is hidden is drawn too, because grab() renders a widget without it being on show.
bool writePngs(exam::ScreenRegistry &registry, const QString &directory)
{
    if (!QDir().mkpath(directory))
        return false;
    for (int form : registry.loadOrder()) {
        platform::Screen *screen = registry.loadedScreen(form);
        if (!screen->grab().save(QDir(directory).filePath(exam::formName(form) + ".png")))
            return false;
    }
    return true;
}

int usage()
{
    std::fprintf(stderr, "usage: tour DELIVERABLE [--png DIR] [--json FILE] [STEP ...]\n       tour --list\n");
    return 2;
}

} // namespace

// Exits with 0 when all went well, 1 when a step failed, and 2 for bad usage, an unknown
// deliverable, a fatal failure or output that could not be written. Output comes after the steps,
// so its 2 replaces a step's 1.
int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment is kept, so a run can be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    if (arguments.first() == QLatin1String("--list")) {
        for (const exams::Deliverable &deliverable : exams::kDeliverables)
            std::printf("%s\n", deliverable.name);
        return 0;
    }
    const exams::Deliverable *deliverable = exams::findDeliverable(arguments.takeFirst().toStdString());
    if (!deliverable) {
        std::fprintf(stderr, "tour: no such deliverable\n");
        return 2;
    }
    QString pngDirectory;
    QString jsonFile;
    QStringList steps;
    // Options may stand before, between or after the steps, and a repeated option keeps its last
    // value. Any other word, even one with leading dashes, becomes a step and is judged only when
    // performed.
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QLatin1String("--png") || argument == QLatin1String("--json")) {
            if (arguments.isEmpty())
                return usage();
            (argument == QLatin1String("--png") ? pngDirectory : jsonFile) = arguments.takeFirst();
        } else {
            steps.append(argument);
        }
    }

    const exam::ExamContent &content = deliverable->content();
    // Declared before the exam that receives it, and so destroyed after it.
    TourProgram program(QString::fromUtf8(content.name));
    exam::Exam exam(content, program);
    exam.start();
    QApplication::processEvents();

    int status = 0;
    for (const QString &step : steps) {
        // Steps left over once the program has ended are skipped without an error.
        if (program.hasEnded())
            break;
        try {
            perform(exam.registry(), step);
        } catch (const Failure &failure) {
            std::fprintf(stderr, "tour: %s: %s\n", qPrintable(step), qPrintable(failure.message));
            status = 1;
            break;
        }
        // Events posted by the step are handled before the next step looks for its control.
        QApplication::processEvents();
    }

    // Reached after a failed step as well, so the output shows the screens as they stood at the
    // failure.
    if (!pngDirectory.isEmpty() && !writePngs(exam.registry(), pngDirectory)) {
        std::fprintf(stderr, "tour: cannot write the pictures to %s\n", qPrintable(pngDirectory));
        status = 2;
    }
    if (!jsonFile.isEmpty()) {
        QJsonObject state = screensState(exam.registry());
        state["ended"] = program.hasEnded();
        state["messages"] = program.messages();
        QFile file(jsonFile);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QJsonDocument(state).toJson(QJsonDocument::Indented)) < 0) {
            std::fprintf(stderr, "tour: cannot write %s\n", qPrintable(jsonFile));
            status = 2;
        }
    }
    return status;
}
