#include "exam/platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace platform {

namespace {

constexpr StoredColor kSystemFlag = 0x80000000u;

struct SystemRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The window system's colour numbers 0..30, in their order, as palette roles.
constexpr std::array<SystemRole, 31> kSystemRoles{{
    {QPalette::Active, QPalette::Midlight},          // 0 scroll bar
    {QPalette::Active, QPalette::Dark},              // 1 desktop
    {QPalette::Active, QPalette::Highlight},         // 2 active caption
    {QPalette::Disabled, QPalette::Highlight},       // 3 inactive caption
    {QPalette::Active, QPalette::Window},            // 4 menu
    {QPalette::Active, QPalette::Base},              // 5 window
    {QPalette::Active, QPalette::Shadow},            // 6 window frame
    {QPalette::Active, QPalette::WindowText},        // 7 menu text
    {QPalette::Active, QPalette::Text},              // 8 window text
    {QPalette::Active, QPalette::HighlightedText},   // 9 caption text
    {QPalette::Active, QPalette::Button},            // 10 active border
    {QPalette::Active, QPalette::Button},            // 11 inactive border
    {QPalette::Active, QPalette::Dark},              // 12 application workspace
    {QPalette::Active, QPalette::Highlight},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},   // 14 highlight text
    {QPalette::Active, QPalette::Button},            // 15 button face
    {QPalette::Active, QPalette::Dark},              // 16 button shadow
    {QPalette::Disabled, QPalette::Text},            // 17 grey text
    {QPalette::Active, QPalette::ButtonText},        // 18 button text
    {QPalette::Disabled, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},             // 20 button highlight
    {QPalette::Active, QPalette::Shadow},            // 21 dark 3-D shadow
    {QPalette::Active, QPalette::Midlight},          // 22 light 3-D edge
    {QPalette::Active, QPalette::ToolTipText},       // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},       // 24 info background
    {QPalette::Active, QPalette::Button},            // 25 unused by the window system
    {QPalette::Active, QPalette::Link},              // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},         // 27 active caption gradient
    {QPalette::Disabled, QPalette::Highlight},       // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},         // 29 menu highlight
    {QPalette::Active, QPalette::Window},            // 30 menu bar
}};

} // namespace

QColor toQColor(StoredColor stored)
{
    if (stored & kSystemFlag) {
        const StoredColor number = stored & 0x00FFFFFFu;
        // The window system answers an unknown colour number with black.
        if (number >= kSystemRoles.size())
            return QColor(Qt::black);
        const SystemRole &system = kSystemRoles[number];
        return QGuiApplication::palette().color(system.group, system.role);
    }
    return QColor(int(stored & 0xFFu), int((stored >> 8) & 0xFFu), int((stored >> 16) & 0xFFu));
}

QString storedColorText(StoredColor stored)
{
    return QStringLiteral("&H%1&").arg(stored, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace platform
