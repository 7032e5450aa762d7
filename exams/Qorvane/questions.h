/*
 * Builds, at compile time, the table that joins a question's screen layout and right answer to its
 * statement, figure and option pictures. A row takes its background and icon names from the
 * picture constants, and its answer buttons from small helpers that fill in captions and then
 * adjust font, colour or flatness. Buttons and option pictures are matched by position, so an
 * answer moved in one list has to move in the other, and the key with it. The nested namespace
 * keeps the broad using directive away from the enclosing one, which receives just the finished
 * table through the using declaration at the end.
 */
#pragma once

#include "exam/questiontemplate.h"
#include "exams/Qorvane/pictures.h"
#include "exams/assettables.h"
#include "exams/styles.h"

// Qorvane's thirty questions, a row each: the screen (its size, title, answer buttons with their
// captions, the key, navigation, background and icon) and the pictures it shows with their
// assets: the statement and its text, the figure, the answers drawn as pictures and their text.
// The statements as an Arabic maths teacher writes them: variables س ص ع ل م, ASCII digits, the
// comma as decimal separator, a real minus sign, the opening words underlined.
namespace exams {

namespace questionrows {

using namespace exam;

// The answer buttons that show option pictures.
constexpr StoredColor kPictureButtonColor = kLightYellow;

// Question 1 passes this one constant to both its next and retry buttons, so a change to the
// height or font here alters the two together. Members not named in the initializer keep their
// defaults, which is why neither button gets a caption here. Question 4 uses the same kind of
// partial override the other way round, naming just a caption for its back button.
constexpr NavOverride kQuestion1Nav{.height = 615, .font = kSansSerif12Bold};

// Keys count answers from 1: in question 1, 3م − 5ل = 12س − 21 − 10س − 15 = 2س − 36, so س = 18,
// the fourth answer, key 4. In the comparison rows, key 2 means the second quantity is greater
// (question 21: 0,2س against 0,25س), 3 that both are equal (question 22: 49 and 49), 4 that the
// data cannot decide (question 30). Empty option slots hold places: question 5 needs three so its
// picture lands on the fourth, captionless button. Designated initializers must follow the
// members' declaration order, or the row won't compile. Markup braces nest, as question 25 shows.
constexpr QuestionRow kQuestions[] = {
    // Question 1, Form2
    {.screen = {.size = {8760, 5400}, .titleName = "Label2", .titleLeft = 3480, .titleTop = 120,
                .answers = captions("أ)  12", "ب)  9", "ج) 15", "د)  18"),
                .key = 4, .next = kQuestion1Nav, .retry = kQuestion1Nav,
                .picture = kBackground3.file, .icon = kCardIndexIcon.file},
     .statement = {"Image1", {240, 720, 8295, 2055}, {"q01-statement.bmp", {568, 134}},
                   "_إذا كان_ ل = 2س + 3 ، م = 4س − 7\nفإن قيمة س التي تجعل 3م − 5ل = 0 هي:"}},
    // Question 2, Form4
    {.screen = {.size = {9525, 5550}, .titleLeft = 4080, .titleTop = 120,
                .answers = captions("أ)  -3", "ب)  -2", "ج)  -1", "د)   3"),
                .key = 1,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {120, 720, 9255, 2055}, {"q02-statement.bmp", {629, 137}},
                   "_إذا كان_ (2س + ص)^{2} = 4س^{2} − 12س + ص^{2}\nحيث س ≠ 0 ، فإن قيمة ص تساوي:"}},
    // Question 3, Form5
    {.screen = {.size = {10050, 5580}, .titleLeft = 4320, .titleTop = 240,
                .answers = captions("أ)  -4", "ب)  صفر", "ج)  2 / س", "د)  4 / س"),
                .key = 4,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {120, 960, 9735, 2175}, {"q03-statement.bmp", {631, 138}},
                   "_إذا كان_ (س − 2)(س + 2) = س(س − ص)\nحيث س ≠ 0 ، فإن ص تساوي:"}},
    // Question 4, Form6
    {.screen = {.size = {8595, 5265}, .titleLeft = 3240, .titleTop = 240,
                .answers = captions("أ) 24  ", "ب)  20", "ج)  22", "د)  18"),
                .key = 2, .back = {.caption = "<<السابق"},
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {240, 840, 8055, 1815}, {"q04-statement.bmp", {583, 126}},
                   "_إذا كان_ 4س^{2} + 20س + ل = (2س + م)^{2}\nفإن قيمة ل − م تساوي:"}},
    // Question 5, Form7
    {.screen = {.size = {9045, 5640}, .titleLeft = 3720, .titleTop = 240,
                .answers = {AnswerDesign{.caption = "أ)  س - ص", .font = kArial1575Bold},
                            {.caption = "ب)  س + ص", .font = kArial1575Bold},
                            {.caption = "ج)  ص - س", .font = kArial1575Bold},
                            {.font = kArabicTransparent1125Bold, .backColor = kPictureButtonColor}},
                .answerHeight = 855, .key = 3,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {360, 840, 8415, 1935}, {"q05-statement.bmp", {582, 125}},
                   "_إذا كان_ ل س + س^{2} = ص^{2} − ل ص\nحيث س + ص ≠ 0 ، فإن ل بدلالة س ، ص تساوي:"},
     .options = {{}, {}, {}, {{"q05-option4.jpg", {126, 63}}, "د) {frac|س^{2} + ص^{2}|س − ص}"}}},
    // Question 6, Form8
    {.screen = {.size = {10080, 4875}, .titleLeft = 4320, .titleTop = 240,
                .answers = captions("أ )  5", "ب)  10", "ج)  12", "د)  15"),
                .key = 2,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {360, 840, 9615, 1815}, {"q06-statement.bmp", {667, 102}},
                   "_إذا كان_ {frac|4|9} العدد 27 يساوي {frac|6|5} عدد ما ، فإن هذا العدد هو:"}},
    // Question 7, Form9
    {.screen = {.size = {8985, 5250}, .titleLeft = 3720, .titleTop = 120,
                .answers = captions("أ) 20 %0", "ب) 40%0", "ج) 60%0", "د) 0 8%0"),
                .key = 4,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {120, 840, 8655, 1575}, {"q07-statement.bmp", {665, 100}},
                   "العدد النسبي {frac|0,25 + 0,15|0,50} يساوي بالنسبة المئوية:"}},
    // Question 8, Form10
    {.screen = {.size = {9270, 4755}, .titleLeft = 3720, .titleTop = 120,
                .answers = withFont(captions("أ)  4", "ب)  8", "ج)  16", "د)  24"), kArial18Regular),
                .key = 3,
                .picture = kBackground3.file, .icon = kWritingIcon.file},
     .statement = {"Image1", {120, 720, 9015, 1575}, {"q08-statement.bmp", {665, 102}},
                   "_إذا كان_ {frac|س|2} + {frac|س|4} + {frac|س|8} = 14 ، فإن قيمة س تساوي:"}},
    // Question 9, Form11
    {.screen = {.size = {9750, 4770}, .titleLeft = 4320, .titleTop = 240,
                .answers = captions("أ)   4", "ب)  9", "ج)  1", "د)   3"),
                .key = 1,
                .picture = kBackground2.file, .icon = kCardIndexIcon.file},
     .statement = {"Image1", {240, 840, 9375, 1455}, {"q09-statement.bmp", {666, 92}},
                   "_إذا كان_ 3س + 2ص = 12 ، 4ص = 36\nفإن قيمة س^{2} تساوي:"}},
    // Question 10, Form12
    {.screen = {.size = {10455, 4770}, .titleLeft = 4560, .titleTop = 120,
                .answers = captions("أ)  - 90", "ب)  45", "ج)  270", "د)  240"),
                .key = 3,
                .picture = kBackground2.file, .icon = kPenIcon.file},
     .statement = {"Image1", {120, 720, 10095, 1695}, {"q10-statement.bmp", {665, 91}},
                   "_إذا كان_ 2س + 5 = −25 ، −3ص − 6 = 48\nفإن قيمة س ص تساوي:"}},
    // Question 11, Form13
    {.screen = {.size = {10200, 5865}, .titleLeft = 4080, .titleTop = 240,
                .answers = {AnswerDesign{.caption = "أ)  2/1"}, {.caption = "ب)  1"}, {.caption = "ج)  2"}, flat({.caption = "د)   4"})},
                .key = 4,
                .picture = kBackground2.file, .icon = kPenIcon.file},
     .statement = {"Image1", {240, 960, 9735, 2175}, {"q11-statement.bmp", {581, 135}},
                   "_إذا كان_ س^{2} − 2س = 0 ، 2ص^{2} − ص = 0\nحيث س ، ص موجبان ، فإن قيمة {frac|س|ص} تساوي:"}},
    // Question 12, Form14
    {.screen = {.size = {9555, 5460}, .titleLeft = 3600, .titleTop = 240,
                .answers = captions("أ)  4", "ب)  9", "ج)  16", "د)  25"),
                .key = 1,
                .picture = kBackground2.file, .icon = kPenIcon.file},
     .statement = {"Image1", {120, 960, 9375, 1935}, {"q12-statement.bmp", {677, 126}},
                   "_إذا كان_ (4س + 1)^{2} = 81 ، س > 0\nفإن قيمة س^{2} تساوي:"}},
    // Question 13, Form15
    {.screen = {.size = {10680, 5475}, .titleLeft = 4080, .titleTop = 240,
                .answers = captions("أ)  2", "ب)  10", "ج)  7", "د)  14"),
                .key = 2,
                .picture = kBackground3.file, .icon = kCardIndexIcon.file},
     .statement = {"Image1", {240, 840, 10095, 2175}, {"q13-statement.bmp", {678, 125}},
                   "_إذا كان_ س + ص + ع = 70 ، ص = 2س ، ع = 2ص\nفإن قيمة س تساوي:"}},
    // Question 14, Form16
    // The right-hand side of the second equation is 0, so that x = 8, the stored key, follows.
    {.screen = {.size = {8565, 5505}, .titleLeft = 3000, .titleTop = 240,
                .answers = captions("أ)  2", "ب)  4", "ج)  8", "د)  16"),
                .key = 3,
                .picture = kBackground3.file, .icon = kCardIndexIcon.file},
     .statement = {"Image1", {240, 840, 8175, 2295}, {"q14-statement.bmp", {521, 148}},
                   "_إذا كان_ {frac|1|س} + {frac|1|ص} = {frac|1|4} ، {frac|1|س} − {frac|1|ص} = 0\nفإن قيمة س تساوي:"}},
    // Question 15, Form17
    {.screen = {.size = {10200, 5505}, .titleLeft = 3840, .titleTop = 240,
                .answers = captions("أ)  5", "ب) 2/7", "ج)  9", "د) 5/14"),
                .key = 4,
                .picture = kBackground3.file, .icon = kCardIndexIcon.file},
     .statement = {"Image1", {120, 960, 9855, 1935}, {"q15-statement.bmp", {629, 124}},
                   "_إذا كان_ 5س + 3ص = 35 ، {frac|س|ص} = {frac|2|5}\nفإن قيمة س تساوي:"}},
    // Question 16, Form18
    {.screen = {.size = {9900, 6300}, .titleLeft = 6960, .titleTop = 480,
                .answers = {AnswerDesign{.caption = "أ)  5,4"}, flat({.caption = "ب)   4,6"}), {.caption = "ج)   4,5"}, {.caption = "د)   6,4"}},
                .key = 3,
                .picture = kBackground3.file, .icon = kCardIndexIcon.file},
     .statement = {"Image1", {4680, 1200, 5055, 1815}, {"q16-statement.bmp", {317, 126}},
                   "في الشكل المقابل:\nطول ل م بالسنتيمتر يساوي:"},
     .figure = QuestionPicture{"Image2", {120, 120, 4335, 3615}, {"q16-figure.bmp", {271, 234}}}},
    // Question 17, Form19
    {.screen = {.size = {10530, 6345}, .titleLeft = 7440, .titleTop = 120,
                .answers = captions("أ)  3سم2", "ب)  3,5 سم2", "ج)  4سم2", "د)  4,5سم2"),
                .answerHeight = 735, .key = 4,
                .picture = kBackground3.file, .icon = kCardIndexIcon.file},
     .statement = {"Image1", {5520, 720, 4935, 2535}, {"q17-statement.bmp", {342, 161}},
                   "في الشكل المقابل:\nس ص ع ل مستطيل ،\nمساحة المثلث س م ع تساوي:"},
     .figure = QuestionPicture{"Image2", {120, 240, 5295, 3615}, {"q17-figure.bmp", {340, 184}}}},
    // Question 18, Form20
    {.screen = {.size = {10935, 6315}, .titleLeft = 8040, .titleTop = 240,
                .answers = withBackColor(withFont({}, FontSpec{}), kPictureButtonColor),
                .answerHeight = 855, .key = 1,
                .picture = kBackground3.file, .icon = kWritingIcon.file},
     .statement = {"Image5", {5880, 840, 4815, 2175}, {"q18-statement.bmp", {319, 149}},
                   "في الشكل المقابل:\nس ص ع ل مستطيل ،\nمحيط المثلث س م ع يساوي:"},
     .figure = QuestionPicture{"Image2", {240, 120, 5295, 3615}, {"q18-figure.bmp", {318, 185}}},
     .options = {{{"q18-option1.jpg", {136, 56}}, "أ) 8 + {sqrt|58}"},
                 {{"q18-option2.jpg", {154, 51}}, "ب) 8 + {sqrt|41}"},
                 {{"q18-option3.jpg", {145, 51}}, "ج) 8 + {sqrt|40}"},
                 {{"q18-option4.jpg", {145, 48}}, "د) 8 + {sqrt|52}"}}},
    // Question 19, Form21
    {.screen = {.size = {10560, 6300}, .titleLeft = 7560, .titleTop = 360,
                .answers = captions("أ)  480  ْ", "ب) 630  ْ", "ج)  360  ْ", "د)  540  ْ"),
                .key = 3,
                .picture = kBackground2.file, .icon = kPenIcon.file},
     .statement = {"Image2", {5520, 840, 4935, 2415}, {"q19-statement.bmp", {319, 150}},
                   "في الشكل المقابل:\nمجموع قياسات الزوايا\nس ، ص ، ع ، ل ، م يساوي:"},
     .figure = QuestionPicture{"Image1", {240, 120, 4575, 3495}, {"q19-figure.bmp", {251, 215}}}},
    // Question 20, Form22
    {.screen = {.size = {10665, 5955}, .titleLeft = 7680, .titleTop = 360,
                .answers = captions("أ)   40  ْ", "ب)  100  ْ", "ج)  140  ْ", "د)   60  ْ"),
                .key = 1,
                .picture = kBackground2.file, .icon = kPenIcon.file},
     .statement = {"Image2", {5880, 1080, 4455, 2175}, {"q20-statement.bmp", {317, 135}},
                   "في الشكل المقابل: ص س ، ص ع\nمماسان للدائرة م ،\nقياس الزاوية ص يساوي:"},
     .figure = QuestionPicture{"Image1", {360, 120, 4695, 3255}, {"q20-figure.bmp", {268, 161}}}},
    // Question 21, Form24
    {.screen = {.size = {9045, 5775}, .titleLeft = 3240, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {240, 960, 8655, 2175}, {"q21-statement.bmp", {511, 139}},
                   "_إذا كان_ س > 0 ، _قارن_ بين:\n40% من {frac|س|2}      و      75% من {frac|س|3}"}},
    // Question 22, Form25
    {.screen = {.size = {8715, 5280}, .titleLeft = 3120, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {360, 960, 7935, 1935}, {"q22-statement.bmp", {511, 126}},
                   "_إذا كان_ س^{3} = 7 ، _قارن_ بين:\nس^{6}      و      س^{3} + 42"}},
    // Question 23, Form26
    {.screen = {.size = {9135, 5160}, .titleLeft = 3480, .titleTop = 120,
                .answers = captions("أ) 9", "ب) 8", "ج)  10", "د) 12"),
                .key = 2,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {480, 840, 8295, 1695}, {"q23-statement.bmp", {606, 114}},
                   "_إذا كان_ 2^{س} = 16 ، 2س + ص = 16\nفإن قيمة ص تساوي:"}},
    // Question 24, Form27
    {.screen = {.size = {8850, 5745}, .titleLeft = 3240, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {360, 840, 8055, 2415}, {"q24-statement.bmp", {425, 138}},
                   "_قارن_ بين:\n4 ÷ {frac|4|3}      و      1 ÷ {frac|1|3}"}},
    // Question 25, Form28
    {.screen = {.size = {9000, 5505}, .titleLeft = 3000, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {1320, 720, 6495, 2175}, {"q25-statement.bmp", {424, 138}},
                   "_قارن_ بين:\n{paren|{frac|2|3}}^{−4}      و      {paren|{frac|3|2}}^{4}"}},
    // Question 26, Form29
    {.screen = {.size = {8730, 5835}, .titleLeft = 3000, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {120, 1080, 8415, 2175}, {"q26-statement.bmp", {558, 139}},
                   "_قارن_ بين:\nالبعد بين النقطتين (1 ، 2) ، (−2 ، 4)\nو البعد بين النقطتين (−1 ، −2) ، (2 ، −4)"}},
    // Question 27, Form30
    {.screen = {.size = {9030, 5325}, .titleName = "Label1", .titleLeft = 3000, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {120, 960, 8775, 1935}, {"q27-statement.bmp", {618, 136}},
                   "للمستقيم ص = 2س + 6 ، _قارن_ بين:\nطول الجزء المقطوع من محور السينات\nو طول الجزء المقطوع من محور الصادات"}},
    // Question 28, Form31
    {.screen = {.size = {8805, 5580}, .titleLeft = 3240, .titleTop = 120,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {240, 720, 8175, 2415}, {"q28-statement.bmp", {487, 163}},
                   "_إذا كان_ س محيط دائرة طول نصف قطرها نق\n_قارن_ بين:      6      و      {frac|س|نق}"}},
    // Question 29, Form32
    {.screen = {.size = {9420, 5280}, .titleLeft = 3120, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {120, 840, 9015, 2175}, {"q29-statement.bmp", {641, 148}},
                   "_إذا كان_ المستقيم ل يمر بالنقطتين (1 ، 1) ، (2 ، 5)\nوالمستقيم م عمودي على المستقيم ل ، _قارن_ بين:\nميل المستقيم م      و      ميل المستقيم ل"}},
    // Question 30, Form33
    {.screen = {.size = {8550, 6270}, .titleLeft = 3240, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 4,
                .picture = kBackground1.file, .icon = kPenIcon.file},
     .statement = {"Image1", {600, 840, 7455, 2175}, {"q30-statement.bmp", {449, 147}},
                   "_إذا كان_ س ، ص عددين صحيحين\n_قارن_ بين:\nس + ص      و      س − ص"}},
};

} // namespace questionrows

using questionrows::kQuestions;

} // namespace exams
