/*
 * Writes a statement from back to front: bands of the gradient, the frame, then a text record for
 * each line. The text is measured with one font and shown with another, so the lines are checked
 * against the code page and both fonts before drawing begins. Room and font size are worked out in
 * pixels at 96 to the inch, and unitsPerPixel turns them into metafile units as they are written.
 * The frame's width feeds the margins, which in turn limit the size of the text.
 */
#include "tools/assetgen/statementmetafile.h"

#include "exam/platform/fonts.h"
#include "exam/platform/wmfcodepage.h"
#include "tools/assetgen/fontcheck.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr qreal kScreenDpi = 96;
constexpr qreal kSmallestReadableFont = 14; // pixels
constexpr int kBandPixels = 2;
constexpr quint16 kAlignRightTopRtl = 0x0102; // TA_RIGHT | TA_TOP | TA_RTLREADING
constexpr quint8 kCharsetArabic = 178;

// The face that shows the Arabic of a text record: the measure of how wide a line is set.
QFont measuringFont(qreal pixelSize)
{
    QFont font(QStringLiteral("Amiri"));
    // QFont does not accept a pixel size of 0 or less, so the rounded size is held to at least 1.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(true);
    return font;
}

// Blends each channel linearly, from a at t = 0 to b at t = 1. Alpha is not carried over, so the
// result is opaque.
QColor mix(QColor a, QColor b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

void drawStatementMetafile(WmfWriter &writer, QSize box, int unitsPerInch, const QStringList &lines,
                           const PanelStyle &panel, qreal shownAspect, const QString &face)
{
    // The lines are set with the measuring font here and drawn by the programs with the face's
    // substitutes: both must draw every character.
    const QFont measuring = measuringFont(100);
    const QByteArray faceName = face.toUtf8();
    // The face is handed over as a pointer into faceName, which has to stay alive during the call.
    const QFont shownFont = platform::toQFont({.face = faceName.constData(), .size = 12, .weight = 700, .charset = kCharsetArabic});
    for (const QString &line : lines) {
        if (!platform::WmfCodePage::encodeArabic(line))
            throw std::invalid_argument(QStringLiteral("\"%1\" has characters outside the Arabic code page").arg(line).toStdString());
        requireGlyphs(measuring, line);
        requireGlyphs(shownFont, line);
    }
    const qreal unitsPerPixel = unitsPerInch / kScreenDpi;
    // At 1440 units to the inch a pixel is 15 units. Below 48 units to the inch the rounding would
    // give 0, and the band loop would never advance.
    const int pixel = std::max(1, qRound(unitsPerPixel));

    // The gradient, edge to pale middle to edge, in bands a few pixels high.
    const int nullPen = writer.createPen(Qt::black, 0, Qt::NoPen);
    writer.selectObject(nullPen);
    const int bandHeight = kBandPixels * pixel;
    for (int top = 0; top < box.height(); top += bandHeight) {
        // The centre of the band as a share of the height; the last band may be cut short. With a
        // height of 3000 and bands of 30 the first centre is 15 / 3000 = 0.005, which gives the
        // middle colour a weight of 0.01; at 0.5 the weight is 1.
        const qreal centre = (top + std::min(bandHeight, box.height() - top) / 2.0) / box.height();
        const QColor colour = mix(panel.edge, panel.middle, 1 - std::abs(centre - 0.5) * 2);
        const int brush = writer.createSolidBrush(colour);
        writer.selectObject(brush);
        // A rectangle drawn without a pen leaves its right and bottom edge unfilled.
        writer.rectangle(QRect(0, top, box.width() + pixel, std::min(bandHeight, box.height() - top) + pixel));
        writer.deleteObject(brush);
    }

    const int framePen = writer.createPen(Qt::black, pixel);
    const int hollow = writer.createHollowBrush();
    writer.selectObject(framePen);
    writer.selectObject(hollow);
    const QRect outer(0, 0, box.width(), box.height());
    int frame = pixel;
    writer.rectangle(outer.adjusted(0, 0, -pixel, -pixel));
    if (panel.frame == PanelStyle::Frame::Double) {
        // Counted in pixels from the edge, the rules stand at 0, 1 and 4: the first two touch and
        // form the thick outer rule, and the third follows after a gap of two. Together they take
        // five pixels, so these numbers and kDoubleFrameWidth must change together.
        writer.rectangle(outer.adjusted(pixel, pixel, -2 * pixel, -2 * pixel));
        writer.rectangle(outer.adjusted(4 * pixel, 4 * pixel, -5 * pixel, -5 * pixel));
        frame = kDoubleFrameWidth * pixel;
    }

    // The text at the largest pixel size whose widest line and whose lines together fit.
    const qreal marginX = frame + std::max(8.0, box.width() / unitsPerPixel / 40) * unitsPerPixel;
    const qreal marginY = frame + std::max(5.0, box.height() / unitsPerPixel / 16) * unitsPerPixel;
    // An aspect below 1 narrows the room, and one above 1 leaves it alone: 400 pixels become 300
    // at 0.75 but stay 400 at 1.2.
    const qreal roomWidth = (box.width() - 2 * marginX) / unitsPerPixel * std::min<qreal>(1, shownAspect);
    const qreal roomHeight = (box.height() - 2 * marginY) / unitsPerPixel;
    const QFontMetricsF probe(measuring);
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, probe.horizontalAdvance(line));
    const qreal lineHeight = probe.ascent() + probe.descent();
    // The probe font is 100 pixels high, so sizes follow by proportion. A widest line of 800 in a
    // room of 400 allows 50; two lines of 170 in a height of 136 allow 40, and the smaller wins.
    // If no line has any width, the height alone decides.
    const qreal pixelSize = std::floor(std::min(widest > 0 ? 100 * roomWidth / widest : 1e9,
                                                100 * roomHeight / (lineHeight * lines.size())));
    if (pixelSize < kSmallestReadableFont)
        throw std::invalid_argument(QStringLiteral("the statement would be set at %1 px, too small to read").arg(pixelSize).toStdString());

    // A negative height asks for the height of the characters without internal leading, which
    // corresponds to the pixel size used in measuring; a positive one would mean the whole cell.
    const int font = writer.createFont({.face = face, .height = -qRound(pixelSize * unitsPerPixel), .weight = 700,
                                        .charset = kCharsetArabic});
    writer.selectObject(font);
    writer.setTextColor(Qt::black);
    writer.setBkMode(false);
    writer.setTextAlign(kAlignRightTopRtl);
    const qreal step = lineHeight * pixelSize / 100 * unitsPerPixel;
    // The alignment makes each point the top right corner of its line, so the lines share one x
    // and y advances by step. In a box 3000 high, two lines with a step of 900 start at 600 and
    // 1500.
    const qreal blockTop = (box.height() - step * lines.size()) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i)
        writer.textOut(QPoint(qRound(box.width() - marginX), qRound(blockTop + i * step)), lines[i]);
    writer.deleteObject(font);
    writer.deleteObject(framePen);
    writer.deleteObject(hollow);
    writer.deleteObject(nullPen);
}

} // namespace assetgen
