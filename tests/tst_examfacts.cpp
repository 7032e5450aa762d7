// Facts of each deliverable's exam, written down here independently of its content, checked
// through the real widgets: totals that pin down the answer key, window icons, captions as
// stored, answer-button weights and the blink of the intro screens.

#include "examrun.h"

#include "exam/platform/picture.h"

#include <QIcon>

namespace {


// Stops the whole program through qFatal when no deliverable has the name, so a misspelt name in a
// data row cannot be mistaken for a wrong total or a missing icon.
const exam::ExamContent &contentNamed(const QByteArray &name)
{
    const exams::Deliverable *deliverable = exams::findDeliverable(name.toStdString());
    if (!deliverable)
        qFatal("no deliverable %s", name.constData());
    return deliverable->content();
}

// Walks from the title screen through every question, pressing option on each, and presses
// the total button.
QString totalWhenPressingEverywhere(ExamRun &run, int option)
{
    // Failures come back as text in angle brackets, which can never equal a numeric total, so the
    // caller's comparison fails and prints where the walk stopped, for example "<stuck on question
    // 7>". QVERIFY does not suit this helper, because it returns without a value.
    if (!run.goToQuestion(1))
        return QStringLiteral("<cannot reach question 1>");
    const QByteArray name = "Option" + QByteArray::number(option);
    // The order within a turn matters: the option is pressed while its question is open, and
    // Command1 then leaves the question. On the last question the same button leads to the result
    // form, where the walk goes on after the loop.
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        const int form = exam::questionFormNumber(q);
        if (!run.click(form, name.constData()) || !run.click(form, "Command1"))
            return QStringLiteral("<stuck on question %1>").arg(q);
        // The intro of section 2 stands between the two sections and has to be pressed through, or
        // the next turn would look for its question while the intro is still open.
        if (q == exam::kSection1LastQuestion && !run.click(exam::kIntro2Form, "Command1"))
            return QStringLiteral("<stuck on the section 2 intro>");
    }
    if (!run.click(exam::kResultForm, "Command1"))
        return QStringLiteral("<no total button>");
    // The label is read only after the total button has been pressed. Its name is taken from the
    // content, unlike the button names, which are written out here.
    auto *total = run.control<platform::Label>(exam::kResultForm, run.content().result.totalLabel.name);
    return total ? total->caption() : QStringLiteral("<no total label>");
}

