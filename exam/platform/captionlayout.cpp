#include "exam/platform/captionlayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QFont withoutUnderline(QFont font)
{
    font.setUnderline(false);
    return font;
}

// A caption's own line breaks start new lines, as they do in the designer's label.
QString withLineSeparators(QString caption)
{
    return caption.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', QChar::LineSeparator);
}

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

} // namespace

CaptionLayout::CaptionLayout(CaptionKind kind, QSize control, const QString &caption, const QFont &font,
                             const QPaintDevice *device)
    : m_kind(kind)
    , m_control(control)
    , m_caption(caption)
    , m_font(font)
    , m_dpiX(device->logicalDpiX())
    , m_dpiY(device->logicalDpiY())
    , m_devicePixelRatio(device->devicePixelRatioF())
    , m_layout(withLineSeparators(caption), kind == CaptionKind::CommandButton ? font : withoutUnderline(font), device)
{
    // Without its cache a layout shapes its text again at every drawing.
    m_layout.setCacheEnabled(true);
    const QRect area = captionArea(kind, QRect(QPoint(0, 0), control));
    if (kind == CaptionKind::CommandButton)
        layOutCentred(area, device);
    else
        layOutOnLatinLines(area, device);
}

// A label lays its caption out from its top, wrapped at blanks; an option button on one line,
// centred on its face. The lines stand on the Latin font's line box: it has the metrics of the
// face the screens were designed with, while the Arabic font's far taller box would push a
// title's descenders out of its label.
void CaptionLayout::layOutOnLatinLines(const QRect &area, const QPaintDevice *device)
{
    const QFontMetricsF metrics(withoutUnderline(m_font), device);
    QTextOption option(Qt::AlignHCenter);
    option.setTextDirection(m_caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(m_kind == CaptionKind::Label ? QTextOption::WordWrap : QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    int lines = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(area.width());
        const qreal baseline = metrics.ascent() + lines * metrics.lineSpacing();
        line.setPosition(QPointF(0, baseline - line.ascent()));
        ++lines;
    }
    m_layout.endLayout();

    const qreal height = metrics.height() + (lines - 1) * metrics.lineSpacing();
    qreal top = m_kind == CaptionKind::Label ? area.top() : area.top() + (area.height() - height) / 2;
    // The Arabic letters reach higher and lower than the Latin box (a hamza on an alef, the tail
    // of a jeem): where they would be cut off, the text moves just enough to show them whole,
    // as the designed face showed them.
    auto [inkTop, inkBottom] = inkRows(m_layout);
    QFont underlined = m_font;
    underlined.setUnderline(true);
    const QFontMetricsF underlineMetrics(underlined, device);
    const bool underline = m_font.underline();
    if (underline && lines > 0)
        inkBottom = std::max(inkBottom, underlineRect(m_layout.lineAt(lines - 1), underlineMetrics).bottom());
    constexpr qreal kAntialiasing = 1.0;
    const qreal roomAbove = top + inkTop - kAntialiasing - area.top();
    const qreal overBelow = top + inkBottom + kAntialiasing - (area.top() + area.height());
    if (roomAbove - overBelow < 0) {
        // No room to spare: a label keeps its first line whole, a button centres the ink.
        top -= m_kind == CaptionKind::Label ? roomAbove : (roomAbove + overBelow) / 2;
    } else if (roomAbove < 0) {
        top -= roomAbove;
    } else if (overBelow > 0) {
        top -= overBelow;
    }
    m_origin = QPointF(area.left(), top);
    if (underline) {
        for (int i = 0; i < m_layout.lineCount(); ++i)
            m_underlines.append(underlineRect(m_layout.lineAt(i), underlineMetrics).translated(m_origin));
    }
}

// A command button's caption sits where QPainter::drawText puts a text centred in a rectangle,
// read left to right and left unclipped (the fresh drawing of drawCaption): lines on whole-pixel
// tops and one line spacing apart, the block centred on its height, each line on its advance.
void CaptionLayout::layOutCentred(const QRect &area, const QPaintDevice *device)
{
    if (m_caption.isEmpty())
        return;
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    const qreal leading = QFontMetricsF(m_font, device).leading();
    constexpr qreal kUnbounded = 0x01000000;
    m_layout.beginLayout();
    qreal height = -leading;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(kUnbounded);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    m_layout.endLayout();
    const qreal top = area.top() + (area.height() - height) / 2;
    for (int i = 0; i < m_layout.lineCount(); ++i)
        m_lineOrigins.append(QPointF(area.left() + (area.width() - m_layout.lineAt(i).horizontalAdvance()) / 2, top));
}

bool CaptionLayout::isFor(CaptionKind kind, QSize control, const QString &caption, const QFont &font,
                          const QPaintDevice *device) const
{
    return kind == m_kind && control == m_control && caption == m_caption && font == m_font
           && device->logicalDpiX() == m_dpiX && device->logicalDpiY() == m_dpiY
           && device->devicePixelRatioF() == m_devicePixelRatio;
}

void CaptionLayout::draw(QPainter &painter, QPoint control) const
{
    if (m_kind == CaptionKind::CommandButton) {
        for (int i = 0; i < m_lineOrigins.size(); ++i)
            m_layout.lineAt(i).draw(&painter, m_lineOrigins[i] + control);
        return;
    }
    m_layout.draw(&painter, m_origin + control);
    for (const QRectF &underline : m_underlines)
        painter.fillRect(underline.translated(control), painter.pen().color());
}

void keepCaptionLayout(CaptionKind kind, QSize control, const QString &caption, const QFont &font,
                       const QPaintDevice *device, std::optional<CaptionLayout> &kept)
{
    if (!kept || !kept->isFor(kind, control, caption, font, device))
        kept.emplace(kind, control, caption, font, device);
}

void drawCaption(QPainter &painter, CaptionKind kind, const QRect &control, const QString &caption,
                 std::optional<CaptionLayout> &kept)
{
    keepCaptionLayout(kind, control.size(), caption, painter.font(), painter.device(), kept);
    kept->draw(painter, control.topLeft());
}

} // namespace platform
