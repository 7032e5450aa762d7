#include "exam/platform/wmffields.h"

#include "exam/platform/wmfrecords.h"

using namespace Qt::StringLiterals;

namespace platform::wmf {

namespace {

// Reads a record's parameter words in order. A field beyond the record reads as 0 until a check
// of what has been read so far fails; arrays are checked before they are read.
class FieldReader
{
public:
    FieldReader(const WmfMetafile &metafile, const WmfRecord &record)
        : m_metafile(metafile)
        , m_record(record)
    {
    }

    qsizetype size() const { return m_record.words; }
    qsizetype left() const { return m_record.words - m_next; }
    const QString &error() const { return m_error; }

    qint16 s16() { return qint16(u16()); }
    quint16 u16() { return m_metafile.u16(m_record, m_next++); }
    quint32 u32()
    {
        const quint32 low = u16();
        return low | quint32(u16()) << 16;
    }
    void skip(qsizetype words) { m_next += words; }
    // A point or an extent stored y first.
    QPointF yx()
    {
        const qint16 y = s16();
        return QPointF(s16(), y);
    }
    // A rectangle stored as its extent, then its top left corner, both y first.
    QRectF extentThenCorner()
    {
        const QPointF extent = yx();
        return QRectF(yx(), QSizeF(extent.x(), extent.y()));
    }
    // A rectangle stored bottom, right, top, left.
    QRectF bottomRightTopLeft()
    {
        const QPointF bottomRight = yx();
        return QRectF(yx(), bottomRight).normalized();
    }
    // count bytes, padded to whole words.
    QByteArrayView bytes(qsizetype count)
    {
        const QByteArrayView view = m_metafile.bytes(m_record, m_next, count);
        m_next += (count + 1) / 2;
        return view;
    }
    // The bytes from here to the end of the record, at most count; nothing is checked.
    QByteArrayView rest(qsizetype count) const { return m_metafile.bytes(m_record, m_next, count); }

