#include "exams/Vospreth/content.h"

#include "exam/questiontemplate.h"
#include "exams/Vospreth/pictures.h"
#include "exams/styles.h"

namespace exams {

namespace {

using namespace exam;

// All four answer buttons of a screen on which any button shows an option picture.
constexpr StoredColor kPictureScreenColor = kLightYellow;

// --- Title screen and intro screens ------------------------------------------------------

constexpr ControlDesign kTitleControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {360, 7080, 2655, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};

constexpr ControlDesign kIntro1Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {600, 600, 7815, 3135},
     .picture = kBanner1.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {4320, 3840, 3975, 2655},
     .picture = kTarget.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 5880, 2655, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};

constexpr ControlDesign kIntro2Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {600, 600, 7815, 2655},
     .picture = kBanner2.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {1080, 3720, 6975, 1455},
     .picture = kLegend.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {3120, 5760, 2655, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};
// Only the legend flashes; the start button keeps "START".
constexpr PropertySet kLegendShown[] = {
    {.control = "Image2", .property = Property::Visible, .value = 1}};
constexpr PropertySet kLegendHidden[] = {
    {.control = "Image2", .property = Property::Visible, .value = 0}};

// --- Question screens ------------------------------------------------------------------

constexpr std::array<AnswerDesign, 4> kQuestion9Answers = withBackColor(
    {AnswerDesign{.picture = "q09-option1.jpg"}, {.picture = "q09-option2.jpg"},
     {.picture = "q09-option3.jpg"}, {.picture = "q09-option4.jpg"}},
    kPictureScreenColor);
constexpr std::array<AnswerDesign, 4> kQuestion12Answers = withBackColor(
    {AnswerDesign{.picture = "q12-option1.jpg"}, {.picture = "q12-option2.jpg"},
     {.picture = "q12-option3.jpg"}, {.picture = "q12-option4.jpg"}},
    kPictureScreenColor);
constexpr std::array<AnswerDesign, 4> kQuestion13Answers = withBackColor(
    {AnswerDesign{.picture = "q13-option1.jpg"}, {.picture = "q13-option2.jpg"},
     {.picture = "q13-option3.jpg"}, {.picture = "q13-option4.jpg"}},
    kPictureScreenColor);

constexpr QuestionDesign kQuestions[] = {
    // Question 1, Form2
    {.size = {8880, 4920}, .titleName = "Label2", .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {360, 720, 8055, 2055}, "q01-statement.bmp"},
     .answers = captions("أ)  73,44", "ب) 734,4", "ج)  7,344", "د) 0,7344"),
     .key = 3,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 2, Form4
    {.size = {7770, 5040}, .titleLeft = 3120, .titleTop = 120,
     .statement = {"Image1", {240, 720, 7095, 1695}, "q02-statement.bmp"},
     .answers = captions("أ) 0,005", "ب)  0,5", "ج)  0,05", "د) 50 %0"),
     .key = 1,
     .picture = kBackground.file, .icon = kTrayIcon.file},
    // Question 3, Form5
    {.size = {9450, 5265}, .titleLeft = 3960, .titleTop = 120,
     .statement = {"Image1", {120, 720, 9135, 1695}, "q03-statement.bmp"},
     .answers = captions("           أ) 30", "          ب)  120", "         ج)   6/5", "د) (5 *  6 ) / 100"),
     .arrangement = Arrangement::Grid, .key = 2,
     .picture = kBackground.file, .icon = kTrayIcon.file},
    // Question 4, Form6
    {.size = {8595, 5220}, .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {240, 720, 7935, 1695}, "q04-statement.bmp"},
     .answers = captions("أ)  3", "ب)  16", "ج)  25", "د)   9"),
     .key = 4,
     .picture = kBackground.file, .icon = kTrayIcon.file},
    // Question 5, Form7
    {.size = {8835, 5115}, .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8415, 1935}, "q05-statement.bmp"},
     .answers = captions("أ)  1", "ب)  3", "ج)  5", "د)  2 "),
     .key = 3, .next = {.caption = " التالي >>"},
     .picture = kBackground.file, .icon = kTrayIcon.file},
    // Question 6, Form8
    {.size = {9720, 5535}, .titleLeft = 4080, .titleTop = 120,
     .statement = {"Image1", {240, 840, 9255, 1935}, "q06-statement.wmf"},
     .answers = captions("أ)  1/ 5", "ب)  4/1", "ج)   3/1", "د)  3/2"),
     .key = 1, .focusOrder = kFocusNavigationAnswersSwapped,
     .picture = kBackground.file, .icon = kTrayIcon.file},
    // Question 7, Form9
    {.size = {8730, 5145}, .titleLeft = 3600, .titleTop = 0,
     .statement = {"Image1", {240, 600, 8295, 2055}, "q07-statement.wmf"},
     .answers = captions("أ)  1/ 6", "ب) 1/ 2", "ج) 1/ 3", "د) 2/ 3"),
     .key = 3, .focusOrder = kFocusAnswersRetryNextBack,
     .picture = kBackground.file, .icon = kTrayIcon.file},
    // Question 8, Form10
    {.size = {9135, 5355}, .titleLeft = 3840, .titleTop = 120,
     .statement = {"Image1", {240, 840, 8655, 1815}, "q08-statement.bmp"},
     .answers = withFont(captions("أ)  48", "ب)  57", "ج)  75", "د)  84"), kArial18Regular),
     .key = 3,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 9, Form11
    {.size = {9390, 5550}, .titleLeft = 4200, .titleTop = 120,
     .statement = {"Image1", {720, 720, 7815, 1815}, "q09-statement.bmp"},
     .answers = kQuestion9Answers,
     .answerHeight = 855, .key = 4,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 10, Form12
    {.size = {9750, 5400}, .titleLeft = 4320, .titleTop = 120,
     .statement = {"Image1", {360, 960, 9015, 1935}, "q10-statement.wmf"},
     .answers = captions("أ)  59/ 50", "ب) 113/ 100", "ج)  6/ 5", "د)  29/ 25"),
     .key = 2,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 11, Form13
    {.size = {9045, 5055}, .titleLeft = 3120, .titleTop = 240,
     .statement = {"Image1", {120, 840, 8655, 1935}, "q11-statement.bmp"},
     .answers = {AnswerDesign{.caption = "أ)  ــ 42"}, {.caption = "ب)  ــ 24"}, {.caption = "ج)  ــ 12"},
                 flat({.caption = "د)  ــ 48"})},
     .key = 2,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 12, Form14
    {.size = {8850, 6165}, .titleLeft = 3240, .titleTop = 120,
     .statement = {"Image1", {120, 840, 8535, 2055}, "q12-statement.bmp"},
     .answers = kQuestion12Answers,
     .arrangement = Arrangement::Grid, .answerHeight = 735, .key = 3,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 13, Form15
    {.size = {9435, 6375}, .titleLeft = 3720, .titleTop = 120,
     .statement = {"Image1", {120, 720, 9135, 2295}, "q13-statement.bmp"},
     .answers = kQuestion13Answers,
     .arrangement = Arrangement::Grid, .answerHeight = 735, .key = 2,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 14, Form16
    {.size = {8850, 5280}, .titleLeft = 3240, .titleTop = 120,
     .statement = {"Image1", {120, 720, 8535, 2175}, "q14-statement.bmp"},
     .answers = withBackColor({AnswerDesign{.caption = "أ)  1"}, {.picture = "q14-option2.jpg"},
                               {.caption = "ج)  3"}, {.caption = "د)  4"}},
                              kPictureScreenColor),
     .answerHeight = 735, .key = 1, .back = {.caption = "<<السابق"},
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 15, Form17
    {.size = {9180, 5145}, .titleLeft = 3360, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8775, 1815}, "q15-statement.bmp"},
     .answers = captions("أ)  صفر", "ب) 1/ 2", "ج)  2/ ع", "د) (س+ع) /2ع"),
     .key = 3,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 16, Form18
    {.size = {11220, 5835}, .titleLeft = 8280, .titleTop = 360,
     .statement = {"Image1", {4920, 960, 6135, 2055}, "q16-statement.bmp"},
     .figure = PictureBoxDesign{"Image2", {120, 120, 4575, 2895}, "q16-figure.bmp"},
     .answers = {AnswerDesign{.caption = "أ) 12 سم"}, flat({.caption = "ب) 8 سم"}), {.caption = "ج) 10 سم"},
                 {.caption = "د) 14 سم"}},
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = nullptr},
    // Question 17, Form19
    {.size = {10095, 6120}, .titleLeft = 6960, .titleTop = 720,
     .statement = {"Image1", {5400, 1560, 4455, 1575}, "q17-statement.wmf"},
     .figure = PictureBoxDesign{"Image2", {480, 240, 4335, 3255}, "q17-figure.bmp"},
     .answers = captions("أ)  45 ْ", "ب) 50 ْ", "ج) 60 ْ", "د) 65 ْ"),
     .answerHeight = 735, .key = 4,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 18, Form20
    {.size = {9075, 5160}, .titleLeft = 3360, .titleTop = 120,
     .statement = {"Image5", {240, 720, 8535, 1935}, "q18-statement.bmp"},
     .answers = captions("أ)   ــ1  ", "ب)  صفر", "ج)  1", "د)  3"),
     .key = 1,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 19, Form21
    {.size = {10830, 6030}, .titleLeft = 7680, .titleTop = 480,
     .statement = {"Image2", {5640, 1320, 4815, 1935}, "q19-statement.wmf"},
     .figure = PictureBoxDesign{"Image1", {240, 120, 4935, 3255}, "q19-figure.bmp"},
     .answers = captions("أ)  150 ْ", "ب)  145 ْ", "ج)  144 ْ", "د)  155 ْ"),
     .answerHeight = 735, .key = 3,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 20, Form22
    {.size = {10065, 5640}, .titleLeft = 7320, .titleTop = 360,
     .statement = {"Image2", {4920, 1200, 5055, 1935}, "q20-statement.wmf"},
     .figure = PictureBoxDesign{"Image1", {120, 120, 4695, 3135}, "q20-figure.bmp"},
     .answers = captions("أ)  93,7 سم2", "ب) 71,4 سم2", "ج)  48,6 سم2", "د) 15,4 سم2"),
     .answerHeight = 735, .key = 4, .back = {.caption = "<<السابق"},
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 21, Form24
    {.size = {8010, 4800}, .titleLeft = 2880, .titleTop = 240,
     .statement = {"Image1", {120, 840, 7695, 1695}, "q21-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 22, Form25
    {.size = {8220, 5250}, .titleLeft = 2880, .titleTop = 240,
     .statement = {"Image1", {120, 840, 7935, 1815}, "q22-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 23, Form26
    {.size = {8385, 5220}, .titleLeft = 3120, .titleTop = 240,
     .statement = {"Image1", {120, 840, 8175, 2175}, "q23-statement.bmp"},
     .answers = captions("(أ) ", "(ب)", "(ج) ", "(د)"),
     .key = 1,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 24, Form27
    {.size = {8685, 5025}, .titleLeft = 2760, .titleTop = 240,
     .statement = {"Image1", {120, 840, 8295, 1935}, "q24-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 4,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 25, Form28
    {.size = {8610, 4995}, .titleLeft = 2760, .titleTop = 240,
     .statement = {"Image1", {240, 840, 7935, 1935}, "q25-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 26, Form29
    {.size = {8730, 5145}, .titleLeft = 3000, .titleTop = 240,
     .statement = {"Image1", {120, 840, 8295, 2055}, "q26-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 1, .next = {.caption = "   التالي>>"},
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 27, Form30
    {.size = {7140, 5115}, .titleName = "Label1", .titleLeft = 1800, .titleTop = 240,
     .statement = {"Image1", {240, 840, 6135, 1815}, "q27-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 3,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 28, Form31
    {.size = {6660, 5220}, .titleLeft = 1920, .titleTop = 240,
     .statement = {"Image1", {240, 1080, 6015, 1695}, "q28-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 29, Form32
    {.size = {6810, 4935}, .titleLeft = 1920, .titleTop = 120,
     .statement = {"Image1", {240, 840, 6135, 1815}, "q29-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 1,
     .picture = kBackground.file, .icon = kTickIcon.file},
    // Question 30, Form33
    {.size = {8550, 6225}, .titleLeft = 3240, .titleTop = 120,
     .statement = {"Image1", {1080, 840, 6255, 1815}, "q30-statement.bmp"},
     .answers = comparisonCaptions(),
     .key = 2,
     .picture = kBackground.file, .icon = kTickIcon.file},
};
static_assert(std::size(kQuestions) == kQuestionCount);
static_assert(keysValid(kQuestions));

// --- Assets ----------------------------------------------------------------------------

constexpr AssetDesign kQuestionAssets[] = {
    {"q01-statement.bmp", {531, 113}},
    {"q02-statement.bmp", {446, 111}},
    {"q03-statement.bmp", {590, 112}},
    {"q04-statement.bmp", {545, 111}},
    {"q05-statement.bmp", {568, 109}},
    {"q06-statement.wmf", {8551, 1711}},
    {"q07-statement.wmf", {8551, 1711}},
    {"q08-statement.bmp", {568, 113}},
    {"q09-statement.bmp", {341, 115}},
    {"q10-statement.wmf", {6391, 1531}},
    {"q11-statement.bmp", {509, 100}},
    {"q12-statement.bmp", {557, 124}},
    {"q13-statement.bmp", {557, 137}},
    {"q14-statement.bmp", {521, 134}},
    {"q15-statement.bmp", {578, 123}},
    {"q16-statement.bmp", {423, 124}},
    {"q17-statement.wmf", {3691, 1711}},
    {"q18-statement.bmp", {496, 112}},
    {"q19-statement.wmf", {3691, 1891}},
    {"q20-statement.wmf", {5311, 1891}},
    {"q21-statement.bmp", {472, 101}},
    {"q22-statement.bmp", {472, 101}},
    {"q23-statement.bmp", {473, 113}},
    {"q24-statement.bmp", {579, 112}},
    {"q25-statement.bmp", {449, 115}},
    {"q26-statement.bmp", {450, 112}},
    {"q27-statement.bmp", {328, 113}},
    {"q28-statement.bmp", {327, 111}},
    {"q29-statement.bmp", {328, 112}},
    {"q30-statement.bmp", {327, 112}},
    {"q16-figure.bmp", {335, 169}},
    {"q17-figure.bmp", {328, 294}},
    {"q19-figure.bmp", {329, 221}},
    {"q20-figure.bmp", {350, 204}},
    {"q09-option1.jpg", {119, 57}},
    {"q09-option2.jpg", {87, 66}},
    {"q09-option3.jpg", {105, 58}},
    {"q09-option4.jpg", {122, 56}},
    {"q12-option1.jpg", {189, 38}},
    {"q12-option2.jpg", {197, 38}},
    {"q12-option3.jpg", {191, 38}},
    {"q12-option4.jpg", {187, 37}},
    {"q13-option1.jpg", {182, 35}},
    {"q13-option2.jpg", {182, 37}},
    {"q13-option3.jpg", {170, 34}},
    {"q13-option4.jpg", {155, 37}},
    {"q14-option2.jpg", {92, 37}},
};
constexpr auto kAssets = joinAssets(kScreenPictures, kQuestionAssets);
static_assert(filesDistinct(kAssets));

constexpr ExamContent kContent{
    .name = "Vospreth",
    .title = {.window = {.caption = "Vospreth", .size = {10620, 8550}, .backColor = kTitleScreenColor,
                         .picture = kTitleArt.file},
              .controls = kTitleControls,
              .blink = BlinkDesign{.phase1 = kStartReadsStart, .phase2 = kStartReadsArabic}},
    .intro1 = {.window = {.caption = "اولا:الاختيار من متعدد", .size = {8880, 7470},
                          .picture = kBackground.file, .icon = kAbcIcon.file},
               .controls = kIntro1Controls,
               // The target hides while the start button reads "START" and shows with the Arabic word.
               .blink = BlinkDesign{.phase1 = kStartReadsStartPictureHidden, .phase2 = kStartReadsArabicPictureShown}},
    .intro2 = {.window = {.caption = kComparisonIntroCaption, .size = {8715, 7335},
                          .picture = kBackground.file, .icon = kExclamationIcon.file},
               .controls = kIntro2Controls,
               .blink = BlinkDesign{.phase1 = kLegendShown, .phase2 = kLegendHidden}},
    .questionStyle = {.titleFont = kArial1575BoldUnderlined,
                      .titleForeColor = 0x00008000u,
                      .answerFont = kArial18Bold,
                      .answerBackColor = kPaleYellow,
                      .next = kArabicNext,
                      .back = kArabicBack,
                      .retry = kArabicRetry,
                      .result = {.caption = kResultButtonCaption, .width = 3015,
                                 .height = 615, .font = kSansSerif12Bold}},
    .questions = std::span<const QuestionDesign, kQuestionCount>(kQuestions),
    .result = {.window = {.caption = kResultCaption, .size = {11880, 8370},
                          .picture = kBackground.file},
               .headingBackColor = kTeal,
               .halfHeadingFont = kArial18BoldUnderlined,
               .valueCellColor = kPaleCyan,
               .totalButton = {.kind = ControlKind::CommandButton, .name = "Command1",
                               .rect = {6720, 6840, 4935, 855},
                               .caption = kTotalButtonCaption, .font = kArabicTypesetting24Regular},
               .totalLabel = {.kind = ControlKind::Label, .name = "Label125",
                              .rect = {4560, 6840, 1935, 855}, .font = kArial18Bold,
                              .backColor = kLightOrange},
               .onLoad = kTotalLabelHidden,
               .onTotal = kTotalLabelShown,
               .retryLeft = 2160, .retryTop = 7440, .exitLeft = 120, .exitTop = 7440,
               .blink = {.phase1 = kHeadingAndTotalFramed, .phase2 = kHeadingAndTotalUnframed}},
    .programIcon = kTrayIcon.file,
    .assets = kAssets,
};

} // namespace

const ExamContent &vosprethDesign()
{
    return kContent;
}

} // namespace exams
