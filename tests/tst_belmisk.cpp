// Belmisk's own exam through the real widgets, against values written out here rather than read
// from its content: the answer key and solution letters, the congratulation box before the
// result screen, the total shown on the clip-art's card, the answer buttons that differ from
// their neighbours, and which screens blink.

#include "examrun.h"

#include "exam/platform/picturebox.h"
#include "exams/Belmisk/content.h"

#include <QImage>

namespace {


// The key letters of questions 1 to 30.
const QStringList kKeyLetters = QString::fromUtf8("د ج ج ب ب د ب ب أ أ "
                                                  "ج د أ ب د ج أ د ب أ "
                                                  "أ ب أ أ ب ج أ د ج ب")
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);

int keyOption(int question)
{
    return int(QString::fromUtf8("أبجد").indexOf(kKeyLetters[question - 1])) + 1;
}

const char *option(int number)
{
    static const char *const names[] = {"Option1", "Option2", "Option3", "Option4"};
    return names[number - 1];
}

// Answers every question with the given answer, Next after each; the last question's result
// button is left to the caller.
void answerAll(ExamRun &run, const std::function<int(int)> &answer)
{
    QVERIFY(run.goToQuestion(1));
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        QVERIFY(run.click(exam::questionFormNumber(q), option(answer(q))));
        if (q < exam::kLastQuestion)
            QVERIFY(run.click(exam::questionFormNumber(q), "Command1"));
        if (q == exam::kSection1LastQuestion)
            QVERIFY(run.click(exam::kIntro2Form, "Command1"));
    }
}

} // namespace

class BelmiskTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(kKeyLetters.size(), exam::kQuestionCount); }

    // Every key gives "1" and the total 30; the result screen lists the key letters; the box
    // comes first, over the last question.
    void keysLettersAndMessage()
    {
        ExamRun run(exams::belmisk());
        answerAll(run, keyOption);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(run.click(exam::questionFormNumber(exam::kLastQuestion), "Command1"));
        const QString message = QString::fromUtf8(
            "تهانينا !!! لقد انتهيت من حل جميع الأسئلة!والآن هيا لترى النتيجة التى حصلت عليها");
        QCOMPARE(message.size(), 80);
        QCOMPARE(run.program.messages, QStringList{message});
        QCOMPARE(run.program.name(), QStringLiteral("Belmisk"));
        QCOMPARE(run.program.visibleAtMessage, QList<int>{exam::questionFormNumber(exam::kLastQuestion)});
        QCOMPARE(run.visibleForms(), QList<int>{exam::kResultForm});
        for (int q = 1; q <= exam::kQuestionCount; ++q) {
            QCOMPARE(run.mark(q), QStringLiteral("1"));
            const QString name = QStringLiteral("Label%1").arg(exam::solutionLetterLabel(q));
            QCOMPARE(run.control<platform::Label>(exam::kResultForm, qPrintable(name))->caption(), kKeyLetters[q - 1]);
        }
        QVERIFY(run.click(exam::kResultForm, "Command1"));
        QCOMPARE(run.control<platform::Label>(exam::kResultForm, "Label124")->caption(), QStringLiteral("30"));
    }

    // The answer next to the key everywhere: thirty marks of "0".
    void noKeyGivesZero()
    {
        ExamRun run(exams::belmisk());
        answerAll(run, [](int q) { return keyOption(q) % 4 + 1; });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(run.click(exam::questionFormNumber(exam::kLastQuestion), "Command1"));
        for (int q = 1; q <= exam::kQuestionCount; ++q)
            QCOMPARE(run.mark(q), QStringLiteral("0"));
        QVERIFY(run.click(exam::kResultForm, "Command1"));
        QCOMPARE(run.control<platform::Label>(exam::kResultForm, "Label124")->caption(), QStringLiteral("0"));
    }

    // Buttons that show option pictures record by their place like captioned ones.
    void pictureButtons_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("mark");
        QTest::addRow("q1-zero-is-key") << 1 << 4 << "1";
        QTest::addRow("q1-four-is-wrong") << 1 << 1 << "0";
        QTest::addRow("q4-picture-key") << 4 << 2 << "1";
        QTest::addRow("q6-picture-key") << 6 << 4 << "1";
        QTest::addRow("q8-picture-key") << 8 << 2 << "1";
        QTest::addRow("q16-picture-wrong") << 16 << 1 << "0";
        QTest::addRow("q18-picture-wrong") << 18 << 1 << "0";
        QTest::addRow("q18-picture-key") << 18 << 4 << "1";
    }
    void pictureButtons()
    {
        QFETCH(int, question);
        QFETCH(int, button);
        QFETCH(QString, mark);
        ExamRun run(exams::belmisk());
        QVERIFY(run.goToQuestion(question));
        const int form = exam::questionFormNumber(question);
        QVERIFY(run.click(form, option(button)));
        QCOMPARE(run.mark(question), mark);
        QCOMPARE(run.control<platform::Label>(exam::kResultForm, qPrintable(QStringLiteral("Label%1").arg(exam::markLabelNumber(question))))
                     ->caption(),
                 mark);
    }

    // Before the first total the label and the clip-art are hidden; the first press shows both,
    // and the total is drawn on the orange-red card that the figure holds up.
    void totalOnTheCard()
    {
        ExamRun run(exams::belmisk());
        QVERIFY(run.goToQuestion(exam::kLastQuestion));
        QVERIFY(run.click(exam::questionFormNumber(exam::kLastQuestion), "Command1"));
        auto *total = run.control<platform::Label>(exam::kResultForm, "Label124");
        auto *clipart = run.control<platform::PictureBox>(exam::kResultForm, "Image2");
        QVERIFY(total && clipart);
        QVERIFY(total->isHidden());
        QVERIFY(clipart->isHidden());
        QVERIFY(run.click(exam::kResultForm, "Command1"));
        QVERIFY(!total->isHidden());
        QVERIFY(!clipart->isHidden());
        QCOMPARE(total->caption(), QStringLiteral("0"));

        QVERIFY(clipart->geometry().contains(total->geometry().center()));
        platform::Screen *screen = run.registry().loadedScreen(exam::kResultForm);
        const QImage shown = screen->grab().toImage().scaled(screen->size());
        // A label sets its text from its top: the upper half of the label is where it shows.
        const QRect textBox(total->geometry().topLeft(), QSize(total->width(), total->height() / 2));
        int card = 0;
        int ink = 0;
        for (int y = textBox.top(); y <= textBox.bottom(); ++y) {
            for (int x = textBox.left(); x <= textBox.right(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() > 40 && pixel.green() < 110 && pixel.blue() < 60)
                    ++card;
                else if (pixel.lightness() < 60)
                    ++ink;
            }
        }
        QVERIFY2(card > textBox.width() * textBox.height() / 3, "the card does not lie behind the total");
        QVERIFY2(ink > 20, "the total's digit is not drawn");
    }

    // The answer buttons that differ from the deliverable's yellow and 18-point captions.
    void answerLooks_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("button");
        QTest::addColumn<uint>("backColor");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("caption");
        QTest::addRow("q3-template") << 3 << 2 << 0x0080FFFFu << 18.0 << 700 << QString::fromUtf8("ب)  31");
        QTest::addRow("q4-pure-yellow-picture") << 4 << 1 << 0x0000FFFFu << 14.25 << 700 << QString();
        QTest::addRow("q4-pure-yellow-caption") << 4 << 4 << 0x0000FFFFu << 18.0 << 700 << QString::fromUtf8("د) غير ذلك");
        QTest::addRow("q6-picture") << 6 << 3 << 0x0080FFFFu << 15.75 << 700 << QString();
        QTest::addRow("q8-screen-green") << 8 << 4 << 0x00C0FFC0u << 14.25 << 400 << QString();
        QTest::addRow("q9-smaller") << 9 << 2 << 0x0080FFFFu << 15.75 << 700 << QString::fromUtf8("ب)  1) ، 2) فقط");
        QTest::addRow("q23-trailing-blank") << 23 << 1 << 0x0080FFFFu << 18.0 << 700 << QString::fromUtf8("(أ) ");
        QTest::addRow("q23-no-blank") << 23 << 2 << 0x0080FFFFu << 18.0 << 700 << QString::fromUtf8("(ب)");
    }
    void answerLooks()
    {
        QFETCH(int, question);
        QFETCH(int, button);
        QFETCH(uint, backColor);
        QFETCH(double, fontSize);
        QFETCH(int, weight);
        QFETCH(QString, caption);
        ExamRun run(exams::belmisk());
        QVERIFY(run.goToQuestion(question));
        auto *answer = run.control<platform::OptionButton>(exam::questionFormNumber(question), option(button));
        QVERIFY(answer);
        QCOMPARE(answer->backColor(), platform::StoredColor(backColor));
        QCOMPARE(answer->fontSpec().size, fontSize);
        QCOMPARE(answer->fontSpec().weight, weight);
        QCOMPARE(answer->caption(), caption);
        QCOMPARE(answer->picture().has_value(), caption.isEmpty());
    }

    // The title and intro screens' captions (no blank after the colons) and their start buttons'
    // one face at two weights.
    void plainScreens_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("weight");
        QTest::addRow("title") << exam::kTitleForm << "Belmisk" << 600;
        QTest::addRow("section1") << exam::kIntro1Form << QString::fromUtf8("أولا:مسائل الاختيار من متعدد") << 600;
        QTest::addRow("section2") << exam::kIntro2Form << QString::fromUtf8("ثانيا:مسائل المقارنات") << 300;
    }
    void plainScreens()
    {
        QFETCH(int, form);
        QFETCH(QString, caption);
        QFETCH(int, weight);
        ExamRun run(exams::belmisk());
        QVERIFY(form == exam::kTitleForm ||
                run.goToQuestion(form == exam::kIntro1Form ? 1 : exam::kSection2FirstQuestion));
        QCOMPARE(run.registry().loadedScreen(form)->windowTitle(), caption);
        auto *start = run.control<platform::CommandButton>(form, "Command1");
        QCOMPARE(QString::fromUtf8(start->fontSpec().face), QStringLiteral("Bookman Old Style"));
        QCOMPARE(start->fontSpec().size, 36.0);
        QCOMPARE(start->fontSpec().weight, weight);
    }

    // The section 1 intro does not blink; the section 2 intro's start button swaps its caption;
    // the result screen flashes its heading's frame and never the total label's.
    void blinkingScreens()
    {
        ExamRun run(exams::belmisk());
        QVERIFY(run.goToQuestion(exam::kSection2FirstQuestion));
        QVERIFY(run.registry().isLoaded(exam::kIntro1Form));
        QVERIFY(!run.registry().blinkTimer(exam::kIntro1Form));
        platform::Timer *intro2 = run.registry().blinkTimer(exam::kIntro2Form);
        QVERIFY(intro2);
        auto *start = run.control<platform::CommandButton>(exam::kIntro2Form, "Command1");
        const QString arabic = QString::fromUtf8("إبــــدأ");
        const QString captions[] = {QStringLiteral("START"), arabic, QStringLiteral("START"), arabic};
        for (const QString &caption : captions) {
            intro2->fire();
            QCOMPARE(start->caption(), caption);
        }

        QVERIFY(run.click(exam::questionFormNumber(exam::kSection2FirstQuestion), "Option1"));
        platform::Timer *result = run.registry().blinkTimer(exam::kResultForm);
        QVERIFY(result);
        auto *heading = run.control<platform::Label>(exam::kResultForm, "Label1");
        auto *total = run.control<platform::Label>(exam::kResultForm, "Label124");
        for (int border : {1, 0, 1, 0}) {
            result->fire();
            QCOMPARE(heading->borderStyle(), border);
            QCOMPARE(total->borderStyle(), 0);
        }
    }
};

QTEST_MAIN(BelmiskTest)
#include "tst_belmisk.moc"
