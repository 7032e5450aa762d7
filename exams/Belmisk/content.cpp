/*
 * Describes the Belmisk exam as constant data: its windows, controls, styles, texts and pictures,
 * gathered in one ExamContent that belmiskDesign() hands out. The shared screen classes build from
 * this data. Property settings refer to controls by their name strings, so a renamed control has
 * to be renamed in each table that mentions it. The question designs and the asset list come from
 * ContentTables, fed by the tables of the two included headers.
 */
#include "exams/Belmisk/content.h"

#include "exams/Belmisk/pictures.h"
#include "exams/Belmisk/questions.h"
#include "exams/styles.h"

namespace exams {

namespace {

using namespace exam;

// --- Title screen and intro screens ------------------------------------------------------

constexpr ControlDesign kTitleControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {360, 6960, 2775, 1455},
     .caption = "START", .font = kBookman36SemiBold},
};

// The names are local to a screen: Image1, Image2 and Command1 occur again on the second intro
// with other places and pictures.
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
    // The left edge of 3120 clears the start button, which ends at 120 + 2775 = 2895. Back style 0
    // makes the label transparent, so the window's background picture shows behind the text.
    return {.kind = ControlKind::Label, .name = name, .rect = {3120, top, 5355, 390}, .caption = caption,
            .font = kArial12Bold, .backStyle = 0, .foreColor = kDarkBlue};
}

// The lines are 390 high and their tops are 390 apart, so they touch without overlapping; the last
// ends at 6930 + 390 = 7320, inside the window's height of 7440. The letters keep the order of
// kAnswerLetters, so key 3 of a comparison problem means that the two quantities are equal.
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

// --- Result screen ---------------------------------------------------------------------

// The clip-art lies behind the transparent total label, which shows the total on its card.
constexpr ControlDesign kResultFurther[] = {
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {4680, 6240, 2775, 2175},
     .picture = kClipart.file},
};
// Applied by ResultScreen::load(). Label124 is the total label named in kContent, the first number
// after the table's own labels, since markLabelNumber(30) is 123; Image2 comes from
// kResultFurther. Both are out of sight until the total is asked for.
constexpr PropertySet kTotalAndClipartHidden[] = {
    {.control = "Label124", .property = Property::Visible, .value = 0},
    {.control = "Image2", .property = Property::Visible, .value = 0}};
// Applied by ResultScreen::total() before it writes the sum. It must name the same controls as the
// hidden set, or one would stay invisible. Load runs once per run, so coming back to the result
// screen after a retry does not hide them again.
constexpr PropertySet kTotalAndClipartShown[] = {
    {.control = "Label124", .property = Property::Visible, .value = 1},
    {.control = "Image2", .property = Property::Visible, .value = 1}};
// The two blink phases set the same property of the same label, so each undoes the other and the
// frame comes and goes. Label1 is the main heading that ResultScreen::addHeadings() makes.
constexpr PropertySet kHeadingFramed[] = {
    {.control = "Label1", .property = Property::BorderStyle, .value = 1}};
constexpr PropertySet kHeadingUnframed[] = {
    {.control = "Label1", .property = Property::BorderStyle, .value = 0}};

// The question screens and every asset, from exams/Belmisk/questions.h and pictures.h.
using Tables = ContentTables<kQuestions, kScreenPictures>;

// As a constexpr object it can point only to data with static storage, which is why the control
// and property tables above stand at namespace scope. Designated initialisers must follow the
// order in which the members are declared, so a new entry has to go in its proper place. The total
// label ends at 6360 + 1215 = 7575, just left of the total button at 7680.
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
    .questionStyle = withEnglishNavigation({.titleFont = kArial1575BoldUnderlined,
                                            .titleForeColor = kMaroon,
                                            .answerFont = kArial18Bold,
                                            .answerBackColor = kLightYellow}),
    .questions = Tables::kQuestionDesigns,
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
               .onLoad = kTotalAndClipartHidden,
               .onTotal = kTotalAndClipartShown,
               .retryLeft = 2160, .retryTop = 7560, .exitLeft = 120, .exitTop = 7560,
               .blink = {.phase1 = kHeadingFramed, .phase2 = kHeadingUnframed}},
    .resultMessage = "تهانينا !!! لقد انتهيت من حل جميع الأسئلة!والآن هيا لترى النتيجة التى حصلت عليها",
    .programIcon = kQuestionIcon.file,
    .assets = Tables::kAssets,
};

} // namespace

// The reference stays valid for the whole run, as ScreenRegistry needs, because it stores the
// reference and makes no copy.
const ExamContent &belmiskDesign()
{
    return kContent;
}

} // namespace exams
