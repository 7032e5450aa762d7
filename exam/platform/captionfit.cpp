#include "exam/platform/captionfit.h"

#include "exam/platform/captionlayout.h"
#include "exam/platform/fonts.h"
#include "exam/platform/twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// A button's face lies inside its frame and the style's margin around the text.
constexpr int kButtonFrameX = 4;
constexpr int kButtonFrameY = 2;

} // namespace

QRect captionArea(CaptionKind kind, const QRect &control)
{
    if (kind == CaptionKind::Label)
        return control;
    return control.adjusted(kButtonFrameX, kButtonFrameY, -kButtonFrameX, -kButtonFrameY);
}

void drawCaption(QPainter &painter, CaptionKind kind, const QRect &control, const QString &caption)
{
    if (kind == CaptionKind::CommandButton) {
        const QRect area = captionArea(kind, control);
        // A push button reads its caption left to right whatever its letters: "التالي >>" keeps
        // its arrows at the right, "<< السابق" at the left.
        painter.drawText(area, Qt::AlignCenter | Qt::TextForceLeftToRight | Qt::TextDontClip, caption);
        return;
    }
    const CaptionLayout layout(kind, control.size(), caption, painter.font(), painter.device());
    layout.draw(painter, control.topLeft());
}

CaptionFit measureCaption(const QString &caption, const FontSpec &font, QSize controlTwips, CaptionKind kind)
{
    CaptionFit fit;
    if (caption.isEmpty())
        return fit;

    const QFont qfont = toQFont(font);
    const QSize size = twipsToPixels(controlTwips);
    // Drawn on a canvas larger than the control so that ink beyond its edges is seen, not clipped.
    const int margin = std::max(size.width(), size.height()) + 64;
    const QRect control(QPoint(margin, margin), size);
    const QRect area = captionArea(kind, control);

    QImage canvas(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(qfont);
        painter.setPen(Qt::black);
        drawCaption(painter, kind, control, caption);
    }

    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }

    qreal advance = 0;
    const QFontMetricsF metrics(qfont);
    for (const QString &line : QString(caption).replace(u"\r\n"_s, u"\n"_s).split(u'\n'))
        advance = std::max(advance, metrics.horizontalAdvance(line));
    fit.widthRatio = std::max<qreal>(advance, ink.width()) / std::max(1, area.width());
    fit.heightRatio = qreal(ink.height()) / std::max(1, area.height());
    fit.inkInside = ink.isEmpty() || area.contains(ink);
    return fit;
}

bool captionFits(const QString &caption, const FontSpec &font, QSize controlTwips, CaptionKind kind)
{
    return measureCaption(caption, font, controlTwips, kind).fits();
}

} // namespace platform
