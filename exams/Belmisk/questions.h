/*
 * Holds the constant table that both the question screens and the picture generator work from, so
 * a screen and its pictures can't drift apart. pictures.cpp passes kQuestions to the helpers that
 * add the recipes for statements, figures and option pictures, and figure20 also reads the
 * on-screen rectangle of question 20 to correct its proportions. An edit to a text, a rectangle or
 * a stored picture size can therefore change a drawing as well as a layout. The background and the
 * icon come from pictures.h, which makes that header a dependency of the table. The inner
 * namespace keeps the names of exam from spilling into exams; just kQuestions is brought out.
 */
#pragma once

#include "exam/questiontemplate.h"
#include "exams/Belmisk/pictures.h"
#include "exams/assettables.h"
#include "exams/styles.h"

// Belmisk's thirty questions, a row each: the screen (its size, title, answer buttons with their
// captions, the key, navigation, background and icon) and the pictures it shows with their
// assets: the statement and its text, the figure, the answers drawn as pictures and their text.
// The statements as an Arabic maths teacher writes them: variables س ص (and أ ب on question 24),
// Arabic-Indic digits, the Arabic decimal comma and percent sign, a real minus sign; the opening
// words of a comparison underlined. The answers drawn as pictures: the letter and an expression.
namespace exams {

namespace questionrows {

using namespace exam;

// Red sits in the lowest byte, then green, then blue: 0x0000FFFF is red 255, green 255, blue 0.
// Read as red-green-blue from the top, the same number would be cyan. Question 4 gives this colour
// to its answer buttons, and optionGround(4) in pictures.cpp returns the same yellow as
// QColor(255, 255, 0). Change the two together, or the option pictures stand out as rectangles on
// their buttons.
constexpr StoredColor kPureYellow = 0x0000FFFFu;

// Every question screen shows the pencil icon.
constexpr const char *kQuestionScreenIcon = kPencilIcon.file;

// Rows carry no number, so keep them in question order. The key counts answers from 1: in question
// 16 a circumference of 10ط gives radius 5 and area 25ط, the third answer. For comparisons, 1
// means the first quantity is greater, 2 the second, 3 equal, 4 undecided: question 28 allows س =
// 2 or −2, so its key is 4. Options align with answers by position, {} marking one without a
// picture. A figure needs its entry in addFigures. Picture sizes needn't match the rectangle's
// shape: question 20 scales by 4215/209 ≈ 20.2 across but 3015/183 ≈ 16.5 down, so figure20
// narrows its circle to about 0.82.
constexpr QuestionRow kQuestions[] = {
    // Question 1, Form2
    // The first quantity is divided by س − ٢, so that their difference is zero, the stored key.
    {.screen = {.size = {8880, 4920}, .titleName = "Label2", .titleLeft = 3600, .titleTop = 240,
                .answers = captions("أ)  4", "ب)  8", "ج)  3", "د) صفر"),
                .answerHeight = 735, .key = 4, .retryLabelWidth = 2175,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {360, 840, 8175, 1575}, {"q01-statement.bmp", {570, 99}},
                   "بكم يزيد المقدار {frac|س^{٣} − ٨|س − ٢} ، س ≠ ٢\nعلى المقدار (س^{٢} + ٢س + ٤) ؟"}},
    // Question 2, Form4
    {.screen = {.size = {9360, 5370}, .titleLeft = 3960, .titleTop = 120,
                .answers = captions("أ) 12 كم/س", "ب) 9 كم /س", "ج) 3 كم/س", "د) غير ذلك"),
                .answerHeight = 735, .key = 3, .buttonLabelOffset = 600,
                .retryLabelWidth = 1695,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {120, 720, 9135, 1935}, {"q02-statement.bmp", {568, 126}},
                   "انطلق رجل بسرعة معينة ، ولو زاد سرعته ٦ كم/س لقطع المسافة\nنفسها في ثلث الزمن المقرر ، فإن سرعته تساوي:"}},
    // Question 3, Form5
    {.screen = {.size = {9930, 5265}, .titleLeft = 4200, .titleTop = 120,
                .answers = captions("أ) 32", "ب)  31", "ج)  30", "د)  29"),
                .answerHeight = 735, .key = 3, .buttonLabelOffset = 600,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {120, 720, 9615, 1695}, {"q03-statement.bmp", {568, 111}},
                   "في فصل دراسي ثلث التلاميذ يكتبون و خُمسا التلاميذ يتابعون الشرح\nو الباقون و عددهم ٨ يلعبون ، فإن عدد تلاميذ الفصل يساوي:"}},
    // Question 4, Form6
    {.screen = {.size = {8595, 5220}, .titleLeft = 3480, .titleTop = 120,
                .answers = withBackColor({AnswerDesign{.font = kArial1425Bold},
                                          {.font = kArial1425Bold},
                                          {.font = kArial1425Bold},
                                          {.caption = "د) غير ذلك"}},
                                         kPureYellow),
                .answerHeight = 735, .key = 2,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {1320, 720, 6255, 1815}, {"q04-statement.bmp", {378, 114}},
                   "ناتج الضرب\n٢^{س} × ٣^{س} يساوي:"},
     .options = {{{"q04-option1.jpg", {95, 40}}, "أ) 6^{2س}"},
                 {{"q04-option2.jpg", {87, 40}}, "ب) 6^{س}"},
                 {{"q04-option3.jpg", {93, 40}}, "ج) 6^{س^{2}}"},
                 {}}},
    // Question 5, Form7
    {.screen = {.size = {8430, 5625}, .titleLeft = 3480, .titleTop = 120,
                .answers = captions("أ)  12", "ب)  3", "ج)  4", "د) غير ذلك"),
                .answerHeight = 855, .key = 2,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 720, 7935, 2055}, {"q05-statement.bmp", {545, 137}},
                   "_إذا كان_ (س + ص)^{٢} − (س − ص)^{٢} = ١٢\nفإن قيمة س ص تساوي:"}},
    // Question 6, Form8
    {.screen = {.size = {10080, 7245}, .titleLeft = 3960, .titleTop = 240,
                .answers = withFont({}, kArial1575Bold),
                .arrangement = Arrangement::Grid, .answerHeight = 975, .key = 4,
                .focusOrder = kFocusNavigationAnswersSwapped,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 9255, 2415}, {"q06-statement.bmp", {569, 161}},
                   "_إذا كان_ س > ١ فإن ترتيب الأعداد\nس^{٢} ، {sqrt|س} ، {frac|١|س}\nترتيبًا تصاعديًا (من الأصغر إلى الأكبر) هو:"},
     .options = {{{"q06-option1.jpg", {184, 65}}, "أ) س^{2} ، {frac|1|س} ، {sqrt|س}"},
                 {{"q06-option2.jpg", {180, 69}}, "ب) {sqrt|س} ، س^{2} ، {frac|1|س}"},
                 {{"q06-option3.jpg", {197, 70}}, "ج) {frac|1|س} ، س^{2} ، {sqrt|س}"},
                 {{"q06-option4.jpg", {200, 72}}, "د) {frac|1|س} ، {sqrt|س} ، س^{2}"}}},
    // Question 7, Form9
    {.screen = {.size = {8730, 5145}, .titleLeft = 3600, .titleTop = 120,
                .answers = captions("أ) 1", "ب) 2", "ج) 4", "د) أكبر من 4"),
                .answerHeight = 735, .key = 2,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 720, 8295, 1575}, {"q07-statement.bmp", {568, 89}},
                   "كم عددًا صحيحًا موجبًا س يحقق المتباينة س^{٢} ≤ ٢س ؟"}},
    // Question 8, Form10
    {.screen = {.size = {9705, 6660}, .titleLeft = 4200, .titleTop = 120,
                .answers = withBackColor(withFont({}, kArial1425Regular), kPaleGreen),
                .arrangement = Arrangement::Grid, .answerHeight = 855, .key = 2,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 600, 9255, 2175}, {"q08-statement.bmp", {570, 147}},
                   "_إذا كان_ ٠ < س < ١ فإن ترتيب الأعداد\nس^{٢} ، {sqrt|س} ، س ترتيبًا تزايديًا هو:"},
     .options = {{{"q08-option1.jpg", {200, 49}}, "أ) {sqrt|س} ، س ، س^{2}"},
                 {{"q08-option2.jpg", {211, 50}}, "ب) س^{2} ، س ، {sqrt|س}"},
                 {{"q08-option3.jpg", {205, 50}}, "ج) س^{2} ، {sqrt|س} ، س"},
                 {{"q08-option4.jpg", {211, 55}}, "د) س ، س^{2} ، {sqrt|س}"}}},
    // Question 9, Form11
    {.screen = {.size = {10935, 5730}, .titleLeft = 4320, .titleTop = 120,
                .answers = withFont(captions("أ)  1) فقط", "ب)  1) ، 2) فقط", "ج)  1) ، 3) فقط", "د) 1) ، 2) ، 3"),
                                    kArial1575Bold),
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {120, 600, 10575, 2655}, {"q09-statement.bmp", {569, 161}},
                   "_إذا كان_ س ، ص عددين صحيحين فرديين ، فأي مما يأتي\nيجب أن يكون عددًا صحيحًا فرديًا ؟\n١) س ص        ٢) {frac|س|ص}        ٣) (س ص + ١)^{٢}"}},
    // Question 10, Form12
    {.screen = {.size = {9975, 5400}, .titleLeft = 4200, .titleTop = 240,
                .answers = captions("أ)   1,2", "ب)  2", "ج)  0,2", "د)  0,8"),
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {360, 840, 9015, 1935}, {"q10-statement.bmp", {570, 124}},
                   "كم دقيقة يحتاجها قطار ليقطع مسافة ١ ميل\nإذا كانت سرعته المتوسطة ٥٠ ميلًا في الساعة ؟"}},
    // Question 11, Form13
    {.screen = {.size = {9045, 5055}, .titleLeft = 3240, .titleTop = 240,
                .answers = {AnswerDesign{.caption = "أ)  10/س"}, {.caption = "ب)  100/س"},
                            {.caption = "ج) 1000/س"}, flat({.caption = "د)  س/100"})},
                .answerHeight = 735, .key = 3, .retryLabelWidth = 1695,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 8535, 1575}, {"q11-statement.bmp", {568, 90}},
                   "_إذا كان_ س٪ من ص يساوي ١٠ فإن قيمة ص تساوي:"}},
    // Question 12, Form14
    {.screen = {.size = {8850, 5040}, .titleLeft = 3240, .titleTop = 240,
                .answers = captions("أ)  2", "ب)  3", "ج)  4", "د) 6"),
                .answerHeight = 735, .key = 4,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {120, 840, 8535, 1575}, {"q12-statement.bmp", {568, 101}},
                   "_إذا كان_ ٨^{٢س − ٤} = ١٦^{س} فإن قيمة س تساوي:"}},
    // Question 13, Form15
    {.screen = {.size = {10155, 5355}, .titleLeft = 3960, .titleTop = 120,
                .answers = captions("أ) 1", "ب) 3", "ج) 4", "د) 9"),
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 9615, 1695}, {"q13-statement.bmp", {593, 103}},
                   "_إذا كان_ {frac|١|٥} + {frac|٢|١٠} + {frac|٣|١٥} + {frac|٤|٢٠} + {frac|٥|٢٥} = س\nفإن قيمة س تساوي:"}},
    // Question 14, Form16
    {.screen = {.size = {9105, 5280}, .titleLeft = 3360, .titleTop = 120,
                .answers = captions("أ)  2", "ب)  4", "ج)  8", "د)  16"),
                .answerHeight = 735, .key = 2,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 720, 8535, 1695}, {"q14-statement.bmp", {591, 113}},
                   "الجذر التربيعي للمقدار\n{sqrt|٤} × {root|٣|٨} × {root|٤|١٦} × {root|٥|٣٢} يساوي:"}},
    // Question 15, Form17
    // The question asks for س itself, so that ٥, the stored key, is the one right answer.
    {.screen = {.size = {9180, 5145}, .titleLeft = 3480, .titleTop = 120,
                .answers = captions("أ)  ــ 10", "ب) ــ 5", "ج)  صفر", "د) 5"),
                .answerHeight = 735, .key = 4, .buttonLabelOffset = 600,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 720, 8775, 1575}, {"q15-statement.bmp", {593, 98}},
                   "_إذا كان_ س − ٥ = صفر\nفإن قيمة س تساوي:"}},
    // Question 16, Form18
    {.screen = {.size = {9105, 5250}, .titleLeft = 3720, .titleTop = 240,
                .answers = {AnswerDesign{.font = kArial1425Bold},
                            flat({.caption = "ب) 5 ط"}), {.caption = "ج) 25 ط"}, {.caption = "د) 100 ط"}},
                .answerHeight = 735, .key = 3,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {360, 840, 8535, 1575}, {"q16-statement.bmp", {591, 89}},
                   "مساحة الدائرة التي محيطها ١٠ط تساوي:"},
     .options = {{{"q16-option1.jpg", {112, 45}}, "أ) {sqrt|10} ط"}, {}, {}, {}}},
    // Question 17, Form19
    {.screen = {.size = {8670, 4830}, .titleLeft = 3120, .titleTop = 120,
                .answers = captions("أ)  13 ط", "ب)  17 ط", "ج) 26 ط", "د) 34 ط"),
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {120, 720, 8295, 1575}, {"q17-statement.bmp", {592, 100}},
                   "محيط الدائرة المارة برؤوس مستطيل\nطوله ١٢ سم و عرضه ٥ سم يساوي:"}},
    // Question 18, Form20
    {.screen = {.size = {9330, 5325}, .titleLeft = 3720, .titleTop = 240,
                .answers = {AnswerDesign{.font = kArial1425Bold},
                            {.caption = "ب)  2 ط"}, {.caption = "ج) 4"},
                            {.font = kArial1425Bold}},
                .answerHeight = 735, .key = 4,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image5", {240, 840, 8895, 1575}, {"q18-statement.bmp", {616, 88}},
                   "محيط المربع الذي مساحته تساوي\nمساحة دائرة محيطها ط سم يساوي:"},
     .options = {{{"q18-option1.jpg", {102, 45}}, "أ) 4{sqrt|ط}"},
                 {},
                 {},
                 {{"q18-option4.jpg", {104, 46}}, "د) 2{sqrt|ط}"}}},
    // Question 19, Form21
    {.screen = {.size = {10830, 6300}, .titleLeft = 7680, .titleTop = 360,
                .answers = captions("أ)  12,5ط - 48", "ب) 12,5ط - 24", "ج) 25ط - 48", "د)  50ط - 24"),
                .arrangement = Arrangement::Grid, .answerHeight = 735, .key = 2,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image2", {5400, 960, 4815, 1935}, {"q19-statement.bmp", {317, 114}},
                   "في الشكل المقابل:\nمساحة الجزء المظلل تساوي:"},
     .figure = QuestionPicture{"Image1", {240, 120, 4575, 2775}, {"q19-figure.bmp", {261, 161}}}},
    // Question 20, Form22
    {.screen = {.size = {10065, 6705}, .titleLeft = 7320, .titleTop = 360,
                .answers = captions("أ) 2 ــ ط/2 سم2", "ب)  ط/2 ــ 1سم2", "ج)  ط ــ 2سم2", "د)  (ط ــ 1) /2 سم"),
                .arrangement = Arrangement::Grid, .answerHeight = 855, .bottomRowHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image2", {4560, 1200, 5415, 1935}, {"q20-statement.bmp", {375, 123}},
                   "في الشكل المقابل: س ص ع م مربع ،\nإذا كانت مساحة الدائرة م تساوي ٢ط سم^{٢}\nفإن مساحة الجزء المظلل تساوي:"},
     .figure = QuestionPicture{"Image1", {120, 240, 4215, 3015}, {"q20-figure.bmp", {209, 183}}}},
    // Question 21, Form24
    {.screen = {.size = {9045, 5775}, .titleLeft = 3240, .titleTop = 240,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 8535, 1935}, {"q21-statement.bmp", {581, 123}},
                   "_قارن بين:_\nس      و      ١٢      _إذا كان_ {frac|س|٢} − ٢ > {frac|س|٣}"}},
    // Question 22, Form25
    {.screen = {.size = {9600, 5460}, .titleLeft = 3600, .titleTop = 240,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 2,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 8895, 2055}, {"q22-statement.bmp", {579, 122}},
                   "_قارن بين:_\nس      و      ص      حيث س ، ص موجبان ، {frac|١|س} = ١ + {frac|١|ص}"}},
    // Question 23, Form26
    {.screen = {.size = {8385, 5475}, .titleLeft = 3120, .titleTop = 240,
                .answers = captions("(أ) ", "(ب)", "(ج) ", "(د)"),
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {120, 840, 8055, 1935}, {"q23-statement.bmp", {580, 124}},
                   "_قارن بين:_\nس^{٢} + ٤س + ٤      و      س^{٢} − ٤س + ٤\nعندما س = ٩٩٫٩"}},
    // Question 24, Form27
    {.screen = {.size = {8325, 5370}, .titleLeft = 3000, .titleTop = 240,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 7935, 1815}, {"q24-statement.bmp", {533, 121}},
                   "_قارن بين:_\nأ      و      ب      _إذا كان_ أ + ب = ١٠ ، أ − ب = ٢"}},
    // Question 25, Form28
    // س < −١ rather than س < ٠, so that −٣س is the greater, the stored key.
    {.screen = {.size = {8610, 5355}, .titleLeft = 3000, .titleTop = 240,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 2, .buttonLabelOffset = 600,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 8175, 1695}, {"q25-statement.bmp", {533, 109}},
                   "_قارن بين:_\n(٣س)^{٠}      و      −٣س      _إذا كان_ س < −١"}},
    // Question 26, Form29
    {.screen = {.size = {8730, 5445}, .titleLeft = 3000, .titleTop = 240,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 3,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {120, 960, 8415, 1695}, {"q26-statement.bmp", {531, 99}},
                   "_قارن بين:_\n٣^{٩} + ٣^{٩} + ٣^{٩}      و      ٣^{١٠}"}},
    // Question 27, Form30
    {.screen = {.size = {7920, 5385}, .titleName = "Label1", .titleLeft = 2520, .titleTop = 240,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 7455, 1695}, {"q27-statement.bmp", {533, 113}},
                   "_قارن بين:_\n٣٠٪ من {frac|٧|١٠}      و      ٨٠٪ من {frac|١|٤}"}},
    // Question 28, Form31
    {.screen = {.size = {8805, 5220}, .titleLeft = 3120, .titleTop = 120,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 4,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {360, 720, 8055, 1815}, {"q28-statement.bmp", {530, 114}},
                   "_إذا كان_ س^{٢} − ٤ = صفر ، _قارن بين:_\nس^{٣}      و      ٨"}},
    // Question 29, Form32
    {.screen = {.size = {8415, 5145}, .titleLeft = 2880, .titleTop = 120,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 3,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {120, 720, 8055, 1935}, {"q29-statement.bmp", {529, 115}},
                   "_قارن بين:_\n٢(٣س − ٢)      و      ٣(٢س − ٣) + ٥"}},
    // Question 30, Form33
    {.screen = {.size = {8550, 6270}, .titleLeft = 3360, .titleTop = 240,
                .answers = comparisonCaptions(),
                .answerHeight = 735, .key = 2,
                .picture = kBackground.file, .icon = kQuestionScreenIcon},
     .statement = {"Image1", {240, 840, 7815, 1815}, {"q30-statement.bmp", {532, 124}},
                   "_إذا كان_ س + ص = ٨ ، س − ص = ٥ ، _قارن بين:_\nس^{٢} − ص^{٢}      و      ٤٥"}},};

} // namespace questionrows

using questionrows::kQuestions;

} // namespace exams
