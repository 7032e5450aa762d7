#include "exam/platform/wmfclip.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Where an excluded rectangle begins or ends, going down the region.
struct Edge
{
    qreal y;
    qreal left;
    qreal right;
    bool opens;
};

struct Span
{
    qreal left;
    qreal right;
    bool operator==(const Span &) const = default;
};

} // namespace

WmfClip::WmfClip(const QRectF &target)
    : m_box(target)
{
}

void WmfClip::intersect(const QRectF &rect)
{
    m_box = m_box.intersected(rect);
    m_clipping = true;
}

void WmfClip::exclude(const QRectF &rect)
{
    // The box only shrinks, so what lies outside it now never shows again.
    const QRectF cut = rect.intersected(m_box);
    if (!cut.isEmpty())
        m_excluded.append(cut);
    m_clipping = true;
}

std::optional<QPainterPath> WmfClip::path(qint64 &work, qint64 limit) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (m_box.isEmpty())
        return path;
    path.addRect(m_box);

    std::vector<Edge> edges;
    edges.reserve(2 * size_t(m_excluded.size()));
    for (const QRectF &rect : m_excluded) {
        const QRectF cut = rect.intersected(m_box);
        if (cut.isEmpty())
            continue;
        edges.push_back({cut.top(), cut.left(), cut.right(), true});
        edges.push_back({cut.bottom(), cut.left(), cut.right(), false});
    }
    work += qint64(edges.size());
    if (work > limit)
        return std::nullopt;
    std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.y < b.y; });

    // Between two edges the excluded rectangles that are open cover the same spans of x; merged,
    // they make one row of disjoint rectangles, which grows down while the next row is alike.
    std::multiset<std::pair<qreal, qreal>> open;
    QList<Span> row;
    QList<Span> spans;
    qreal rowTop = 0;
    for (size_t i = 0; i < edges.size();) {
        const qreal y = edges[i].y;
        for (; i < edges.size() && edges[i].y == y; ++i) {
            const std::pair<qreal, qreal> span(edges[i].left, edges[i].right);
            if (edges[i].opens)
                open.insert(span);
            else
                open.erase(open.find(span));
        }
        work += qint64(open.size()) + 1;
        if (work > limit)
            return std::nullopt;
        spans.clear();
        for (const auto &[left, right] : open) {
            if (!spans.isEmpty() && left <= spans.last().right)
                spans.last().right = qMax(spans.last().right, right);
            else
                spans.append({left, right});
        }
        if (spans != row) {
            for (const Span &span : std::as_const(row))
                path.addRect(QRectF(QPointF(span.left, rowTop), QPointF(span.right, y)));
            row = spans;
            rowTop = y;
        }
    }
    return path;
}

} // namespace platform
