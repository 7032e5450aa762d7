#pragma once

#include "exam/platform/colors.h"

#include <QLine>
#include <QWidget>

namespace platform {

// A line between two points of the screen (twips), BorderWidth pixels wide, in the default
// line colour (window text). It takes no clicks.
class Line : public QWidget
{
    Q_OBJECT

public:
    Line(QWidget *screen, const QString &name);

    void setEndpoints(int x1, int y1, int x2, int y2);
    QLine endpoints() const { return m_twips; }
    void setBorderWidth(int pixels);
    int borderWidth() const { return m_borderWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeSegment();

    QLine m_twips;
    int m_borderWidth = 1;
};

} // namespace platform