// QIcon has no equality operator, so icons are compared by their pixels. Both sides are rendered
// at the same size and brought to one format, because QImage treats images of different formats as
// unequal.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Every test function builds its own ExamRun, so marks, the open question and the blink state of
// one data row cannot leak into the next. Rows can therefore be added, removed or reordered
// freely.
class ExamFactsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One answer pressed on all 30 questions scores the number of questions whose key it is.
    void sameAnswerEverywhere_data()
    {
        QTest::addColumn<QByteArray>("deliverable");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("total");
        // The four totals add up to the 30 questions, 8 + 7 + 10 + 5, since each question has one
        // key. Changing one key from option 3 to option 1 moves two rows: 10 drops to 9 and 8
        // rises to 9.
        QTest::newRow("Vospreth-Option1") << QByteArray("Vospreth") << 1 << "8";
        QTest::newRow("Vospreth-Option2") << QByteArray("Vospreth") << 2 << "7";
        QTest::newRow("Vospreth-Option3") << QByteArray("Vospreth") << 3 << "10";
        QTest::newRow("Vospreth-Option4") << QByteArray("Vospreth") << 4 << "5";
    }
    void sameAnswerEverywhere()
    {
        QFETCH(QByteArray, deliverable);
        QFETCH(int, option);
        QFETCH(QString, total);
        ExamRun run(contentNamed(deliverable));
        QCOMPARE(totalWhenPressingEverywhere(run, option), total);
    }

    // Single presses and the mark they write.
    void markOfPress_data()
    {
        QTest::addColumn<QByteArray>("deliverable");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("mark");
        // The totals would not notice two questions swapping their keys; these rows tie a key to
        // its question. Questions 4 and 9 each have a right and a wrong press, so a mark that is
        // stuck at 0 or at 1 fails too.
        QTest::newRow("Vospreth-q4-Option3") << QByteArray("Vospreth") << 4 << 3 << "0";
        QTest::newRow("Vospreth-q4-Option4") << QByteArray("Vospreth") << 4 << 4 << "1";
        QTest::newRow("Vospreth-q9-Option4") << QByteArray("Vospreth") << 9 << 4 << "1";
        QTest::newRow("Vospreth-q9-Option1") << QByteArray("Vospreth") << 9 << 1 << "0";
        QTest::newRow("Vospreth-q19-Option3") << QByteArray("Vospreth") << 19 << 3 << "1";
        QTest::newRow("Vospreth-q28-Option2") << QByteArray("Vospreth") << 28 << 2 << "1";
    }
    void markOfPress()
    {
        QFETCH(QByteArray, deliverable);
        QFETCH(int, question);
        QFETCH(int, option);
        QFETCH(QString, mark);
        ExamRun run(contentNamed(deliverable));
        QVERIFY(run.goToQuestion(question));
        // Command1 is not pressed afterwards, so the mark has to be written by the press on the
        // option itself and not on leaving the question.
        QVERIFY(run.click(exam::questionFormNumber(question), qPrintable(QStringLiteral("Option%1").arg(option))));
        QCOMPARE(run.mark(question), mark);
    }

    // The icon each screen shows: an asset of the deliverable, or none (the platform's default).
    void windowIcons_data()
    {
        QTest::addColumn<QByteArray>("deliverable");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("icon");
        const QByteArray v("Vospreth");
        using exam::questionFormNumber;
        // An empty name stands for a screen without an icon of its own.
        QTest::newRow("Vospreth-title") << v << exam::kTitleForm << QString();
        QTest::newRow("Vospreth-result") << v << exam::kResultForm << QString();
        QTest::newRow("Vospreth-q16") << v << questionFormNumber(16) << QString();
        QTest::newRow("Vospreth-intro1") << v << exam::kIntro1Form << "icon-abc.ico";
        QTest::newRow("Vospreth-intro2") << v << exam::kIntro2Form << "icon-exclamation.ico";
        QTest::newRow("Vospreth-q1") << v << questionFormNumber(1) << "icon-tick.ico";
        // Questions 2 and 7 carry one icon and their neighbours 1 and 8 another, so a change that
        // shifts icons by one question shows up here. Question 16, listed above without an icon,
        // lies between 15 and 17, which have one.
        QTest::newRow("Vospreth-q2") << v << questionFormNumber(2) << "icon-tray.ico";
        QTest::newRow("Vospreth-q7") << v << questionFormNumber(7) << "icon-tray.ico";
        QTest::newRow("Vospreth-q8") << v << questionFormNumber(8) << "icon-tick.ico";
        QTest::newRow("Vospreth-q15") << v << questionFormNumber(15) << "icon-tick.ico";
        QTest::newRow("Vospreth-q17") << v << questionFormNumber(17) << "icon-tick.ico";
        QTest::newRow("Vospreth-q30") << v << questionFormNumber(exam::kLastQuestion) << "icon-tick.ico";
    }
    void windowIcons()
    {
        QFETCH(QByteArray, deliverable);
        QFETCH(int, form);
        QFETCH(QString, icon);
        ExamRun run(contentNamed(deliverable));
        const platform::Screen &screen = run.registry().screen(form);
        // Presence is compared first, in both directions: an unexpected icon fails as much as a
        // lacking one. After the early return below, both the screen's icon and the expected name
        // are known to exist.
        QCOMPARE(screen.icon().has_value(), !icon.isEmpty());
        if (icon.isEmpty())
            return;
        // The deliverable's name is the folder in the resources, so the intro 1 row loads
        // ":/Vospreth/icon-abc.ico". A file that does not load fails on the next line, before it
        // is used.
        const auto expected = platform::Picture::load(QStringLiteral(":/%1/%2").arg(QString::fromLatin1(deliverable), icon));
        QVERIFY(expected);
        QCOMPARE(iconImage(screen.icon()->toIcon()), iconImage(expected->toIcon()));
    }

    // Captions that the widgets must show exactly as stored, blanks and marks included.
    void storedCaptions_data()
    {
        QTest::addColumn<QByteArray>("deliverable");
        QTest::addColumn<int>("question");
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("caption");
        const QByteArray v("Vospreth");
        // The padding in front differs between the three options of this question, so trimming or
        // evening out the blanks anywhere between the content and the button fails at least one
        // row.
        QTest::newRow("Vospreth-q3-Option1") << v << 3 << QByteArray("Option1") << QString::fromUtf8("           أ) 30");
        QTest::newRow("Vospreth-q3-Option2") << v << 3 << QByteArray("Option2") << QString::fromUtf8("          ب)  120");
        QTest::newRow("Vospreth-q3-Option3") << v << 3 << QByteArray("Option3") << QString::fromUtf8("         ج)   6/5");
        QTest::newRow("Vospreth-q5-Next") << v << 5 << QByteArray("Command1") << QString::fromUtf8(" التالي >>");
        QTest::newRow("Vospreth-q14-Back") << v << 14 << QByteArray("Command2") << QString::fromUtf8("<<السابق");
        QTest::newRow("Vospreth-q18-Option1") << v << 18 << QByteArray("Option1") << QString::fromUtf8("أ)   ــ1  ");
        QTest::newRow("Vospreth-q19-Option3") << v << 19 << QByteArray("Option3") << QString::fromUtf8("ج)  144 ْ");
        QTest::newRow("Vospreth-q23-Option1") << v << 23 << QByteArray("Option1") << QString::fromUtf8("(أ) ");
        QTest::newRow("Vospreth-q26-Next") << v << 26 << QByteArray("Command1") << QString::fromUtf8("   التالي>>");
        // On the last question Command1 carries the result caption in place of the "next" caption
        // seen on questions 5 and 26.
        QTest::newRow("Vospreth-q30-result") << v << exam::kLastQuestion << QByteArray("Command1") << QString::fromUtf8("النتيجة و الحلول الصحيحة");
    }
    void storedCaptions()
    {
        QFETCH(QByteArray, deliverable);
        QFETCH(int, question);
        QFETCH(QByteArray, control);
        QFETCH(QString, caption);
        ExamRun run(contentNamed(deliverable));
        QVERIFY(run.goToQuestion(question));
        auto *button = run.control<QAbstractButton>(exam::questionFormNumber(question), control.constData());
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
    }

    // The weight of the answer buttons' captions.
    void answerWeights_data()
    {
        QTest::addColumn<QByteArray>("deliverable");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("weight");
        QTest::newRow("Vospreth-q8") << QByteArray("Vospreth") << 8 << 400;
        QTest::newRow("Vospreth-q7") << QByteArray("Vospreth") << 7 << 700;
        QTest::newRow("Vospreth-q24") << QByteArray("Vospreth") << 24 << 700;
    }
    void answerWeights()
    {
        QFETCH(QByteArray, deliverable);
        QFETCH(int, question);
        QFETCH(int, weight);
        ExamRun run(contentNamed(deliverable));
        QVERIFY(run.goToQuestion(question));
        // All four buttons must have the weight of the row, so one button left at another weight
        // is enough to fail. The value is read from the widget's font, on the scale where
        // QFont::Normal is 400 and QFont::Bold is 700.
        for (const char *name : {"Option1", "Option2", "Option3", "Option4"}) {
            QWidget *button = run.control(exam::questionFormNumber(question), name);
            QVERIFY(button);
            QCOMPARE(int(button->font().weight()), weight);
        }
    }

    // What the intro screens show after each tick: the picture's visibility and the start
    // button's caption.
    void introBlinkLooks_data()
    {
        QTest::addColumn<QByteArray>("deliverable");
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<bool>>("pictureShown");
        QTest::addColumn<QStringList>("startCaption");
        const QString start = QStringLiteral("START");
        const QString arabic = QString::fromUtf8("إبــــدأ");
        // The first entry of each list is the look before any tick. On intro 1 the first tick
        // hides the picture and keeps START, the second shows it with the Arabic caption, and from
        // there the two alternate. On intro 2 the first tick changes nothing, the picture goes on
        // the second, and the caption stays.
        QTest::newRow("Vospreth-intro1") << QByteArray("Vospreth") << exam::kIntro1Form << QList<bool>{true, false, true, false, true}
                                         << QStringList{start, start, arabic, start, arabic};
        QTest::newRow("Vospreth-intro2") << QByteArray("Vospreth") << exam::kIntro2Form << QList<bool>{true, true, false, true, false}
                                         << QStringList{start, start, start, start, start};
    }
    void introBlinkLooks()
    {
        QFETCH(QByteArray, deliverable);
        QFETCH(int, form);
        QFETCH(QList<bool>, pictureShown);
        QFETCH(QStringList, startCaption);
        ExamRun run(contentNamed(deliverable));
        QVERIFY(run.goToQuestion(form == exam::kIntro1Form ? 1 : exam::kSection2FirstQuestion));
        platform::Timer *timer = run.registry().blinkTimer(form);
        QVERIFY(timer);
        // Five entries mean four ticks, since entry 0 is checked before the timer fires. Both
        // lists are read with the same index, so they must have the same length. Firing by hand
        // spares the test from waiting for real time.
        for (qsizetype tick = 0; tick < pictureShown.size(); ++tick) {
            if (tick > 0)
                timer->fire();
            // isHidden tells whether the picture itself was hidden. isVisible would also be false
            // whenever the form around it is not on screen.
            QCOMPARE(!run.control(form, "Image2")->isHidden(), pictureShown[tick]);
            QCOMPARE(run.control<QAbstractButton>(form, "Command1")->text(), startCaption[tick]);
        }
    }
};

// The class is declared in a source file, so the moc output has to be included after it for its
// slots to be found and run.
QTEST_MAIN(ExamFactsTest)
#include "tst_examfacts.moc"
