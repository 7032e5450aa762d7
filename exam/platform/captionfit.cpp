#include "exam/platform/captionfit.h"

#include "exam/platform/fonts.h"
#include "exam/platform/twips.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// A button's face lies inside its frame and the style's margin around the text.
constexpr int kButtonFrameX = 4;
constexpr int kButtonFrameY = 2;

// Where a caption holds Arabic and Latin runs, each run's own font would place its underline at
// its own depth (the Arabic font's lies far below the baseline); one underline across the line,
// at the Latin font's depth, is what the designer saw. Relative to the layout's origin;
// metrics: the Latin font's, underlined.
QRectF underlineRect(const QTextLine &line, const QFontMetricsF &metrics)
{
    const QRectF text = line.naturalTextRect();
    const qreal baseline = line.y() + line.ascent();
    const qreal top = baseline + std::max<qreal>(1.0, std::ceil(metrics.underlinePos()));
    const qreal thickness = std::max<qreal>(1.0, std::round(metrics.lineWidth()));
    return QRectF(text.left(), top, text.width(), thickness);
}

// The rows the glyphs of a laid-out caption cover, relative to the layout's origin.
std::pair<qreal, qreal> inkRows(const QTextLayout &layout)
{
    qreal top = 0;
    qreal bottom = 0;
    bool any = false;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QList<QGlyphRun> runs = layout.lineAt(i).glyphRuns();
        for (const QGlyphRun &run : runs) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                const QRectF box = font.boundingRect(glyphs[g]).translated(positions[g]);
                if (box.isEmpty())
                    continue;
                top = any ? std::min(top, box.top()) : box.top();
                bottom = any ? std::max(bottom, box.bottom()) : box.bottom();
                any = true;
            }
        }
    }
    return {top, bottom};
}

// Labels and option buttons lay their captions out themselves: a label from its top, wrapped at
// blanks; an option button on one line, centred on its face. The lines stand on the Latin
// font's line box: it has the metrics of the face the screens were designed with, while the
// Arabic font's far taller box would push a title's descenders out of its label.
void drawLaidOut(QPainter &painter, ControlKind kind, const QRect &area, const QString &caption)
{
    QFont font = painter.font();
    const bool underline = font.underline();
    font.setUnderline(false);
    const QFontMetricsF metrics(font, painter.device());

    QTextOption option(Qt::AlignHCenter);
    option.setTextDirection(caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(kind == ControlKind::Label ? QTextOption::WordWrap : QTextOption::NoWrap);

    // A caption's own line breaks start new lines, as they do in the designer's label.
    QString text = caption;
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font, painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        const qreal baseline = metrics.ascent() + lines * metrics.lineSpacing();
        line.setPosition(QPointF(0, baseline - line.ascent()));
        ++lines;
    }
    layout.endLayout();

    const qreal height = metrics.height() + (lines - 1) * metrics.lineSpacing();
    qreal top = kind == ControlKind::Label ? area.top() : area.top() + (area.height() - height) / 2;
    // The Arabic letters reach higher and lower than the Latin box (a hamza on an alef, the tail
    // of a jeem): where they would be cut off, the text moves just enough to show them whole,
    // as the designed face showed them.
    auto [inkTop, inkBottom] = inkRows(layout);
    QFont underlined = font;
    underlined.setUnderline(true);
    const QFontMetricsF underlineMetrics(underlined, painter.device());
    if (underline && lines > 0)
        inkBottom = std::max(inkBottom, underlineRect(layout.lineAt(lines - 1), underlineMetrics).bottom());
    constexpr qreal kAntialiasing = 1.0;
    const qreal roomAbove = top + inkTop - kAntialiasing - area.top();
    const qreal overBelow = top + inkBottom + kAntialiasing - (area.top() + area.height());
    if (roomAbove - overBelow < 0) {
        // No room to spare: a label keeps its first line whole, a button centres the ink.
        top -= kind == ControlKind::Label ? roomAbove : (roomAbove + overBelow) / 2;
    } else if (roomAbove < 0) {
        top -= roomAbove;
    } else if (overBelow > 0) {
        top -= overBelow;
    }
    const QPointF origin(area.left(), top);
    layout.draw(&painter, origin);
    if (underline) {
        for (int i = 0; i < layout.lineCount(); ++i)
            painter.fillRect(underlineRect(layout.lineAt(i), underlineMetrics).translated(origin), painter.pen().color());
    }
}

} // namespace

QRect captionArea(ControlKind kind, const QRect &control)
{
    if (kind == ControlKind::Label)
        return control;
    return control.adjusted(kButtonFrameX, kButtonFrameY, -kButtonFrameX, -kButtonFrameY);
}

void drawCaption(QPainter &painter, ControlKind kind, const QRect &control, const QString &caption)
{
    const QRect area = captionArea(kind, control);
    if (kind == ControlKind::CommandButton) {
        // A push button reads its caption left to right whatever its letters: "التالي >>" keeps
        // its arrows at the right, "<< السابق" at the left.
        painter.drawText(area, Qt::AlignCenter | Qt::TextForceLeftToRight | Qt::TextDontClip, caption);
        return;
    }
    drawLaidOut(painter, kind, area, caption);
}

CaptionFit measureCaption(const QString &caption, const FontSpec &font, QSize controlTwips, ControlKind kind)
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

bool captionFits(const QString &caption, const FontSpec &font, QSize controlTwips, ControlKind kind)
{
    return measureCaption(caption, font, controlTwips, kind).fits();
}

} // namespace platform
