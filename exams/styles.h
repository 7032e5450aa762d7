#pragma once

#include "exams/fonts.h"

// What several deliverables' contents state alike: colours, captions, the start button's and
// the result screen's blink, and the two families of navigation buttons.
namespace exams {

// --- Colours as stored (0x00BBGGRR) --------------------------------------------------------

inline constexpr exam::StoredColor kTitleScreenColor = 0x00C0E0FFu;
inline constexpr exam::StoredColor kLightYellow = 0x0080FFFFu;
inline constexpr exam::StoredColor kPaleYellow = 0x00C0FFFFu;
inline constexpr exam::StoredColor kPaleGreen = 0x00C0FFC0u;
inline constexpr exam::StoredColor kPaleCyan = 0x00FFFFC0u;
inline constexpr exam::StoredColor kLightOrange = 0x0080C0FFu;
inline constexpr exam::StoredColor kTeal = 0x00C0C000u;
inline constexpr exam::StoredColor kDarkBlue = 0x00400000u;
inline constexpr exam::StoredColor kMaroon = 0x00000080u;

// --- Captions ------------------------------------------------------------------------------

inline constexpr const char *kComparisonIntroCaption = "ثانيا:مسائل المقارنات";
inline constexpr const char *kResultCaption = "النتيجة النهائيــــــــــــــــة";
inline constexpr const char *kTotalButtonCaption = "إضغط هنا للحصول على النتيجة الكلية";
inline constexpr const char *kResultButtonCaption = "النتيجة و الحلول الصحيحة";

// --- The start button's blink: "START", then the Arabic word ------------------------------

inline constexpr exam::PropertySet kStartReadsStart[] = {{.control = "Command1", .text = "START"}};
inline constexpr exam::PropertySet kStartReadsArabic[] = {{.control = "Command1", .text = "إبــــدأ"}};

// The same with the screen's picture Image2 hidden while the button reads "START".
inline constexpr exam::PropertySet kStartReadsStartPictureHidden[] = {
    {.control = "Command1", .text = "START"},
    {.control = "Image2", .property = exam::Property::Visible, .value = 0}};
inline constexpr exam::PropertySet kStartReadsArabicPictureShown[] = {
    {.control = "Command1", .text = "إبــــدأ"},
    {.control = "Image2", .property = exam::Property::Visible, .value = 1}};

// --- The result screen ---------------------------------------------------------------------

// The total label Label125, hidden on load and shown by the total button.
inline constexpr exam::PropertySet kTotalLabelHidden[] = {
    {.control = "Label125", .property = exam::Property::Visible, .value = 0}};
inline constexpr exam::PropertySet kTotalLabelShown[] = {
    {.control = "Label125", .property = exam::Property::Visible, .value = 1}};

// The blink of the heading Label1 and the total label Label125: framed, then unframed.
inline constexpr exam::PropertySet kHeadingAndTotalFramed[] = {
    {.control = "Label1", .property = exam::Property::BorderStyle, .value = 1},
    {.control = "Label125", .property = exam::Property::BorderStyle, .value = 1}};
inline constexpr exam::PropertySet kHeadingAndTotalUnframed[] = {
    {.control = "Label1", .property = exam::Property::BorderStyle, .value = 0},
    {.control = "Label125", .property = exam::Property::BorderStyle, .value = 0}};

// --- Navigation buttons ----------------------------------------------------------------------

// Arabic captions, no button labels.
inline constexpr exam::NavButtonStyle kArabicNext{.caption = "التالي >>", .font = kSansSerif975Regular};
inline constexpr exam::NavButtonStyle kArabicBack{.caption = "<< السابق", .font = kSansSerif975Regular};
inline constexpr exam::NavButtonStyle kArabicRetry{.caption = "أعد المحاولة", .font = kSansSerif975Regular};

// English captions, an Arabic label above each button.
inline constexpr exam::NavButtonStyle kEnglishNext{.caption = "Next >>", .width = 1215, .font = kSansSerif975Regular};
inline constexpr exam::NavButtonStyle kEnglishBack{.caption = "<< Back", .width = 1215, .font = kSansSerif975Regular};
inline constexpr exam::NavButtonStyle kEnglishRetry{.caption = "Try again", .width = 1215, .font = kSansSerif975Regular};
inline constexpr exam::NavButtonStyle kEnglishResult{.caption = "ٍShow Result", .width = 1695, .font = kSansSerif975Regular};
inline constexpr exam::ButtonLabelsDesign kArabicButtonLabels{
    .font = kArial1575Bold,
    .foreColor = kDarkBlue,
    .offset = 480,
    .next = {.caption = "التــالي", .width = 1455},
    .back = {.caption = "الســـابق", .width = 1455},
    .retry = {.caption = "إعادة المحاولة", .width = 1575},
    .result = {.caption = kResultButtonCaption, .width = 2895}};

// A deliverable's question style with its navigation buttons in Arabic, the result button as
// given.
constexpr exam::QuestionStyle withArabicNavigation(exam::QuestionStyle style, exam::NavButtonStyle result)
{
    style.next = kArabicNext;
    style.back = kArabicBack;
    style.retry = kArabicRetry;
    style.result = result;
    return style;
}

// A deliverable's question style with its navigation buttons in English under Arabic labels.
constexpr exam::QuestionStyle withEnglishNavigation(exam::QuestionStyle style)
{
    style.next = kEnglishNext;
    style.back = kEnglishBack;
    style.retry = kEnglishRetry;
    style.result = kEnglishResult;
    style.buttonLabels = kArabicButtonLabels;
    return style;
}

} // namespace exams
