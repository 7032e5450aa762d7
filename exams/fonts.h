/*
 * Defines compile-time font descriptions that hold no state and run no code. Being inline
 * constexpr, each is one object shared by every source file that includes it, and other constants
 * can be built from it, as the navigation styles in exams/styles.h are. An edit to a value here
 * therefore reaches each screen design that names the constant, so a screen needing a different
 * look needs its own constant.
 */
#pragma once

#include "exam/content.h"

// Every font that the deliverables' screens store, named by face, size in points (15.75 is
// written 1575) and weight: Light 300, Regular 400, SemiBold 600, Bold 700. The Bookman faces
// of the start buttons are in the Western character set, all others in the Arabic one.
namespace exams {

// Designated initializers must follow the member order of FontSpec, so underline, where given,
// stands between weight and charset.
inline constexpr exam::FontSpec kArial12Bold{.face = "Arial", .size = 12, .weight = 700, .charset = 178};
// Quarter points matter: at 96 dpi, 14.25 points is 14.25 * 96 / 72 = 19 pixels exactly.
inline constexpr exam::FontSpec kArial1425Bold{.face = "Arial", .size = 14.25, .weight = 700, .charset = 178};
inline constexpr exam::FontSpec kArial1425Regular{.face = "Arial", .size = 14.25, .weight = 400, .charset = 178};
// Also the font of kArabicButtonLabels, the Arabic labels that withEnglishNavigation sets.
inline constexpr exam::FontSpec kArial1575Bold{.face = "Arial", .size = 15.75, .weight = 700, .charset = 178};
inline constexpr exam::FontSpec kArial1575BoldUnderlined{
    .face = "Arial", .size = 15.75, .weight = 700, .underline = true, .charset = 178};
inline constexpr exam::FontSpec kArial18Bold{.face = "Arial", .size = 18, .weight = 700, .charset = 178};
inline constexpr exam::FontSpec kArial18BoldUnderlined{
    .face = "Arial", .size = 18, .weight = 700, .underline = true, .charset = 178};
inline constexpr exam::FontSpec kArial18Regular{.face = "Arial", .size = 18, .weight = 400, .charset = 178};
inline constexpr exam::FontSpec kArial36BoldUnderlined{
    .face = "Arial", .size = 36, .weight = 700, .underline = true, .charset = 178};

inline constexpr exam::FontSpec kArabicTransparent1125Bold{
    .face = "Arabic Transparent", .size = 11.25, .weight = 700, .charset = 178};

inline constexpr exam::FontSpec kArabicTypesetting24Bold{
    .face = "Arabic Typesetting", .size = 24, .weight = 700, .charset = 178};
inline constexpr exam::FontSpec kArabicTypesetting24Regular{
    .face = "Arabic Typesetting", .size = 24, .weight = 400, .charset = 178};
inline constexpr exam::FontSpec kArabicTypesetting2625BoldUnderlined{
    .face = "Arabic Typesetting", .size = 26.25, .weight = 700, .underline = true, .charset = 178};
inline constexpr exam::FontSpec kArabicTypesetting2625Regular{
    .face = "Arabic Typesetting", .size = 26.25, .weight = 400, .charset = 178};

// Shared by the Arabic and English navigation button styles, so a change here affects both
// families.
inline constexpr exam::FontSpec kSansSerif975Regular{.face = "MS Sans Serif", .size = 9.75, .weight = 400, .charset = 178};
inline constexpr exam::FontSpec kSansSerif12Bold{.face = "MS Sans Serif", .size = 12, .weight = 700, .charset = 178};
// Here 135 stands for 13.5 points, with one decimal digit rather than two.
inline constexpr exam::FontSpec kSansSerif135Bold{.face = "MS Sans Serif", .size = 13.5, .weight = 700, .charset = 178};
inline constexpr exam::FontSpec kSansSerif18Regular{.face = "MS Sans Serif", .size = 18, .weight = 400, .charset = 178};
inline constexpr exam::FontSpec kSansSerif24Bold{.face = "MS Sans Serif", .size = 24, .weight = 700, .charset = 178};

inline constexpr exam::FontSpec kBookman2775SemiBold{.face = "Bookman Old Style", .size = 27.75, .weight = 600, .charset = 0};
inline constexpr exam::FontSpec kBookman36Light{.face = "Bookman Old Style", .size = 36, .weight = 300, .charset = 0};
inline constexpr exam::FontSpec kBookman36SemiBold{.face = "Bookman Old Style", .size = 36, .weight = 600, .charset = 0};

} // namespace exams
