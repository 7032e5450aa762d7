// The engine's own rules. The screen map, written out here independently of exam/screenmap.h:
// the one place besides the map itself that states its numbers, so that a change to the map
// shows here while every other test follows it. The places of the question screens' buttons
// and button labels, as the build fixed them for every question screen of every deliverable
// (and as the layout rule gives them for the navigation of the other caption family): within
// the design's bounds, in reading order, inside the screen and clear of each other and of the
// title and pictures.

#include "exam/questionlayout.h"
#include "exam/questiontemplate.h"
#include "exam/screenmap.h"
#include "exams/deliverables.h"
#include "tools/layoutgen/layoutgen.h"

#include <QTest>

#include <set>

namespace {

// The name is more than a label for messages: the checks at the end use it to tell the designed
// pieces from the computed ones.
struct Placed {
    QString name;
    exam::Rect rect;
};

// The edge is exclusive, the first position past the rectangle, unlike QRect::right(). bottom
// works the same way, so a difference of edges is the gap itself.
int right(const exam::Rect &r)
{
    return r.left + r.width;
}
int bottom(const exam::Rect &r)
{
    return r.top + r.height;
}
// The comparisons are strict, so rectangles that only touch don't overlap: one from 0 to 100 and
// one from 100 to 200 are clear of each other.
bool overlap(const exam::Rect &a, const exam::Rect &b)
{
    return a.left < right(b) && b.left < right(a) && a.top < bottom(b) && b.top < bottom(a);
}
int centre(const exam::Rect &r)
{
    return r.left + r.width / 2;
}

} // namespace

class EngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each question's screen, and its labels on the result screen: its number and solution
    // letter in the right half, its number and mark in the left half.
    void screenMapOfQuestions_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("rightNumber");
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("leftNumber");
        QTest::addColumn<int>("mark");
        struct Row {
            int question, form, rightNumber, letter, leftNumber, mark;
        };
        static constexpr Row kRows[] = {
            {1, 2, 4, 44, 34, 74},        {2, 4, 5, 45, 35, 75},        {3, 5, 6, 46, 36, 76},
            {4, 6, 7, 47, 37, 77},        {5, 7, 8, 48, 38, 78},        {6, 8, 9, 49, 39, 79},
            {7, 9, 10, 50, 40, 80},       {8, 10, 11, 51, 41, 81},      {9, 11, 12, 52, 42, 82},
            {10, 12, 13, 53, 43, 83},     {11, 13, 14, 54, 84, 95},     {12, 14, 15, 55, 85, 96},
            {13, 15, 16, 56, 86, 97},     {14, 16, 17, 57, 87, 98},     {15, 17, 18, 58, 88, 99},
            {16, 18, 19, 59, 89, 100},    {17, 19, 20, 60, 90, 101},    {18, 20, 21, 61, 91, 102},
            {19, 21, 22, 62, 92, 103},    {20, 22, 23, 63, 93, 104},    {21, 24, 24, 64, 94, 105},
            {22, 25, 25, 65, 106, 115},   {23, 26, 26, 66, 107, 116},   {24, 27, 27, 67, 108, 117},
            {25, 28, 28, 68, 109, 118},   {26, 29, 29, 69, 110, 119},   {27, 30, 30, 70, 111, 120},
            {28, 31, 31, 71, 112, 121},   {29, 32, 32, 72, 113, 122},   {30, 33, 33, 73, 114, 123},
        };
        for (const Row &row : kRows)
            QTest::addRow("q%d", row.question) << row.question << row.form << row.rightNumber
                                               << row.letter << row.leftNumber << row.mark;
    }
    void screenMapOfQuestions()
    {
        QFETCH(int, question);
        QFETCH(int, form);
        QFETCH(int, rightNumber);
        QFETCH(int, letter);
        QFETCH(int, leftNumber);
        QFETCH(int, mark);
        QCOMPARE(exam::questionFormNumber(question), form);
        QCOMPARE(exam::questionOfForm(form), question);
        QCOMPARE(exam::rightNumberLabel(question), rightNumber);
        QCOMPARE(exam::solutionLetterLabel(question), letter);
        QCOMPARE(exam::leftNumberLabel(question), leftNumber);
        QCOMPARE(exam::markLabelNumber(question), mark);
    }

    // The screens that show no question, the sections, and the table's labels: one label for
    // each cell, Label4 to Label123, after the headings Label1..Label3.
    void screenMapOfTheRest()
    {
        QCOMPARE(exam::kQuestionCount, 30);
        QCOMPARE(exam::kLastQuestion, 30);
        QCOMPARE(exam::kSection1LastQuestion, 20);
        QCOMPARE(exam::kSection2FirstQuestion, 21);
        QCOMPARE(exam::kFormCount, 34);
        QCOMPARE(exam::kTitleForm, 1);
        QCOMPARE(exam::kResultForm, 3);
        QCOMPARE(exam::kIntro1Form, 34);
        QCOMPARE(exam::kIntro2Form, 23);
        int questionScreens = 0;
        for (int form = 1; form <= exam::kFormCount; ++form) {
            const bool plain = form == exam::kTitleForm || form == exam::kResultForm ||
                               form == exam::kIntro1Form || form == exam::kIntro2Form;
            QCOMPARE(exam::questionOfForm(form) == 0, plain);
            questionScreens += plain ? 0 : 1;
        }
        QCOMPARE(questionScreens, exam::kQuestionCount);
        QCOMPARE(exam::questionOfForm(0), 0);
        QCOMPARE(exam::questionOfForm(exam::kFormCount + 1), 0);

        std::set<int> labels;
        for (int q = 1; q <= exam::kQuestionCount; ++q) {
            for (int label : {exam::rightNumberLabel(q), exam::solutionLetterLabel(q),
                              exam::leftNumberLabel(q), exam::markLabelNumber(q)})
                labels.insert(label);
        }
        QCOMPARE(int(labels.size()), 4 * exam::kQuestionCount);
        QCOMPARE(*labels.begin(), 4);
        QCOMPARE(*labels.rbegin(), 123);
    }

    void questionLayout_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("labelled");
        for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i) {
            const exam::ExamContent &content = exams::kDeliverables[i].content();
            for (int q = 1; q <= exam::kQuestionCount; ++q) {
                // The plain row tests the content as it is. The labelled row that may follow takes
                // the same question with a made-up style, so that the label placing is tested on
                // more screens.
                QTest::addRow("%s-q%d", exams::kDeliverables[i].name, q) << i << q << false;
                // A row screen of a deliverable without button labels, with the navigation of
                // caption family B and its labels.
                if (!content.questionStyle.buttonLabels &&
                    content.questions[q - 1].arrangement == exam::Arrangement::Row)
                    QTest::addRow("%s-q%d-labelled", exams::kDeliverables[i].name, q) << i << q << true;
            }
        }
    }

    void questionLayout()
    {
        QFETCH(int, deliverable);
        QFETCH(int, question);
        QFETCH(bool, labelled);
        const exam::ExamContent &content = exams::kDeliverables[deliverable].content();
        exam::QuestionDesign design = content.questions[question - 1];
        exam::QuestionStyle style = content.questionStyle;
        if (labelled) {
            const platform::FontSpec sans{.face = "MS Sans Serif", .size = 9.75, .charset = 178};
            style.next = {.caption = "Next >>", .width = 1215, .font = sans};
            style.back = {.caption = "<< Back", .width = 1215, .font = sans};
            style.retry = {.caption = "Try again", .width = 1215, .font = sans};
            style.result = {.caption = "Show Result", .width = 1695, .font = sans};
            style.buttonLabels = exam::ButtonLabelsDesign{
                .font = {.face = "Arial", .size = 15.75, .weight = 700, .charset = 178},
                .next = {"التــالي", 1455},
                .back = {"الســـابق", 1455},
                .retry = {"إعادة المحاولة", 1575},
                .result = {"النتيجة و الحلول الصحيحة", 2895}};
            design.next = {};
            design.retry = {};
            design.back = {};
            if (question <= 2)
                design.retryLabelWidth = question == 1 ? 2175 : 1695;
            if (question % 5 == 3)
                design.buttonLabelOffset = 600;
        }
        QCOMPARE(content.questionLayouts.size(), std::size_t(exam::kQuestionCount));
        const exam::QuestionLayout layout =
            labelled ? exam::layoutQuestion(question, design, style, layoutgen::measuredContentWidth(content))
                     : content.questionLayouts[question - 1];
        const auto &a = layout.answers;

        // Answer buttons: within 1095..3255, their heights as designed; one width, unless a
        // row could not hold four of its widest.
        bool oneWidth = true;
        int widest = 0;
        for (const exam::Rect &r : a) {
            oneWidth = oneWidth && r.width == a[0].width;
            widest = std::max(widest, r.width);
            QVERIFY(r.width >= 1095 && r.width <= 3255);
        }
        QVERIFY(oneWidth || (design.arrangement == exam::Arrangement::Row &&
                             4 * widest + 3 * 345 > design.size.width - 120));
        const int bottomHeight = design.bottomRowHeight ? design.bottomRowHeight : design.answerHeight;
        int lowestPicture = bottom(design.statement.rect);
        if (design.figure)
            lowestPicture = std::max(lowestPicture, bottom(design.figure->rect));
        const int below = a[0].top - lowestPicture;
        QVERIFY2(below >= 225 && below <= 585, qPrintable(QString::number(below)));
        if (design.arrangement == exam::Arrangement::Row) {
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(a[k].top, a[0].top);
                QCOMPARE(a[k].height, design.answerHeight);
            }
            for (int k = 0; k + 1 < 4; ++k) {
                const int gap = a[k].left - right(a[k + 1]);
                QVERIFY2(gap >= 345 && gap <= 1185, qPrintable(QString::number(gap)));
            }
        } else {
            QCOMPARE(a[0].left, a[2].left);
            QCOMPARE(a[1].left, a[3].left);
            QVERIFY(a[0].left > right(a[1]));
            QCOMPARE(a[0].top, a[1].top);
            QCOMPARE(a[2].top, a[3].top);
            QCOMPARE(a[0].height, design.answerHeight);
            QCOMPARE(a[2].height, bottomHeight);
            const int rowGap = a[2].top - bottom(a[0]);
            QVERIFY(rowGap == 225 || rowGap == 345);
        }

        // Navigation: one top; Next at the right, Back in the middle, Try again at the left;
        // on the last question Back at the right and the result button below, near the middle.
        const int screenWidth = design.size.width;
        const int screenHeight = design.size.height;
        QCOMPARE(layout.back.has_value(), question != 1);
        if (question == exam::kLastQuestion) {
            QCOMPARE(layout.back->top, layout.retry.top);
            QVERIFY(layout.back->left > right(layout.retry));
            QVERIFY(layout.next.top >= bottom(layout.retry));
            QVERIFY(std::abs(centre(layout.next) - screenWidth / 2) <= 360);
        } else {
            QCOMPARE(layout.next.top, layout.retry.top);
            QVERIFY(layout.next.left > right(layout.retry));
            if (layout.back) {
                QCOMPARE(layout.back->top, layout.next.top);
                QVERIFY(layout.next.left > right(*layout.back));
                QVERIFY(layout.back->left > right(layout.retry));
            }
        }
        const int lowest = std::max(bottom(layout.next), bottom(layout.retry));
        const int margin = screenHeight - lowest;
        QVERIFY2(margin >= 75 && margin <= 555, qPrintable(QString::number(margin)));

        // Button labels: where the deliverable has them, centred over their buttons at the
        // offset above; nowhere else.
        QCOMPARE(layout.nextLabel.has_value(), style.buttonLabels.has_value());
        if (style.buttonLabels) {
            const int offset = design.buttonLabelOffset ? design.buttonLabelOffset : style.buttonLabels->offset;
            auto check = [&](const std::optional<exam::Rect> &label, const exam::Rect &button) {
                QVERIFY(label);
                QCOMPARE(label->top, button.top - offset);
                QVERIFY(std::abs(centre(*label) - centre(button)) <= 120);
            };
            check(layout.nextLabel, layout.next);
            check(layout.retryLabel, layout.retry);
            if (layout.back)
                check(layout.backLabel, *layout.back);
        }

        // Everything inside the screen, and nothing over anything else (a button label may
        // touch its own button).
        QList<Placed> placed = {
            {"title", {design.titleLeft, design.titleTop, exam::titleWidth(question), exam::kTitleHeight}},
            {"statement", design.statement.rect},
            {"next", layout.next},
            {"retry", layout.retry}};
        if (design.figure)
            placed.append({"figure", design.figure->rect});
        for (int k = 0; k < 4; ++k)
            placed.append({QStringLiteral("Option%1").arg(k + 1), a[k]});
        if (layout.back)
            placed.append({"back", *layout.back});
        auto addLabel = [&](const char *name, const std::optional<exam::Rect> &label, const exam::Rect &button) {
            if (label)
                placed.append({name, {label->left, label->top, label->width,
                                      std::min(label->height, button.top - label->top)}});
        };
        addLabel("nextLabel", layout.nextLabel, layout.next);
        addLabel("retryLabel", layout.retryLabel, layout.retry);
        if (layout.back)
            addLabel("backLabel", layout.backLabel, *layout.back);
        auto designed = [](const Placed &p) {
            return p.name == "title" || p.name == "statement" || p.name == "figure";
        };
        for (const Placed &p : placed) {
            if (designed(p))
                continue;
            QVERIFY2(p.rect.left >= 0 && p.rect.top >= 0 && right(p.rect) <= screenWidth &&
                         bottom(p.rect) <= screenHeight,
                     qPrintable(p.name));
        }
        for (int i = 0; i < placed.size(); ++i) {
            for (int j = i + 1; j < placed.size(); ++j) {
                if (!(designed(placed[i]) && designed(placed[j])))
                    QVERIFY2(!overlap(placed[i].rect, placed[j].rect),
                             qPrintable(placed[i].name + " / " + placed[j].name));
            }
        }
    }
};

QTEST_MAIN(EngineTest)
#include "tst_engine.moc"
