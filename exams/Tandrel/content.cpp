/*
 * Describes the whole exam as one compile-time constant, from the title screen through two intros
 * and the questions to the result screen. Each screen pairs a table of controls in their design
 * state with two blink phases, lists of property changes that find their control by its name.
 * Question screens and assets are not written here but generated from the question and picture
 * tables through ContentTables. The finished constant leaves through tandrelDesign(), which the
 * build reads to lay out the question screens.
 */
#include "exams/Tandrel/content.h"

#include "exams/Tandrel/pictures.h"
#include "exams/Tandrel/questions.h"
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

// Rectangles are left, top, width and height. The button ends at 240 + 2655 = 2895, left of the
// target's edge at 4320, so the two share the lower part of the screen without overlapping. The
// names must stay as they are: kIntro1ReadsArabic looks up "Command1" and "Image2" by these
// strings, and a mistyped one would still compile.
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

// The button and second picture carry the same names as on the first intro, so both intros can use
// the same shared set for their first phase. Vertically the pieces stack without touching: the
// banner ends at 600 + 2655 = 3255, the legend runs from 3720 to 5175 and the button starts at
// 5760.
constexpr ControlDesign kIntro2Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {600, 600, 7815, 2655},
     .picture = kBanner2.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {1080, 3720, 6975, 1455},
     .picture = kLegend.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {3120, 5760, 2655, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};

// --- Result screen ---------------------------------------------------------------------

// The caption beside the "=" button; it lies behind the template's controls.
constexpr ControlDesign kResultFurther[] = {
    {.kind = ControlKind::Label, .name = "Label124", .rect = {6480, 6480, 4455, 495},
     .caption = "النتيـــــــجة النهائية", .font = kArial18BoldUnderlined, .backColor = kPaleYellow},
};

// The question screens and every asset, from exams/Tandrel/questions.h and pictures.h.
using Tables = ContentTables<kQuestions, kScreenPictures>;

// Designated initializers must follow the order in which the members are declared, so a new entry
// cannot go just anywhere. The title's phases run opposite to the intros': its first phase sets
// the Arabic word, so the first tick already changes the designed caption. On the result screen
// the total label, "=" button and further caption form one row at top 6480, with gaps of 225: 1920
// + 3495 = 5415 to 5640, then 5640 + 615 = 6255 to 6480.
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
    .questionStyle = withEnglishNavigation({.titleFont = kArial1575BoldUnderlined,
                                            .titleForeColor = kPaleYellow,
                                            .answerFont = kArial18Bold,
                                            .answerBackColor = kLightYellow}),
    .questions = Tables::kQuestionDesigns,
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
    .assets = Tables::kAssets,
};

} // namespace

// The reference is to a constant with static storage, so callers may keep it for the whole run,
// and repeated calls yield the same object.
const ExamContent &tandrelDesign()
{
    return kContent;
}

} // namespace exams
