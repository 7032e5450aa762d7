#include "exam/platform/wmfbudget.h"

#include <QtMath>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// Fewer than the rasterizer holds, so that the estimate errs high.
constexpr qreal kCellsPerBand = 256;
// Where estimates saturate: far beyond every limit, far below overflow.
constexpr qint64 kHuge = qint64(1) << 60;

qint64 saturated(qreal value)
{
    if (!(value < qreal(kHuge))) // NaN too
        return kHuge;
    return value > 0 ? qint64(value) : 0;
}

qint64 sum(qint64 a, qint64 b)
{
    return qMin(kHuge, a + b);
}

// One edge of an outline as the rasterizer walks it: the cells it crosses and its rows.
struct EdgeCells
{
    qreal cells;
    qreal top;
    qreal bottom;
};

EdgeCells edgeCells(QPointF from, QPointF to, qreal width = 0)
{
    return {qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y())) + 1 + width,
            qMin(from.y(), to.y()) - width / 2, qMax(from.y(), to.y()) + width / 2};
}

qint64 walkSteps(const std::vector<EdgeCells> &edges)
{
    if (edges.empty())
        return 0;
    qreal cells = 0;
    qreal top = edges.front().top;
    qreal bottom = edges.front().bottom;
    for (const EdgeCells &edge : edges) {
        cells += edge.cells;
        top = qMin(top, edge.top);
        bottom = qMax(bottom, edge.bottom);
    }
    const qreal rows = qMax(qreal(1), std::ceil(bottom) - std::floor(top));
    const qreal bands = qMin(rows, qMax(qreal(1), std::ceil(cells / kCellsPerBand)));
    // Every band looks at every edge; an edge is walked whole for each band it crosses.
    qreal steps = qreal(edges.size()) * bands;
    for (const EdgeCells &edge : edges)
        steps += edge.cells * (1 + (edge.bottom - edge.top) * bands / rows);
    return saturated(steps);
}

// How many points the outlines have in all.
size_t pointCount(const QList<QPolygonF> &outlines)
{
    size_t points = 0;
    for (const QPolygonF &outline : outlines)
        points += size_t(outline.size());
    return points;
}

} // namespace

WmfWork &WmfWork::operator+=(const WmfWork &other)
{
    drawings = sum(drawings, other.drawings);
    points = sum(points, other.points);
    rasterSteps = sum(rasterSteps, other.rasterSteps);
    pixels = sum(pixels, other.pixels);
    return *this;
}

WmfBudget::WmfBudget(const QRectF &deviceTarget)
    : m_maxPixels(qMax(kMinPixels, sum(0, saturated(qreal(kMaxOverdraw) * deviceTarget.width() * deviceTarget.height()))))
{
}

bool WmfBudget::spend(const WmfWork &work, QString *why)
{
    const struct {
        qint64 spent;
        qint64 more;
        qint64 max;
        const char16_t *what;
    } parts[] = {
        {m_spent.drawings, work.drawings, kMaxDrawings, u"drawings"},
        {m_spent.points, work.points, kMaxPoints, u"points"},
        {m_spent.rasterSteps, work.rasterSteps, kMaxRasterSteps, u"raster steps"},
        {m_spent.pixels, work.pixels, m_maxPixels, u"pixels filled"},
    };
    for (const auto &part : parts) {
        if (sum(part.spent, part.more) > part.max) {
            if (why)
                *why = u"playing it would pass the work budget of %1 %2 for one playing"_s.arg(part.max)
                           .arg(QStringView(part.what));
            return false;
        }
    }
    m_spent += work;
    return true;
}

qint64 WmfBudget::fillSteps(const QList<QPolygonF> &outlines)
{
    std::vector<EdgeCells> edges;
    edges.reserve(pointCount(outlines));
    for (const QPolygonF &outline : outlines) {
        for (qsizetype i = 0; i < outline.size(); ++i)
            edges.push_back(edgeCells(outline[i], outline[(i + 1) % outline.size()]));
    }
    return walkSteps(edges);
}

qint64 WmfBudget::strokeSteps(const QList<QPolygonF> &lines, bool closed, qreal width)
{
    std::vector<EdgeCells> edges;
    edges.reserve((width > 1 ? 3 : 1) * pointCount(lines));
    for (const QPolygonF &line : lines) {
        const qsizetype segments = closed ? line.size() : line.size() - 1;
        for (qsizetype i = 0; i < segments; ++i) {
            const EdgeCells edge = edgeCells(line[i], line[(i + 1) % line.size()], width > 1 ? width : 0);
            edges.push_back(edge);
            if (width > 1) {
                // A wide pen's outline runs down both sides of the line and round each joint.
                edges.push_back(edge);
                edges.push_back({2 * width, line[i].y() - width / 2, line[i].y() + width / 2});
            }
        }
    }
    if (width <= 1) {
        // A hairline is drawn along the line, cell by cell, in one pass.
        qreal cells = 0;
        for (const EdgeCells &edge : edges)
            cells += edge.cells;
        return saturated(cells);
    }
    return walkSteps(edges);
}

qint64 WmfBudget::textSteps(qsizetype characters, qreal em)
{
    // A glyph's outline runs about four times round its em square.
    constexpr qreal kOutlineEms = 4;
    return saturated(qreal(characters) * kOutlineEms * em);
}

qint64 WmfBudget::pixels(const QRectF &bounds, const QRectF &clip)
{
    const QRectF within = bounds.normalized().intersected(clip);
    if (within.isEmpty())
        return 0;
    return saturated((std::ceil(within.right()) - std::floor(within.left())) * (std::ceil(within.bottom()) - std::floor(within.top())));
}

} // namespace platform
