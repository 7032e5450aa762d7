#include "exam/platform/wmfplayer.h"

#include "exam/platform/fonts.h"
#include "exam/platform/wmfclip.h"
#include "exam/platform/wmfcodepage.h"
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

constexpr qreal kSeamWidth = 1.0;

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

struct BrushObject
{
    QBrush brush;
    bool hatched = false;
};

struct OtherObject
{
};

using Object = std::variant<std::monostate, QPen, BrushObject, FontObject, OtherObject>;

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
    qint16 s(const WmfRecord &r, qsizetype i) const { return m_metafile.s16(r, i); }
    quint16 u(const WmfRecord &r, qsizetype i) const { return m_metafile.u16(r, i); }
    QPointF point(const WmfRecord &r, qsizetype i) const { return QPointF(s(r, i + 1), s(r, i)); }
    // Parameters stored bottom, right, top, left from word i.
    QRectF rect(const WmfRecord &r, qsizetype i) const
    {
        return QRectF(QPointF(s(r, i + 3), s(r, i + 2)), QPointF(s(r, i + 1), s(r, i))).normalized();
    }

    // Logical coordinates to painter coordinates: window onto the metafile's viewport, the
    // metafile's frame onto the target.
    QTransform logicalToPainter() const
    {
        const State &st = m_state;
        const QRectF frame = m_metafile.bounds;
        QTransform frameToTarget;
        frameToTarget.translate(m_target.left(), m_target.top());
        frameToTarget.scale(m_target.width() / frame.width(), m_target.height() / frame.height());
        frameToTarget.translate(-frame.left(), -frame.top());
        // Without a viewport of its own the metafile's window fills its frame; the window
        // origin lands on the viewport origin, so a negative extent turns that axis over.
        const QSizeF viewExt = st.hasViewport ? st.viewportExt : frame.size();
        const QPointF viewOrg = st.hasViewport ? st.viewportOrg : frame.topLeft();
        qreal sx = st.windowExt.width() ? viewExt.width() / st.windowExt.width() : 1;
        qreal sy = st.windowExt.height() ? viewExt.height() / st.windowExt.height() : 1;
        if (st.mapMode == MapIsotropic) {
            const qreal scale = qMin(qAbs(sx), qAbs(sy));
            sx = sx < 0 ? -scale : scale;
            sy = sy < 0 ? -scale : scale;
        }
        QTransform windowToFrame;
        windowToFrame.translate(viewOrg.x(), viewOrg.y());
        windowToFrame.scale(sx, sy);
        windowToFrame.translate(-st.windowOrg.x(), -st.windowOrg.y());
        return windowToFrame * frameToTarget;
    }

    void updateTransform()
    {
        m_map = logicalToPainter();
        m_painter.setWorldTransform(m_map * m_base);
    }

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
            fillBrush.setTransform(QTransform(toPainter.m11(), toPainter.m12(), toPainter.m21(), toPainter.m22(), 0, 0).inverted());
        }
        m_painter.setBrush(fillBrush);
        const bool opaque = m_state.bkMode == Opaque;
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

    QPolygonF points(const WmfRecord &r, qsizetype from, qsizetype count) const
    {
        QPolygonF polygon;
        polygon.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            polygon.append(QPointF(s(r, from + 2 * i), s(r, from + 2 * i + 1)));
        return polygon;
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
        const QPen pen = m_painter.pen();
        m_painter.setPen(Qt::NoPen);
        m_painter.drawPath(path);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        for (const QPolygonF &outline : path.toSubpathPolygons())
            m_painter.drawPolyline(outline);
    }

    void create(const WmfRecord &r, Object object)
    {
        if (r.object >= 0 && r.object < m_objects.size())
            m_objects[r.object] = std::move(object);
    }

    QPen pen(const WmfRecord &r) const
    {
        const quint16 style = u(r, 0);
        const qint16 width = s(r, 1);
        QPen pen(colorRef(m_metafile.u32(r, 3)));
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

    BrushObject brush(const WmfRecord &r) const
    {
        const QColor colour = colorRef(m_metafile.u32(r, 1));
        switch (u(r, 0)) {
        case BrushNull:
            return {QBrush(Qt::NoBrush), false};
        case BrushHatched: {
            static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                          Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            const quint16 hatch = u(r, 3);
            return {QBrush(colour, hatch < std::size(kHatches) ? kHatches[hatch] : Qt::SolidPattern), true};
        }
        default:
            return {QBrush(colour), false};
        }
    }

    FontObject font(const WmfRecord &r) const
    {
        FontObject font;
        font.height = s(r, 0);
        font.width = s(r, 1);
        font.escapement = s(r, 2);
        font.weight = s(r, 4);
        const QByteArrayView flags = m_metafile.bytes(r, 5, 8);
        font.italic = flags.size() > 0 && flags[0];
        font.underline = flags.size() > 1 && flags[1];
        font.strikeOut = flags.size() > 2 && flags[2];
        font.charset = flags.size() > 3 ? quint8(flags[3]) : kCharsetAnsi;
        QByteArrayView face = m_metafile.bytes(r, 9, kFaceNameBytes);
        const qsizetype end = face.indexOf('\0');
        if (end >= 0)
            face = face.first(end);
        font.face = QString::fromLatin1(face);
        return font;
    }

    void select(const WmfRecord &r)
    {
        const quint16 index = u(r, 0);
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
        qreal em = f.height ? qAbs(f.height) * scaleY : 12;
        if (f.height > 0) {
            // A positive height is the cell (ascent plus descent); find the em size giving it.
            QFont probe = font;
            probe.setPixelSize(100);
            const QFontMetricsF metrics(probe);
            em *= 100 / (metrics.ascent() + metrics.descent());
        }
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

    bool textOut(const WmfRecord &r, QString *why)
    {
        const qsizetype count = u(r, 0);
        const qsizetype stringWords = (count + 1) / 2;
        const QString string = WmfCodePage::decode(m_metafile.bytes(r, 1, count), m_state.font.charset, m_state.font.face);
        return text(point(r, 1 + stringWords), string, {}, 0, std::nullopt, why);
    }

    bool extTextOut(const WmfRecord &r, QString *why)
    {
        const QPointF reference = point(r, 0);
        const qsizetype count = u(r, 2);
        const quint16 options = u(r, 3);
        qsizetype word = 4;
        std::optional<QRectF> box;
        if (options & (TextOpaque | TextClipped)) {
            box = QRectF(QPointF(s(r, 4), s(r, 5)), QPointF(s(r, 6), s(r, 7))).normalized();
            word += 4;
        }
        const QString string = WmfCodePage::decode(m_metafile.bytes(r, word, count), m_state.font.charset, m_state.font.face);
        word += (count + 1) / 2;
        QList<qreal> dx;
        if (r.words - word >= count) {
            for (qsizetype i = 0; i < count; ++i)
                dx.append(s(r, word + i));
        }
        return text(reference, string, dx, options, box, why);
    }

    bool bitmap(const WmfRecord &r, QRectF destination, QRectF source, quint32 rop, QString *why)
    {
        if (r.bitmap < 0)
            return patternBlit(destination, rop, why);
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
        if (m_clipPending && draws(r.function) && !applyClip(why))
            return false;
        switch (r.function) {
        case CreatePenIndirect:
            create(r, pen(r));
            break;
        case CreateBrushIndirect:
            create(r, brush(r));
            break;
        case CreateFontIndirect:
            create(r, font(r));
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
            select(r);
            break;
        case DeleteObject:
            if (u(r, 0) < m_objects.size())
                m_objects[u(r, 0)] = std::monostate{};
            break;
        case SetTextColor:
            st.textColor = colorRef(m_metafile.u32(r, 0));
            break;
        case SetBkColor:
            st.bkColor = colorRef(m_metafile.u32(r, 0));
            break;
        case SetBkMode:
            st.bkMode = u(r, 0);
            break;
        case SetPolyFillMode:
            st.fillRule = u(r, 0) == Winding ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case SetTextAlign:
            st.textAlign = u(r, 0);
            break;
        case SetMapMode:
            st.mapMode = u(r, 0);
            updateTransform();
            break;
        case SetWindowOrg:
            st.windowOrg = point(r, 0);
            updateTransform();
            break;
        case SetWindowExt:
            st.windowExt = QSizeF(s(r, 1), s(r, 0));
            updateTransform();
            break;
        case OffsetWindowOrg:
            st.windowOrg += point(r, 0);
            updateTransform();
            break;
        case ScaleWindowExt:
            st.windowExt = QSizeF(st.windowExt.width() * s(r, 3) / s(r, 2), st.windowExt.height() * s(r, 1) / s(r, 0));
            updateTransform();
            break;
        case SetViewportOrg:
            st.viewportOrg = point(r, 0);
            st.hasViewport = true;
            updateTransform();
            break;
        case SetViewportExt:
            st.viewportExt = QSizeF(s(r, 1), s(r, 0));
            st.hasViewport = true;
            updateTransform();
            break;
        case OffsetViewportOrg:
            st.viewportOrg += point(r, 0);
            st.hasViewport = true;
            updateTransform();
            break;
        case ScaleViewportExt:
            st.viewportExt = QSizeF(st.viewportExt.width() * s(r, 3) / s(r, 2), st.viewportExt.height() * s(r, 1) / s(r, 0));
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
            const qint16 which = s(r, 0);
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
            st.position = point(r, 0);
            break;
        case LineTo: {
            const QPointF to = point(r, 0);
            setPenAndBrush(false);
            if (!m_budget.spend(shapeWork({QPolygonF{st.position, to}}, false), why))
                return false;
            m_painter.drawLine(st.position, to);
            st.position = to;
            break;
        }
        case Rectangle:
            setPenAndBrush(true);
            if (!m_budget.spend(shapeWork({QPolygonF(rect(r, 0))}, true), why))
                return false;
            m_painter.drawRect(rect(r, 0));
            break;
        case RoundRect:
            setPenAndBrush(true);
            if (!m_budget.spend(shapeWork({QPolygonF(rect(r, 2))}, true), why))
                return false;
            m_painter.drawRoundedRect(rect(r, 2), qAbs(s(r, 1)) / 2.0, qAbs(s(r, 0)) / 2.0);
            break;
        case Ellipse:
            setPenAndBrush(true);
            if (!m_budget.spend(shapeWork({QPolygonF(rect(r, 0))}, true), why))
                return false;
            m_painter.drawEllipse(rect(r, 0));
            break;
        case Arc:
        case Pie:
        case Chord:
            return arc(r, why);
        case SetPixel: {
            const QRectF pixel(point(r, 2), QSizeF(1, 1));
            if (!m_budget.spend(areaWork(pixel), why))
                return false;
            m_painter.fillRect(pixel, colorRef(m_metafile.u32(r, 0)));
            break;
        }
        case Polygon: {
            setPenAndBrush(true);
            const QPolygonF polygon = points(r, 1, u(r, 0));
            if (!m_budget.spend(shapeWork({polygon}, true), why))
                return false;
            m_painter.drawPolygon(polygon, st.fillRule);
            break;
        }
        case Polyline: {
            setPenAndBrush(false);
            const QPolygonF polyline = points(r, 1, u(r, 0));
            if (!m_budget.spend(shapeWork({polyline}, false), why))
                return false;
            m_painter.drawPolyline(polyline);
            break;
        }
        case PolyPolygon: {
            const qsizetype polygons = u(r, 0);
            QPainterPath path;
            path.setFillRule(st.fillRule);
            QList<QPolygonF> outlines;
            qsizetype word = 1 + polygons;
            for (qsizetype i = 0; i < polygons; ++i) {
                const qsizetype count = u(r, 1 + i);
                QPolygonF polygon = points(r, word, count);
                if (!polygon.isEmpty()) {
                    polygon.append(polygon.first());
                    path.addPolygon(polygon);
                    outlines.append(polygon);
                }
                word += 2 * count;
            }
            setPenAndBrush(true);
            const bool apart = isRoundWidePen(m_painter.pen());
            if (!m_budget.spend(shapeWork(outlines, true, apart), why))
                return false;
            if (apart)
                strokeOutlinesApart(path);
            else
                m_painter.drawPath(path);
            break;
        }
        case TextOut:
            return textOut(r, why);
        case ExtTextOut:
            return extTextOut(r, why);
        case IntersectClipRect:
            st.clip.intersect(m_map.mapRect(rect(r, 0)));
            m_clipPending = true;
            break;
        case ExcludeClipRect:
            st.clip.exclude(m_map.mapRect(rect(r, 0)));
            m_clipPending = true;
            break;
        case PatBlt:
            return patternBlit(QRectF(point(r, 4), QSizeF(s(r, 3), s(r, 2))), m_metafile.u32(r, 0), why);
        case StretchDib:
            return bitmap(r, QRectF(point(r, 9), QSizeF(s(r, 8), s(r, 7))), QRectF(point(r, 5), QSizeF(s(r, 4), s(r, 3))),
                          m_metafile.u32(r, 0), why);
        case DibStretchBlt:
            if (r.bitmap < 0)
                return patternBlit(QRectF(point(r, 9), QSizeF(s(r, 8), s(r, 7))), m_metafile.u32(r, 0), why);
            return bitmap(r, QRectF(point(r, 8), QSizeF(s(r, 7), s(r, 6))), QRectF(point(r, 4), QSizeF(s(r, 3), s(r, 2))),
                          m_metafile.u32(r, 0), why);
        case DibBitBlt:
            if (r.bitmap < 0)
                return patternBlit(QRectF(point(r, 7), QSizeF(s(r, 6), s(r, 5))), m_metafile.u32(r, 0), why);
            return bitmap(r, QRectF(point(r, 6), QSizeF(s(r, 5), s(r, 4))), QRectF(point(r, 2), QSizeF(s(r, 5), s(r, 4))),
                          m_metafile.u32(r, 0), why);
        case SetDibToDev: {
            const QSizeF size(s(r, 6), s(r, 5));
            return bitmap(r, QRectF(point(r, 7), size), QRectF(point(r, 3), size), kRopSrcCopy, why);
        }
        default:
            break;
        }
        return true;
    }

    bool arc(const WmfRecord &r, QString *why)
    {
        const QRectF box = rect(r, 4);
        const QPointF centre = box.center();
        const QPointF end = point(r, 0);
        const QPointF start = point(r, 2);
        // Angles as seen on the device: the logical y axis may point either way.
        const QPointF c = m_map.map(centre);
        const qreal startAngle = QLineF(c, m_map.map(start)).angle();
        const qreal endAngle = QLineF(c, m_map.map(end)).angle();
        qreal span = endAngle - startAngle;
        if (span <= 0)
            span += 360;
        const QRectF deviceBox = m_map.mapRect(box);
        QPainterPath path;
        if (r.function == Pie) {
            path.moveTo(deviceBox.center());
            path.arcTo(deviceBox, startAngle, span);
            path.closeSubpath();
        } else {
            path.arcMoveTo(deviceBox, startAngle);
            path.arcTo(deviceBox, startAngle, span);
            if (r.function == Chord)
                path.closeSubpath();
        }
        setPenAndBrush(r.function != Arc);
        if (!m_budget.spend(shapeWork({QPolygonF(box)}, r.function != Arc), why))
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
