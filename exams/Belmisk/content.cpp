#include "exams/Belmisk/content.h"

#include "exam/questiontemplate.h"
#include "exams/Belmisk/pictures.h"
#include "exams/styles.h"

namespace exams {

namespace {

using namespace exam;

constexpr StoredColor kPureYellow = 0x0000FFFFu;

// Every question screen shows the pencil icon.
constexpr const char *kQuestionScreenIcon = kPencilIcon.file;

// Four answer buttons that show option pictures and no caption.
constexpr std::array<AnswerDesign, 4> pictures(const char *a, const char *b, const char *c,
                                               const char *d)
{
    return {AnswerDesign{.picture = a}, AnswerDesign{.picture = b}, AnswerDesign{.picture = c},
            AnswerDesign{.picture = d}};
}

// --- Title screen and intro screens ------------------------------------------------------

constexpr ControlDesign kTitleControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {360, 6960, 2775, 1455},
     .caption = "START", .font = kBookman36SemiBold},
};

constexpr ControlDesign kIntro1Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {240, 1080, 8415, 2895},
     .picture = kBanner1.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {4080, 4200, 4215, 2535},
     .picture = kTarget.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 6120, 2775, 1215},
     .caption = "START", .font = kBookman36SemiBold},
};

// The section 2 intro says what the letters of the comparison problems stand for, one letter a
// line in labels beside its start button.
constexpr ControlDesign legendLine(const char *name, int top, const char *caption)
{
    return {.kind = ControlKind::Label, .name = name, .rect = {3120, top, 5355, 390}, .caption = caption,
            .font = kArial12Bold, .backStyle = 0, .foreColor = kDarkBlue};
}

constexpr ControlDesign kIntro2Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {360, 480, 7935, 3015},
     .picture = kBanner2.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {720, 3960, 7335, 1695},
     .picture = kLegend.file},
    legendLine("Label1", 5760, "(أ) الكمية الأولى أكبر"),
    legendLine("Label2", 6150, "(ب) الكمية الثانية أكبر"),
    legendLine("Label3", 6540, "(ج) الكميتان متساويتان"),
    legendLine("Label4", 6930, "(د) المعطيات لا تكفي للمقارنة"),
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {120, 5760, 2775, 1575},
     .caption = "START", .font = kBookman36Light},
};

// --- Question screens ------------------------------------------------------------------

