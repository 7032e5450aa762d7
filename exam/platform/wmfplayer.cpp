#include "exam/platform/wmfplayer.h"

#include "exam/platform/fonts.h"
#include "exam/platform/wmfclip.h"
#include "exam/platform/wmfcodepage.h"
#include "exam/platform/wmffields.h"
#include "exam/platform/wmfrecords.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <variant>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

using namespace wmf;

// Counts device pixels, since the pen that uses it is cosmetic.
constexpr qreal kSeamWidth = 1.0;

// Holds the values as the record gives them, in logical units. qfont turns them into a Qt font
// only when text is drawn, because the pixel size depends on the mapping in force at that moment.
struct FontObject
{
    QString face;
    int height = 0; // negative: character height, positive: cell height, 0: default
    int width = 0;
    int escapement = 0; // tenths of a degree, anticlockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 charset = kCharsetAnsi;
};

// The hatched flag is kept beside the brush because setPenAndBrush gives hatches an opaque
// background, and a hatch index outside the table yields a solid QBrush that no longer shows where
// it came from.
struct BrushObject
{
    QBrush brush;
    bool hatched = false;
};

// Fills a slot for palettes, regions and pattern brushes that are not drawn. Without it the next
// created object would take that slot, and later indices in the metafile would name the wrong
// objects.
struct OtherObject
{
};

using Object = std::variant<std::monostate, QPen, BrushObject, FontObject, OtherObject>;

