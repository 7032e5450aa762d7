#pragma once

// Plain design values, free of Qt, so that a deliverable's content can state them.
namespace platform {

// A font as a screen stores it: face name, size in points as stored (9.75, 14.25, 27.75 ...),
// weight (300, 400, 600, 700), underline and character set (178 Arabic, or 0).
struct FontSpec {
    const char *face = "MS Sans Serif";
    double size = 8.25;
    int weight = 400;
    bool underline = false;
    int charset = 0;
};

} // namespace platform
