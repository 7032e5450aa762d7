#pragma once

#include "exam/platform/fontspec.h"
#include "exam/platform/storedcolor.h"
#include "exam/screenmap.h"

#include <array>
#include <optional>
#include <span>

// The content of one exam: everything a deliverable puts into the engine, fixed when it is
// built. Plain constant aggregates written with designated initializers; geometry in twips
// from the client area's top-left corner, colours as stored (&H00BBGGRR& or system colours),
// captions as UTF-8 exactly as stored. Pictures are named by their asset's file name alone
// (the engine looks them up under ":/<deliverable>/"); nullptr means no picture.
// What all deliverables share (control names of the question screens, title captions, the
// mark labels, focus orders, the result screen's table) is the engine's template; only what
// differs between deliverables is stated here.
namespace exam {

using platform::FontSpec;
using platform::StoredColor;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// A property that a handler sets at run time: on load, on the total button, on a blink tick.
enum class Property { Caption, Visible, BorderStyle };

// One property set on a control of the screen: Caption takes text, Visible and BorderStyle
// take value (0 or 1).
struct PropertySet {
    const char *control = nullptr;
    Property property = Property::Caption;
    const char *text = nullptr;
    int value = 0;
};

// A blink timer (Timer1): each tick steps the screen's blink phase 1, 2, 1, 2 and applies that
// phase's sets in their order.
struct BlinkDesign {
    int interval = 500;
    std::span<const PropertySet> phase1{};
    std::span<const PropertySet> phase2{};
};

enum class ControlKind { Label, CommandButton, PictureBox };

// A stored control of a title, intro or result screen. Labels: caption, font, backStyle
// (0 transparent, 1 opaque in backColor), foreColor (none: the default text colour).
// Command buttons: caption and font. Picture boxes: picture, stretched to the box.
struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    const char *name = nullptr;
    Rect rect{};
    const char *caption = "";
    FontSpec font{};
    int backStyle = 1;
    std::optional<StoredColor> backColor{};
    std::optional<StoredColor> foreColor{};
    const char *picture = nullptr;
};

// The window template: caption, design size (client area), back colour, background picture
// at natural size, icon (nullptr: the platform's default icon).
struct WindowDesign {
    const char *caption = "";
    Size size{};
    StoredColor backColor = 0x00C0FFC0u;
    const char *picture = nullptr;
    const char *icon = nullptr;
};

// The title screen Form1 and the intro screens Form34 and Form23: the window, its controls in
// creation order (Command1 is the start button) and the blink timer where it has one.
struct PlainScreenDesign {
    WindowDesign window{};
    std::span<const ControlDesign> controls{};
    std::optional<BlinkDesign> blink{};
};

// --- Question screens -------------------------------------------------------------------

struct PictureBoxDesign {
    const char *name = "Image1";
    Rect rect{};
    const char *picture = nullptr;
};

// One answer button Option1..Option4. The overrides replace the deliverable's answer-button
// values on this button alone; a button with a picture has an empty caption.
struct AnswerDesign {
    const char *caption = "";
    const char *picture = nullptr;
    std::optional<FontSpec> font{};
    std::optional<StoredColor> backColor{};
    std::optional<StoredColor> foreColor{};
    bool flat = false;
};

enum class Arrangement {
    Row,  // Option1 rightmost .. Option4 leftmost, one top
    Grid, // Option1 top right, Option2 top left, Option3 bottom right, Option4 bottom left
};

// What one screen stores instead of the deliverable's navigation-button values (Command1 is
// Next, or the result button on the last question; Command2 Back; Command3 Try again). Zero and
// nullptr keep the deliverable's value.
struct NavOverride {
    const char *caption = nullptr;
    int width = 0;
    int height = 0;
    std::optional<FontSpec> font{};
};

// One question screen. The window caption, the title label's caption and width, the control
// names and the focus order come from the template (by question number); the answer buttons,
// navigation row and button labels are placed by the engine from the arrangement.
struct QuestionDesign {
    Size size{};
    const char *titleName = "Label5";
    int titleLeft = 0;
    int titleTop = 0;
    PictureBoxDesign statement{};
    std::optional<PictureBoxDesign> figure{};
    std::array<AnswerDesign, 4> answers{};
    Arrangement arrangement = Arrangement::Row;
    // Height of the answer buttons; in a grid the top row's (bottomRowHeight: the bottom
    // row's, 0 for the same).
    int answerHeight = 615;
    int bottomRowHeight = 0;
    // The key: 1..4 for Option1..Option4.
    int key = 1;
    NavOverride next{};
    NavOverride back{};
    NavOverride retry{};
    // Button labels: how far each label's top lies above its button's top (0: the
    // deliverable's), and the Try again label's width (0: the deliverable's).
    int buttonLabelOffset = 0;
    int retryLabelWidth = 0;
    // Focus order, first to last, where the screen departs from the template's.
    std::span<const char *const> focusOrder{};
    const char *picture = nullptr;
    const char *icon = nullptr;
};