    // Whether the record holds the words read so far; if not, says that what needs them.
    bool fits(const QString &what = u"its parameters"_s)
    {
        if (m_next <= m_record.words)
            return true;
        m_error = u"%1 need %2 words, the record has %3"_s.arg(what).arg(m_next).arg(m_record.words);
        return false;
    }
    // Whether the record holds another words words after the ones read; if not, says that what
    // needs them.
    bool has(qsizetype words, const QString &what)
    {
        m_next += words;
        const bool fitting = fits(what);
        m_next -= words;
        return fitting;
    }
    // count points stored x first, if the record holds them.
    std::optional<QPolygonF> points(qsizetype count, const QString &what)
    {
        if (!has(2 * count, what))
            return std::nullopt;
        QPolygonF points;
        points.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            const qint16 x = s16();
            points.append(QPointF(x, s16()));
        }
        return points;
    }
    std::optional<QList<quint16>> words(qsizetype count, const QString &what)
    {
        if (!has(count, what))
            return std::nullopt;
        QList<quint16> words;
        words.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            words.append(u16());
        return words;
    }
    // The word where a packed bitmap starts, here, where the record holds at least minimum words
    // of it; the bitmap runs to the record's end.
    std::optional<qsizetype> bitmap(qsizetype minimum)
    {
        if (!has(minimum, u"its parameters"_s))
            return std::nullopt;
        const qsizetype start = m_next;
        m_next = m_record.words;
        return start;
    }

private:
    const WmfMetafile &m_metafile;
    const WmfRecord &m_record;
    qsizetype m_next = 0;
    QString m_error;
};

// The fields as laid out by the record's function; nothing where the record is too short.
std::optional<Fields> read(FieldReader &f, quint16 function)
{
    // Each case reads its fields in the order the record stores them (braced initializers are
    // evaluated in order), then checks they fit.
    const auto checked = [&f](Fields fields) -> std::optional<Fields> {
        if (!f.fits())
            return std::nullopt;
        return fields;
    };
    // A bitmap record's packed bitmap follows its fields, from a size of at least two words.
    const auto withBitmap = [&f](BitmapFields blit) -> std::optional<Fields> {
        const std::optional<qsizetype> bitmap = f.bitmap(2);
        if (!bitmap)
            return std::nullopt;
        blit.bitmap = *bitmap;
        return blit;
    };
    // A source corner, an extent and a destination corner: two rectangles of one size.
    const auto sameSize = [&f](BitmapFields &blit) {
        const QPointF source = f.yx();
        blit.destination = f.extentThenCorner();
        blit.source = QRectF(source, blit.destination.size());
    };
    switch (function) {
    case SetBkMode:
    case SetMapMode:
    case SetPolyFillMode:
    case SetTextAlign:
        return checked(ValueFields{f.u16()});
    case SelectObject:
    case DeleteObject:
    case SelectPalette:
        return checked(ObjectFields{f.u16()});
    case RestoreDc:
        return checked(RestoreFields{f.s16()});
    case SetBkColor:
    case SetTextColor:
        return checked(ColourFields{f.u32()});
    case SetWindowOrg:
    case SetWindowExt:
    case SetViewportOrg:
    case SetViewportExt:
    case OffsetWindowOrg:
    case OffsetViewportOrg:
    case LineTo:
    case MoveTo:
        return checked(PointFields{f.yx()});
    case ScaleWindowExt:
    case ScaleViewportExt:
        return checked(ScaleFields{.yDenominator = f.s16(), .yNumerator = f.s16(), .xDenominator = f.s16(),
                                   .xNumerator = f.s16()});
    case ExcludeClipRect:
    case IntersectClipRect:
    case Ellipse:
    case Rectangle:
        return checked(RectFields{.rect = f.bottomRightTopLeft()});
    case RoundRect:
        return checked(RectFields{.cornerHeight = f.s16(), .cornerWidth = f.s16(), .rect = f.bottomRightTopLeft()});
    case Arc:
    case Pie:
    case Chord:
        return checked(ArcFields{.end = f.yx(), .start = f.yx(), .box = f.bottomRightTopLeft()});
    case SetPixel:
        return checked(PixelFields{.colour = f.u32(), .point = f.yx()});
    case CreatePenIndirect:
        return checked(PenFields{.style = f.u16(), .width = f.s16(), .widthY = f.s16(), .colour = f.u32()});
    case CreateBrushIndirect:
        return checked(BrushFields{.style = f.u16(), .colour = f.u32(), .hatch = f.u16()});
    case CreateFontIndirect:
        return checked(FontFields{.height = f.s16(), .width = f.s16(), .escapement = f.s16(), .orientation = f.s16(),
                                  .weight = f.s16(), .flags = f.bytes(8), .face = f.rest(kFaceNameBytes)});
    case DibCreatePatternBrush: {
        PatternBrushFields brush;
        brush.style = f.u16();
        brush.usage = f.u16();
        if (!f.fits())
            return std::nullopt;
        const std::optional<qsizetype> bitmap = f.bitmap(0);
        if (!bitmap)
            return std::nullopt;
        brush.bitmap = *bitmap;
        return brush;
    }
    case Polygon:
    case Polyline: {
        const quint16 count = f.u16();
        if (!f.fits())
            return std::nullopt;
        std::optional<QPolygonF> points = f.points(count, u"%1 points"_s.arg(count));
        if (!points)
            return std::nullopt;
        return PolyFields{std::move(*points)};
    }
    case PolyPolygon: {
        const quint16 polygons = f.u16();
        if (!f.fits())
            return std::nullopt;
        const std::optional<QList<quint16>> counts = f.words(polygons, u"%1 polygon counts"_s.arg(polygons));
        if (!counts)
            return std::nullopt;
        qsizetype total = 0;
        for (const quint16 count : *counts)
            total += count;
        const QString what = u"%1 points"_s.arg(total);
        if (!f.has(2 * total, what))
            return std::nullopt;
        PolyPolygonFields poly;
        poly.polygons.reserve(polygons);
        for (const quint16 count : *counts)
            poly.polygons.append(*f.points(count, what));
        return poly;
    }
    case TextOut: {
        TextFields text;
        const quint16 count = f.u16();
        if (!f.fits())
            return std::nullopt;
        text.text = f.bytes(count);
        text.reference = f.yx();
        if (!f.fits(u"text of %1 bytes"_s.arg(count)))
            return std::nullopt;
        return text;
    }
    case ExtTextOut: {
        TextFields text;
        text.reference = f.yx();
        const quint16 count = f.u16();
        text.options = f.u16();
        if (!f.fits())
            return std::nullopt;
        if (text.options & (TextOpaque | TextClipped)) {
            const qint16 left = f.s16();
            const qint16 top = f.s16();
            const qint16 right = f.s16();
            const qint16 bottom = f.s16();
            text.box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
        }
        text.text = f.bytes(count);
        if (!f.fits(u"text of %1 bytes"_s.arg(count)))
            return std::nullopt;
        // The advances are there only where the record has room for one a character.
        if (f.left() >= count) {
            for (qsizetype i = 0; i < count; ++i)
                text.dx.append(f.s16());
        }
        return text;
    }
    case PatBlt:
        return checked(BitmapFields{.rop = f.u32(), .destination = f.extentThenCorner()});
    case StretchDib: {
        BitmapFields blit{.rop = f.u32()};
        f.skip(1); // colour usage
        blit.source = f.extentThenCorner();
        blit.destination = f.extentThenCorner();
        return withBitmap(blit);
    }
    case DibStretchBlt: {
        // Without a bitmap the record is eleven words, a reserved one after the raster operation.
        const bool pattern = f.size() == 11;
        BitmapFields blit{.rop = f.u32()};
        f.skip(pattern ? 1 : 0);
        blit.source = f.extentThenCorner();
        blit.destination = f.extentThenCorner();
        return pattern ? std::optional<Fields>(blit) : withBitmap(blit);
    }
    case DibBitBlt: {
        // Without a bitmap the record is nine words, a reserved one after the raster operation.
        const bool pattern = f.size() == 9;
        BitmapFields blit{.rop = f.u32()};
        f.skip(pattern ? 1 : 0);
        sameSize(blit);
        return pattern ? std::optional<Fields>(blit) : withBitmap(blit);
    }
    case SetDibToDev: {
        BitmapFields blit{.rop = kRopSrcCopy};
        f.skip(3); // colour usage, scan lines, first scan line
        sameSize(blit);
        return withBitmap(blit);
    }
    default:
        return NoFields{};
    }
}

} // namespace

std::optional<Fields> readFields(const WmfMetafile &metafile, const WmfRecord &record, QString *why)
{
    FieldReader reader(metafile, record);
    std::optional<Fields> fields = read(reader, record.function);
    if (!fields && why)
        *why = reader.error();
    return fields;
}

} // namespace platform::wmf
