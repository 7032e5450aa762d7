#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// The single-byte code pages of metafile text, chosen by a font's character set.
class WmfCodePage
{
public:
    // The text of bytes as a font of this character set and face shows it: Arabic (178) in
    // Windows-1256, symbol fonts to their Unicode symbols, everything else in Windows-1252.
    // True for the classic symbol font, whose bytes decode to Unicode symbols (drawn then in an
    // ordinary serif face).
    static bool isSymbolFont(quint8 charset, const QString &face);
    static QString decode(QByteArrayView bytes, quint8 charset, const QString &face);
    // The Windows-1256 bytes of text; nothing when a character has no byte there.
    static std::optional<QByteArray> encodeArabic(const QString &text);
};

} // namespace platform