// Red sits in the lowest byte: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF. The top byte
// is ignored.
QColor colorRef(quint32 value)
{
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

struct State
{
    QPen pen{QColor(Qt::black), 0};
    BrushObject brush{QBrush(Qt::white), false};
    FontObject font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    quint16 bkMode = Opaque;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    quint16 textAlign = 0;
    quint16 mapMode = MapText;
    QPointF windowOrg;
    QSizeF windowExt;
    bool hasViewport = false;
    QPointF viewportOrg;
    QSizeF viewportExt{1, 1};
    QPointF position;
    WmfClip clip; // in painter coordinates
};

// The records that draw onto the painter; a clip record's change is applied before the next.
bool draws(quint16 function)
{
    switch (function) {
    case LineTo:
    case Rectangle:
    case RoundRect:
    case Ellipse:
    case Arc:
    case Pie:
    case Chord:
    case SetPixel:
    case Polygon:
    case Polyline:
    case PolyPolygon:
    case TextOut:
    case ExtTextOut:
    case PatBlt:
    case StretchDib:
    case DibStretchBlt:
    case DibBitBlt:
    case SetDibToDev:
        return true;
    default:
        return false;
    }
}

class Player
{
public:
    Player(const WmfMetafile &metafile, QPainter &painter, const QRectF &target)
        : m_metafile(metafile)
        , m_painter(painter)
        , m_target(target)
        , m_objects(metafile.objectCount)
        , m_base(painter.worldTransform())
        , m_toDevice(painter.deviceTransform())
        , m_budget(m_toDevice.mapRect(target))
    {
        m_paintToDevice = m_base.inverted() * m_toDevice;
        m_state.clip = WmfClip(target);
        m_state.windowOrg = metafile.bounds.topLeft();
        m_state.windowExt = QSizeF(metafile.bounds.width(), metafile.bounds.height());
        m_state.viewportOrg = m_state.windowOrg;
        m_state.viewportExt = m_state.windowExt;
    }

    // False where a record would pass the budget; error then names it.
    bool play(QString *error)
    {
        m_painter.save();
        if (m_painter.hasClipping())
            m_outerClip = m_painter.clipPath();
        m_painter.setClipRect(m_target, Qt::IntersectClip);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        updateTransform();
        m_deviceClip = m_toDevice.mapRect(m_target);
        bool finished = true;
        for (qsizetype i = 0; i < m_metafile.records.size(); ++i) {
            const WmfRecord &record = m_metafile.records[i];
            QString why;
            if (!playRecord(record, &why)) {
                if (error)
                    *error = u"WMF: "_s + WmfMetafile::where(i, record) + why;
                finished = false;
                break;
            }
        }
        m_painter.restore();
        return finished;
    }

    const WmfWork &work() const { return m_budget.spent(); }

private:
    // Logical coordinates to painter coordinates: window onto the metafile's viewport, the
    // metafile's frame onto the target.
    QTransform logicalToPainter() const
    {
        const State &st = m_state;
        const QRectF frame = m_metafile.bounds;
        // Qt applies the last of these calls first: the frame's corner moves to zero, is scaled,
        // then moves to the target's corner. A frame 1000 wide on a target 250 wide gives a factor
        // of 0.25.
        QTransform frameToTarget;
        frameToTarget.translate(m_target.left(), m_target.top());
        frameToTarget.scale(m_target.width() / frame.width(), m_target.height() / frame.height());
        frameToTarget.translate(-frame.left(), -frame.top());
        // Without a viewport of its own the metafile's window fills its frame; the window
        // origin lands on the viewport origin, so a negative extent turns that axis over.
        const QSizeF viewExt = st.hasViewport ? st.viewportExt : frame.size();
        const QPointF viewOrg = st.hasViewport ? st.viewportOrg : frame.topLeft();
        // A window extent of 200 on a viewport of 100 gives 0.5, and one of -200 gives -0.5, which
        // mirrors the axis. A zero extent leaves the factor at 1, as there is nothing to divide
        // by.
        qreal sx = st.windowExt.width() ? viewExt.width() / st.windowExt.width() : 1;
        qreal sy = st.windowExt.height() ? viewExt.height() / st.windowExt.height() : 1;
        // Both axes take the smaller factor, each keeping its own sign: 3 and -2 become 2 and -2.
        if (st.mapMode == MapIsotropic) {
            const qreal scale = qMin(qAbs(sx), qAbs(sy));
            sx = sx < 0 ? -scale : scale;
            sy = sy < 0 ? -scale : scale;
        }
        QTransform windowToFrame;
        windowToFrame.translate(viewOrg.x(), viewOrg.y());
        windowToFrame.scale(sx, sy);
        windowToFrame.translate(-st.windowOrg.x(), -st.windowOrg.y());
        // In a Qt product the left transform acts first, so the order here cannot be swapped.
        return windowToFrame * frameToTarget;
    }

    // Must follow each change to the map mode, window or viewport, because the other methods read
    // m_map and do not compute the mapping again.
    void updateTransform()
    {
        m_map = logicalToPainter();
        m_painter.setWorldTransform(m_map * m_base);
    }

    // Gives the painter the pen, brush and background of the State for the shape about to be
    // drawn. With fill false, for open lines, there is no brush and no seam pen. It reads m_map,
    // so the mapping must be up to date.
    void setPenAndBrush(bool fill)
    {
        const QBrush &brush = m_state.brush.brush;
        if (fill && m_state.pen.style() == Qt::NoPen && brush.style() == Qt::SolidPattern) {
            // A hairline of the fill colour closes the faint seams that smoothed edges would
            // leave between shapes laid edge to edge.
            QPen seam(brush.color(), kSeamWidth);
            seam.setCosmetic(true);
            m_painter.setPen(seam);
        } else {
            m_painter.setPen(devicePen());
        }
        QBrush fillBrush = fill ? brush : QBrush();
        if (fillBrush.style() == Qt::TexturePattern) {
            // A bitmap pattern repeats in device pixels, whatever the mapping.
            const QTransform toPainter = m_map * m_base;
            // The inverse of the linear part cancels the mapping's scale: where the drawing is
            // enlarged by 2, the pattern is reduced by 0.5. The offset is left out, so the pattern
            // still moves with the drawing.
            fillBrush.setTransform(QTransform(toPainter.m11(), toPainter.m12(), toPainter.m21(), toPainter.m22(), 0, 0).inverted());
        }
        m_painter.setBrush(fillBrush);
        const bool opaque = m_state.bkMode == Opaque;
        // Qt's opaque mode paints the background colour into the gaps of hatches and dashes, so it
        // is on only where such gaps exist. Dashed pens pass the test because their styles,
        // CustomDashLine included, come after SolidLine.
        m_painter.setBackgroundMode(opaque && (m_state.brush.hatched || m_state.pen.style() > Qt::SolidLine)
                                        ? Qt::OpaqueMode
                                        : Qt::TransparentMode);
        m_painter.setBackground(m_state.bkColor);
    }

    // A pen never draws thinner than one device pixel.
    QPen devicePen() const
    {
        QPen pen = m_state.pen;
        if (!pen.isCosmetic() && pen.style() != Qt::NoPen) {
            // The root of the determinant averages the two axis scales. Factors of 0.2 and 0.05
            // give 0.1, so a pen of 5 units would be half a pixel wide and becomes cosmetic
            // instead.
            const qreal scale = qSqrt(qAbs((m_map * m_base).determinant()));
            if (pen.widthF() * scale < 1) {
                pen.setWidthF(0);
                pen.setCosmetic(true);
            }
        }
        return pen;
    }

    QTransform logicalToDevice() const { return m_map * m_toDevice; }

    // The width the pen draws with, in device pixels (a cosmetic pen's own); 0 for no pen.
    qreal deviceWidth(const QPen &pen) const
    {
        if (pen.style() == Qt::NoPen)
            return 0;
        const qreal scale = pen.isCosmetic() ? 1 : qSqrt(qAbs(logicalToDevice().determinant()));
        return qMax(qreal(1), pen.widthF() * scale);
    }

    // The work of drawing shapes given in logical coordinates with the pen and brush set: closed
    // shapes are filled together, and stroked together or each by itself.
    WmfWork shapeWork(const QList<QPolygonF> &shapes, bool closed, bool strokedApart = false) const
    {
        const QTransform toDevice = logicalToDevice();
        const qreal width = deviceWidth(m_painter.pen());
        const bool fills = closed && m_painter.brush().style() != Qt::NoBrush;
        const qreal reach = width / 2 + 1;
        WmfWork work;
        work.drawings = 1;
        QList<QPolygonF> outlines;
        outlines.reserve(shapes.size());
        QRectF bounds;
        for (const QPolygonF &shape : shapes) {
            outlines.append(toDevice.map(shape));
            const QRectF reached = outlines.last().boundingRect().adjusted(-reach, -reach, reach, reach);
            bounds |= reached;
            work.points += shape.size();
            if (strokedApart && width > 0)
                work += {.rasterSteps = WmfBudget::strokeSteps({outlines.last()}, closed, width),
                         .pixels = WmfBudget::pixels(reached, m_deviceClip)};
        }
        if (fills || !strokedApart)
            work.pixels += WmfBudget::pixels(bounds, m_deviceClip);
        if (fills)
            work.rasterSteps += WmfBudget::fillSteps(outlines);
        if (width > 0 && !strokedApart)
            work.rasterSteps += WmfBudget::strokeSteps(outlines, closed, width);
        return work;
    }

    // The work of filling a rectangle given in logical coordinates.
    WmfWork areaWork(const QRectF &logical) const
    {
        return {.drawings = 1, .points = 4, .pixels = WmfBudget::pixels(logicalToDevice().mapRect(logical), m_deviceClip)};
    }

    // A pen that the raster engine widens into an outline of its own, with round joins and ends.
    static bool isRoundWidePen(const QPen &pen)
    {
        return pen.style() == Qt::SolidLine && !pen.isCosmetic() && pen.joinStyle() == Qt::RoundJoin
            && pen.capStyle() == Qt::RoundCap;
    }

    // Fills the path, then strokes each of its outlines by itself: a round pen covers the same
    // ink outline by outline as over the whole path, and Qt widens the outlines of lettering
    // one by one in half the time it takes for all of them together.
    void strokeOutlinesApart(const QPainterPath &path)
    {
        // The pen is put aside so that the first pass only fills.
        const QPen pen = m_painter.pen();
        m_painter.setPen(Qt::NoPen);
        m_painter.drawPath(path);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        // drawPolyline does not close an outline, so each one has to end on its first point, as
        // PolyPolygon arranges. The brush stays off afterwards; the next shape sets its own.
        for (const QPolygonF &outline : path.toSubpathPolygons())
            m_painter.drawPolyline(outline);
    }

    void create(const WmfRecord &r, Object object)
    {
        if (r.object >= 0 && r.object < m_objects.size())
            m_objects[r.object] = std::move(object);
    }

    static QPen pen(const PenFields &fields)
    {
        const quint16 style = fields.style;
        const qint16 width = fields.width;
        QPen pen(colorRef(fields.colour));
        pen.setWidthF(qAbs(width));
        pen.setCosmetic(width == 0);
        switch (style & PenStyleMask) {
        case PenNull:
            pen.setStyle(Qt::NoPen);
            break;
        case PenDash:
            pen.setStyle(Qt::DashLine);
            break;
        case PenDot:
            pen.setStyle(Qt::DotLine);
            break;
        case PenDashDot:
            pen.setStyle(Qt::DashDotLine);
            break;
        case PenDashDotDot:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        default:
            pen.setStyle(Qt::SolidLine);
        }
        {
            // The classic display's dashes, in pen widths.
            switch (style & PenStyleMask) {
            case PenDash:
                pen.setDashPattern({18, 6});
                break;
            case PenDot:
                pen.setDashPattern({3, 3});
                break;
            case PenDashDot:
                pen.setDashPattern({9, 6, 3, 6});
                break;
            case PenDashDotDot:
                pen.setDashPattern({9, 3, 3, 3, 3, 3});
                break;
            }
        }
        const quint16 cap = style & PenEndCapMask;
        pen.setCapStyle(cap == PenEndCapSquare ? Qt::SquareCap : cap == PenEndCapFlat ? Qt::FlatCap : Qt::RoundCap);
        const quint16 join = style & PenJoinMask;
        pen.setJoinStyle(join == PenJoinBevel ? Qt::BevelJoin : join == PenJoinMiter ? Qt::MiterJoin : Qt::RoundJoin);
        return pen;
    }

    static BrushObject brush(const BrushFields &fields)
    {
        const QColor colour = colorRef(fields.colour);
        switch (fields.style) {
        case BrushNull:
            return {QBrush(Qt::NoBrush), false};
        case BrushHatched: {
            static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                          Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            const quint16 hatch = fields.hatch;
            return {QBrush(colour, hatch < std::size(kHatches) ? kHatches[hatch] : Qt::SolidPattern), true};
        }
        default:
            return {QBrush(colour), false};
        }
    }

    static FontObject font(const FontFields &fields)
    {
        FontObject font;
        font.height = fields.height;
        font.width = fields.width;
        font.escapement = fields.escapement;
        font.weight = fields.weight;
        const QByteArrayView flags = fields.flags;
        font.italic = flags.size() > 0 && flags[0];
        font.underline = flags.size() > 1 && flags[1];
        font.strikeOut = flags.size() > 2 && flags[2];
        font.charset = flags.size() > 3 ? quint8(flags[3]) : kCharsetAnsi;
        QByteArrayView face = fields.face;
        const qsizetype end = face.indexOf('\0');
        if (end >= 0)
            face = face.first(end);
        font.face = QString::fromLatin1(face);
        return font;
    }

    void select(quint16 index)
    {
        if (index >= m_objects.size())
            return;
        const Object &object = m_objects[index];
        if (const auto *pen = std::get_if<QPen>(&object))
            m_state.pen = *pen;
        else if (const auto *brush = std::get_if<BrushObject>(&object))
            m_state.brush = *brush;
        else if (const auto *font = std::get_if<FontObject>(&object))
            m_state.font = *font;
    }

    // The Qt font for the selected font at the painter scale; heights are logical units.
    QFont qfont(qreal scaleY) const
    {
        const FontObject &f = m_state.font;
        QFont font;
        if (WmfCodePage::isSymbolFont(f.charset, f.face))
            font.setFamilies({u"Times New Roman"_s, u"DejaVu Serif"_s});
        else
            font.setFamily(f.face.isEmpty() ? u"Arial"_s : f.face);
        font.setWeight(QFont::Weight(qBound(1, f.weight ? f.weight : 400, 1000)));
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        font.setStrikeOut(f.strikeOut);
        // The sign of the height only says how it is measured, so its size is used here. A height
        // of 0 gives 12 pixels whatever the scale.
        qreal em = f.height ? qAbs(f.height) * scaleY : 12;
        if (f.height > 0) {
            // A positive height is the cell (ascent plus descent); find the em size giving it.
            QFont probe = font;
            probe.setPixelSize(100);
            const QFontMetricsF metrics(probe);
            // If ascent and descent come to 115 at 100 pixels, a cell of 46 pixels needs an em of
            // 46 * 100 / 115 = 40.
            em *= 100 / (metrics.ascent() + metrics.descent());
        }
        // Qt needs a whole pixel size above 0, so very small text stops at 1.
        font.setPixelSize(qMax(1, qRound(em)));
        return font;
    }

    bool text(QPointF reference, const QString &string, const QList<qreal> &dx, quint16 options,
              std::optional<QRectF> box, QString *why)
    {
        const QTransform toPainter = m_map * m_base;
        const qreal scaleX = QLineF(toPainter.map(QPointF(0, 0)), toPainter.map(QPointF(1, 0))).length();
        const qreal scaleY = QLineF(toPainter.map(QPointF(0, 0)), toPainter.map(QPointF(0, 1))).length();
        const bool updateCp = m_state.textAlign & AlignUpdateCp;
        if (updateCp)
            reference = m_state.position;

        const QFont font = qfont(scaleY);
        const QFontMetricsF metrics(font);
        bool rightToLeft = false;
        for (QChar c : string) {
            if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL) {
                rightToLeft = true;
                break;
            }
        }
        const bool spaced = !dx.isEmpty() && !rightToLeft;
        qreal width = 0;
        if (spaced) {
            for (qreal step : dx)
                width += step * scaleX;
        } else {
            width = metrics.horizontalAdvance(string);
        }

        const QPointF at = toPainter.map(reference);
        const qreal angle = -m_state.font.escapement / 10.0;
        qreal left = 0;
        switch (m_state.textAlign & AlignHorizontalMask) {
        case AlignRight:
            left = -width;
            break;
        case AlignCenter:
            left = -width / 2;
            break;
        }
        qreal top = 0;
        switch (m_state.textAlign & AlignVerticalMask) {
        case AlignBaseline:
            top = -metrics.ascent();
            break;
        case AlignBottom:
            top = -metrics.ascent() - metrics.descent();
            break;
        }
        const QRectF cell(left, top, width, metrics.ascent() + metrics.descent());

        WmfWork work{.drawings = spaced ? string.size() : 1, .points = string.size()};
        const QTransform cellToDevice = QTransform().rotate(angle) * QTransform::fromTranslate(at.x(), at.y()) * m_paintToDevice;
        work.pixels = WmfBudget::pixels(cellToDevice.mapRect(cell), m_deviceClip);
        if (box && (options & TextOpaque))
            work.pixels += WmfBudget::pixels(m_paintToDevice.mapRect(toPainter.mapRect(*box)), m_deviceClip);
        work.rasterSteps = WmfBudget::textSteps(string.size(), font.pixelSize() * qSqrt(qAbs(m_paintToDevice.determinant())));
        if (!m_budget.spend(work, why))
            return false;

        m_painter.save();
        m_painter.setWorldTransform(QTransform());
        if (box && (options & TextOpaque))
            m_painter.fillRect(toPainter.mapRect(*box), m_state.bkColor);
        if (box && (options & TextClipped))
            m_painter.setClipRect(toPainter.mapRect(*box), Qt::IntersectClip);
        m_painter.translate(at);
        m_painter.rotate(angle);
        if (m_state.bkMode == Opaque && !(options & TextOpaque))
            m_painter.fillRect(cell, m_state.bkColor);
        m_painter.setFont(font);
        m_painter.setPen(m_state.textColor);
        if (spaced) {
            qreal x = left;
            for (qsizetype i = 0; i < string.size(); ++i) {
                m_painter.drawText(QPointF(x, top + metrics.ascent()), string.mid(i, 1));
                x += dx.value(i) * scaleX;
            }
        } else {
            // Right-to-left reading puts the neutral characters at a line's ends (a closing
            // colon, a degree sign) where an Arabic reader expects them.
            const bool rtlReading = (m_state.textAlign & AlignRtlReading) || (options & TextRtlReading);
            m_painter.setLayoutDirection(rtlReading ? Qt::RightToLeft : Qt::LeftToRight);
            m_painter.drawText(cell, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                               string);
        }
        m_painter.restore();

        if (updateCp) {
            const qreal logicalWidth = scaleX > 0 ? width / scaleX : 0;
            const qreal sign = m_map.m11() < 0 ? -1 : 1;
            m_state.position.rx() += sign * logicalWidth;
        }
        return true;
    }

    bool text(const TextFields &fields, QString *why)
    {
        const QString string = WmfCodePage::decode(fields.text, m_state.font.charset, m_state.font.face);
        return text(fields.reference, string, fields.dx, fields.options, fields.box, why);
    }

    bool blit(const WmfRecord &r, const BitmapFields &fields, QString *why)
    {
        if (r.bitmap < 0)
            return patternBlit(fields.destination, fields.rop, why);
        return bitmap(r, fields.destination, fields.source, fields.rop, why);
    }

    bool bitmap(const WmfRecord &r, QRectF destination, QRectF source, quint32 rop, QString *why)
    {
        // Decoding and resampling go through every pixel of the bitmap.
        WmfWork work = areaWork(destination);
        const QSize size = m_metafile.bitmapSize(r);
        work.pixels += qint64(size.width()) * size.height();
        if (!m_budget.spend(work, why))
            return false;
        QImage image = m_metafile.bitmap(r);
        if (image.isNull()) {
            fillPattern(destination, rop);
            return true;
        }
        // Source rows count from the bitmap's bottom edge.
        source.moveTop(image.height() - source.bottom());
        if (destination.width() < 0 || destination.height() < 0) {
            image = image.mirrored(destination.width() < 0, destination.height() < 0);
            source = QRectF(destination.width() < 0 ? image.width() - source.right() : source.left(),
                            destination.height() < 0 ? image.height() - source.bottom() : source.top(),
                            source.width(), source.height());
            destination = destination.normalized();
        }
        m_painter.save();
        switch (rop) {
        case kRopSrcAnd:
            m_painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            break;
        case kRopSrcPaint:
            m_painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            break;
        case kRopSrcInvert:
            m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            break;
        default:
            break;
        }
        m_painter.drawImage(destination, image, source);
        m_painter.restore();
        return true;
    }

    bool patternBlit(const QRectF &destination, quint32 rop, QString *why)
    {
        if (!m_budget.spend(areaWork(destination.normalized()), why))
            return false;
        fillPattern(destination, rop);
        return true;
    }

    void fillPattern(const QRectF &destination, quint32 rop)
    {
        const QRectF area = destination.normalized();
        if (rop == kRopPatCopy)
            m_painter.fillRect(area, m_state.brush.brush);
        else if (rop == kRopBlackness)
            m_painter.fillRect(area, Qt::black);
        else if (rop == kRopWhiteness)
            m_painter.fillRect(area, Qt::white);
    }

    // Gives the painter the state's clip, charging the work of making it, before a drawing.
    bool applyClip(QString *why)
    {
        m_clipPending = false;
        std::optional<QPainterPath> clip;
        if (m_state.clip.isClipping()) {
            WmfWork work;
            clip = m_state.clip.path(work.rasterSteps, m_budget.rasterStepsLeft());
            if (clip) {
                // The painter makes the clip row by row over the whole of its bounds.
                work.pixels = WmfBudget::pixels(m_toDevice.mapRect(m_state.clip.bounds()), m_toDevice.mapRect(m_target));
                const QList<QPolygonF> outlines = clip->toSubpathPolygons(m_toDevice);
                for (const QPolygonF &outline : outlines)
                    work.points += outline.size();
                work.rasterSteps += WmfBudget::fillSteps(outlines);
            }
            if (!m_budget.spend(work, why))
                return false;
        }
        m_painter.setWorldTransform(m_base);
        m_painter.setClipRect(m_target);
        if (m_outerClip)
            m_painter.setClipPath(*m_outerClip, Qt::IntersectClip);
        if (clip)
            m_painter.setClipPath(*clip, Qt::IntersectClip);
        m_painter.setWorldTransform(m_map * m_base);
        m_deviceClip = m_toDevice.mapRect(m_state.clip.bounds());
        return true;
    }

    // False where the record would pass the budget; why then says how.
    bool playRecord(const WmfRecord &r, QString *why)
    {
        State &st = m_state;
        const std::optional<Fields> read = readFields(m_metafile, r, nullptr);
        if (!read)
            return true; // only a record the reader has not checked lacks its fields
        const Fields &fields = *read;
        if (m_clipPending && draws(r.function) && !applyClip(why))
            return false;
        switch (r.function) {
        case CreatePenIndirect:
            create(r, pen(std::get<PenFields>(fields)));
            break;
        case CreateBrushIndirect:
            create(r, brush(std::get<BrushFields>(fields)));
            break;
        case CreateFontIndirect:
            create(r, font(std::get<FontFields>(fields)));
            break;
        case DibCreatePatternBrush:
            create(r, BrushObject{r.bitmap >= 0 ? QBrush(m_metafile.bitmap(r)) : QBrush(Qt::black), false});
            break;
        case CreatePalette:
        case CreatePatternBrush:
        case CreateRegion:
            create(r, OtherObject{});
            break;
        case SelectObject:
            select(std::get<ObjectFields>(fields).index);
            break;
        case DeleteObject: {
            const quint16 index = std::get<ObjectFields>(fields).index;
            if (index < m_objects.size())
                m_objects[index] = std::monostate{};
            break;
        }
        case SetTextColor:
            st.textColor = colorRef(std::get<ColourFields>(fields).colour);
            break;
        case SetBkColor:
            st.bkColor = colorRef(std::get<ColourFields>(fields).colour);
            break;
        case SetBkMode:
            st.bkMode = std::get<ValueFields>(fields).value;
            break;
        case SetPolyFillMode:
            st.fillRule = std::get<ValueFields>(fields).value == Winding ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case SetTextAlign:
            st.textAlign = std::get<ValueFields>(fields).value;
            break;
        case SetMapMode:
            st.mapMode = std::get<ValueFields>(fields).value;
            updateTransform();
            break;
        case SetWindowOrg:
            st.windowOrg = std::get<PointFields>(fields).point;
            updateTransform();
            break;
        case SetWindowExt:
            st.windowExt = std::get<PointFields>(fields).extent();
            updateTransform();
            break;
        case OffsetWindowOrg:
            st.windowOrg += std::get<PointFields>(fields).point;
            updateTransform();
            break;
        case ScaleWindowExt:
            st.windowExt = scaled(st.windowExt, std::get<ScaleFields>(fields));
            updateTransform();
            break;
        case SetViewportOrg:
            st.viewportOrg = std::get<PointFields>(fields).point;
            st.hasViewport = true;
            updateTransform();
            break;
        case SetViewportExt:
            st.viewportExt = std::get<PointFields>(fields).extent();
            st.hasViewport = true;
            updateTransform();
            break;
        case OffsetViewportOrg:
            st.viewportOrg += std::get<PointFields>(fields).point;
            st.hasViewport = true;
            updateTransform();
            break;
        case ScaleViewportExt:
            st.viewportExt = scaled(st.viewportExt, std::get<ScaleFields>(fields));
            st.hasViewport = true;
            updateTransform();
            break;
        case SaveDc:
            // The saved state shares the excluded rectangles, which the next clip record copies.
            if (!m_budget.spend({.rasterSteps = st.clip.excludedCount()}, why))
                return false;
            m_saved.append(st);
            break;
        case RestoreDc: {
            const qint16 which = std::get<RestoreFields>(fields).level;
            const qsizetype level = which < 0 ? m_saved.size() + which : which - 1;
            if (level >= 0 && level < m_saved.size()) {
                st = m_saved[level];
                m_saved.resize(level);
                updateTransform();
                m_clipPending = true;
            }
            break;
        }
        case MoveTo:
            st.position = std::get<PointFields>(fields).point;
            break;
        case LineTo: {
            const QPointF to = std::get<PointFields>(fields).point;
            setPenAndBrush(false);
            if (!m_budget.spend(shapeWork({QPolygonF{st.position, to}}, false), why))
                return false;
            m_painter.drawLine(st.position, to);
            st.position = to;
            break;
        }
        case Rectangle: {
            const QRectF rect = std::get<RectFields>(fields).rect;
            setPenAndBrush(true);
            if (!m_budget.spend(shapeWork({QPolygonF(rect)}, true), why))
                return false;
            m_painter.drawRect(rect);
            break;
        }
        case RoundRect: {
            const RectFields &round = std::get<RectFields>(fields);
            setPenAndBrush(true);
            if (!m_budget.spend(shapeWork({QPolygonF(round.rect)}, true), why))
                return false;
            m_painter.drawRoundedRect(round.rect, qAbs(round.cornerWidth) / 2.0, qAbs(round.cornerHeight) / 2.0);
            break;
        }
        case Ellipse: {
            const QRectF rect = std::get<RectFields>(fields).rect;
            setPenAndBrush(true);
            if (!m_budget.spend(shapeWork({QPolygonF(rect)}, true), why))
                return false;
            m_painter.drawEllipse(rect);
            break;
        }
        case Arc:
        case Pie:
        case Chord:
            return arc(r.function, std::get<ArcFields>(fields), why);
        case SetPixel: {
            const PixelFields &set = std::get<PixelFields>(fields);
            const QRectF pixel(set.point, QSizeF(1, 1));
            if (!m_budget.spend(areaWork(pixel), why))
                return false;
            m_painter.fillRect(pixel, colorRef(set.colour));
            break;
        }
        case Polygon: {
            setPenAndBrush(true);
            const QPolygonF &polygon = std::get<PolyFields>(fields).points;
            if (!m_budget.spend(shapeWork({polygon}, true), why))
                return false;
            m_painter.drawPolygon(polygon, st.fillRule);
            break;
        }
        case Polyline: {
            setPenAndBrush(false);
            const QPolygonF &polyline = std::get<PolyFields>(fields).points;
            if (!m_budget.spend(shapeWork({polyline}, false), why))
                return false;
            m_painter.drawPolyline(polyline);
            break;
        }
        case PolyPolygon: {
            QList<QPolygonF> outlines;
            for (QPolygonF polygon : std::get<PolyPolygonFields>(fields).polygons) {
                if (!polygon.isEmpty()) {
                    polygon.append(polygon.first());
                    outlines.append(polygon);
                }
            }
            setPenAndBrush(true);
            const bool apart = isRoundWidePen(m_painter.pen());
            if (!m_budget.spend(shapeWork(outlines, true, apart), why))
                return false;
            QPainterPath path;
            path.setFillRule(st.fillRule);
            for (const QPolygonF &outline : std::as_const(outlines))
                path.addPolygon(outline);
            if (apart)
                strokeOutlinesApart(path);
            else
                m_painter.drawPath(path);
            break;
        }
        case TextOut:
        case ExtTextOut:
            return text(std::get<TextFields>(fields), why);
        case IntersectClipRect:
            st.clip.intersect(m_map.mapRect(std::get<RectFields>(fields).rect));
            m_clipPending = true;
            break;
        case ExcludeClipRect:
            st.clip.exclude(m_map.mapRect(std::get<RectFields>(fields).rect));
            m_clipPending = true;
            break;
        case PatBlt:
        case StretchDib:
        case DibStretchBlt:
        case DibBitBlt:
        case SetDibToDev:
            return blit(r, std::get<BitmapFields>(fields), why);
        default:
            break;
        }
        return true;
    }

    // An extent scaled by a scaling record.
    static QSizeF scaled(const QSizeF &extent, const ScaleFields &scale)
    {
        return QSizeF(extent.width() * scale.xNumerator / scale.xDenominator,
                      extent.height() * scale.yNumerator / scale.yDenominator);
    }

    bool arc(quint16 function, const ArcFields &fields, QString *why)
    {
        const QRectF &box = fields.box;
        const QPointF centre = box.center();
        const QPointF end = fields.end;
        const QPointF start = fields.start;
        // Angles as seen on the device: the logical y axis may point either way.
        const QPointF c = m_map.map(centre);
        const qreal startAngle = QLineF(c, m_map.map(start)).angle();
        const qreal endAngle = QLineF(c, m_map.map(end)).angle();
        qreal span = endAngle - startAngle;
        if (span <= 0)
            span += 360;
        const QRectF deviceBox = m_map.mapRect(box);
        QPainterPath path;
        if (function == Pie) {
            path.moveTo(deviceBox.center());
            path.arcTo(deviceBox, startAngle, span);
            path.closeSubpath();
        } else {
            path.arcMoveTo(deviceBox, startAngle);
            path.arcTo(deviceBox, startAngle, span);
            if (function == Chord)
                path.closeSubpath();
        }
        setPenAndBrush(function != Arc);
        if (!m_budget.spend(shapeWork({QPolygonF(box)}, function != Arc), why))
            return false;
        // The path is already on the device; draw it without the logical mapping, but keep the pen width.
        QPen pen = devicePen();
        if (!pen.isCosmetic())
            pen.setWidthF(pen.widthF() * qAbs(m_map.m11()));
        m_painter.setWorldTransform(m_base);
        m_painter.setPen(pen);
        m_painter.drawPath(path);
        m_painter.setWorldTransform(m_map * m_base);
        return true;
    }

    const WmfMetafile &m_metafile;
    QPainter &m_painter;
    QRectF m_target;
    QList<Object> m_objects;
    QTransform m_base;
    QTransform m_toDevice;      // painter coordinates to device pixels
    QTransform m_paintToDevice; // the paint device's own coordinates to device pixels
    WmfBudget m_budget;
    QTransform m_map;
    State m_state;
    QList<State> m_saved;
    std::optional<QPainterPath> m_outerClip; // the caller's clip, in painter coordinates
    bool m_clipPending = false;  // the state's clip is yet to be given to the painter
    QRectF m_deviceClip;         // the device pixels that drawings may reach
};

} // namespace

bool WmfPlayer::play(const WmfMetafile &metafile, QPainter &painter, const QRectF &target, QString *error,
                     WmfWork *work)
{
    if (work)
        *work = {};
    if (target.isEmpty() || metafile.bounds.isEmpty())
        return true;
    // Metafile text names the same faces as the screens do; it takes the same installed fonts.
    installFontSubstitutions();
    Player player(metafile, painter, target);
    const bool finished = player.play(error);
    if (work)
        *work = player.work();
    return finished;
}

} // namespace platform
