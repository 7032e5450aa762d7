#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace platform {

// Reads device-independent bitmaps: whole BMP files (uncompressed 24-bit only, as the assets
// are stored) and the packed bitmaps that metafiles embed (1, 4, 8, 24 or 32 bits per pixel).
class BmpReader
{
public:
    // Largest side and pixel count accepted, so a forged header cannot demand gigabytes.
    static constexpr qint64 kMaxSide = 16384;
    static constexpr qint64 kMaxPixels = qint64(32) * 1024 * 1024;

    // True when head starts with the file signature "BM".
    static bool isBmp(QByteArrayView head);
    // Decodes a BMP file; on failure returns nothing and says what was wrong.
    static std::optional<QImage> read(QByteArrayView data, QString *error);
    // Checks a BMP file as read does, without decoding its rows: its size in pixels, or nothing
    // and what was wrong.
    static std::optional<QSize> size(QByteArrayView data, QString *error);
    // Decodes a packed bitmap: info header, colour table, then the pixel rows.
    static std::optional<QImage> readPackedDib(QByteArrayView dib, QString *error);
    // Checks a packed bitmap as readPackedDib does, without decoding its rows: its size in
    // pixels, or nothing and what was wrong.
    static std::optional<QSize> packedDibSize(QByteArrayView dib, QString *error);
};

} // namespace platform
