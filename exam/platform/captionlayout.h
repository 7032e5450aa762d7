#pragma once

#include "exam/platform/captionfit.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <optional>

class QPaintDevice;
class QPainter;

namespace platform {

// A control's caption laid out once, as drawCaption lays it out, for one control size, font and
// paint device resolution; then drawn any number of times, wherever the control stands (a pressed
// button shows its caption one pixel down and to the right).
class CaptionLayout
{
public:
    CaptionLayout(CaptionKind kind, QSize control, const QString &caption, const QFont &font,
                  const QPaintDevice *device);
    CaptionLayout(const CaptionLayout &) = delete;
    CaptionLayout &operator=(const CaptionLayout &) = delete;

    // True when laid out for exactly these: any other caption, font, size or resolution
    // (logical dots per inch, device pixels per logical pixel) lays out differently.
    bool isFor(CaptionKind kind, QSize control, const QString &caption, const QFont &font,
               const QPaintDevice *device) const;

    // Draws the caption in the painter's pen colour, in the control whose top-left corner is given.
    void draw(QPainter &painter, QPoint control) const;

private:
    void layOutOnLatinLines(const QRect &area, const QPaintDevice *device);
    void layOutCentred(const QRect &area, const QPaintDevice *device);

    CaptionKind m_kind;
    QSize m_control;
    QString m_caption;
    QFont m_font;
    int m_dpiX;
    int m_dpiY;
    qreal m_devicePixelRatio;

    QTextLayout m_layout;
    QPointF m_origin;             // the whole layout's, in the control
    QList<QPointF> m_lineOrigins; // a command button's, line by line, in the control
    QList<QRectF> m_underlines;   // in the control
};

// Lays a caption out into `kept`, unless it is laid out there for these already. A control calls
// it as it is shown, so that its fonts load and its text shapes while the screen's picture is
// still being played, not after it in the first paint.
void keepCaptionLayout(CaptionKind kind, QSize control, const QString &caption, const QFont &font,
                       const QPaintDevice *device, std::optional<CaptionLayout> &kept);

// Draws a caption as drawCaption does, through the layout kept in `kept`: laid out anew only
// where it was laid out for another caption, font, size or resolution.
void drawCaption(QPainter &painter, CaptionKind kind, const QRect &control, const QString &caption,
                 std::optional<CaptionLayout> &kept);

} // namespace platform
