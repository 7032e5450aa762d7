#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Where a font would not draw a text itself and Qt would make up for it from what else the
// machine has, which differs from machine to machine:
// - a family is not installed: Qt resolves it to another family;
// - a family has no face of the asked slant and weight: Qt slants or emboldens another face;
// - none of the font's families has a glyph for a character: Qt takes it from another font.
struct GlyphGap {
    enum class Kind { Family, Face, Glyph };
    Kind kind = Kind::Glyph;
    QStringList families;   // the family that is missing or lacks the face; those that lack the glyph
    QString substitute;     // what Qt gives instead: the other family, or the face it alters
    char32_t character = 0; // the first character of the text drawn otherwise than asked
    QString message() const;
};

// The first gap of font (each of its families in turn) on text, nothing when the font draws
// every character of text from real faces of its own families. Format and control characters,
// which draw no glyph, are not asked for.
std::optional<GlyphGap> firstGlyphGap(const QFont &font, const QString &text);

} // namespace platform
