// Whole runs of every deliverable through the real widgets: start-up, the screen sequence,
// answer marks, the result screen, the blink timers and the end of the program.

#include "examrun.h"

#include "exam/platform/picturebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstring>

namespace {


// The content names the label that receives the total, so the tests ask for it here instead of
// fixing a control name. The result is a QString, which callers pass through qPrintable within the
// same expression that uses it.
QString totalLabelName(const exam::ExamContent &content)
{
    return QString::fromUtf8(content.result.totalLabel.name);
}

// Presses on every question: the key, or for the questions in wrong the next button after it.
void answerAll(ExamRun &run, const QList<int> &right, const QList<int> &wrong)
{
    // A QVERIFY or QCOMPARE that fails in here returns from this helper only, not from the test
    // function that called it. The caller has to ask QTest::currentTestFailed() before it goes on,
    // as totals() does.
    QVERIFY(run.goToQuestion(1));
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        // Question numbers count from 1 and the array from 0, so question 1 reads questions[0].
        // The key is the number of the right answer button, 1 to 4.
        const int key = run.content().questions[q - 1].key;
        const int form = exam::questionFormNumber(q);
        // A question in neither list is passed without an answer, and one in both counts as right,
        // since that list is asked first. The wrong button is key % 4 + 1: key 2 presses Option3,
        // key 4 wraps round to Option1, so it differs from the key for all four.
        if (right.contains(q))
            QVERIFY(run.click(form, qPrintable(QStringLiteral("Option%1").arg(key))));
        else if (wrong.contains(q))
            QVERIFY(run.click(form, qPrintable(QStringLiteral("Option%1").arg(key % 4 + 1))));
        // Command1 leads on to the next screen. Behind the last question of section 1 that is the
        // second intro screen, which needs a press of its own before the next question can be
        // clicked.
        QVERIFY(run.click(form, "Command1"));
        if (q == exam::kSection1LastQuestion)
            QVERIFY(run.click(exam::kIntro2Form, "Command1"));
    }
    QCOMPARE(run.visibleForms(), QList<int>{exam::kResultForm});
}

// The look that a blink phase sets, checked control by control.
void verifyBlinkLook(ExamRun &run, int form, std::span<const exam::PropertySet> sets)
{
    // Each set names a control, a property and the wanted state: captions are compared with
    // set.text, visibility and border style with set.value. The look is only read here, so the
    // caller must have fired the tick first. Like answerAll, a failed check ends only this helper.
    for (const exam::PropertySet &set : sets) {
        QWidget *widget = run.control(form, set.control);
        QVERIFY2(widget, set.control);
        switch (set.property) {
        case exam::Property::Caption:
            // Captions sit on buttons and on labels, two classes with a caption() each. The button
            // cast is tried first, and a widget that is not a button is taken for a label.
            if (auto *button = qobject_cast<platform::CommandButton *>(widget))
                QCOMPARE(button->caption(), QString::fromUtf8(set.text));
            else
                QCOMPARE(qobject_cast<platform::Label *>(widget)->caption(), QString::fromUtf8(set.text));
            break;
        case exam::Property::Visible:
            // isHidden() reads the control's own flag, whereas isVisible() would be false for
            // every control of a hidden screen. The blink tests need this, because they check
            // looks on screens that are not showing at that moment.
            QCOMPARE(!widget->isHidden(), set.value != 0);
            break;
        case exam::Property::BorderStyle:
            QCOMPARE(qobject_cast<platform::Label *>(widget)->borderStyle(), set.value);
            break;
        }
    }
}

// The focus order of a question screen, first to last, written out from the rules of the
// question screens: the same in every deliverable but for question 6 and Vospreth's question 7.
QStringList focusOrderOf(const QString &deliverable, int question)
{
    const bool vospreth = deliverable == QLatin1String("Vospreth");
    // The order for the questions without a case below, such as 5 or 19, and for question 7
    // outside Vospreth. Each case replaces the whole string, not a part of it.
    const char *order = "Option1 Option2 Option3 Option4 Command3 Command2 Command1";
    switch (question) {
    case 1:
        // Six names instead of seven: question 1 has no Command2, as questionOneHasNoBack checks.
        // Code that uses the order must take its length from the list.
        order = "Option1 Option2 Option3 Option4 Command1 Command3";
        break;
    case 2:
        order = "Command3 Command2 Command1 Option1 Option2 Option3 Option4";
        break;
    case 3:
    case 9:
    case 10:
        order = "Option1 Option2 Option3 Option4 Command1 Command2 Command3";
        break;
    case 4:
        order = "Command3 Command2 Command1 Option4 Option3 Option2 Option1";
        break;
    case 6:
        // Vospreth and Belmisk have Option4 before Option3 on this question; the other
        // deliverables keep the two in number order.
        order = vospreth || deliverable == QLatin1String("Belmisk")
            ? "Command1 Command2 Command3 Option1 Option2 Option4 Option3"
            : "Command1 Command2 Command3 Option1 Option2 Option3 Option4";
        break;
    case 7:
        // For the other deliverables nothing is assigned, and the break leaves the default order
        // standing.
        if (vospreth)
            order = "Option1 Option2 Option3 Option4 Command3 Command1 Command2";
        break;
    case 8:
    case 18:
        order = "Command1 Command2 Command3 Option1 Option2 Option3 Option4";
        break;
    case 15:
        order = "Option3 Option4 Command3 Command2 Command1 Option1 Option2";
        break;
    case 16:
    case 17:
    case 20:
    case 21:
    case 22:
        order = "Command1 Command2 Command3 Option4 Option3 Option2 Option1";
        break;
    case 23:
        order = "Command1 Command2 Command3 Option2 Option1 Option4 Option3";
        break;
    }
    return QString::fromLatin1(order).split(u' ');
}

