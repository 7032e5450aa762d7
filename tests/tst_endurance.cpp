// Long runs of every deliverable: a hundred thousand blink ticks and ten thousand navigations keep
// the program's memory flat and every blink phase where its count of ticks puts it, and rapid
// repeated clicks on every button of every screen leave one screen shown and nothing broken.

#include "examrun.h"

#include <QFile>

#include <cstddef>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface (GCC installs no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kTicks = 100'000;
constexpr int kNavigations = 10'000;
constexpr int kWarmUpTicks = 2'000;
constexpr int kWarmUpNavigations = 1'000;
constexpr qint64 kGrowthBound = 8 * 1024 * 1024;
constexpr int kRapidClicks = 12;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed memory in quarantine, so the resident size grows with every
// allocation whatever the program holds; the heap bytes it counts as in use stand for it there.
constexpr const char *kMemoryMeasure = "heap in use";

qint64 memoryBytes()
{
    return qint64(__sanitizer_get_current_allocated_bytes());
}
#else
constexpr const char *kMemoryMeasure = "resident";

qint64 memoryBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}
#endif

QtMessageHandler g_testHandler = nullptr;

// Every showing of a screen raises it, which the offscreen platform answers with a warning.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    g_testHandler(type, context, message);
}

// The forward path through the whole exam, then retry: every screen once, back to the title.
QList<QPair<int, const char *>> roundTrip()
{
    QList<QPair<int, const char *>> clicks = {{exam::kTitleForm, "Command1"}, {exam::kIntro1Form, "Command1"}};
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        clicks.append({exam::questionFormNumber(q), "Command1"});
        if (q == exam::kSection1LastQuestion)
            clicks.append({exam::kIntro2Form, "Command1"});
    }
    clicks.append({exam::kResultForm, "Command2"});
    return clicks;
}

// One tick of every running blink timer; returns how many fired.
int tickAll(ExamRun &run)
{
    int fired = 0;
    for (int form : run.registry().loadOrder()) {
        if (platform::Timer *timer = run.registry().blinkTimer(form); timer && timer->isRunning()) {
            timer->fire();
            ++fired;
        }
    }
    return fired;
}

// Whether the screen shows the look that its blink phase sets.
QString lookDifference(ExamRun &run, int form, std::span<const exam::PropertySet> sets)
{
    for (const exam::PropertySet &set : sets) {
        QWidget *widget = run.control(form, set.control);
        bool same = false;
        switch (set.property) {
        case exam::Property::Caption:
            if (auto *button = qobject_cast<platform::CommandButton *>(widget))
                same = button->caption() == QString::fromUtf8(set.text);
            break;
        case exam::Property::Visible:
            same = widget && !widget->isHidden() == (set.value != 0);
            break;
        case exam::Property::BorderStyle:
            if (auto *label = qobject_cast<platform::Label *>(widget))
                same = label->borderStyle() == set.value;
            break;
        }
        if (!same)
            return QStringLiteral("Form%1.%2").arg(form).arg(set.control);
    }
    return {};
}

} // namespace

class EnduranceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { g_testHandler = qInstallMessageHandler(dropRaiseWarnings); }

    void ticksAndNavigationsKeepMemoryFlat_data() { addDeliverableRows(); }
    void ticksAndNavigationsKeepMemoryFlat()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        const QList<QPair<int, const char *>> trip = roundTrip();
        // Ticks each blink timer has raised since its screen was loaded, counted as they come,
        // the timers' own ones during the event loop included.
        std::map<int, qint64> ticksOf;
        auto countTicks = [&] {
            for (int form : run.registry().loadOrder()) {
                platform::Timer *timer = run.registry().blinkTimer(form);
                if (timer && !ticksOf.contains(form)) {
                    ticksOf[form] = *run.registry().blinkPhase(form);
                    connect(timer, &platform::Timer::tick, this,
                            [&ticksOf, form] { ++ticksOf[form]; });
                }
            }
        };
        int navigations = 0;
        int step = 0;
        auto navigate = [&](int count) {
            for (int i = 0; i < count; ++i, ++step) {
                const auto &[form, button] = trip[step % trip.size()];
                QVERIFY2(run.click(form, button),
                         qPrintable(QStringLiteral("Form%1.%2").arg(form).arg(button)));
                // The event loop runs between clicks, as in the program: it takes the window
                // system's events that each showing and hiding queues. Now and then is enough,
                // and spares a repaint per click.
                if (step % 50 == 0)
                    QCoreApplication::processEvents();
                ++navigations;
            }
        };
        auto tick = [&](int count) {
            for (int i = 0; i < count; ++i) {
                tickAll(run);
                if (i % 1000 == 0)
                    QCoreApplication::processEvents();
            }
        };

        // Warm-up: every screen loaded and shown once, the result screen's marks written, Qt's
        // caches filled.
        QVERIFY(run.goToQuestion(1));
        QVERIFY(run.click(exam::questionFormNumber(1), "Option1"));
        countTicks();
        step = 2;
        for (int i = 0; i < int(trip.size()); ++i) {
            navigate(1);
            countTicks();
            QCoreApplication::processEvents();
        }
        navigate(kWarmUpNavigations);
        if (QTest::currentTestFailed())
            return;
        tick(kWarmUpTicks);
        QCoreApplication::processEvents();
        const qint64 before = memoryBytes();
        navigations = 0;

        // Ticks and navigations interleaved, in blocks.
        constexpr int kBlocks = 100;
        for (int block = 0; block < kBlocks; ++block) {
            tick(kTicks / kBlocks);
            navigate(kNavigations / kBlocks);
            if (QTest::currentTestFailed())
                return;
        }
        QCoreApplication::processEvents();
        const qint64 after = memoryBytes();
        const qint64 growth = after - before;
        qInfo("%s: %d ticks, %d navigations: %s %.1f MiB before, %.1f MiB after, growth %lld KiB",
              content.name, kTicks, kNavigations, kMemoryMeasure, before / 1048576.0,
              after / 1048576.0, static_cast<long long>(growth / 1024));
        QVERIFY(before > 0 && after > 0);
        QVERIFY2(growth < kGrowthBound, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth / 1024)));

        // Each blink phase is where its count of ticks puts it: 1 after an odd count, 2 after an
        // even one; and the screen shows that phase's look.
        const std::vector<int> &loaded = run.registry().loadOrder();
        QCOMPARE(int(ticksOf.size()), int(std::count_if(loaded.begin(), loaded.end(), [&](int form) {
                     return blinkOf(content, form) != nullptr;
                 })));
        for (const auto &[form, ticks] : ticksOf) {
            const qint16 phase = ticks % 2 ? 1 : 2;
            QCOMPARE(*run.registry().blinkPhase(form), phase);
            const exam::BlinkDesign *blink = blinkOf(content, form);
            const QString wrong =
                lookDifference(run, form, phase == 1 ? blink->phase1 : blink->phase2);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        tick(1);
        for (const auto &[form, ticks] : ticksOf) {
            QCOMPARE(*run.registry().blinkPhase(form), qint16(ticks % 2 ? 1 : 2));
            const exam::BlinkDesign *blink = blinkOf(content, form);
            QVERIFY(lookDifference(run, form, ticks % 2 ? blink->phase1 : blink->phase2).isEmpty());
        }
        QVERIFY(navigations >= kNavigations);
        QCOMPARE(run.visibleForms().size(), 1);
    }

    // Every button of every screen clicked and double-clicked in quick succession, ticks between:
    // the exam stays whole, with one screen shown, until its exit button ends it.
    void rapidClicksOnEveryButton_data() { addDeliverableRows(); }
    void rapidClicksOnEveryButton()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        for (int form = 1; form <= exam::kFormCount; ++form)
            run.registry().screen(form);

        for (int form = 1; form <= exam::kFormCount; ++form) {
            QStringList names;
            for (auto *button : run.registry().loadedScreen(form)->findChildren<QAbstractButton *>(
                     Qt::FindDirectChildrenOnly))
                names.append(button->objectName());
            names.sort();
            for (const QString &name : names) {
                // The exit button ends the program; it has its own test below.
                if (form == exam::kResultForm && name == QLatin1String("Command3"))
                    continue;
                for (int i = 0; i < kRapidClicks; ++i) {
                    for (int shown : run.visibleForms()) {
                        if (shown != form)
                            run.registry().hide(shown);
                    }
                    run.registry().show(form);
                    auto *button = run.control<QAbstractButton>(form, qPrintable(name));
                    if (i % 3 == 2)
                        QTest::mouseDClick(button, Qt::LeftButton);
                    else
                        QTest::mouseClick(button, Qt::LeftButton);
                    if (i % 4 == 0)
                        tickAll(run);
                    QCOMPARE(run.visibleForms().size(), 1);
                    QVERIFY(!run.program.hasEnded());
                }
            }
        }
        for (int form = 1; form <= exam::kFormCount; ++form) {
            if (auto phase = run.registry().blinkPhase(form))
                QVERIFY(*phase == 1 || *phase == 2);
        }
        for (int q = 1; q <= exam::kQuestionCount; ++q)
            QVERIFY(run.mark(q) == QLatin1String("0") || run.mark(q) == QLatin1String("1"));

        // Exit, clicked again and again: the first ends the program, the rest find nothing to do.
        for (int shown : run.visibleForms())
            run.registry().hide(shown);
        run.registry().show(exam::kResultForm);
        auto *exit = run.control<QAbstractButton>(exam::kResultForm, "Command3");
        for (int i = 0; i < kRapidClicks; ++i) {
            QTest::mouseClick(exit, Qt::LeftButton);
            tickAll(run);
        }
        QVERIFY(run.program.hasEnded());
        QCOMPARE(run.visibleForms(), QList<int>{});
        QCOMPARE(tickAll(run), 0);
    }
};

QTEST_MAIN(EnduranceTest)
#include "tst_endurance.moc"
