#include "exams/Qorvane/content.h"

#include "exam/questiontemplate.h"
#include "exams/Qorvane/pictures.h"
#include "exams/styles.h"

namespace exams {

namespace {

using namespace exam;

// The answer buttons that show option pictures.
constexpr StoredColor kPictureButtonColor = kLightYellow;

// --- Title screen and intro screens ------------------------------------------------------

constexpr ControlDesign kTitleControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 6840, 2775, 1455},
     .caption = "START", .font = kBookman2775SemiBold},
};

constexpr ControlDesign kIntro1Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {360, 480, 8175, 3015},
     .picture = kBanner1.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {4920, 3720, 3615, 3015},
     .picture = kTarget.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 5520, 2535, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};

constexpr ControlDesign kIntro2Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {360, 360, 7935, 3375},
     .picture = kBanner2.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {840, 4200, 6855, 1815},
     .picture = kLegend.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 6240, 1935, 975},
     .caption = "Start", .font = kSansSerif135Bold},
};

// --- Question screens ------------------------------------------------------------------

constexpr NavOverride kQuestion1Nav{.height = 615, .font = kSansSerif12Bold};

constexpr std::array<AnswerDesign, 4> kQuestion18Answers = {
    AnswerDesign{.picture = "q18-option1.jpg", .font = FontSpec{}, .backColor = kPictureButtonColor},
    AnswerDesign{.picture = "q18-option2.jpg", .font = FontSpec{}, .backColor = kPictureButtonColor},
    AnswerDesign{.picture = "q18-option3.jpg", .font = FontSpec{}, .backColor = kPictureButtonColor},
    AnswerDesign{.picture = "q18-option4.jpg", .font = FontSpec{}, .backColor = kPictureButtonColor},
};

