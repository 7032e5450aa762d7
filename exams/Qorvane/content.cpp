/*
 * Describes one exam as constant data: its title screen, two intro screens, question style, result
 * screen and assets. The control tables are defined first, then gathered into kContent together
 * with the question designs and asset list that Tables derives from kQuestions and
 * kScreenPictures. All of it is constexpr, so a value that is not a constant expression stops the
 * build. Only qorvaneDesign() reaches outside the unnamed namespace, handing out the finished
 * kContent.
 */
#include "exams/Qorvane/content.h"

#include "exams/Qorvane/pictures.h"
#include "exams/Qorvane/questions.h"
#include "exams/styles.h"

namespace exams {

namespace {

using namespace exam;

// --- Title screen and intro screens ------------------------------------------------------

constexpr ControlDesign kTitleControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 6840, 2775, 1455},
     .caption = "START", .font = kBookman2775SemiBold},
};

// Each rect is left, top, width, height, in the units of the window's size. Both pictures end at
// the same right edge, 360 + 8175 = 4920 + 3615 = 8535, inside the window's width of 8880, so
// changing one width or left means adjusting the other.
constexpr ControlDesign kIntro1Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {360, 480, 8175, 3015},
     .picture = kBanner1.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {4920, 3720, 3615, 3015},
     .picture = kTarget.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 5520, 2535, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};

// The screen stacks downwards: the legend ends at 4200 + 1815 = 6015, the button starts at 6240
// and ends at 7215, which leaves 120 of the window's height of 7335.
constexpr ControlDesign kIntro2Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {360, 360, 7935, 3375},
     .picture = kBanner2.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {840, 4200, 6855, 1815},
     .picture = kLegend.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 6240, 1935, 975},
     .caption = "Start", .font = kSansSerif135Bold},
};

// The question screens and every asset, from exams/Qorvane/questions.h and pictures.h.
using Tables = ContentTables<kQuestions, kScreenPictures>;

// Designated initialisers must follow the order in which the members are declared, so entries
// cannot be rearranged freely here. On the result screen the total's label ends at 4560 + 1935 =
// 6495, just short of its button at 6600; widening the label by more than 105 would make them
// overlap.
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
    .questionStyle = withArabicNavigation({.titleFont = kArial1575BoldUnderlined,
                                           .titleForeColor = kMaroon,
                                           .answerFont = kArial18Bold,
                                           .answerBackColor = kPaleYellow},
                                          {.caption = kResultButtonCaption, .width = 2895,
                                           .height = 615, .font = kSansSerif12Bold}),
    .questions = Tables::kQuestionDesigns,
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
    .assets = Tables::kAssets,
};

} // namespace

// The reference stays valid for the whole run, since kContent has static storage.
const ExamContent &qorvaneDesign()
{
    // Constant initialisation makes this usable even from another file's static initialisers.
    return kContent;
}

} // namespace exams