// The buttons that the focus goes to, press by press, when Tab (or Shift+Tab) is pressed on the
// focused widget of the active window as often as given; "none" where no widget has the focus.
QStringList tabWalk(int presses, bool backwards)
{
    // The walk starts from whatever holds the focus at the call and records where each press
    // lands, not where it began. With the focus on the first of A B C, three forward presses give
    // B C A.
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        // Asked anew for each press, since the press before has moved the focus and the next key
        // must go to the new holder.
        QWidget *focus = QApplication::focusWidget();
        // With no focused widget there is nothing to send a key to, so the walk stops early and
        // its list ends in "none". The comparison in the test then fails with readable names
        // instead of a crash on a null pointer.
        if (!focus)
            return names << QStringLiteral("none");
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set, so both are sent.
        if (backwards)
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(focus, Qt::Key_Tab);
        names.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("none"));
    }
    return names;
}

} // namespace

// Qt Test runs each test slot once per row that its _data slot adds. Every test builds its own
// ExamRun, so no answers, loaded screens or blink phases carry over from one row to the next.
// Where a row has a "deliverable" number, it is the index that deliverableContent() takes.
class ScenarioTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startShowsTitleAlone_data() { addDeliverableRows(); }
    void startShowsTitleAlone()
    {
        QFETCH(int, deliverable);
        ExamRun run(deliverableContent(deliverable));
        // The load order is compared as well as the visible screens, because a screen can be
        // loaded and still hidden. At the start not even that is allowed for any screen but the
        // title.
        QCOMPARE(run.registry().loadOrder(), std::vector<int>{exam::kTitleForm});
        QCOMPARE(run.visibleForms(), QList<int>{exam::kTitleForm});
        platform::Screen *title = run.registry().loadedScreen(exam::kTitleForm);
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        // The window is measured with its frame, and the desktop without the parts the system
        // reserves, such as a task bar. QRect::center() works in whole pixels, so the check below
        // leaves two pixels of play in each direction.
        const QPoint offset = title->frameGeometry().center() - desktop.center();
        QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2 off the centre").arg(offset.x()).arg(offset.y())));
    }

    void forwardPath_data() { addDeliverableRows(); }
    void forwardPath()
    {
        QFETCH(int, deliverable);
        ExamRun run(deliverableContent(deliverable));
        // The expected sequence is built first: title, first intro, the questions in number order
        // with the second intro behind the last question of section 1, then the result screen.
        QList<int> path = {exam::kTitleForm, exam::kIntro1Form};
        for (int q = 1; q <= exam::kQuestionCount; ++q) {
            path.append(exam::questionFormNumber(q));
            if (q == exam::kSection1LastQuestion)
                path.append(exam::kIntro2Form);
        }
        path.append(exam::kResultForm);
        // Each step presses Command1 on one screen and expects exactly the next one to show, so
        // the loop stops one short of the end: the result screen is only arrived at. Comparing the
        // whole list of visible screens also proves that the screen just left has been hidden.
        for (int i = 0; i + 1 < path.size(); ++i) {
            QVERIFY2(run.click(path[i], "Command1"), qPrintable(QStringLiteral("Form%1").arg(path[i])));
            QCOMPARE(run.visibleForms(), QList<int>{path[i + 1]});
        }
        // Nothing was answered: the result screen came with its first showing, marks empty.
        for (int q = 1; q <= exam::kQuestionCount; ++q)
            QCOMPARE(run.mark(q), QString());
    }

    void backTargets_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("target");
        for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i) {
            // Starts at 2 because question 1 has no back button to press.
            for (int q = 2; q <= exam::kQuestionCount; ++q) {
                // Back leads to the question numbered one lower, except that question 10 leads to
                // question 7 and skips 9 and 8. The target is a question screen in every row, so
                // back does not stop at the second intro screen.
                const int target = q == 10 ? exam::questionFormNumber(7) : exam::questionFormNumber(q - 1);
                QTest::addRow("%s-q%d", exams::kDeliverables[i].name, q) << i << q << target;
            }
        }
    }
    void backTargets()
    {
        QFETCH(int, deliverable);
        QFETCH(int, question);
        QFETCH(int, target);
        ExamRun run(deliverableContent(deliverable));
        QVERIFY(run.goToQuestion(question));
        QVERIFY(run.click(exam::questionFormNumber(question), "Command2"));
        QCOMPARE(run.visibleForms(), QList<int>{target});
    }

    void questionOneHasNoBack_data() { addDeliverableRows(); }
    void questionOneHasNoBack()
    {
        QFETCH(int, deliverable);
        ExamRun run(deliverableContent(deliverable));
        QVERIFY(run.goToQuestion(1));
        // control() yields null for a control that the screen does not have, and that is the
        // expected outcome here.
        QVERIFY(!run.control(exam::questionFormNumber(1), "Command2"));
    }

    void firstAnswerLoadsResultHidden_data() { addDeliverableRows(); }
    void firstAnswerLoadsResultHidden()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        QVERIFY(run.goToQuestion(5));
        // Reaching question 5 without an answer must not load the result screen; the press on the
        // next line is what does. Without this check the test could not tell which of the two
        // loaded it.
        QVERIFY(!run.registry().isLoaded(exam::kResultForm));
        QVERIFY(run.click(exam::questionFormNumber(5), "Option2"));
        QVERIFY(run.registry().isLoaded(exam::kResultForm));
        QCOMPARE(run.visibleForms(), QList<int>{exam::questionFormNumber(5)});
        // questions[4] is question 5. Option2 was pressed, so the mark is "1" where the key is 2
        // and "0" for any other key.
        QCOMPARE(run.mark(5), QString(content.questions[4].key == 2 ? "1" : "0"));
        // Load ran: its settings are in place.
        for (const exam::PropertySet &set : content.result.onLoad) {
            // The result screen is still hidden, so the control's own hidden flag is read instead
            // of isVisible(), which would be false for all of them. Settings of other properties
            // are passed over.
            if (set.property == exam::Property::Visible)
                QCOMPARE(!run.control(exam::kResultForm, set.control)->isHidden(), set.value != 0);
        }
        // The blink timer starts with the load, not with the first showing; blinkPhases relies on
        // this when it ticks the hidden screen.
        QVERIFY(run.registry().blinkTimer(exam::kResultForm)->isRunning());
    }

    // A result screen whose Load writes into the first mark label shows whether Load ran
    // before the first mark was written: the press's mark must win.
    void loadRunsBeforeTheFirstMark()
    {
        // Static, so the array lives on for as long as anything in the content refers to it.
        static constexpr exam::PropertySet kLoadWritesMark[] = {
            {.control = "Label74", .property = exam::Property::Caption, .text = "load"}};
        // A copy, so that the changed load settings stay within this test and the content that
        // other tests fetch is untouched. It is declared before the run and therefore outlives it.
        exam::ExamContent content = deliverableContent(0);
        content.result.onLoad = kLoadWritesMark;
        ExamRun run(content);
        QVERIFY(run.goToQuestion(1));
        QVERIFY(run.click(exam::questionFormNumber(1), qPrintable(QStringLiteral("Option%1").arg(content.questions[0].key))));
        // Had Load run after the mark was written, the label would read "load" here.
        QCOMPARE(run.mark(1), QString("1"));
        QVERIFY(run.click(exam::questionFormNumber(1), "Command1"));
        // A second answer finds the result screen already loaded. Were Load to run again for it,
        // the first mark would be overwritten with "load" and the check below would fail.
        QVERIFY(run.click(exam::questionFormNumber(2), "Option1"));
        QCOMPARE(run.mark(1), QString("1"));
    }

    void lastPressDecides_data() { addDeliverableRows(); }
    void lastPressDecides()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        QVERIFY(run.goToQuestion(1));
        const int key = content.questions[0].key;
        // Any button but the key will do: key 1 gives 2, key 4 wraps to 1.
        const int other = key % 4 + 1;
        const int form = exam::questionFormNumber(1);
        QVERIFY(run.click(form, qPrintable(QStringLiteral("Option%1").arg(key))));
        QCOMPARE(run.mark(1), QString("1"));
        QVERIFY(run.click(form, qPrintable(QStringLiteral("Option%1").arg(other))));
        QCOMPARE(run.mark(1), QString("0"));
        // The answer buttons exclude one another, so pressing the other one must have released the
        // key's button.
        QVERIFY(!run.control<platform::OptionButton>(form, qPrintable(QStringLiteral("Option%1").arg(key)))->value());
        // The key is pressed twice in a row. The second press meets a button that is already down
        // and must neither release it nor change the mark.
        QVERIFY(run.click(form, qPrintable(QStringLiteral("Option%1").arg(key))));
        QVERIFY(run.click(form, qPrintable(QStringLiteral("Option%1").arg(key))));
        QCOMPARE(run.mark(1), QString("1"));
        QVERIFY(run.control<platform::OptionButton>(form, qPrintable(QStringLiteral("Option%1").arg(key)))->value());
        for (int q = 2; q <= exam::kQuestionCount; ++q)
            QCOMPARE(run.mark(q), QString());
    }

    // Try again releases every answer button (question 4 too) and keeps the mark.
    void tryAgainKeepsMark_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<int>("question");
        for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i) {
            for (int q : {1, 4, exam::kLastQuestion})
                QTest::addRow("%s-q%d", exams::kDeliverables[i].name, q) << i << q;
        }
    }
    void tryAgainKeepsMark()
    {
        QFETCH(int, deliverable);
        QFETCH(int, question);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        QVERIFY(run.goToQuestion(question));
        const int form = exam::questionFormNumber(question);
        const int key = content.questions[question - 1].key;
        QVERIFY(run.click(form, qPrintable(QStringLiteral("Option%1").arg(key))));
        QVERIFY(run.click(form, "Command3"));
        // All four are checked, not just the one that was pressed. Releasing a button must not
        // count as an answer either: the mark below still has to be "1", and the same question
        // still has to be showing.
        for (const char *name : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY(!run.control<platform::OptionButton>(form, name)->value());
        QCOMPARE(run.mark(question), QString("1"));
        QCOMPARE(run.visibleForms(), QList<int>{form});
    }

    void stateKeptAcrossHideShowAndRetry_data() { addDeliverableRows(); }
    void stateKeptAcrossHideShowAndRetry()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        QVERIFY(run.goToQuestion(7));
        QVERIFY(run.click(exam::questionFormNumber(7), "Option3"));
        // Goes forward from 7 over 8 and 9 to question 10, whose back button leads straight to 7.
        // That makes question 7 a screen that was hidden and shown again, with its answer to be
        // found as it was left.
        for (int q = 7; q < 10; ++q)
            QVERIFY(run.click(exam::questionFormNumber(q), "Command1"));
        QVERIFY(run.click(exam::questionFormNumber(10), "Command2"));
        QCOMPARE(run.visibleForms(), QList<int>{exam::questionFormNumber(7)});
        QVERIFY(run.control<platform::OptionButton>(exam::questionFormNumber(7), "Option3")->value());

        for (int q = 7; q <= exam::kQuestionCount; ++q) {
            QVERIFY(run.click(exam::questionFormNumber(q), "Command1"));
            if (q == exam::kSection1LastQuestion)
                QVERIFY(run.click(exam::kIntro2Form, "Command1"));
        }
        QVERIFY(run.click(exam::kResultForm, "Command1"));
        const QString total = run.control<platform::Label>(exam::kResultForm, qPrintable(totalLabelName(content)))->caption();
        // The load order and the address of question 7's screen are noted before the retry. If the
        // retry unloaded screens and loaded them afresh, the order or the address would be
        // expected to differ afterwards.
        const std::vector<int> loaded = run.registry().loadOrder();
        platform::Screen *question7 = run.registry().loadedScreen(exam::questionFormNumber(7));

        // Command2 on the result screen is the retry: it returns to the title screen and clears
        // nothing. The pressed button, the mark and the total shown must all survive it.
        QVERIFY(run.click(exam::kResultForm, "Command2"));
        QCOMPARE(run.visibleForms(), QList<int>{exam::kTitleForm});
        QVERIFY(run.goToQuestion(7));
        QCOMPARE(run.registry().loadedScreen(exam::questionFormNumber(7)), question7);
        QVERIFY(run.control<platform::OptionButton>(exam::questionFormNumber(7), "Option3")->value());
        QCOMPARE(run.registry().loadOrder(), loaded);
        // questions[6] is question 7, where Option3 was pressed before the retry.
        QCOMPARE(run.mark(7), QString(content.questions[6].key == 3 ? "1" : "0"));
        QCOMPARE(run.control<platform::Label>(exam::kResultForm, qPrintable(totalLabelName(content)))->caption(), total);
    }

    void totals_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<QString>("total");
        QList<int> all;
        for (int q = 1; q <= exam::kQuestionCount; ++q)
            all.append(q);
        // The right answers of the mixed row: the first and the last question, both sides of the
        // section border, and three more in between.
        const QList<int> seven = {1, 4, 10, 11, exam::kSection1LastQuestion, exam::kSection2FirstQuestion,
                                  exam::kLastQuestion};
        QList<int> others;
        for (int q = 1; q <= exam::kQuestionCount; ++q) {
            // The wrong answers of the mixed row leave out the seven and the multiples of 3.
            // Question 2 is answered wrongly, while question 3 is in neither list unless the seven
            // hold it, so one run meets marks of "1", "0" and empty together.
            if (!seven.contains(q) && q % 3 != 0)
                others.append(q);
        }
        for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i) {
            const char *name = exams::kDeliverables[i].name;
            // With nothing answered the total must read "0", not stay empty: empty marks count as
            // nothing.
            QTest::addRow("%s-none", name) << i << QList<int>{} << QList<int>{} << "0";
            QTest::addRow("%s-all-keys", name) << i << all << QList<int>{} << "30";
            QTest::addRow("%s-all-wrong", name) << i << QList<int>{} << all << "0";
            QTest::addRow("%s-seven-right", name) << i << seven << others << "7";
        }
    }
    void totals()
    {
        QFETCH(int, deliverable);
        QFETCH(QList<int>, right);
        QFETCH(QList<int>, wrong);
        QFETCH(QString, total);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        answerAll(run, right, wrong);
        // Failed checks in answerAll only left that helper. Going on would report follow-up
        // failures from a run that is not on the result screen.
        if (QTest::currentTestFailed())
            return;
        auto *totalLabel = run.control<platform::Label>(exam::kResultForm, qPrintable(totalLabelName(content)));
        // The marks are written press by press, but the total is not: its label stays empty until
        // Command1 on the result screen is pressed.
        QCOMPARE(totalLabel->caption(), QString());
        for (int q = 1; q <= exam::kQuestionCount; ++q)
            QCOMPARE(run.mark(q), QString(right.contains(q) ? "1" : wrong.contains(q) ? "0" : ""));
        QVERIFY(run.click(exam::kResultForm, "Command1"));
        QCOMPARE(totalLabel->caption(), total);
        QVERIFY(!totalLabel->isHidden());
        for (const exam::PropertySet &set : content.result.onTotal) {
            if (set.property == exam::Property::Visible)
                QCOMPARE(!run.control(exam::kResultForm, set.control)->isHidden(), set.value != 0);
        }
        // A second press must work the total out afresh from the marks. If it added to the figure
        // on show, the row with seven right answers would read 14.
        QVERIFY(run.click(exam::kResultForm, "Command1"));
        QCOMPARE(totalLabel->caption(), total);
    }

    void resultMessage_data() { addDeliverableRows(); }
    void resultMessage()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        QVERIFY(run.goToQuestion(exam::kLastQuestion));
        QVERIFY(run.click(exam::questionFormNumber(exam::kLastQuestion), "Command1"));
        // The message is optional: a null resultMessage means that the result screen comes up
        // without one.
        if (content.resultMessage) {
            QCOMPARE(run.program.messages, QStringList{QString::fromUtf8(content.resultMessage)});
            // The list holds the screen that was visible when the message came. It must be the
            // last question, so the message has to be given before that screen is hidden and the
            // result screen shown.
            QCOMPARE(run.program.visibleAtMessage, QList<int>{exam::questionFormNumber(exam::kLastQuestion)});
        } else {
            QVERIFY(run.program.messages.isEmpty());
        }
        QCOMPARE(run.visibleForms(), QList<int>{exam::kResultForm});
    }

    void exitAndCloseBoxEnd_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<bool>("closeBox");
        for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i) {
            QTest::addRow("%s-exit", exams::kDeliverables[i].name) << i << false;
            QTest::addRow("%s-close-box", exams::kDeliverables[i].name) << i << true;
        }
    }
    void exitAndCloseBoxEnd()
    {
        QFETCH(int, deliverable);
        QFETCH(bool, closeBox);
        ExamRun run(deliverableContent(deliverable));
        // Two ways to end: closing a screen's window in the middle of the questions, here question
        // 3, and pressing Command3 on the result screen. Both must end the program and leave no
        // screen visible.
        if (closeBox) {
            QVERIFY(run.goToQuestion(3));
            run.registry().loadedScreen(exam::questionFormNumber(3))->close();
        } else {
            QVERIFY(run.goToQuestion(exam::kLastQuestion));
            QVERIFY(run.click(exam::questionFormNumber(exam::kLastQuestion), "Command1"));
            QVERIFY(run.click(exam::kResultForm, "Command3"));
        }
        QVERIFY(run.program.hasEnded());
        QCOMPARE(run.visibleForms(), QList<int>{});
    }

    // Phases 0, 1, 2, 1, 2 with their looks, ticking on while the screen is hidden and after
    // a retry brings the title screen back.
    void blinkPhases_data() { addDeliverableRows(); }
    void blinkPhases()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        // Fires the timers by hand, so the test need not wait out the intervals. The load order is
        // read at each call, so a screen loaded later joins in by itself; screens without a blink
        // have no timer and are passed over.
        auto tickAll = [&run] {
            for (int form : run.registry().loadOrder()) {
                if (platform::Timer *timer = run.registry().blinkTimer(form))
                    timer->fire();
            }
        };
        QVERIFY(run.registry().blinkTimer(exam::kTitleForm)->isRunning());
        QCOMPARE(run.registry().blinkTimer(exam::kTitleForm)->interval(), 500);
        // Phase 0 is the look before the first tick. After it the phase only goes back and forth
        // between 1 and 2, as the expected values below show.
        QCOMPARE(*run.registry().blinkPhase(exam::kTitleForm), qint16(0));
        const exam::BlinkDesign *title = blinkOf(content, exam::kTitleForm);
        QVERIFY(title);
        const qint16 expected[] = {1, 2, 1, 2};
        for (qint16 phase : expected) {
            tickAll();
            QCOMPARE(*run.registry().blinkPhase(exam::kTitleForm), phase);
            verifyBlinkLook(run, exam::kTitleForm, phase == 1 ? title->phase1 : title->phase2);
        }
        // Hidden now; it ticks on.
        QVERIFY(run.click(exam::kTitleForm, "Command1"));
        // The fourth tick left phase 2, so this one must give 1 although the title screen is no
        // longer visible.
        tickAll();
        QCOMPARE(*run.registry().blinkPhase(exam::kTitleForm), qint16(1));
        verifyBlinkLook(run, exam::kTitleForm, title->phase1);

        // The result screen blinks from its load on, hidden.
        QVERIFY(run.click(exam::kIntro1Form, "Command1"));
        QVERIFY(run.click(exam::questionFormNumber(1), "Option1"));
        // Each screen counts its own phase. The title screen has ticked several times by now, yet
        // the result screen, loaded by the answer just pressed, starts from 0.
        const qint16 resultStart = *run.registry().blinkPhase(exam::kResultForm);
        QCOMPARE(resultStart, qint16(0));
        for (qint16 phase : expected) {
            tickAll();
            QCOMPARE(*run.registry().blinkPhase(exam::kResultForm), phase);
            verifyBlinkLook(run, exam::kResultForm, phase == 1 ? content.result.blink.phase1 : content.result.blink.phase2);
        }

        // After a retry the title screen goes on from where its phase stands.
        for (int q = 1; q <= exam::kQuestionCount; ++q) {
            QVERIFY(run.click(exam::questionFormNumber(q), "Command1"));
            if (q == exam::kSection1LastQuestion)
                QVERIFY(run.click(exam::kIntro2Form, "Command1"));
        }
        QVERIFY(run.click(exam::kResultForm, "Command2"));
        const qint16 before = *run.registry().blinkPhase(exam::kTitleForm);
        tickAll();
        const qint16 after = *run.registry().blinkPhase(exam::kTitleForm);
        // The expected phase is worked out from the one found after the retry: 1 must go to 2 and
        // 2 to 1. A retry that reset the title screen's timer or stopped it would show up in the
        // phase or in the look.
        QCOMPARE(after, qint16(before == 1 ? 2 : 1));
        verifyBlinkLook(run, exam::kTitleForm, after == 1 ? title->phase1 : title->phase2);
    }

    void introBlink_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<int>("form");
        for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i) {
            QTest::addRow("%s-Form34", exams::kDeliverables[i].name) << i << exam::kIntro1Form;
            QTest::addRow("%s-Form23", exams::kDeliverables[i].name) << i << exam::kIntro2Form;
        }
    }
    void introBlink()
    {
        QFETCH(int, deliverable);
        QFETCH(int, form);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        // Question 1 comes right behind the first intro screen and the first question of section 2
        // right behind the second, so the way there passes the screen under test and loads it.
        QVERIFY(run.goToQuestion(form == exam::kIntro1Form ? 1 : exam::kSection2FirstQuestion));
        const exam::BlinkDesign *blink = blinkOf(content, form);
        platform::Timer *timer = run.registry().blinkTimer(form);
        // Either the content has a blink for this screen and a timer exists, or neither does. A
        // deliverable without this blink passes with that check alone, and the return below keeps
        // the null pointers from being used.
        QCOMPARE(timer != nullptr, blink != nullptr);
        if (!blink)
            return;
        QCOMPARE(*run.registry().blinkPhase(form), qint16(0));
        const qint16 phases[] = {1, 2, 1, 2};
        for (qint16 phase : phases) {
            timer->fire();
            QCOMPARE(*run.registry().blinkPhase(form), phase);
            verifyBlinkLook(run, form, phase == 1 ? blink->phase1 : blink->phase2);
        }
    }

    // An intro screen's blink hides and shows its picture twice a second: the picture keeps its
    // pixels while the screen is shown, and lets them go when the screen is hidden.
    void blinkingPictureKeepsItsPixels_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("box");
        for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i) {
            // The rows are read from the content itself, so a picture that is added to an intro
            // screen's blink gets its row without a change here.
            const exam::ExamContent &content = exams::kDeliverables[i].content();
            for (int form : {exam::kIntro1Form, exam::kIntro2Form}) {
                const exam::PlainScreenDesign &intro = form == exam::kIntro1Form ? content.intro1 : content.intro2;
                if (!intro.blink)
                    continue;
                for (const exam::ControlDesign &control : intro.controls) {
                    // Control names are plain character pointers, so they are compared with
                    // strcmp; == would compare addresses. A picture box gets a row only if phase 1
                    // sets its visibility.
                    const auto blinks = [&](const exam::PropertySet &set) {
                        return set.property == exam::Property::Visible && std::strcmp(set.control, control.name) == 0;
                    };
                    if (control.kind == exam::ControlKind::PictureBox && std::ranges::any_of(intro.blink->phase1, blinks))
                        QTest::addRow("%s-Form%d-%s", content.name, form, control.name)
                            << i << form << QString::fromLatin1(control.name);
                }
            }
        }
    }
    void blinkingPictureKeepsItsPixels()
    {
        QFETCH(int, deliverable);
        QFETCH(int, form);
        QFETCH(QString, box);
        ExamRun run(deliverableContent(deliverable));
        // The run has to stop on the intro screen itself, since the picture is expected to keep
        // its pixels only while that screen is shown. Going on to the question behind it, as
        // introBlink does, would hide it.
        if (form == exam::kIntro1Form) {
            QVERIFY(run.click(exam::kTitleForm, "Command1"));
        } else {
            QVERIFY(run.goToQuestion(exam::kSection1LastQuestion));
            QVERIFY(run.click(exam::questionFormNumber(exam::kSection1LastQuestion), "Command1"));
        }
        platform::Screen &screen = run.registry().screen(form);
        QVERIFY(screen.isVisible());
        auto *pictureBox = run.control<platform::PictureBox>(form, qPrintable(box));
        QVERIFY(pictureBox && pictureBox->picture());
        const platform::Picture &picture = *pictureBox->picture();
        // Grabbing paints the screen into a pixmap, which makes the picture box draw its picture.
        // It is repeated after each tick, so that the pixels are checked after a painting both
        // with and without the box.
        screen.grab();
        bool hidden = false;
        for (int tick = 0; tick < 4; ++tick) {
            run.registry().blinkTimer(form)->fire();
            // Remembers whether any tick hid the box. Without the check on it after the loop, a
            // picture that was visible all along would pass, and the test would say nothing about
            // blinking.
            hidden = hidden || pictureBox->isHidden();
            screen.grab();
            QVERIFY2(picture.keepsPixels(), qPrintable(QStringLiteral("tick %1").arg(tick + 1)));
        }
        QVERIFY(hidden);
        // Command1 leaves the intro screen. With the whole screen hidden, and not just the box,
        // the picture has to give its pixels up.
        QVERIFY(run.click(form, "Command1"));
        QVERIFY(!screen.isVisible());
        QVERIFY(!picture.keepsPixels());
    }

    // The first in the focus order holds the focus; focus alone presses nothing; Space on a
    // focused answer button presses it and records its mark.
    void focusAndSpace_data() { addDeliverableRows(); }
    void focusAndSpace()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        QVERIFY(run.goToQuestion(1));
        const int form = exam::questionFormNumber(1);
        platform::Screen *screen = run.registry().loadedScreen(form);
        // Keys go to the active window only, and Qt's focus rules for button groups act there.
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QCOMPARE(QApplication::activeWindow(), screen);
        QCOMPARE(QApplication::focusWidget(), run.control(form, "Option1"));
        QCOMPARE(screen->focusWidget(), run.control(form, "Option1"));
        // A first answer loads the result screen, so its absence shows that giving Option1 the
        // focus did not press it.
        QVERIFY(!run.registry().isLoaded(exam::kResultForm));
        const QStringList order = {"Option1", "Option2", "Option3", "Option4", "Command1", "Command3"};
        // Runs up to and including the size, so the last Tab tests the wrap: with six buttons, i =
        // 6 gives order[0], which is Option1 again.
        for (int i = 1; i <= order.size(); ++i) {
            QTest::keyClick(screen->focusWidget(), Qt::Key_Tab);
            QCOMPARE(screen->focusWidget()->objectName(), order[i % order.size()]);
        }
        for (const char *name : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY(!run.control<platform::OptionButton>(form, name)->value());
        auto *option2 = run.control<platform::OptionButton>(form, "Option2");
        // Focus is set directly and must not press the button; the press comes from the Space key
        // alone and has to record a mark just as a click does.
        option2->setFocus();
        QTest::keyClick(option2, Qt::Key_Space);
        QVERIFY(option2->value());
        QCOMPARE(run.mark(1), QString(content.questions[0].key == 2 ? "1" : "0"));
    }

    // The first in the focus order takes the focus at a screen's first showing alone: a screen
    // shown again keeps the focus where the student left it.
    void focusAtTheFirstShowingAlone_data() { addDeliverableRows(); }
    void focusAtTheFirstShowingAlone()
    {
        QFETCH(int, deliverable);
        ExamRun run(deliverableContent(deliverable));
        QVERIFY(run.goToQuestion(2));
        const int form = exam::questionFormNumber(2);
        platform::Screen *screen = run.registry().loadedScreen(form);
        const QString first = focusOrderOf(QString::fromUtf8(run.content().name), 2).first();
        QCOMPARE(screen->focusWidget()->objectName(), first);
        // Picks a button that is certainly not the first in the order, since otherwise the check
        // could not tell a kept focus from one that was set again. Question 2 starts with
        // Command3, so this is Option4.
        QWidget *other = run.control(form, first == QLatin1String("Option4") ? "Option1" : "Option4");
        other->setFocus(Qt::OtherFocusReason);
        // Hidden and shown through the registry, without pressing any button on the way.
        run.registry().hide(form);
        run.registry().show(form);
        QCOMPARE(screen->focusWidget(), other);
    }

    // On every question screen, active as the student sees it, the first in its focus order
    // holds the focus; Tab walks every button in the order and wraps to the first, Shift+Tab
    // walks it backwards; the walks press no answer, so no mark is written.
    void tabWalksTheFocusOrder_data() { addDeliverableRows(); }
    void tabWalksTheFocusOrder()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        const QString name = QString::fromUtf8(content.name);
        ExamRun run(content);
        QVERIFY(run.click(exam::kTitleForm, "Command1"));
        QVERIFY(run.click(exam::kIntro1Form, "Command1"));
        for (int q = 1; q <= exam::kQuestionCount; ++q) {
            const int form = exam::questionFormNumber(q);
            platform::Screen *screen = run.registry().loadedScreen(form);
            QVERIFY(QTest::qWaitForWindowActive(screen));
            QCOMPARE(QApplication::activeWindow(), screen);
            const QStringList order = focusOrderOf(name, q);
            // The screen's name is put in front of both sides of each comparison, so that a
            // failure among the many questions of one row tells which screen it was on.
            const QString at = QStringLiteral("Form%1: ").arg(form);
            QCOMPARE(at + QApplication::focusWidget()->objectName(), at + order.first());
            // The walk records landings, so the expected list starts with the second button and
            // ends with the first: A B C becomes B C A. Because it ends on the first, the backward
            // walk can start from there.
            QStringList forward = order.mid(1) << order.first();
            QCOMPARE(at + tabWalk(order.size(), false).join(u' '), at + forward.join(u' '));
            // Shift+Tab on the first button wraps to the last, so the landings are simply the
            // order reversed: A B C gives C B A, which ends on the first again.
            QStringList backward(order.crbegin(), order.crend());
            QCOMPARE(at + tabWalk(order.size(), true).join(u' '), at + backward.join(u' '));
            for (const char *option : {"Option1", "Option2", "Option3", "Option4"})
                QVERIFY(!run.control<platform::OptionButton>(form, option)->value());
            QVERIFY(run.click(form, "Command1"));
            if (q == exam::kSection1LastQuestion)
                QVERIFY(run.click(exam::kIntro2Form, "Command1"));
        }
        // The result screen came up at the end of the way forward, not through an answer. The
        // marks can be read from it now, and empty ones prove that none of the walks pressed an
        // answer button.
        QVERIFY(run.registry().isLoaded(exam::kResultForm));
        for (int q = 1; q <= exam::kQuestionCount; ++q)
            QCOMPARE(run.mark(q), QString());
    }

    // The title button before the first tick and after the first two: Tandrel shows its design
    // caption "Start" only until the first tick, then the Arabic word, then "START".
    void titleButtonFirstTicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        // Three captions in order: before any tick, after the first and after the second. Here the
        // first tick leaves the caption as it was, and the change comes with the second.
        const QStringList startFirst = {"START", "START", "إبــــدأ"};
        QTest::addRow("Qorvane") << "Qorvane" << startFirst;
        QTest::addRow("Belmisk") << "Belmisk" << startFirst;
        QTest::addRow("Tandrel") << "Tandrel" << QStringList{"Start", "إبـــدأ", "START"};
        QTest::addRow("Vospreth") << "Vospreth" << startFirst;
    }
    void titleButtonFirstTicks()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        // Looked up by name, not by index, because the expected captions belong to particular
        // deliverables whatever their place in the table. A name that is not found gives null and
        // ends the test on the next line.
        const exams::Deliverable *deliverable = exams::findDeliverable(name.toStdString());
        QVERIFY(deliverable);
        ExamRun run(deliverable->content());
        auto *button = run.control<platform::CommandButton>(exam::kTitleForm, "Command1");
        QCOMPARE(button->caption(), captions[0]);
        run.registry().blinkTimer(exam::kTitleForm)->fire();
        QCOMPARE(button->caption(), captions[1]);
        run.registry().blinkTimer(exam::kTitleForm)->fire();
        QCOMPARE(button->caption(), captions[2]);
    }

    // The result screen as first shown, before the total button: Tandrel's total label is
    // visible and empty beside its "=" button and its frame blinks from the first tick; the
    // others keep their total label hidden until the first total.
    void resultScreenBeforeTotal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("totalButton");
        QTest::addColumn<bool>("totalShown");
        const QString pressHere = "إضغط هنا للحصول على النتيجة الكلية";
        QTest::addRow("Qorvane") << "Qorvane" << pressHere << false;
        QTest::addRow("Belmisk") << "Belmisk" << pressHere << false;
        QTest::addRow("Tandrel") << "Tandrel" << "=" << true;
        QTest::addRow("Vospreth") << "Vospreth" << pressHere << false;
    }
    void resultScreenBeforeTotal()
    {
        QFETCH(QString, name);
        QFETCH(QString, totalButton);
        QFETCH(bool, totalShown);
        const exams::Deliverable *deliverable = exams::findDeliverable(name.toStdString());
        QVERIFY(deliverable);
        const exam::ExamContent &content = deliverable->content();
        ExamRun run(content);
        QVERIFY(run.goToQuestion(exam::kLastQuestion));
        QVERIFY(run.click(exam::questionFormNumber(exam::kLastQuestion), "Command1"));
        QCOMPARE(run.visibleForms(), QList<int>{exam::kResultForm});
        QCOMPARE(run.control<platform::CommandButton>(exam::kResultForm, "Command1")->caption(), totalButton);
        auto *total = run.control<platform::Label>(exam::kResultForm, qPrintable(totalLabelName(content)));
        // isVisible() serves here because the result screen itself is showing, so the answer
        // depends on the label alone.
        QCOMPARE(total->isVisible(), totalShown);
        QCOMPARE(total->caption(), QString());
        // Only a label that is on show has its frame checked: the first tick must turn the border
        // on, the second must turn it off again.
        if (totalShown) {
            run.registry().blinkTimer(exam::kResultForm)->fire();
            QCOMPARE(total->borderStyle(), 1);
            run.registry().blinkTimer(exam::kResultForm)->fire();
            QCOMPARE(total->borderStyle(), 0);
        }
    }
};

// Supplies main(): it sets up the application object, then runs the slots of the class. The
// include below brings in the code that moc makes for Q_OBJECT, needed here because the class is
// declared in a source file and not in a header.
QTEST_MAIN(ScenarioTest)
#include "tst_scenario.moc"