constexpr QuestionDesign kQuestions[] = {
    // Question 1, Form2
    {.size = {8760, 5400}, .titleName = "Label2", .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8295, 2055}, "q01-statement.bmp"},
     .answers = captions("أ)  12", "ب)  9", "ج) 15", "د)  18"),
     .key = 4, .next = kQuestion1Nav, .retry = kQuestion1Nav,
     .picture = kBackground3.file, .icon = kCardIndexIcon.file},
    // Question 2, Form4
    {.size = {9525, 5550}, .titleLeft = 4080, .titleTop = 120,
     .statement = {"Image1", {120, 720, 9255, 2055}, "q02-statement.bmp"},
     .answers = captions("أ)  -3", "ب)  -2", "ج)  -1", "د)   3"),
     .key = 1,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 3, Form5
    {.size = {10050, 5580}, .titleLeft = 4320, .titleTop = 240,
     .statement = {"Image1", {120, 960, 9735, 2175}, "q03-statement.bmp"},
     .answers = captions("أ)  -4", "ب)  صفر", "ج)  2 / س", "د)  4 / س"),
     .key = 4,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 4, Form6
    {.size = {8595, 5265}, .titleLeft = 3240, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8055, 1815}, "q04-statement.bmp"},
     .answers = captions("أ) 24  ", "ب)  20", "ج)  22", "د)  18"),
     .key = 2, .back = {.caption = "<<السابق"},
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 5, Form7
    {.size = {9045, 5640}, .titleLeft = 3720, .titleTop = 240,
     .statement = {"Image1", {360, 840, 8415, 1935}, "q05-statement.bmp"},
     .answers = {AnswerDesign{.caption = "أ)  س - ص", .font = kArial1575Bold},
                 {.caption = "ب)  س + ص", .font = kArial1575Bold},
                 {.caption = "ج)  ص - س", .font = kArial1575Bold},
                 {.picture = "q05-option4.jpg", .font = kArabicTransparent1125Bold, .backColor = kPictureButtonColor}},
     .answerHeight = 855, .key = 3,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 6, Form8
    {.size = {10080, 4875}, .titleLeft = 4320, .titleTop = 240,
     .statement = {"Image1", {360, 840, 9615, 1815}, "q06-statement.bmp"},
     .answers = captions("أ )  5", "ب)  10", "ج)  12", "د)  15"),
     .key = 2,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 7, Form9
    {.size = {8985, 5250}, .titleLeft = 3720, .titleTop = 120,
     .statement = {"Image1", {120, 840, 8655, 1575}, "q07-statement.bmp"},
     .answers = captions("أ) 20 %0", "ب) 40%0", "ج) 60%0", "د) 0 8%0"),
     .key = 4,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 8, Form10
    {.size = {9270, 4755}, .titleLeft = 3720, .titleTop = 120,
     .statement = {"Image1", {120, 720, 9015, 1575}, "q08-statement.bmp"},
     .answers = withFont(captions("أ)  4", "ب)  8", "ج)  16", "د)  24"), kArial18Regular),
     .key = 3,
     .picture = kBackground3.file, .icon = kWritingIcon.file},
    // Question 9, Form11
    {.size = {9750, 4770}, .titleLeft = 4320, .titleTop = 240,
     .statement = {"Image1", {240, 840, 9375, 1455}, "q09-statement.bmp"},
     .answers = captions("أ)   4", "ب)  9", "ج)  1", "د)   3"),
     .key = 1,
     .picture = kBackground2.file, .icon = kCardIndexIcon.file},
    // Question 10, Form12
    {.size = {10455, 4770}, .titleLeft = 4560, .titleTop = 120,
     .statement = {"Image1", {120, 720, 10095, 1695}, "q10-statement.bmp"},
     .answers = captions("أ)  - 90", "ب)  45", "ج)  270", "د)  240"),
     .key = 3,
     .picture = kBackground2.file, .icon = kPenIcon.file},
    // Question 11, Form13
    {.size = {10200, 5865}, .titleLeft = 4080, .titleTop = 240,
     .statement = {"Image1", {240, 960, 9735, 2175}, "q11-statement.bmp"},
     .answers = {AnswerDesign{.caption = "أ)  2/1"}, {.caption = "ب)  1"}, {.caption = "ج)  2"}, flat({.caption = "د)   4"})},
     .key = 4,
     .picture = kBackground2.file, .icon = kPenIcon.file},
    // Question 12, Form14
    {.size = {9555, 5460}, .titleLeft = 3600, .titleTop = 240,
     .statement = {"Image1", {120, 960, 9375, 1935}, "q12-statement.bmp"},
     .answers = captions("أ)  4", "ب)  9", "ج)  16", "د)  25"),
     .key = 1,
     .picture = kBackground2.file, .icon = kPenIcon.file},
    // Question 13, Form15
    {.size = {10680, 5475}, .titleLeft = 4080, .titleTop = 240,
     .statement = {"Image1", {240, 840, 10095, 2175}, "q13-statement.bmp"},
     .answers = captions("أ)  2", "ب)  10", "ج)  7", "د)  14"),
     .key = 2,
     .picture = kBackground3.file, .icon = kCardIndexIcon.file},
    // Question 14, Form16
    {.size = {8565, 5505}, .titleLeft = 3000, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8175, 2295}, "q14-statement.bmp"},
     .answers = captions("أ)  2", "ب)  4", "ج)  8", "د)  16"),
     .key = 3,
     .picture = kBackground3.file, .icon = kCardIndexIcon.file},
    // Question 15, Form17
    {.size = {10200, 5505}, .titleLeft = 3840, .titleTop = 240,
     .statement = {"Image1", {120, 960, 9855, 1935}, "q15-statement.bmp"},
     .answers = captions("أ)  5", "ب) 2/7", "ج)  9", "د) 5/14"),
     .key = 4,
     .picture = kBackground3.file, .icon = kCardIndexIcon.file},
    // Question 16, Form18
    {.size = {9900, 6300}, .titleLeft = 6960, .titleTop = 480,
     .statement = {"Image1", {4680, 1200, 5055, 1815}, "q16-statement.bmp"},
     .figure = PictureBoxDesign{"Image2", {120, 120, 4335, 3615}, "q16-figure.bmp"},
     .answers = {AnswerDesign{.caption = "أ)  5,4"}, flat({.caption = "ب)   4,6"}), {.caption = "ج)   4,5"}, {.caption = "د)   6,4"}},
     .key = 3,
     .picture = kBackground3.file, .icon = kCardIndexIcon.file},
    // Question 17, Form19
    {.size = {10530, 6345}, .titleLeft = 7440, .titleTop = 120,
     .statement = {"Image1", {5520, 720, 4935, 2535}, "q17-statement.bmp"},
     .figure = PictureBoxDesign{"Image2", {120, 240, 5295, 3615}, "q17-figure.bmp"},
     .answers = captions("أ)  3سم2", "ب)  3,5 سم2", "ج)  4سم2", "د)  4,5سم2"),
     .answerHeight = 735, .key = 4,
     .picture = kBackground3.file, .icon = kCardIndexIcon.file},
    // Question 18, Form20
    {.size = {10935, 6315}, .titleLeft = 8040, .titleTop = 240,
     .statement = {"Image5", {5880, 840, 4815, 2175}, "q18-statement.bmp"},
     .figure = PictureBoxDesign{"Image2", {240, 120, 5295, 3615}, "q18-figure.bmp"},
     .answers = kQuestion18Answers,
     .answerHeight = 855, .key = 1,
     .picture = kBackground3.file, .icon = kWritingIcon.file},
    // Question 19, Form21
    {.size = {10560, 6300}, .titleLeft = 7560, .titleTop = 360,
     .statement = {"Image2", {5520, 840, 4935, 2415}, "q19-statement.bmp"},
     .figure = PictureBoxDesign{"Image1", {240, 120, 4575, 3495}, "q19-figure.bmp"},
     .answers = captions("أ)  480  ْ", "ب) 630  ْ", "ج)  360  ْ", "د)  540  ْ"),
     .key = 3,
     .picture = kBackground2.file, .icon = kPenIcon.file},
    // Question 20, Form22
    {.size = {10665, 5955}, .titleLeft = 7680, .titleTop = 360,
     .statement = {"Image2", {5880, 1080, 4455, 2175}, "q20-statement.bmp"},
     .figure = PictureBoxDesign{"Image1", {360, 120, 4695, 3255}, "q20-figure.bmp"},
     .answers = captions("أ)   40  ْ", "ب)  100  ْ", "ج)  140  ْ", "د)   60  ْ"),
     .key = 1,
     .picture = kBackground2.file, .icon = kPenIcon.file},
    // Question 21, Form24
    {.size = {9045, 5775}, .titleLeft = 3240, .titleTop = 240,
     .statement = {"Image1", {240, 960, 8655, 2175}, "q21-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 22, Form25
    {.size = {8715, 5280}, .titleLeft = 3120, .titleTop = 240,
     .statement = {"Image1", {360, 960, 7935, 1935}, "q22-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 23, Form26
    {.size = {9135, 5160}, .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {480, 840, 8295, 1695}, "q23-statement.bmp"},
     .answers = captions("أ) 9", "ب) 8", "ج)  10", "د) 12"),
     .key = 2,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 24, Form27
    {.size = {8850, 5745}, .titleLeft = 3240, .titleTop = 240,
     .statement = {"Image1", {360, 840, 8055, 2415}, "q24-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 25, Form28
    {.size = {9000, 5505}, .titleLeft = 3000, .titleTop = 240,
     .statement = {"Image1", {1320, 720, 6495, 2175}, "q25-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 26, Form29
    {.size = {8730, 5835}, .titleLeft = 3000, .titleTop = 240,
     .statement = {"Image1", {120, 1080, 8415, 2175}, "q26-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 27, Form30
    {.size = {9030, 5325}, .titleName = "Label1", .titleLeft = 3000, .titleTop = 240,
     .statement = {"Image1", {120, 960, 8775, 1935}, "q27-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 28, Form31
    {.size = {8805, 5580}, .titleLeft = 3240, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8175, 2415}, "q28-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 29, Form32
    {.size = {9420, 5280}, .titleLeft = 3120, .titleTop = 240,
     .statement = {"Image1", {120, 840, 9015, 2175}, "q29-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground1.file, .icon = kPenIcon.file},
    // Question 30, Form33
    {.size = {8550, 6270}, .titleLeft = 3240, .titleTop = 240,
     .statement = {"Image1", {600, 840, 7455, 2175}, "q30-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 4,
     .picture = kBackground1.file, .icon = kPenIcon.file},
};
static_assert(std::size(kQuestions) == kQuestionCount);
static_assert(keysValid(kQuestions));

// --- Assets ----------------------------------------------------------------------------

constexpr AssetDesign kQuestionAssets[] = {
    {"q01-statement.bmp", {568, 134}},
    {"q02-statement.bmp", {629, 137}},
    {"q03-statement.bmp", {631, 138}},
    {"q04-statement.bmp", {583, 126}},
    {"q05-statement.bmp", {582, 125}},
    {"q06-statement.bmp", {667, 102}},
    {"q07-statement.bmp", {665, 100}},
    {"q08-statement.bmp", {665, 102}},
    {"q09-statement.bmp", {666, 92}},
    {"q10-statement.bmp", {665, 91}},
    {"q11-statement.bmp", {581, 135}},
    {"q12-statement.bmp", {677, 126}},
    {"q13-statement.bmp", {678, 125}},
    {"q14-statement.bmp", {521, 148}},
    {"q15-statement.bmp", {629, 124}},
    {"q16-statement.bmp", {317, 126}},
    {"q17-statement.bmp", {342, 161}},
    {"q18-statement.bmp", {319, 149}},
    {"q19-statement.bmp", {319, 150}},
    {"q20-statement.bmp", {317, 135}},
    {"q21-statement.bmp", {511, 139}},
    {"q22-statement.bmp", {511, 126}},
    {"q23-statement.bmp", {606, 114}},
    {"q24-statement.bmp", {425, 138}},
    {"q25-statement.bmp", {424, 138}},
    {"q26-statement.bmp", {558, 139}},
    {"q27-statement.bmp", {618, 136}},
    {"q28-statement.bmp", {487, 163}},
    {"q29-statement.bmp", {641, 148}},
    {"q30-statement.bmp", {449, 147}},
    {"q16-figure.bmp", {271, 234}},
    {"q17-figure.bmp", {340, 184}},
    {"q18-figure.bmp", {318, 185}},
    {"q19-figure.bmp", {251, 215}},
    {"q20-figure.bmp", {268, 161}},
    {"q05-option4.jpg", {126, 63}},
    {"q18-option1.jpg", {136, 56}},
    {"q18-option2.jpg", {154, 51}},
    {"q18-option3.jpg", {145, 51}},
    {"q18-option4.jpg", {145, 48}},
};
constexpr auto kAssets = joinAssets(kScreenPictures, kQuestionAssets);
static_assert(filesDistinct(kAssets));

constexpr ExamContent kContent{
    .name = "Qorvane",
    .title = {.window = {.caption = "Qorvane", .size = kTitleScreenSize, .backColor = kTitleScreenColor,
                         .picture = kTitleArt.file, .icon = kPageIcon.file},
              .controls = kTitleControls,
              .blink = BlinkDesign{.phase1 = kStartReadsStart, .phase2 = kStartReadsArabic}},
    .intro1 = {.window = {.caption = "أولا:الاختيار من متعدد", .size = {8880, 7020},
                          .picture = kBackground1.file, .icon = kAbcIcon.file},
               .controls = kIntro1Controls},
    .intro2 = {.window = {.caption = kComparisonIntroCaption, .size = {8715, 7335},
                          .picture = kBackground2.file, .icon = kExclamationIcon.file},
               .controls = kIntro2Controls},
    .questionStyle = {.titleFont = kArial1575BoldUnderlined,
                      .titleForeColor = kMaroon,
                      .answerFont = kArial18Bold,
                      .answerBackColor = kPaleYellow,
                      .next = kArabicNext,
                      .back = kArabicBack,
                      .retry = kArabicRetry,
                      .result = {.caption = kResultButtonCaption, .width = 2895,
                                 .height = 615, .font = kSansSerif12Bold}},
    .questions = std::span<const QuestionDesign, kQuestionCount>(kQuestions),
    .result = {.window = {.caption = kResultCaption, .size = {11880, 8355},
                          .picture = kBackground1.file, .icon = kFolderIcon.file},
               .headingBackColor = kTeal,
               .halfHeadingFont = kArial18BoldUnderlined,
               .valueCellColor = kPaleGreen,
               .totalButton = {.kind = ControlKind::CommandButton, .name = "Command1",
                               .rect = {6600, 6480, 5055, 975},
                               .caption = kTotalButtonCaption, .font = kArabicTypesetting2625Regular},
               .totalLabel = {.kind = ControlKind::Label, .name = "Label125",
                              .rect = {4560, 6600, 1935, 735}, .font = kArial18Bold,
                              .backColor = kLightOrange},
               .onLoad = kTotalLabelHidden,
               .onTotal = kTotalLabelShown,
               .retryLeft = 2160, .retryTop = 7440, .exitLeft = 120, .exitTop = 7440,
               .blink = {.phase1 = kHeadingAndTotalFramed, .phase2 = kHeadingAndTotalUnframed}},
    .programIcon = kCardIndexIcon.file,
    .assets = kAssets,
};

} // namespace

const ExamContent &qorvaneDesign()
{
    return kContent;
}

} // namespace exams
