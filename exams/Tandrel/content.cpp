#include "exams/Tandrel/content.h"

#include "exam/questiontemplate.h"
#include "exams/Tandrel/pictures.h"
#include "exams/styles.h"

namespace exams {

namespace {

using namespace exam;

// --- Title screen and intro screens ------------------------------------------------------

constexpr ControlDesign kTitleControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {360, 6720, 3015, 1695},
     .caption = "Start", .font = kArial36BoldUnderlined},
};
// The title screen and the first intro write the Arabic word with one stroke fewer.
constexpr const char *kShortArabicStart = "إبـــدأ";
// The design caption "Start" shows only until the first tick.
constexpr PropertySet kTitleReadsArabic[] = {{.control = "Command1", .text = kShortArabicStart}};

constexpr ControlDesign kIntro1Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {600, 720, 7815, 2655},
     .picture = kBanner1.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {4320, 3960, 3975, 2655},
     .picture = kTarget.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 6000, 2655, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};
// The target is hidden while the button reads "START" and shown while it reads the Arabic word.
constexpr PropertySet kIntro1ReadsArabic[] = {
    {.control = "Command1", .text = kShortArabicStart},
    {.control = "Image2", .property = Property::Visible, .value = 1}};

constexpr ControlDesign kIntro2Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {600, 600, 7815, 2655},
     .picture = kBanner2.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {1080, 3720, 6975, 1455},
     .picture = kLegend.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {3120, 5760, 2655, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};

// --- Question screens ------------------------------------------------------------------

// A button that shows an option picture: empty caption, and the font it stores all the same.
constexpr AnswerDesign pictureAnswer(const char *picture)
{
    return {.picture = picture, .font = kArial1425Bold};
}

