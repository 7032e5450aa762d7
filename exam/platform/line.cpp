#include "exam/platform/line.h"

#include "exam/platform/screen.h"
#include "exam/platform/twips.h"

#include <QPainter>

#include <algorithm>

namespace platform {

Line::Line(QWidget *screen, const QString &name)
    : QWidget(screen)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnderButtons(this);
}

void Line::setEndpoints(int x1, int y1, int x2, int y2)
{
    m_twips = QLine(x1, y1, x2, y2);
    placeSegment();
}

void Line::setBorderWidth(int pixels)
{
    m_borderWidth = std::max(1, pixels);
    placeSegment();
}

// The widget covers the segment and the pen's half width around it, so that the round ends show.
void Line::placeSegment()
{
    const QPoint p1(twipsToPixels(m_twips.x1()), twipsToPixels(m_twips.y1()));
    const QPoint p2(twipsToPixels(m_twips.x2()), twipsToPixels(m_twips.y2()));
    const int pad = m_borderWidth / 2 + 1;
    setGeometry(QRect(p1, p2).normalized().adjusted(-pad, -pad, pad + 1, pad + 1));
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    const QPoint origin = pos();
    const QPointF p1 = QPointF(twipsToPixels(m_twips.x1()), twipsToPixels(m_twips.y1())) - origin;
    const QPointF p2 = QPointF(twipsToPixels(m_twips.x2()), twipsToPixels(m_twips.y2())) - origin;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_borderWidth > 1);
    // A pixel's centre lies half a pixel in: the pen runs through the centres of its end pixels.
    const QPointF centre(0.5, 0.5);
    painter.setPen(QPen(toQColor(kWindowText), m_borderWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(p1 + centre, p2 + centre);
}

} // namespace platform
