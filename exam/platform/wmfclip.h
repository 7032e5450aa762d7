#pragma once

#include <QList>
#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace platform {

// The clip region that a metafile's clip records build, in painter coordinates: the target
// narrowed by every intersected rectangle, less every excluded one. A record adds to it in
// constant time (a saved copy shares the excluded rectangles until one of them changes); the
// region becomes a path only when something is drawn under it.
class WmfClip
{
public:
    WmfClip() = default;
    explicit WmfClip(const QRectF &target);

    // Whether a clip record has narrowed the target.
    bool isClipping() const { return m_clipping; }
    // The target as narrowed by the intersected rectangles: the region lies within it.
    QRectF bounds() const { return m_box; }
    void intersect(const QRectF &rect);
    void exclude(const QRectF &rect);
    // The excluded rectangles kept, each of which a saved copy copies once it changes.
    qsizetype excludedCount() const { return m_excluded.size(); }

    // The region as an odd-even path: the narrowed target and, inside it, disjoint rectangles
    // covering the excluded ones, found by one sweep down their edges. work grows by the
    // rectangles the sweep visits; once it passes limit the sweep stops and returns nothing.
    std::optional<QPainterPath> path(qint64 &work, qint64 limit) const;

private:
    QRectF m_box;
    QList<QRectF> m_excluded;
    bool m_clipping = false;
};

} // namespace platform
