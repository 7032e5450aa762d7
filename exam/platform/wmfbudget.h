#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace platform {

// The work of playing a metafile, as its budget counts it.
struct WmfWork
{
    qint64 drawings = 0;    // painter calls that draw: shapes, bitmaps, texts (spaced text, each character)
    qint64 points = 0;      // vertices of shapes and of clip rectangles, characters of text
    qint64 rasterSteps = 0; // outline cells the rasterizer walks, as WmfBudget estimates them
    qint64 pixels = 0;      // device pixels filled, each drawing counted by its bounds within the clip

    // Adds the counts of other, saturating far below overflow.
    WmfWork &operator+=(const WmfWork &other);
};

// The work one playing of a metafile may do, so that no file holds a screen for long: the
// player charges each record before it draws and stops at the first record that would pass it.
//
// Filling a shape walks the cells its outline crosses, once for every band of rows that the
// rasterizer fills it in; a band holds a few hundred cells, and every edge that crosses a band is
// walked for that band. A compact outline costs about its length, a long outline of long edges
// (a self-crossing star) about the square of its length.
class WmfBudget
{
public:
    static constexpr qint64 kMaxDrawings = 10000;
    static constexpr qint64 kMaxPoints = qint64(1) << 20;
    static constexpr qint64 kMaxRasterSteps = qint64(1) << 24;
    // Pixels filled, in areas of the target, and never fewer than kMinPixels.
    static constexpr qint64 kMaxOverdraw = 64;
    static constexpr qint64 kMinPixels = qint64(1) << 22;

    // deviceTarget: the device pixels the metafile is played onto.
    explicit WmfBudget(const QRectF &deviceTarget);

    // Adds one record's work, where it fits; otherwise says which limit it would pass.
    bool spend(const WmfWork &work, QString *why);
    const WmfWork &spent() const { return m_spent; }
    // The pixels one playing onto the target may fill.
    qint64 maxPixels() const { return m_maxPixels; }
    // The raster steps still free.
    qint64 rasterStepsLeft() const { return kMaxRasterSteps - m_spent.rasterSteps; }

    // Estimates, from outlines in device coordinates: filling closed outlines together, and
    // stroking lines with a pen of width device pixels (up to 1, a hairline).
    static qint64 fillSteps(const QList<QPolygonF> &outlines);
    static qint64 strokeSteps(const QList<QPolygonF> &lines, bool closed, qreal width);
    // The outlines of characters of text at an em of em device pixels.
    static qint64 textSteps(qsizetype characters, qreal em);
    // The whole device pixels of bounds that lie within clip.
    static qint64 pixels(const QRectF &bounds, const QRectF &clip);

private:
    qint64 m_maxPixels;
    WmfWork m_spent;
};

} // namespace platform
