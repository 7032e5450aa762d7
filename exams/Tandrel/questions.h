/*
 * Describes Tandrel's thirty question screens as compile-time data; nothing here draws or marks
 * anything. A row joins a screen design to the pictures on it. Backgrounds and icons take their
 * file names from the constants in pictures.h, while the pictures that belong to one question are
 * named, with their stored sizes, in its own row. Helpers such as captions(), withFont(), flat()
 * and comparisonCaptions() fill the four answers of a screen, and kPictureAnswer stands in where a
 * picture replaces the caption. The inner namespace keeps its using-directive for exam out of
 * exams, and the using-declaration at the end brings kQuestions out.
 */
#pragma once

#include "exam/questiontemplate.h"
#include "exams/Tandrel/pictures.h"
#include "exams/assettables.h"
#include "exams/styles.h"

// Tandrel's thirty questions, a row each: the screen (its size, title, answer buttons with their
// captions, the key, navigation, background and icon) and the pictures it shows with their
// assets: the statement and its text, the figure, the answers drawn as pictures and their text.
// The statements as an Arabic maths teacher writes them: variables س ص ع ل م, Arabic-Indic
// digits, the Arabic decimal separator, a real minus sign, the opening words underlined; in a
// comparison the first quantity stands on the right, an Arabic comma between the two. Questions
// 19 and 20 keep their statements as text records in a metafile: a text record is laid out left
// to right, so a right-to-left mark after each closing colon keeps the colon at the line's left
// end. The answers drawn as pictures write their digits as the captioned buttons beside them.
namespace exams {

namespace questionrows {

using namespace exam;

// A button that shows an option picture: no caption, and the font it stores all the same.
constexpr AnswerDesign kPictureAnswer{.font = kArial1425Bold};

// Rows stand in question order. The key counts answers from 1: question 5 reduces to 3(س + ص) =
// 24, so key 3 picks "8". Caption fractions put the denominator first: question 11 works out to
// five thirds, so key 4 picks "3/5", while "5/3" is a wrong answer. In comparisons, keys 1 to 4
// mean first greater, second greater, equal, undetermined. Entries in .options match answers by
// position, so {} keeps the place of a captioned button, as in questions 13 and 17. Control names
// don't tell the role: Image2 is the figure in question 16 but the statement in question 19.
constexpr QuestionRow kQuestions[] = {
    // Question 1, Form2
    {.screen = {.size = {8880, 5400}, .titleName = "Label2", .titleLeft = 3360, .titleTop = 360,
                .answers = withFont(captions("أ)  3/1", "ب)  4/1", "ج)  2/1", "د)  4"), kArial1575Bold),
                .key = 1, .retryLabelWidth = 2175,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {360, 960, 8175, 1695}, {"q01-statement.bmp", {520, 111}},
                   "_إذا كان_ {frac|١|س} + {frac|٣|س} = ١٢\nفإن قيمة س تساوي:"}},
    // Question 2, Form4
    {.screen = {.size = {9360, 5370}, .titleLeft = 3480, .titleTop = 120,
                .answers = captions("أ)  -3", "ب)  -2", "ج)  -1", "د)   3"),
                .key = 1, .buttonLabelOffset = 600, .retryLabelWidth = 1695,
                .picture = kBackground2.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 840, 8775, 1695}, {"q02-statement.bmp", {606, 113}},
                   "_إذا كان_ (١ − ٢ − ٣ − ٤) س = (−١)(−٢)(−٣)(−٤)\nفإن قيمة س تساوي:"}},
    // Question 3, Form5
    {.screen = {.size = {10050, 5580}, .titleLeft = 3840, .titleTop = 120,
                .answers = captions("أ) 8", "ب)  12", "ج)  16", "د)  20"),
                .key = 4, .buttonLabelOffset = 600,
                .picture = kBackground2.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 840, 9615, 2175}, {"q03-statement.bmp", {630, 148}},
                   "_إذا كان_ {frac|٣|٤} = {frac|٦|س} = {frac|٩|ص}\nفإن قيمة س + ص تساوي:"}},
    // Question 4, Form6
    {.screen = {.size = {8595, 5610}, .titleLeft = 3120, .titleTop = 120,
                .answers = captions("أ) 3/4  ", "ب)  2/3", "ج)  11/12", "د)  1"),
                .answerHeight = 735, .key = 2, .buttonLabelOffset = 600,
                .picture = kBackground2.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {120, 720, 8295, 2055}, {"q04-statement.bmp", {630, 136}},
                   "_إذا كان_ ٢س − ١ = ١١ ، ٣ص = ١٢\nفإن قيمة {frac|س|ص} تساوي:"}},
    // Question 5, Form7
    {.screen = {.size = {9420, 5880}, .titleLeft = 3840, .titleTop = 120,
                .answers = captions("أ)  24", "ب)  12", "ج)  8", "د) 4/7"),
                .answerHeight = 735, .key = 3, .buttonLabelOffset = 600,
                .picture = kBackground2.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 720, 8895, 2175}, {"q05-statement.bmp", {629, 139}},
                   "_إذا كان_ ٧(س + ص) − ٤(س + ص) = ٢٤\nفإن قيمة س + ص تساوي:"}},
    // Question 6, Form8
    {.screen = {.size = {10080, 5070}, .titleLeft = 3840, .titleTop = 120,
                .answers = captions("أ )  1", "ب)  2", "ج)  صفر", "د) 3"),
                .key = 1, .buttonLabelOffset = 600,
                .picture = kBackground2.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 720, 9615, 2055}, {"q06-statement.bmp", {629, 139}},
                   "_إذا كان_ ١ − س − ٢س − ٣س = ٦س − ١\nفإن قيمة {sqrt|٦س} تساوي:"}},
    // Question 7, Form9
    {.screen = {.size = {8985, 5955}, .titleLeft = 3600, .titleTop = 120,
                .answers = captions("أ) 3", "ب) 6", "ج) 8", "د) 2"),
                .key = 1, .buttonLabelOffset = 600,
                .picture = kBackground2.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 720, 8415, 1935}, {"q07-statement.bmp", {628, 138}},
                   "_إذا كان_ ٢س + ٤ص = ٦\nفإن قيمة س + ٢ص تساوي:"}},
    // Question 8, Form10
    {.screen = {.size = {9795, 5280}, .titleLeft = 3960, .titleTop = 120,
                .answers = withFont(captions("أ)  ص/2", "ب)  2ص", "ج)  ص+2", "د)  3ص"), kArial1425Regular),
                .key = 2, .buttonLabelOffset = 600,
                .picture = kBackground1.file, .icon = kNotepadIcon.file},
     .statement = {"Image1", {240, 600, 9255, 2175}, {"q08-statement.bmp", {630, 138}},
                   "_إذا كان_ ٢س − ٣ص = ٣ص − س\nفإن س بدلالة ص تساوي:"}},
    // Question 9, Form11
    {.screen = {.size = {9750, 5265}, .titleLeft = 4080, .titleTop = 120,
                .answers = captions("أ)   22", "ب)  24", "ج)  33", "د)   39"),
                .key = 4,
                .picture = kBackground1.file, .icon = kNotepadIcon.file},
     .statement = {"Image1", {240, 600, 9375, 1935}, {"q09-statement.bmp", {648, 125}},
                   "_إذا كان_ س + ص = ٣ ، {frac|ع|٢} = ٥\nفإن قيمة ٣س + ٣ص + ٣ع تساوي:"}},
    // Question 10, Form12
    {.screen = {.size = {10455, 6330}, .titleLeft = 4320, .titleTop = 240,
                .answers = {kPictureAnswer, kPictureAnswer,
                            kPictureAnswer, kPictureAnswer},
                .answerHeight = 855, .key = 4,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {360, 720, 9615, 2055}, {"q10-statement.bmp", {629, 137}},
                   "_إذا كان_ س ص + ع = ص\nفإن س بدلالة ص ، ع تساوي:"},
     .options = {{{"q10-option1.jpg", {108, 60}}, "أ) {frac|ص + ع|ص}"},
                 {{"q10-option2.jpg", {116, 61}}, "ب) {frac|ص − ع|ع}"},
                 {{"q10-option3.jpg", {103, 53}}, "ج) {frac|ع − ص|ص}"},
                 {{"q10-option4.jpg", {127, 57}}, "د) 1 − {frac|ع|ص}"}}},
    // Question 11, Form13
    {.screen = {.size = {9735, 5625}, .titleLeft = 3720, .titleTop = 240,
                .answers = {AnswerDesign{.caption = "أ)   2/1"}, {.caption = "ب)  5/3"}, {.caption = "ج)  2/3"},
                            flat({.caption = "د)   3/5"})},
                .key = 4, .retryLabelWidth = 1695,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {720, 840, 8295, 2055}, {"q11-statement.bmp", {541, 135}},
                   "_إذا كان_ {frac|س − ص|ص} = {frac|٢|٣}\nفإن قيمة {frac|س|ص} تساوي:"}},
    // Question 12, Form14
    {.screen = {.size = {9555, 5700}, .titleLeft = 3720, .titleTop = 240,
                .answers = captions("أ)  3", "ب)  2", "ج)  1", "د) غير ذلك"),
                .key = 1,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {120, 840, 9375, 2175}, {"q12-statement.bmp", {617, 138}},
                   "_إذا كان_ {frac|١٠^{س}|١٠^{ص}} = ١٠٠ ، ١٠^{٣ص} = ١٠٠٠\nفإن قيمة س تساوي:"}},
    // Question 13, Form15
    {.screen = {.size = {10155, 5625}, .titleLeft = 3840, .titleTop = 240,
                .answers = {kPictureAnswer, kPictureAnswer,
                            AnswerDesign{.caption = "ج) 5س+5ص"}, AnswerDesign{.caption = "د)  - س- ص"}},
                .answerHeight = 855, .key = 2,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {360, 840, 9615, 2055}, {"q13-statement.bmp", {617, 137}},
                   "_إذا كان_ {frac|س + ص + ل|٣} = {frac|س + ص|٢}\nفإن ل تساوي:"},
     .options = {{{"q13-option1.jpg", {112, 53}}, "أ) {frac|س − ص|2}"},
                 {{"q13-option2.jpg", {127, 57}}, "ب) {frac|س + ص|2}"},
                 {},
                 {}}},
    // Question 14, Form16
    {.screen = {.size = {9105, 5475}, .titleLeft = 3480, .titleTop = 120,
                .answers = {kPictureAnswer, kPictureAnswer,
                            kPictureAnswer, kPictureAnswer},
                .answerHeight = 855, .key = 3,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {360, 720, 8535, 1935}, {"q14-statement.bmp", {534, 124}},
                   "_إذا كان_ س ل = ص\nفإن س ص تساوي:"},
     .options = {{{"q14-option1.jpg", {96, 39}}, "أ) ل ص^{2}"},
                 {{"q14-option2.jpg", {99, 41}}, "ب) ص ل^{2}"},
                 {{"q14-option3.jpg", {80, 57}}, "ج) {frac|ص^{2}|ل}"},
                 {{"q14-option4.jpg", {71, 57}}, "د) {frac|ل|ص^{2}}"}}},
    // Question 15, Form17
    // x = 3 and y = 2 are the only positive whole numbers that solve it; the question asks for
    // x + 2y, so that 7, the stored key, is the one right answer.
    {.screen = {.size = {10485, 5730}, .titleLeft = 3720, .titleTop = 120,
                .answers = captions("أ)  13", "ب) 31", "ج)  40", "د) 7"),
                .key = 4, .buttonLabelOffset = 600,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 720, 10095, 2175}, {"q15-statement.bmp", {663, 149}},
                   "_إذا كان_ {frac|س|٨} + {frac|ص|٥} = {frac|٣١|٤٠} حيث س ، ص عددان صحيحان موجبان\nفإن قيمة س + ٢ص تساوي:"}},
    // Question 16, Form18
    {.screen = {.size = {9900, 7050}, .titleLeft = 6960, .titleTop = 360,
                .answers = withFont({AnswerDesign{.caption = "أ) س + ص + 180 ْ"}, flat({.caption = "ب) س + ص - 180 ْ"}),
                                     {.caption = "(ج) 180 ْ - ( س + ص"}, {.caption = "د) 360 ْ + س + ص"}},
                                    kArial1575Bold),
                .arrangement = Arrangement::Grid, .answerHeight = 855, .bottomRowHeight = 735, .key = 2,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {4560, 1080, 5175, 2295}, {"q16-statement.bmp", {343, 147}},
                   "في الشكل المقابل:\nع بدلالة س ، ص تساوي:"},
     .figure = QuestionPicture{"Image2", {240, 240, 4095, 3375}, {"q16-figure.bmp", {264, 183}}}},
    // Question 17, Form19
    {.screen = {.size = {8385, 5880}, .titleLeft = 2760, .titleTop = 120,
                .answers = {AnswerDesign{.caption = "أ)  2"}, AnswerDesign{.caption = "ب)  1"},
                            kPictureAnswer, kPictureAnswer},
                .answerHeight = 855, .key = 1,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 720, 7935, 2055}, {"q17-statement.bmp", {500, 146}},
                   "ما طول قطر المربع الذي\nطول ضلعه {sqrt|٢} سم ؟"},
     .options = {{},
                 {},
                 {{"q17-option3.jpg", {68, 61}}, "ج) {frac|{sqrt|2}|2}"},
                 {{"q17-option4.jpg", {88, 52}}, "د) 2{sqrt|2}"}}},
    // Question 18, Form20
    {.screen = {.size = {9720, 6330}, .titleLeft = 6840, .titleTop = 480,
                .answers = captions("أ)   6  ", "ب)  9", "ج) 10", "د)  12"),
                .answerHeight = 735, .key = 4,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image5", {4800, 1200, 4695, 2055}, {"q18-statement.bmp", {293, 136}},
                   "في الشكل المقابل:\nطول س ص يساوي:"},
     .figure = QuestionPicture{"Image2", {240, 360, 4095, 3135}, {"q18-figure.bmp", {275, 213}}}},
    // Question 19, Form21
    {.screen = {.size = {11715, 6300}, .titleLeft = 8880, .titleTop = 240,
                .answers = captions("أ)  270 ْ", "ب) 230 ْ", "ج) 210 ْ", "د)  190 ْ"),
                .key = 2,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image2", {6600, 960, 4935, 2415}, {"q19-statement.wmf", {4365, 2026}},
                   "في الشكل المقابل:\u200F\nقيمة س + ص تساوي:\u200F"},
     .figure = QuestionPicture{"Image1", {120, 120, 6015, 3255}, {"q19-figure.bmp", {410, 201}}}},
    // Question 20, Form22
    {.screen = {.size = {10065, 6060}, .titleLeft = 7440, .titleTop = 480,
                .answers = captions("أ)   20 ْ", "ب)   30 ْ", "ج)   45  ْ", "د)   غير كافى"),
                .answerHeight = 735, .key = 4,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image2", {5400, 1200, 4455, 2175}, {"q20-statement.wmf", {4365, 2026}},
                   "في الشكل المقابل:\u200F\nقيمة ص تساوي:\u200F"},
     .figure = QuestionPicture{"Image1", {360, 120, 4695, 3255}, {"q20-figure.bmp", {304, 215}}}},
    // Question 21, Form24
    {.screen = {.size = {9045, 5775}, .titleLeft = 3240, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 840, 8655, 2175}, {"q21-statement.bmp", {582, 147}},
                   "_قارن_ بين: {frac|١|س} ، {frac|١|س^{٢}}\n_إذا كان_ −١ < س < ٠"}},
    // Question 22, Form25
    {.screen = {.size = {8985, 5460}, .titleLeft = 3120, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 4,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 840, 8655, 2295}, {"q22-statement.bmp", {593, 147}},
                   "_قارن_ بين: {frac|س|ص} ÷ {frac|ع|ل} ، {frac|ص × ع|س × ل}\nحيث س ، ص ، ع ، ل لا تساوي صفرًا"}},
    // Question 23, Form26
    {.screen = {.size = {8115, 5475}, .titleLeft = 2520, .titleTop = 120,
                .answers = captions("(أ) ", "(ب)", "(ج) ", "(د)"),
                .key = 1,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {360, 840, 7455, 2175}, {"q23-statement.bmp", {508, 149}},
                   "_قارن_ بين: س ، ص\n_إذا كان_ س = ص^{٢} − ١ = ٣"}},
    // Question 24, Form27
    {.screen = {.size = {7665, 5625}, .titleLeft = 2280, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {120, 840, 7455, 2175}, {"q24-statement.bmp", {448, 148}},
                   "_قارن_ بين: {paren|س + س^{٢}}^{٢} ، صفر\n_إذا كان_ س = −١"}},
    // Question 25, Form28
    // 60 % of x is the greater, as the stored key has it, only for a negative x.
    {.screen = {.size = {8610, 5715}, .titleLeft = 2760, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 1, .buttonLabelOffset = 600,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 840, 8175, 2175}, {"q25-statement.bmp", {557, 148}},
                   "_قارن_ بين:\n٦٠٪ من العدد س ، ٣٠٪ من العدد ٦س\n_إذا كان_ س < ٠"}},
    // Question 26, Form29
    {.screen = {.size = {8730, 5835}, .titleLeft = 2880, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 2, .buttonLabelOffset = 600,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {120, 960, 8415, 2175}, {"q26-statement.bmp", {556, 146}},
                   "_قارن_ بين: م − ٥ ، ٣\n_إذا كان_ ٢٩ − ٣م > ٥"}},
    // Question 27, Form30
    {.screen = {.size = {8130, 5625}, .titleName = "Label1", .titleLeft = 2640, .titleTop = 120,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {240, 840, 7455, 2175}, {"q27-statement.bmp", {495, 148}},
                   "_قارن_ بين:\n{frac|١٣|١٤} + {frac|٣|٧} ، {frac|١٣|١٤} + {frac|٤|٨}"}},
    // Question 28, Form31
    {.screen = {.size = {8805, 5580}, .titleLeft = 2880, .titleTop = 120,
                .answers = comparisonCaptions(),
                .key = 2,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {360, 720, 7815, 2175}, {"q28-statement.bmp", {497, 147}},
                   "_قارن_ بين:\nس(س + ٢) ، (س + ١)^{٢}"}},
    // Question 29, Form32
    {.screen = {.size = {8415, 5580}, .titleLeft = 2520, .titleTop = 120,
                .answers = comparisonCaptions(),
                .key = 3,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {120, 720, 8055, 2295}, {"q29-statement.bmp", {497, 147}},
                   "_قارن_ بين:\n{frac|٨|٣} − ٠٫٢٤ ، ١٫٧٦ + {frac|٢|٣}"}},
    // Question 30, Form33
    {.screen = {.size = {8550, 6270}, .titleLeft = 3120, .titleTop = 240,
                .answers = comparisonCaptions(),
                .key = 1,
                .picture = kBackground1.file, .icon = kPencilIcon.file},
     .statement = {"Image1", {600, 840, 7455, 2055}, {"q30-statement.bmp", {495, 146}},
                   "_قارن_ بين:\n٣{sqrt|٢} ، ٢{sqrt|٣}"}},
};

} // namespace questionrows

using questionrows::kQuestions;

} // namespace exams
