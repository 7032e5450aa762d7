#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace assetgen {

// The statement panel's ground: a vertical gradient from edge to pale middle to edge.
void fillEdgeGradient(QPainter &painter, const QRect &rect, QColor edge, QColor middle);

// A double black frame inside rect: an outer and an inner rule with a gap between them.
void drawDoubleFrame(QPainter &painter, const QRect &rect);

// The width of the double frame, for content that must stay clear of it.
inline constexpr int kDoubleFrameWidth = 5;

// A statement panel: its gradient's edge and middle colours and its frame.
struct PanelStyle {
    enum class Frame { Double, Thin };
    QColor edge{88, 166, 96};
    QColor middle{226, 246, 220};
    Frame frame = Frame::Double;
};

// Fills rect with the panel's gradient and draws its frame; returns the frame's width.
int drawPanel(QPainter &painter, const QRect &rect, const PanelStyle &style);

} // namespace assetgen
