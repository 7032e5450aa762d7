/*
 * Paints panel grounds and frames onto a caller's painter, putting back the pen, brush and
 * antialiasing that the frames change.
 */
#include "tools/assetgen/panel.h"

#include <QLinearGradient>
#include <QPainter>

namespace assetgen {

void fillEdgeGradient(QPainter &painter, const QRect &rect, QColor edge, QColor middle)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, edge);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1.0, edge);
    painter.fillRect(rect, gradient);
}

void drawDoubleFrame(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Outer rule two pixels, inner rule one pixel, two pixels apart.
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's size, so the right
    // and bottom are drawn in further. In a rect 100 wide the rules fall on columns 0 and 99, 1
    // and 98, 4 and 95; content can start at 5, which is kDoubleFrameWidth.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.drawRect(rect.adjusted(4, 4, -5, -5));
    painter.restore();
}

int drawPanel(QPainter &painter, const QRect &rect, const PanelStyle &style)
{
    // The ground comes first because it covers the whole rect, the frame's pixels included.
    fillEdgeGradient(painter, rect, style.edge, style.middle);
    if (style.frame == PanelStyle::Frame::Double) {
        drawDoubleFrame(painter, rect);
        return kDoubleFrameWidth;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
    return 1;
}

} // namespace assetgen