// A navigation button as the deliverable draws it on every question screen.
struct NavButtonStyle {
    const char *caption = "";
    int width = 1455;
    int height = 495;
    FontSpec font{};
};

// The Arabic label above a navigation button (caption, width).
struct ButtonLabelStyle {
    const char *caption = "";
    int width = 1455;
};

struct ButtonLabelsDesign {
    FontSpec font{};
    StoredColor foreColor = 0x00400000u;
    int height = 495;
    int offset = 480;
    ButtonLabelStyle next{};
    ButtonLabelStyle back{};
    ButtonLabelStyle retry{};
    ButtonLabelStyle result{};
};

// The values of the whole deliverable that every question screen takes.
struct QuestionStyle {
    FontSpec titleFont{};
    StoredColor titleForeColor = 0x00000080u;
    FontSpec answerFont{};
    StoredColor answerBackColor = 0x00C0FFFFu;
    NavButtonStyle next{};
    NavButtonStyle back{};
    NavButtonStyle retry{};
    NavButtonStyle result{};
    // Family B: an Arabic label above every navigation button.
    std::optional<ButtonLabelsDesign> buttonLabels{};
};

// Where one question screen's answer buttons, navigation buttons and button labels stand:
// fixed when the deliverable is built (exam/questionlayout.h), never measured at run time.
struct QuestionLayout {
    std::array<Rect, 4> answers{};
    Rect next{}; // the result button on the last question
    std::optional<Rect> back{};
    Rect retry{};
    std::optional<Rect> nextLabel{};
    std::optional<Rect> backLabel{};
    std::optional<Rect> retryLabel{};
};

// --- Result screen ----------------------------------------------------------------------

// Form3. Its table of question numbers, solution letters and mark labels, its headings, the
// line and the retry and exit buttons are the template; the deliverable gives the rest.
struct ResultDesign {
    WindowDesign window{};
    StoredColor headingBackColor = 0x00C0C000u;
    FontSpec halfHeadingFont{};
    StoredColor valueCellColor = 0x00C0FFC0u;
    ControlDesign totalButton{};
    ControlDesign totalLabel{};
    // Further controls, created before the template's, so the template's controls (the total
    // label among them) lie in front of them.
    std::span<const ControlDesign> furtherControls{};
    // What Load sets, in order (empty: the screen has no Load handler).
    std::span<const PropertySet> onLoad{};
    // What the total button sets before it writes the total, in order.
    std::span<const PropertySet> onTotal{};
    int retryLeft = 2160;
    int retryTop = 7440;
    int exitLeft = 120;
    int exitTop = 7440;
    BlinkDesign blink{};
};

// A picture asset the content names, with the size it must have as stored: bitmap pixels,
// the largest image of an icon file, or a metafile's bounding box in its own units. Its
// format is told by the file name's ending (.bmp, .jpg, .ico, .wmf).
struct AssetDesign {
    const char *file = nullptr;
    Size size{};
};

// --- The exam ---------------------------------------------------------------------------

struct ExamContent {
    // The deliverable's name: the resource prefix of its assets and the title of its message
    // boxes.
    const char *name = "";
    PlainScreenDesign title{};
    PlainScreenDesign intro1{};
    PlainScreenDesign intro2{};
    QuestionStyle questionStyle{};
    std::span<const QuestionDesign, kQuestionCount> questions;
    ResultDesign result{};
    // Shown in a message box by the last question's result button before the result screen.
    const char *resultMessage = nullptr;
    // The program file's icon.
    const char *programIcon = nullptr;
    // Every picture asset named above.
    std::span<const AssetDesign> assets{};
    // Where the buttons of each question screen stand, in question order: laid out at build time
    // from the rest of the content; empty in the design that the build lays out.
    std::span<const QuestionLayout> questionLayouts{};
};

} // namespace exam
