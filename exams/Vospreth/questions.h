/*
 * Supplies the questions' rows as compile-time constants, in the form that ContentTables in
 * assettables.h checks and turns into the engine's screens and the list of assets. A row's place
 * in the table is its question number, counted from 1, and the digits in its asset names must
 * agree with it. Each screen leaves its statement, figure and answer pictures unset, because
 * questionDesign copies the screen and then fills these in from the rest of the row;
 * picturesStatedOnce rejects a row that names one in both places. The inner namespace keeps the
 * using-directive for exam out of exams, and the using-declaration at the end brings out the table
 * alone.
 */
#pragma once

#include "exam/questiontemplate.h"
#include "exams/Vospreth/pictures.h"
#include "exams/assettables.h"
#include "exams/styles.h"

// Vospreth's thirty questions, a row each: the screen (its size, title, answer buttons with their
// captions, the key, navigation, background and icon) and the pictures it shows with their
// assets: the statement and its text, the figure, the answers drawn as pictures and their text.
// The statements as an Arabic maths teacher writes them: variables س ص ع ل م ن ك, ASCII digits,
// the comma as decimal separator, a real minus sign; in a comparison the first quantity is the
// one on the right. A metafile statement keeps its lines as text records, its box in twips, and
// is shown stretched to its picture box.
namespace exams {

namespace questionrows {

using namespace exam;

// All four answer buttons of a screen on which any button shows an option picture.
constexpr StoredColor kPictureScreenColor = kLightYellow;

// Position counts, not the form number: question 21 is Form24. Moving a row therefore means
// renaming its qNN files, and QuestionTable's fixed extent requires exactly kQuestionCount rows.
// The key is the 1-based place of the right answer: in question 1, 3,4 × 2,16 has three decimals,
// so 7344 becomes 7,344, the third caption, and the key is 3. Options pair with answers by index,
// so question 14 keeps empty braces around its one picture; without the first pair,
// q14-option2.jpg would land on answer 1 and fail picturesNamedForTheirQuestions. Its second
// answer has no caption, since picturesStatedOnce refuses a caption beside a picture.
constexpr QuestionRow kQuestions[] = {
    // Question 1, Form2
    {.screen = {.size = {8880, 4920}, .titleName = "Label2", .titleLeft = 3480, .titleTop = 120,
                .answers = captions("أ)  73,44", "ب) 734,4", "ج)  7,344", "د) 0,7344"),
                .key = 3,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {360, 720, 8055, 2055}, {"q01-statement.bmp", {531, 113}},
                   "إذا كان 34 × 216 = 7344\nفإن 3,4 × 2,16 = ....."}},
    // Question 2, Form4
    {.screen = {.size = {7770, 5040}, .titleLeft = 3120, .titleTop = 120,
                .answers = captions("أ) 0,005", "ب)  0,5", "ج)  0,05", "د) 50 %0"),
                .key = 1,
                .picture = kBackground.file, .icon = kTrayIcon.file},
     .statement = {"Image1", {240, 720, 7095, 1695}, {"q02-statement.bmp", {446, 111}},
                   "{frac|1|2} % يساوي :"}},
    // Question 3, Form5
    {.screen = {.size = {9450, 5265}, .titleLeft = 3960, .titleTop = 120,
                .answers = captions("           أ) 30", "          ب)  120", "         ج)   6/5", "د) (5 *  6 ) / 100"),
                .arrangement = Arrangement::Grid, .key = 2,
                .picture = kBackground.file, .icon = kTrayIcon.file},
     .statement = {"Image1", {120, 720, 9135, 1695}, {"q03-statement.bmp", {590, 112}},
                   "إذا كان 5 % من عدد ما يساوي 6 ، فما هو هذا العدد ؟"}},
    // Question 4, Form6
    {.screen = {.size = {8595, 5220}, .titleLeft = 3480, .titleTop = 120,
                .answers = captions("أ)  3", "ب)  16", "ج)  25", "د)   9"),
                .key = 4,
                .picture = kBackground.file, .icon = kTrayIcon.file},
     .statement = {"Image1", {240, 720, 7935, 1695}, {"q04-statement.bmp", {545, 111}},
                   "إذا كان 8 − 2س = {frac|3س + 1|5} ، فإن س^{2} = ....."}},
    // Question 5, Form7
    {.screen = {.size = {8835, 5115}, .titleLeft = 3480, .titleTop = 120,
                .answers = captions("أ)  1", "ب)  3", "ج)  5", "د)  2 "),
                .key = 3, .next = {.caption = " التالي >>"},
                .picture = kBackground.file, .icon = kTrayIcon.file},
     .statement = {"Image1", {240, 720, 8415, 1935}, {"q05-statement.bmp", {568, 109}},
                   "إذا كان {frac|س^{2} − 1|س − 1} + {frac|س^{2} − 1|س + 1} = 10 ، فإن س = ....."}},
    // Question 6, Form8
    {.screen = {.size = {9720, 5535}, .titleLeft = 4080, .titleTop = 120,
                .answers = captions("أ)  1/ 5", "ب)  4/1", "ج)   3/1", "د)  3/2"),
                .key = 1, .focusOrder = kFocusNavigationAnswersSwapped,
                .picture = kBackground.file, .icon = kTrayIcon.file},
     .statement = {"Image1", {240, 840, 9255, 1935}, {"q06-statement.wmf", {8551, 1711}},
                   "أعلن عن امتحان في أحد أيام الأسبوع الدراسي القادم (خمسة أيام)\nدون تحديد اليوم ، فما احتمال أن يكون الامتحان يوم الأربعاء ؟"}},
    // Question 7, Form9
    {.screen = {.size = {8730, 5145}, .titleLeft = 3600, .titleTop = 0,
                .answers = captions("أ)  1/ 6", "ب) 1/ 2", "ج) 1/ 3", "د) 2/ 3"),
                .key = 3, .focusOrder = kFocusAnswersRetryNextBack,
                .picture = kBackground.file, .icon = kTrayIcon.file},
     .statement = {"Image1", {240, 600, 8295, 2055}, {"q07-statement.wmf", {8551, 1711}},
                   "صندوق به ثلاث بطاقات خضراء وبطاقتان بيضاوان وبطاقة حمراء ،\nسحبت منه بطاقة عشوائياً ، فما احتمال أن تكون البطاقة بيضاء ؟"}},
    // Question 8, Form10
    {.screen = {.size = {9135, 5355}, .titleLeft = 3840, .titleTop = 120,
                .answers = withFont(captions("أ)  48", "ب)  57", "ج)  75", "د)  84"), kArial18Regular),
                .key = 3,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {240, 840, 8655, 1815}, {"q08-statement.bmp", {568, 113}},
                   "أوجد العدد المكون من رقمين ، مجموع رقميه 12 ،\nوإذا تبادل رقماه موضعيهما نقص العدد بمقدار 18"}},
    // Question 9, Form11
    {.screen = {.size = {9390, 5550}, .titleLeft = 4200, .titleTop = 120,
                .answers = withBackColor({}, kPictureScreenColor),
                .answerHeight = 855, .key = 4,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {720, 720, 7815, 1815}, {"q09-statement.bmp", {341, 115}},
                   "المقدار {frac|1|س + {frac|1|س}} يكافئ :"},
     .options = {{{"q09-option1.jpg", {119, 57}}, "أ)  {frac|س|س + 1}"},
                 {{"q09-option2.jpg", {87, 66}}, "ب)  {frac|2|س}"},
                 {{"q09-option3.jpg", {105, 58}}, "ج)  {frac|1|2 × س}"},
                 {{"q09-option4.jpg", {122, 56}}, "د)  {frac|س|س^{2} + 1}"}}},
    // Question 10, Form12
    {.screen = {.size = {9750, 5400}, .titleLeft = 4320, .titleTop = 120,
                .answers = captions("أ)  59/ 50", "ب) 113/ 100", "ج)  6/ 5", "د)  29/ 25"),
                .key = 2,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {360, 960, 9015, 1935}, {"q10-statement.wmf", {6391, 1531}},
                   "أي الكسور التالية له أصغر قيمة ؟"}},
    // Question 11, Form13
    {.screen = {.size = {9045, 5055}, .titleLeft = 3120, .titleTop = 240,
                .answers = {AnswerDesign{.caption = "أ)  ــ 42"}, {.caption = "ب)  ــ 24"}, {.caption = "ج)  ــ 12"},
                            flat({.caption = "د)  ــ 48"})},
                .key = 2,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 840, 8655, 1935}, {"q11-statement.bmp", {509, 100}},
                   "قيمة المقدار −3س^{2}ص عندما س = −4 ، ص = 0,5 تساوي :"}},
    // Question 12, Form14
    {.screen = {.size = {8850, 6165}, .titleLeft = 3240, .titleTop = 120,
                .answers = withBackColor({}, kPictureScreenColor),
                .arrangement = Arrangement::Grid, .answerHeight = 735, .key = 3,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 840, 8535, 2055}, {"q12-statement.bmp", {557, 124}},
                   "إذا كان ل = 3س^{2} − 4س + 2 ، م = 5س^{2} + 10س + 6\nفإن م − ل = ....."},
     .options = {{{"q12-option1.jpg", {189, 38}}, "أ)  2س^{2} + 14س − 9"},
                 {{"q12-option2.jpg", {197, 38}}, "ب)  2س^{2} − 10س + 9"},
                 {{"q12-option3.jpg", {191, 38}}, "ج)  2س^{2} + 14س + 4"},
                 {{"q12-option4.jpg", {187, 37}}, "د)  2س^{2} − 14س + 4"}}},
    // Question 13, Form15
    {.screen = {.size = {9435, 6375}, .titleLeft = 3720, .titleTop = 120,
                .answers = withBackColor({}, kPictureScreenColor),
                .arrangement = Arrangement::Grid, .answerHeight = 735, .key = 2,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 720, 9135, 2295}, {"q13-statement.bmp", {557, 137}},
                   "إذا كان ل = 5س^{2} + 10س − 7 ، م = 3س^{2} − 4س + 13\nن = 4س^{2} − 3 ، فإن {frac|م + ل + ن|3} = ....."},
     .options = {{{"q13-option1.jpg", {182, 35}}, "أ)  12س^{2} + 6س − 3"},
                 {{"q13-option2.jpg", {182, 37}}, "ب)  4س^{2} + 2س + 1"},
                 {{"q13-option3.jpg", {170, 34}}, "ج)  4س^{2} + 3س − 1"},
                 {{"q13-option4.jpg", {155, 37}}, "د)  س^{2} + س + 1"}}},
    // Question 14, Form16
    {.screen = {.size = {8850, 5280}, .titleLeft = 3240, .titleTop = 120,
                .answers = withBackColor({AnswerDesign{.caption = "أ)  1"}, {},
                                          {.caption = "ج)  3"}, {.caption = "د)  4"}},
                                         kPictureScreenColor),
                .answerHeight = 735, .key = 1, .back = {.caption = "<<السابق"},
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 720, 8535, 2175}, {"q14-statement.bmp", {521, 134}},
                   "إذا كان س^{2} + ص^{2} = 4 ، (س − ص)^{2} = 2\nفإن س ص = ....."},
     .options = {{}, {{"q14-option2.jpg", {92, 37}}, "ب)  {sqrt|2}"}, {}, {}}},
    // Question 15, Form17
    {.screen = {.size = {9180, 5145}, .titleLeft = 3360, .titleTop = 120,
                .answers = captions("أ)  صفر", "ب) 1/ 2", "ج)  2/ ع", "د) (س+ع) /2ع"),
                .key = 3,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {240, 720, 8775, 1815}, {"q15-statement.bmp", {578, 123}},
                   "إذا كان {frac|1|س} + {frac|1|ص} = {frac|1|ع} ، س ص = 4\nفإن {frac|1|2}س + {frac|1|2}ص = ....."}},
    // Question 16, Form18
    {.screen = {.size = {11220, 5835}, .titleLeft = 8280, .titleTop = 360,
                .answers = {AnswerDesign{.caption = "أ) 12 سم"}, flat({.caption = "ب) 8 سم"}), {.caption = "ج) 10 سم"},
                            {.caption = "د) 14 سم"}},
                .answerHeight = 735, .key = 1,
                .picture = kBackground.file, .icon = nullptr},
     .statement = {"Image1", {4920, 960, 6135, 2055}, {"q16-statement.bmp", {423, 124}},
                   "في الشكل المقابل : مساحة المثلث س ل ع\nتساوي 40 % من مساحة المثلث س ص ع\nفما طول ص ل ؟"},
     .figure = QuestionPicture{"Image2", {120, 120, 4575, 2895}, {"q16-figure.bmp", {335, 169}}}},
    // Question 17, Form19
    {.screen = {.size = {10095, 6120}, .titleLeft = 6960, .titleTop = 720,
                .answers = captions("أ)  45 ْ", "ب) 50 ْ", "ج) 60 ْ", "د) 65 ْ"),
                .answerHeight = 735, .key = 4,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {5400, 1560, 4455, 1575}, {"q17-statement.wmf", {3691, 1711}},
                   "في الشكل المقابل :\nما قيمة م ؟"},
     .figure = QuestionPicture{"Image2", {480, 240, 4335, 3255}, {"q17-figure.bmp", {328, 294}}}},
    // Question 18, Form20
    {.screen = {.size = {9075, 5160}, .titleLeft = 3360, .titleTop = 120,
                .answers = captions("أ)   ــ1  ", "ب)  صفر", "ج)  1", "د)  3"),
                .key = 1,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image5", {240, 720, 8535, 1935}, {"q18-statement.bmp", {496, 112}},
                   "إذا كان س^{2} + 3ص = س^{2} − 3 ، فإن ص = ....."}},
    // Question 19, Form21
    // The figure marks the right angle at X; with LM parallel to YZ, 3k + 2k = 90° and h = 144°.
    {.screen = {.size = {10830, 6030}, .titleLeft = 7680, .titleTop = 480,
                .answers = captions("أ)  150 ْ", "ب)  145 ْ", "ج)  144 ْ", "د)  155 ْ"),
                .answerHeight = 735, .key = 3,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image2", {5640, 1320, 4815, 1935}, {"q19-statement.wmf", {3691, 1891}},
                   "في الشكل المقابل : ل م // ص ع\nوالزاوية س قائمة\nأوجد قيمة هـ°"},
     .figure = QuestionPicture{"Image1", {240, 120, 4935, 3255}, {"q19-figure.bmp", {329, 221}}}},
    // Question 20, Form22
    {.screen = {.size = {10065, 5640}, .titleLeft = 7320, .titleTop = 360,
                .answers = captions("أ)  93,7 سم2", "ب) 71,4 سم2", "ج)  48,6 سم2", "د) 15,4 سم2"),
                .answerHeight = 735, .key = 4, .back = {.caption = "<<السابق"},
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image2", {4920, 1200, 5055, 1935}, {"q20-statement.wmf", {5311, 1891}},
                   "في الشكل المقابل : المثلث س ص ع مرسوم\nفي نصف دائرة ، فما مساحة الجزء المظلل ؟\n( ط = 3,14 )"},
     .figure = QuestionPicture{"Image1", {120, 120, 4695, 3135}, {"q20-figure.bmp", {350, 204}}}},
    // Question 21, Form24
    {.screen = {.size = {8010, 4800}, .titleLeft = 2880, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 840, 7695, 1695}, {"q21-statement.bmp", {472, 101}},
                   "قارن بين :\n3(8س + 4)      و      4(3 + 6س)"}},
    // Question 22, Form25
    {.screen = {.size = {8220, 5250}, .titleLeft = 2880, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 840, 7935, 1815}, {"q22-statement.bmp", {472, 101}},
                   "قارن بين :\n2(س + 1) + 3س − 2      و      5س"}},
    // Question 23, Form26
    {.screen = {.size = {8385, 5220}, .titleLeft = 3120, .titleTop = 240,
                .answers = captions("(أ) ", "(ب)", "(ج) ", "(د)"),
                .key = 1,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 840, 8175, 2175}, {"q23-statement.bmp", {473, 113}},
                   "س ، ص عددان صحيحان موجبان ، قارن بين :\n3(س + 2ص)      و      3س + 2ص"}},
    // Question 24, Form27
    {.screen = {.size = {8685, 5025}, .titleLeft = 2760, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 4,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 840, 8295, 1935}, {"q24-statement.bmp", {579, 112}},
                   "س ، ص عددان صحيحان موجبان ، 4 < س ص < 12\nقارن بين :    س ص      و      س + ص"}},
    // Question 25, Form28
    {.screen = {.size = {8610, 4995}, .titleLeft = 2760, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {240, 840, 7935, 1935}, {"q25-statement.bmp", {449, 115}},
                   "2 < س < 7 ، 3 < ص < 8 ، قارن بين :\nص − س      و      6"}},
    // Question 26, Form29
    {.screen = {.size = {8730, 5145}, .titleLeft = 3000, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 1, .next = {.caption = "   التالي>>"},
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {120, 840, 8295, 2055}, {"q26-statement.bmp", {450, 112}},
                   "2 < س < 7 ، 3 < ص < 8 ، قارن بين :\n4س      و      ص"}},
    // Question 27, Form30
    {.screen = {.size = {7140, 5115}, .titleName = "Label1", .titleLeft = 1800, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {240, 840, 6135, 1815}, {"q27-statement.bmp", {328, 113}},
                   "قارن بين :\n2^{4}      و      4^{2}"}},
    // Question 28, Form31
    // L is not 0, so that (3L)² is the greater, as the key has it.
    {.screen = {.size = {6660, 5220}, .titleLeft = 1920, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {240, 1080, 6015, 1695}, {"q28-statement.bmp", {327, 111}},
                   "ل ≠ 0 ، قارن بين :\n3ل^{2}      و      (3ل)^{2}"}},
    // Question 29, Form32
    {.screen = {.size = {6810, 4935}, .titleLeft = 1920, .titleTop = 120,
                .answers = comparisonCaptions(),
                .key = 1,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {240, 840, 6135, 1815}, {"q29-statement.bmp", {328, 112}},
                   "قارن بين :\n2^{6} − 2^{5}      و      2"}},
    // Question 30, Form33
    {.screen = {.size = {8550, 6225}, .titleLeft = 3240, .titleTop = 120,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground.file, .icon = kTickIcon.file},
     .statement = {"Image1", {1080, 840, 6255, 1815}, {"q30-statement.bmp", {327, 112}},
                   "قارن بين :\n2{sqrt|3}      و      3{sqrt|2}"}},
};

} // namespace questionrows

using questionrows::kQuestions;

} // namespace exams