constexpr QuestionDesign kQuestions[] = {
    // Question 1, Form2
    {.size = {8880, 5400}, .titleName = "Label2", .titleLeft = 3360, .titleTop = 360,
     .statement = {"Image1", {360, 960, 8175, 1695}, "q01-statement.bmp"},
     .answers = withFont(captions("أ)  3/1", "ب)  4/1", "ج)  2/1", "د)  4"), kArial1575Bold),
     .key = 1, .retryLabelWidth = 2175,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 2, Form4
    {.size = {9360, 5370}, .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {240, 840, 8775, 1695}, "q02-statement.bmp"},
     .answers = captions("أ)  -3", "ب)  -2", "ج)  -1", "د)   3"),
     .key = 1, .buttonLabelOffset = 600, .retryLabelWidth = 1695,
     .picture = kBackground2.file, .icon = kPencilIcon.file},
    // Question 3, Form5
    {.size = {10050, 5580}, .titleLeft = 3840, .titleTop = 120,
     .statement = {"Image1", {240, 840, 9615, 2175}, "q03-statement.bmp"},
     .answers = captions("أ) 8", "ب)  12", "ج)  16", "د)  20"),
     .key = 4, .buttonLabelOffset = 600,
     .picture = kBackground2.file, .icon = kPencilIcon.file},
    // Question 4, Form6
    {.size = {8595, 5610}, .titleLeft = 3120, .titleTop = 120,
     .statement = {"Image1", {120, 720, 8295, 2055}, "q04-statement.bmp"},
     .answers = captions("أ) 3/4  ", "ب)  2/3", "ج)  11/12", "د)  1"),
     .answerHeight = 735, .key = 2, .buttonLabelOffset = 600,
     .picture = kBackground2.file, .icon = kPencilIcon.file},
    // Question 5, Form7
    {.size = {9420, 5880}, .titleLeft = 3840, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8895, 2175}, "q05-statement.bmp"},
     .answers = captions("أ)  24", "ب)  12", "ج)  8", "د) 4/7"),
     .answerHeight = 735, .key = 3, .buttonLabelOffset = 600,
     .picture = kBackground2.file, .icon = kPencilIcon.file},
    // Question 6, Form8
    {.size = {10080, 5070}, .titleLeft = 3840, .titleTop = 120,
     .statement = {"Image1", {240, 720, 9615, 2055}, "q06-statement.bmp"},
     .answers = captions("أ )  1", "ب)  2", "ج)  صفر", "د) 3"),
     .key = 1, .buttonLabelOffset = 600,
     .picture = kBackground2.file, .icon = kPencilIcon.file},
    // Question 7, Form9
    {.size = {8985, 5955}, .titleLeft = 3600, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8415, 1935}, "q07-statement.bmp"},
     .answers = captions("أ) 3", "ب) 6", "ج) 8", "د) 2"),
     .key = 1, .buttonLabelOffset = 600,
     .picture = kBackground2.file, .icon = kPencilIcon.file},
    // Question 8, Form10
    {.size = {9795, 5280}, .titleLeft = 3960, .titleTop = 120,
     .statement = {"Image1", {240, 600, 9255, 2175}, "q08-statement.bmp"},
     .answers = withFont(captions("أ)  ص/2", "ب)  2ص", "ج)  ص+2", "د)  3ص"), kArial1425Regular),
     .key = 2, .buttonLabelOffset = 600,
     .picture = kBackground1.file, .icon = kNotepadIcon.file},
    // Question 9, Form11
    {.size = {9750, 5265}, .titleLeft = 4080, .titleTop = 120,
     .statement = {"Image1", {240, 600, 9375, 1935}, "q09-statement.bmp"},
     .answers = captions("أ)   22", "ب)  24", "ج)  33", "د)   39"),
     .key = 4,
     .picture = kBackground1.file, .icon = kNotepadIcon.file},
    // Question 10, Form12
    {.size = {10455, 6330}, .titleLeft = 4320, .titleTop = 240,
     .statement = {"Image1", {360, 720, 9615, 2055}, "q10-statement.bmp"},
     .answers = {pictureAnswer("q10-option1.jpg"), pictureAnswer("q10-option2.jpg"),
                 pictureAnswer("q10-option3.jpg"), pictureAnswer("q10-option4.jpg")},
     .answerHeight = 855, .key = 4,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 11, Form13
    {.size = {9735, 5625}, .titleLeft = 3720, .titleTop = 240,
     .statement = {"Image1", {720, 840, 8295, 2055}, "q11-statement.bmp"},
     .answers = {AnswerDesign{.caption = "أ)   2/1"}, {.caption = "ب)  5/3"}, {.caption = "ج)  2/3"},
                 flat({.caption = "د)   3/5"})},
     .key = 4, .retryLabelWidth = 1695,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 12, Form14
    {.size = {9555, 5700}, .titleLeft = 3720, .titleTop = 240,
     .statement = {"Image1", {120, 840, 9375, 2175}, "q12-statement.bmp"},
     .answers = captions("أ)  3", "ب)  2", "ج)  1", "د) غير ذلك"),
     .key = 1,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 13, Form15
    {.size = {10155, 5625}, .titleLeft = 3840, .titleTop = 240,
     .statement = {"Image1", {360, 840, 9615, 2055}, "q13-statement.bmp"},
     .answers = {pictureAnswer("q13-option1.jpg"), pictureAnswer("q13-option2.jpg"),
                 AnswerDesign{.caption = "ج) 5س+5ص"}, AnswerDesign{.caption = "د)  - س- ص"}},
     .answerHeight = 855, .key = 2,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 14, Form16
    {.size = {9105, 5475}, .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {360, 720, 8535, 1935}, "q14-statement.bmp"},
     .answers = {pictureAnswer("q14-option1.jpg"), pictureAnswer("q14-option2.jpg"),
                 pictureAnswer("q14-option3.jpg"), pictureAnswer("q14-option4.jpg")},
     .answerHeight = 855, .key = 3,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 15, Form17
    {.size = {10485, 5730}, .titleLeft = 3720, .titleTop = 120,
     .statement = {"Image1", {240, 720, 10095, 2175}, "q15-statement.bmp"},
     .answers = captions("أ)  13", "ب) 31", "ج)  40", "د) 7"),
     .key = 4, .buttonLabelOffset = 600,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 16, Form18
    {.size = {9900, 7050}, .titleLeft = 6960, .titleTop = 360,
     .statement = {"Image1", {4560, 1080, 5175, 2295}, "q16-statement.bmp"},
     .figure = PictureBoxDesign{"Image2", {240, 240, 4095, 3375}, "q16-figure.bmp"},
     .answers = withFont({AnswerDesign{.caption = "أ) س + ص + 180 ْ"}, flat({.caption = "ب) س + ص - 180 ْ"}),
                          {.caption = "(ج) 180 ْ - ( س + ص"}, {.caption = "د) 360 ْ + س + ص"}},
                         kArial1575Bold),
     .arrangement = Arrangement::Grid, .answerHeight = 855, .bottomRowHeight = 735, .key = 2,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 17, Form19
    {.size = {8385, 5880}, .titleLeft = 2760, .titleTop = 120,
     .statement = {"Image1", {240, 720, 7935, 2055}, "q17-statement.bmp"},
     .answers = {AnswerDesign{.caption = "أ)  2"}, AnswerDesign{.caption = "ب)  1"},
                 pictureAnswer("q17-option3.jpg"), pictureAnswer("q17-option4.jpg")},
     .answerHeight = 855, .key = 1,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 18, Form20
    {.size = {9720, 6330}, .titleLeft = 6840, .titleTop = 480,
     .statement = {"Image5", {4800, 1200, 4695, 2055}, "q18-statement.bmp"},
     .figure = PictureBoxDesign{"Image2", {240, 360, 4095, 3135}, "q18-figure.bmp"},
     .answers = captions("أ)   6  ", "ب)  9", "ج) 10", "د)  12"),
     .answerHeight = 735, .key = 4,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 19, Form21
    {.size = {11715, 6300}, .titleLeft = 8880, .titleTop = 240,
     .statement = {"Image2", {6600, 960, 4935, 2415}, "q19-statement.wmf"},
     .figure = PictureBoxDesign{"Image1", {120, 120, 6015, 3255}, "q19-figure.bmp"},
     .answers = captions("أ)  270 ْ", "ب) 230 ْ", "ج) 210 ْ", "د)  190 ْ"),
     .key = 2,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 20, Form22
    {.size = {10065, 6060}, .titleLeft = 7440, .titleTop = 480,
     .statement = {"Image2", {5400, 1200, 4455, 2175}, "q20-statement.wmf"},
     .figure = PictureBoxDesign{"Image1", {360, 120, 4695, 3255}, "q20-figure.bmp"},
     .answers = captions("أ)   20 ْ", "ب)   30 ْ", "ج)   45  ْ", "د)   غير كافى"),
     .answerHeight = 735, .key = 4,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 21, Form24
    {.size = {9045, 5775}, .titleLeft = 3240, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8655, 2175}, "q21-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 22, Form25
    {.size = {8985, 5460}, .titleLeft = 3120, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8655, 2295}, "q22-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 4,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 23, Form26
    {.size = {8115, 5475}, .titleLeft = 2520, .titleTop = 120,
     .statement = {"Image1", {360, 840, 7455, 2175}, "q23-statement.bmp"},
     .answers = captions("(أ) ", "(ب)", "(ج) ", "(د)"),
     .key = 1,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 24, Form27
    {.size = {7665, 5625}, .titleLeft = 2280, .titleTop = 240,
     .statement = {"Image1", {120, 840, 7455, 2175}, "q24-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 25, Form28
    {.size = {8610, 5715}, .titleLeft = 2760, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8175, 2175}, "q25-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 1, .buttonLabelOffset = 600,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 26, Form29
    {.size = {8730, 5835}, .titleLeft = 2880, .titleTop = 240,
     .statement = {"Image1", {120, 960, 8415, 2175}, "q26-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2, .buttonLabelOffset = 600,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 27, Form30
    {.size = {8130, 5625}, .titleName = "Label1", .titleLeft = 2640, .titleTop = 120,
     .statement = {"Image1", {240, 840, 7455, 2175}, "q27-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 28, Form31
    {.size = {8805, 5580}, .titleLeft = 2880, .titleTop = 120,
     .statement = {"Image1", {360, 720, 7815, 2175}, "q28-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 29, Form32
    {.size = {8415, 5580}, .titleLeft = 2520, .titleTop = 120,
     .statement = {"Image1", {120, 720, 8055, 2295}, "q29-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
    // Question 30, Form33
    {.size = {8550, 6270}, .titleLeft = 3120, .titleTop = 240,
     .statement = {"Image1", {600, 840, 7455, 2055}, "q30-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 1,
     .picture = kBackground1.file, .icon = kPencilIcon.file},
};
static_assert(std::size(kQuestions) == kQuestionCount);
static_assert(keysValid(kQuestions));

// --- Result screen ---------------------------------------------------------------------

// The caption beside the "=" button; it lies behind the template's controls.
constexpr ControlDesign kResultFurther[] = {
    {.kind = ControlKind::Label, .name = "Label124", .rect = {6480, 6480, 4455, 495},
     .caption = "النتيـــــــجة النهائية", .font = kArial18BoldUnderlined, .backColor = kPaleYellow},
};

// --- Assets ----------------------------------------------------------------------------

constexpr AssetDesign kQuestionAssets[] = {
    {"q01-statement.bmp", {520, 111}},
    {"q02-statement.bmp", {606, 113}},
    {"q03-statement.bmp", {630, 148}},
    {"q04-statement.bmp", {630, 136}},
    {"q05-statement.bmp", {629, 139}},
    {"q06-statement.bmp", {629, 139}},
    {"q07-statement.bmp", {628, 138}},
    {"q08-statement.bmp", {630, 138}},
    {"q09-statement.bmp", {648, 125}},
    {"q10-statement.bmp", {629, 137}},
    {"q11-statement.bmp", {541, 135}},
    {"q12-statement.bmp", {617, 138}},
    {"q13-statement.bmp", {617, 137}},
    {"q14-statement.bmp", {534, 124}},
    {"q15-statement.bmp", {663, 149}},
    {"q16-statement.bmp", {343, 147}},
    {"q17-statement.bmp", {500, 146}},
    {"q18-statement.bmp", {293, 136}},
    {"q19-statement.wmf", {4365, 2026}},
    {"q20-statement.wmf", {4365, 2026}},
    {"q21-statement.bmp", {582, 147}},
    {"q22-statement.bmp", {593, 147}},
    {"q23-statement.bmp", {508, 149}},
    {"q24-statement.bmp", {448, 148}},
    {"q25-statement.bmp", {557, 148}},
    {"q26-statement.bmp", {556, 146}},
    {"q27-statement.bmp", {495, 148}},
    {"q28-statement.bmp", {497, 147}},
    {"q29-statement.bmp", {497, 147}},
    {"q30-statement.bmp", {495, 146}},
    {"q16-figure.bmp", {264, 183}},
    {"q18-figure.bmp", {275, 213}},
    {"q19-figure.bmp", {410, 201}},
    {"q20-figure.bmp", {304, 215}},
    {"q10-option1.jpg", {108, 60}},
    {"q10-option2.jpg", {116, 61}},
    {"q10-option3.jpg", {103, 53}},
    {"q10-option4.jpg", {127, 57}},
    {"q13-option1.jpg", {112, 53}},
    {"q13-option2.jpg", {127, 57}},
    {"q14-option1.jpg", {96, 39}},
    {"q14-option2.jpg", {99, 41}},
    {"q14-option3.jpg", {80, 57}},
    {"q14-option4.jpg", {71, 57}},
    {"q17-option3.jpg", {68, 61}},
    {"q17-option4.jpg", {88, 52}},
};
constexpr auto kAssets = joinAssets(kScreenPictures, kQuestionAssets);
static_assert(filesDistinct(kAssets));

constexpr ExamContent kContent{
    .name = "Tandrel",
    .title = {.window = {.caption = "Tandrel", .size = {10620, 8550}, .backColor = kTitleScreenColor,
                         .picture = kTitleArt.file, .icon = kNotepadIcon.file},
              .controls = kTitleControls,
              .blink = BlinkDesign{.phase1 = kTitleReadsArabic, .phase2 = kStartReadsStart}},
    .intro1 = {.window = {.caption = "أولا:الاختيار من متعدد", .size = {8880, 7470},
                          .picture = kBackground1.file, .icon = kAbcIcon.file},
               .controls = kIntro1Controls,
               .blink = BlinkDesign{.phase1 = kStartReadsStartPictureHidden, .phase2 = kIntro1ReadsArabic}},
    .intro2 = {.window = {.caption = kComparisonIntroCaption, .size = {8715, 7335},
                          .picture = kBackground1.file, .icon = kQuestionIcon.file},
               .controls = kIntro2Controls,
               .blink = BlinkDesign{.phase1 = kStartReadsStartPictureHidden, .phase2 = kStartReadsArabicPictureShown}},
    .questionStyle = {.titleFont = kArial1575BoldUnderlined,
                      .titleForeColor = kPaleYellow,
                      .answerFont = kArial18Bold,
                      .answerBackColor = kLightYellow,
                      .next = kEnglishNext,
                      .back = kEnglishBack,
                      .retry = kEnglishRetry,
                      .result = kEnglishResult,
                      .buttonLabels = kArabicButtonLabels},
    .questions = std::span<const QuestionDesign, kQuestionCount>(kQuestions),
    .result = {.window = {.caption = kResultCaption, .size = {11880, 8475},
                          .picture = kBackground1.file, .icon = kFolderIcon.file},
               .headingBackColor = kPaleGreen,
               .halfHeadingFont = kArial18BoldUnderlined,
               .valueCellColor = kPaleCyan,
               .totalButton = {.kind = ControlKind::CommandButton, .name = "Command1",
                               .rect = {5640, 6480, 615, 495}, .caption = "=",
                               .font = kSansSerif18Regular},
               .totalLabel = {.kind = ControlKind::Label, .name = "Label125",
                              .rect = {1920, 6480, 3495, 495}, .font = kArial18BoldUnderlined,
                              .backColor = 0x00FF80FFu},
               .furtherControls = kResultFurther,
               .retryLeft = 7320, .retryTop = 7560, .exitLeft = 2640, .exitTop = 7560,
               // The total label is visible from the start, so its frame blinks from the first tick.
               .blink = {.phase1 = kHeadingAndTotalFramed, .phase2 = kHeadingAndTotalUnframed}},
    .programIcon = kQuestionIcon.file,
    .assets = kAssets,
};

} // namespace

const ExamContent &tandrelDesign()
{
    return kContent;
}

} // namespace exams
