#pragma once

#include <cstdint>

// Plain colour values, free of Qt, so that a deliverable's content can state them.
namespace platform {

// A stored colour: 0x00BBGGRR, or 0x800000NN for the window system's colour number NN
// (8 window text, 3 inactive caption, 15 button face ...), taken from the application palette.
using StoredColor = std::uint32_t;

inline constexpr StoredColor kWindowText = 0x80000008u;

} // namespace platform