constexpr QuestionDesign kQuestions[] = {
    // Question 1, Form2
    {.size = {8880, 4920}, .titleName = "Label2", .titleLeft = 3600, .titleTop = 240,
     .statement = {"Image1", {360, 840, 8175, 1575}, "q01-statement.bmp"},
     .answers = captions("أ)  4", "ب)  8", "ج)  3", "د) صفر"),
     .answerHeight = 735, .key = 4, .retryLabelWidth = 2175,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 2, Form4
    {.size = {9360, 5370}, .titleLeft = 3960, .titleTop = 120,
     .statement = {"Image1", {120, 720, 9135, 1935}, "q02-statement.bmp"},
     .answers = captions("أ) 12 كم/س", "ب) 9 كم /س", "ج) 3 كم/س", "د) غير ذلك"),
     .answerHeight = 735, .key = 3, .buttonLabelOffset = 600,
     .retryLabelWidth = 1695,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 3, Form5
    {.size = {9930, 5265}, .titleLeft = 4200, .titleTop = 120,
     .statement = {"Image1", {120, 720, 9615, 1695}, "q03-statement.bmp"},
     .answers = captions("أ) 32", "ب)  31", "ج)  30", "د)  29"),
     .answerHeight = 735, .key = 3, .buttonLabelOffset = 600,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 4, Form6
    {.size = {8595, 5220}, .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {1320, 720, 6255, 1815}, "q04-statement.bmp"},
     .answers = withBackColor({AnswerDesign{.picture = "q04-option1.jpg", .font = kArial1425Bold},
                               {.picture = "q04-option2.jpg", .font = kArial1425Bold},
                               {.picture = "q04-option3.jpg", .font = kArial1425Bold},
                               {.caption = "د) غير ذلك"}},
                              kPureYellow),
     .answerHeight = 735, .key = 2,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 5, Form7
    {.size = {8430, 5625}, .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {240, 720, 7935, 2055}, "q05-statement.bmp"},
     .answers = captions("أ)  12", "ب)  3", "ج)  4", "د) غير ذلك"),
     .answerHeight = 855, .key = 2,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 6, Form8
    {.size = {10080, 7245}, .titleLeft = 3960, .titleTop = 240,
     .statement = {"Image1", {240, 840, 9255, 2415}, "q06-statement.bmp"},
     .answers = withFont(pictures("q06-option1.jpg", "q06-option2.jpg", "q06-option3.jpg", "q06-option4.jpg"),
                         kArial1575Bold),
     .arrangement = Arrangement::Grid, .answerHeight = 975, .key = 4,
     .focusOrder = kFocusNavigationAnswersSwapped,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 7, Form9
    {.size = {8730, 5145}, .titleLeft = 3600, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8295, 1575}, "q07-statement.bmp"},
     .answers = captions("أ) 1", "ب) 2", "ج) 4", "د) أكبر من 4"),
     .answerHeight = 735, .key = 2,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 8, Form10
    {.size = {9705, 6660}, .titleLeft = 4200, .titleTop = 120,
     .statement = {"Image1", {240, 600, 9255, 2175}, "q08-statement.bmp"},
     .answers = withBackColor(withFont(pictures("q08-option1.jpg", "q08-option2.jpg",
                                                "q08-option3.jpg", "q08-option4.jpg"),
                                       kArial1425Regular),
                              kPaleGreen),
     .arrangement = Arrangement::Grid, .answerHeight = 855, .key = 2,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 9, Form11
    {.size = {10935, 5730}, .titleLeft = 4320, .titleTop = 120,
     .statement = {"Image1", {120, 600, 10575, 2655}, "q09-statement.bmp"},
     .answers = withFont(captions("أ)  1) فقط", "ب)  1) ، 2) فقط", "ج)  1) ، 3) فقط", "د) 1) ، 2) ، 3"),
                         kArial1575Bold),
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 10, Form12
    {.size = {9975, 5400}, .titleLeft = 4200, .titleTop = 240,
     .statement = {"Image1", {360, 840, 9015, 1935}, "q10-statement.bmp"},
     .answers = captions("أ)   1,2", "ب)  2", "ج)  0,2", "د)  0,8"),
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 11, Form13
    {.size = {9045, 5055}, .titleLeft = 3240, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8535, 1575}, "q11-statement.bmp"},
     .answers = {AnswerDesign{.caption = "أ)  10/س"}, {.caption = "ب)  100/س"},
                 {.caption = "ج) 1000/س"}, flat({.caption = "د)  س/100"})},
     .answerHeight = 735, .key = 3, .retryLabelWidth = 1695,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 12, Form14
    {.size = {8850, 5040}, .titleLeft = 3240, .titleTop = 240,
     .statement = {"Image1", {120, 840, 8535, 1575}, "q12-statement.bmp"},
     .answers = captions("أ)  2", "ب)  3", "ج)  4", "د) 6"),
     .answerHeight = 735, .key = 4,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 13, Form15
    {.size = {10155, 5355}, .titleLeft = 3960, .titleTop = 120,
     .statement = {"Image1", {240, 840, 9615, 1695}, "q13-statement.bmp"},
     .answers = captions("أ) 1", "ب) 3", "ج) 4", "د) 9"),
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 14, Form16
    {.size = {9105, 5280}, .titleLeft = 3360, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8535, 1695}, "q14-statement.bmp"},
     .answers = captions("أ)  2", "ب)  4", "ج)  8", "د)  16"),
     .answerHeight = 735, .key = 2,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 15, Form17
    {.size = {9180, 5145}, .titleLeft = 3480, .titleTop = 120,
     .statement = {"Image1", {240, 720, 8775, 1575}, "q15-statement.bmp"},
     .answers = captions("أ)  ــ 10", "ب) ــ 5", "ج)  صفر", "د) 5"),
     .answerHeight = 735, .key = 4, .buttonLabelOffset = 600,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 16, Form18
    {.size = {9105, 5250}, .titleLeft = 3720, .titleTop = 240,
     .statement = {"Image1", {360, 840, 8535, 1575}, "q16-statement.bmp"},
     .answers = {AnswerDesign{.picture = "q16-option1.jpg", .font = kArial1425Bold},
                 flat({.caption = "ب) 5 ط"}), {.caption = "ج) 25 ط"}, {.caption = "د) 100 ط"}},
     .answerHeight = 735, .key = 3,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 17, Form19
    {.size = {8670, 4830}, .titleLeft = 3120, .titleTop = 120,
     .statement = {"Image1", {120, 720, 8295, 1575}, "q17-statement.bmp"},
     .answers = captions("أ)  13 ط", "ب)  17 ط", "ج) 26 ط", "د) 34 ط"),
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 18, Form20
    {.size = {9330, 5325}, .titleLeft = 3720, .titleTop = 240,
     .statement = {"Image5", {240, 840, 8895, 1575}, "q18-statement.bmp"},
     .answers = {AnswerDesign{.picture = "q18-option1.jpg", .font = kArial1425Bold},
                 {.caption = "ب)  2 ط"}, {.caption = "ج) 4"},
                 {.picture = "q18-option4.jpg", .font = kArial1425Bold}},
     .answerHeight = 735, .key = 4,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 19, Form21
    {.size = {10830, 6300}, .titleLeft = 7680, .titleTop = 360,
     .statement = {"Image2", {5400, 960, 4815, 1935}, "q19-statement.bmp"},
     .figure = PictureBoxDesign{"Image1", {240, 120, 4575, 2775}, "q19-figure.bmp"},
     .answers = captions("أ)  12,5ط - 48", "ب) 12,5ط - 24", "ج) 25ط - 48", "د)  50ط - 24"),
     .arrangement = Arrangement::Grid, .answerHeight = 735, .key = 2,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 20, Form22
    {.size = {10065, 6705}, .titleLeft = 7320, .titleTop = 360,
     .statement = {"Image2", {4560, 1200, 5415, 1935}, "q20-statement.bmp"},
     .figure = PictureBoxDesign{"Image1", {120, 240, 4215, 3015}, "q20-figure.bmp"},
     .answers = captions("أ) 2 ــ ط/2 سم2", "ب)  ط/2 ــ 1سم2", "ج)  ط ــ 2سم2", "د)  (ط ــ 1) /2 سم"),
     .arrangement = Arrangement::Grid, .answerHeight = 855, .bottomRowHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 21, Form24
    {.size = {9045, 5775}, .titleLeft = 3240, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8535, 1935}, "q21-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 22, Form25
    {.size = {9600, 5460}, .titleLeft = 3600, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8895, 2055}, "q22-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 2,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 23, Form26
    {.size = {8385, 5475}, .titleLeft = 3120, .titleTop = 240,
     .statement = {"Image1", {120, 840, 8055, 1935}, "q23-statement.bmp"},
     .answers = captions("(أ) ", "(ب)", "(ج) ", "(د)"),
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 24, Form27
    {.size = {8325, 5370}, .titleLeft = 3000, .titleTop = 240,
     .statement = {"Image1", {240, 840, 7935, 1815}, "q24-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 25, Form28
    {.size = {8610, 5355}, .titleLeft = 3000, .titleTop = 240,
     .statement = {"Image1", {240, 840, 8175, 1695}, "q25-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 2, .buttonLabelOffset = 600,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 26, Form29
    {.size = {8730, 5445}, .titleLeft = 3000, .titleTop = 240,
     .statement = {"Image1", {120, 960, 8415, 1695}, "q26-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 3,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 27, Form30
    {.size = {7920, 5385}, .titleName = "Label1", .titleLeft = 2520, .titleTop = 240,
     .statement = {"Image1", {240, 840, 7455, 1695}, "q27-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 1,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 28, Form31
    {.size = {8805, 5220}, .titleLeft = 3120, .titleTop = 120,
     .statement = {"Image1", {360, 720, 8055, 1815}, "q28-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 4,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 29, Form32
    {.size = {8415, 5145}, .titleLeft = 2880, .titleTop = 120,
     .statement = {"Image1", {120, 720, 8055, 1935}, "q29-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 3,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},
    // Question 30, Form33
    {.size = {8550, 6270}, .titleLeft = 3360, .titleTop = 240,
     .statement = {"Image1", {240, 840, 7815, 1815}, "q30-statement.bmp"},
     .answers = comparisonCaptions(),
     .answerHeight = 735, .key = 2,
     .picture = kBackground.file, .icon = kQuestionScreenIcon},};
static_assert(std::size(kQuestions) == kQuestionCount);
static_assert(keysValid(kQuestions));

// --- Result screen ---------------------------------------------------------------------

// The clip-art lies behind the transparent total label, which shows the total on its card.
constexpr ControlDesign kResultFurther[] = {
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {4680, 6240, 2775, 2175},
     .picture = kClipart.file},
};
constexpr PropertySet kResultLoad[] = {
    {.control = "Label124", .property = Property::Visible, .value = 0},
    {.control = "Image2", .property = Property::Visible, .value = 0}};
constexpr PropertySet kResultTotal[] = {
    {.control = "Label124", .property = Property::Visible, .value = 1},
    {.control = "Image2", .property = Property::Visible, .value = 1}};
constexpr PropertySet kResultBlink1[] = {
    {.control = "Label1", .property = Property::BorderStyle, .value = 1}};
constexpr PropertySet kResultBlink2[] = {
    {.control = "Label1", .property = Property::BorderStyle, .value = 0}};

// --- Assets ----------------------------------------------------------------------------

constexpr AssetDesign kQuestionAssets[] = {
    {"q01-statement.bmp", {570, 99}},
    {"q02-statement.bmp", {568, 126}},
    {"q03-statement.bmp", {568, 111}},
    {"q04-statement.bmp", {378, 114}},
    {"q05-statement.bmp", {545, 137}},
    {"q06-statement.bmp", {569, 161}},
    {"q07-statement.bmp", {568, 89}},
    {"q08-statement.bmp", {570, 147}},
    {"q09-statement.bmp", {569, 161}},
    {"q10-statement.bmp", {570, 124}},
    {"q11-statement.bmp", {568, 90}},
    {"q12-statement.bmp", {568, 101}},
    {"q13-statement.bmp", {593, 103}},
    {"q14-statement.bmp", {591, 113}},
    {"q15-statement.bmp", {593, 98}},
    {"q16-statement.bmp", {591, 89}},
    {"q17-statement.bmp", {592, 100}},
    {"q18-statement.bmp", {616, 88}},
    {"q19-statement.bmp", {317, 114}},
    {"q20-statement.bmp", {375, 123}},
    {"q21-statement.bmp", {581, 123}},
    {"q22-statement.bmp", {579, 122}},
    {"q23-statement.bmp", {580, 124}},
    {"q24-statement.bmp", {533, 121}},
    {"q25-statement.bmp", {533, 109}},
    {"q26-statement.bmp", {531, 99}},
    {"q27-statement.bmp", {533, 113}},
    {"q28-statement.bmp", {530, 114}},
    {"q29-statement.bmp", {529, 115}},
    {"q30-statement.bmp", {532, 124}},
    {"q19-figure.bmp", {261, 161}},
    {"q20-figure.bmp", {209, 183}},
    {"q04-option1.jpg", {95, 40}},
    {"q04-option2.jpg", {87, 40}},
    {"q04-option3.jpg", {93, 40}},
    {"q06-option1.jpg", {184, 65}},
    {"q06-option2.jpg", {180, 69}},
    {"q06-option3.jpg", {197, 70}},
    {"q06-option4.jpg", {200, 72}},
    {"q08-option1.jpg", {200, 49}},
    {"q08-option2.jpg", {211, 50}},
    {"q08-option3.jpg", {205, 50}},
    {"q08-option4.jpg", {211, 55}},
    {"q16-option1.jpg", {112, 45}},
    {"q18-option1.jpg", {102, 45}},
    {"q18-option4.jpg", {104, 46}},
};
constexpr auto kAssets = joinAssets(kScreenPictures, kQuestionAssets);
static_assert(filesDistinct(kAssets));

constexpr ExamContent kContent{
    .name = "Belmisk",
    .title = {.window = {.caption = "Belmisk", .size = {10620, 8550}, .backColor = kTitleScreenColor,
                         .picture = kTitleArt.file, .icon = kPagesIcon.file},
              .controls = kTitleControls,
              .blink = BlinkDesign{.phase1 = kStartReadsStart, .phase2 = kStartReadsArabic}},
    .intro1 = {.window = {.caption = "أولا:مسائل الاختيار من متعدد", .size = {8880, 7470},
                          .picture = kBackground.file, .icon = kAbcIcon.file},
               .controls = kIntro1Controls},
    .intro2 = {.window = {.caption = kComparisonIntroCaption, .size = {8715, 7440},
                          .picture = kBackground.file, .icon = kQuestionIcon.file},
               .controls = kIntro2Controls,
               .blink = BlinkDesign{.phase1 = kStartReadsStart, .phase2 = kStartReadsArabic}},
    .questionStyle = {.titleFont = kArial1575BoldUnderlined,
                      .titleForeColor = kMaroon,
                      .answerFont = kArial18Bold,
                      .answerBackColor = kLightYellow,
                      .next = kEnglishNext,
                      .back = kEnglishBack,
                      .retry = kEnglishRetry,
                      .result = kEnglishResult,
                      .buttonLabels = kArabicButtonLabels},
    .questions = std::span<const QuestionDesign, kQuestionCount>(kQuestions),
    .result = {.window = {.caption = kResultCaption, .size = {12510, 8385},
                          .picture = kBackground.file, .icon = kFolderIcon.file},
               .headingBackColor = kTeal,
               .halfHeadingFont = kArabicTypesetting2625BoldUnderlined,
               .valueCellColor = kPaleGreen,
               .totalButton = {.kind = ControlKind::CommandButton, .name = "Command1",
                               .rect = {7680, 6840, 4455, 855},
                               .caption = kTotalButtonCaption, .font = kArabicTypesetting24Bold},
               .totalLabel = {.kind = ControlKind::Label, .name = "Label124",
                              .rect = {6360, 6360, 1215, 855},
                              .font = kArabicTypesetting2625BoldUnderlined,
                              .backStyle = 0},
               .furtherControls = kResultFurther,
               .onLoad = kResultLoad,
               .onTotal = kResultTotal,
               .retryLeft = 2160, .retryTop = 7560, .exitLeft = 120, .exitTop = 7560,
               .blink = {.phase1 = kResultBlink1, .phase2 = kResultBlink2}},
    .resultMessage = "تهانينا !!! لقد انتهيت من حل جميع الأسئلة!والآن هيا لترى النتيجة التى حصلت عليها",
    .programIcon = kQuestionIcon.file,
    .assets = kAssets,
};

} // namespace

const ExamContent &belmiskDesign()
{
    return kContent;
}

} // namespace exams
