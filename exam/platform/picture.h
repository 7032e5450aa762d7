#pragma once

#include <QByteArray>
#include <QIcon>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QRectF;
class QSizeF;

namespace platform {

// A checked picture asset: a 24-bit BMP, a JFIF JPEG, an icon file or a placeable metafile.
// A bitmap's rows and a metafile's embedded bitmaps are decoded where they are first drawn.
// Copies share the data.
class Picture
{
public:
    enum class Format { Bmp, Jpeg, Ico, Wmf };

    // The largest natural size of a picture, in logical pixels: a side, and in all. Every path
    // that draws pictures refuses a larger one, before it allocates anything for its pixels.
    static constexpr int kMaxSide = 8192;
    static constexpr qint64 kMaxPixels = qint64(16) * 1024 * 1024;
    // Whether a picture of that natural size may be drawn; if not, error says why.
    static bool fitsSizeLimit(QSize natural, QString *error);

    // Checks and decodes data of any of the four formats (told by its header); on failure
    // returns nothing and, where error is given, says what was wrong.
    static std::optional<Picture> fromData(const QByteArray &data, QString *error = nullptr);
    // Reads a file or a Qt resource (":/...") and decodes it as fromData does.
    static std::optional<Picture> load(const QString &path, QString *error = nullptr);

    Format format() const;
    // "bmp", "jpeg", "ico" or "wmf".
    QString formatName() const;
    // In logical pixels: one bitmap pixel each, a metafile's bounding box at its units per inch
    // (96 logical pixels per inch).
    QSize naturalSize() const;
    // As stored: bitmap pixels, or the metafile's bounding box in its own units.
    QSize storedSize() const;

    // Draws the picture scaled to target, at the painter's device resolution (a metafile is
    // played as vectors, bitmaps are resampled smoothly), so it stays crisp on high-DPI screens.
    void draw(QPainter &painter, const QRectF &target) const;

    // Starts playing a metafile for a draw over target logical pixels, at whole device pixels
    // of this ratio, on a worker thread, so that the first draw finds it played; the program
    // goes on building the screen meanwhile. A screen-sized bitmap is decoded there the same way.
    void playAhead(const QSizeF &target, qreal devicePixelRatio) const;

    // Frees the pixels that draw keeps for the next drawing (the resampled bitmap, the played
    // metafile, the decoded bitmap); the next draw makes them again from the picture's data.
    void release() const;
    // Whether it keeps pixels that release would free, or is making them ahead.
    bool keepsPixels() const;

    // Every image of an icon file; for other formats the picture as one image.
    QIcon toIcon() const;

    struct Data;

private:
    explicit Picture(std::shared_ptr<const Data> data);
    static std::shared_ptr<Data> decode(const QByteArray &data, QString *error);
    std::shared_ptr<const Data> m_data;
};

} // namespace platform
