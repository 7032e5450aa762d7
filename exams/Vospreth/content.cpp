/*
 * Assembles Vospreth's whole exam into one compile-time object and hands it out by reference. The
 * control lists and property sets come first, because the object refers to them for its title and
 * introduction screens. Question screens and assets both come from the Tables alias, so one set of
 * rows feeds the two. Property sets reach a control through its name as a string, so renaming a
 * control means changing the sets that name it as well.
 */
#include "exams/Vospreth/content.h"

#include "exams/Vospreth/pictures.h"
#include "exams/Vospreth/questions.h"
#include "exams/styles.h"

namespace exams {

namespace {

using namespace exam;

// --- Title screen and intro screens ------------------------------------------------------

constexpr ControlDesign kTitleControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {360, 7080, 2655, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};

// Positions are left, top, width, height. The button's top, 5880, lies above the target's bottom,
// 3840 + 2655 = 6495, yet the two don't overlap: the button ends at 240 + 2655 = 2895 across and
// the target begins at 4320. Widening the button or moving the target left uses up that gap.
constexpr ControlDesign kIntro1Controls[] = {
    {.kind = ControlKind::PictureBox, .name = "Image1", .rect = {600, 600, 7815, 3135},
     .picture = kBanner1.file},
    {.kind = ControlKind::PictureBox, .name = "Image2", .rect = {4320, 3840, 3975, 2655},
     .picture = kTarget.file},
    {.kind = ControlKind::CommandButton, .name = "Command1", .rect = {240, 5880, 2655, 1335},
     .caption = "START", .font = kSansSerif24Bold},
};

// Image2 is the legend here, whereas on the first introduction screen the same name belongs to the
// target, so a property set for one screen must not be reused on the other without checking its
// names. The three controls are stacked with gaps: the banner ends at 3255, the legend runs from
// 3720 to 5175 and the button starts at 5760.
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
// The counterpart of kLegendShown: it sets the same property of the same control to the opposite
// value. The two must stay a pair, since a property changed in one phase and not set back in the
// other would keep its changed value and stop flashing.
constexpr PropertySet kLegendHidden[] = {
    {.control = "Image2", .property = Property::Visible, .value = 0}};

// The question screens and every asset, from exams/Vospreth/questions.h and pictures.h.
using Tables = ContentTables<kQuestions, kScreenPictures>;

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
    .questionStyle = withArabicNavigation({.titleFont = kArial1575BoldUnderlined,
                                           .titleForeColor = 0x00008000u,
                                           .answerFont = kArial18Bold,
                                           .answerBackColor = kPaleYellow},
                                          {.caption = kResultButtonCaption, .width = 3015,
                                           .height = 615, .font = kSansSerif12Bold}),
    .questions = Tables::kQuestionDesigns,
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
    .assets = Tables::kAssets,
};

} // namespace

// The reference is to a constant with static storage that is initialised at compile time, so it
// stays valid for the whole run and can be used even while other globals are still being
// initialised. Callers neither own it nor free it.
const ExamContent &vosprethDesign()
{
    return kContent;
}

} // namespace exams
