/*
 * Records drawing calls as a placeable Windows metafile. Each call appends one or more records to
 * m_records through record(), and finish() puts the headers in front and the end record behind.
 * Errors do not interrupt the calls: fail() remembers the first one and finish() then returns no
 * file. Objects are known by slot numbers, which allocate() hands out in step with the create
 * records, so an object must be created before it is selected or deleted. Text is encoded by the
 * character set stored for the slot last selected.
 */
#include "tools/assetgen/writers/wmfwriter.h"

#include "exam/platform/wmfcodepage.h"
#include "exam/platform/wmfrecords.h"
#include "tools/assetgen/writers/bmpwriter.h"
#include "tools/assetgen/writers/littleendian.h"

#include <QtEndian>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using namespace platform::wmf;

namespace assetgen {

namespace {

// stretchDib() skips this many bytes, as a bitmap inside a metafile starts at its info header.
constexpr int kBmpFileHeaderSize = 14;
constexpr quint32 kMaxWords = 0x7FFFFFFF;

// Splits a colour into two words, low word first: red 255, green 128, blue 0 gives 0x80FF and
// 0x0000.
QList<quint16> colorRef(const QColor &colour)
{
    return {quint16(colour.red() | colour.green() << 8), quint16(colour.blue())};
}

} // namespace

// A bad argument does not throw; it surfaces in finish(). The far edges are left + width and top +
// height because QRect::right() and bottom() lie one unit short of them. These checks let finish()
// narrow the box to 16 bits without loss.
WmfWriter::WmfWriter(const QRect &boundingBox, int unitsPerInch)
    : m_box(boundingBox)
    , m_unitsPerInch(unitsPerInch)
{
    if (boundingBox.isEmpty() || boundingBox.left() < -32768 || boundingBox.top() < -32768
        || boundingBox.left() + boundingBox.width() > 32767 || boundingBox.top() + boundingBox.height() > 32767)
        fail(u"bounding box does not fit 16-bit units"_s);
    if (unitsPerInch <= 0 || unitsPerInch > 65535)
        fail(u"units per inch %1 out of range"_s.arg(unitsPerInch));
}

// Keeps the first message, since later failures may merely follow from it.
void WmfWriter::fail(const QString &text)
{
    if (m_error.isEmpty())
        m_error = text;
}

// Returns the two's complement bits of a signed coordinate, so -1 becomes 0xFFFF. A value out of
// range is clamped to let recording go on, but the noted error stops finish() from returning a
// file.
quint16 WmfWriter::coord(int value)
{
    if (value < -32768 || value > 32767)
        fail(u"coordinate %1 does not fit 16 bits"_s.arg(value));
    return quint16(qint16(qBound(-32768, value, 32767)));
}

// Writes one record: its size in 16-bit words including the header, the function number, the
// parameters and the tail. An odd tail gets a zero byte, so records stay word-aligned: two words
// and a 5-byte tail add 2 + 3 = 5 words to the header. The largest size is kept for the file
// header.
void WmfWriter::record(quint16 function, const QList<quint16> &words, const QByteArray &tail)
{
    const qint64 size = kRecordHeaderWords + words.size() + (tail.size() + 1) / 2;
    if (size > kMaxWords) {
        fail(u"record %1 too large"_s.arg(function, 4, 16, QChar(u'0')));
        return;
    }
    put32(m_records, quint32(size));
    put16(m_records, function);
    for (quint16 word : words)
        put16(m_records, word);
    m_records.append(tail);
    if (tail.size() % 2)
        m_records.append('\0');
    m_maxRecordWords = qMax(m_maxRecordWords, quint32(size));
}

// Takes the lowest free slot, as a player does with its object table, so it must run exactly once
// for each create record. With slots 0 to 2 in use and 1 deleted, the next object gets 1 and the
// one after it 3. m_charsets grows together with m_slots, and neither shrinks.
int WmfWriter::allocate()
{
    for (int i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i]) {
            m_slots[i] = true;
            return i;
        }
    }
    m_slots.append(true);
    m_charsets.append(0);
    return int(m_slots.size() - 1);
}

void WmfWriter::setWindowOrg(const QPoint &origin)
{
    // Parameters are stored in the reverse order of the matching GDI call, so y comes before x
    // here and height before width below.
    record(SetWindowOrg, {coord(origin.y()), coord(origin.x())});
}

void WmfWriter::setWindowExt(const QSize &extent)
{
    record(SetWindowExt, {coord(extent.height()), coord(extent.width())});
}

void WmfWriter::setMapMode(int mode)
{
    record(SetMapMode, {quint16(mode)});
}

int WmfWriter::createPen(const QColor &colour, int width, Qt::PenStyle style)
{
    quint16 wmfStyle = PenSolid;
    switch (style) {
    case Qt::NoPen:
        wmfStyle = PenNull;
        break;
    case Qt::DashLine:
        wmfStyle = PenDash;
        break;
    case Qt::DotLine:
        wmfStyle = PenDot;
        break;
    case Qt::DashDotLine:
        wmfStyle = PenDashDot;
        break;
    case Qt::DashDotDotLine:
        wmfStyle = PenDashDotDot;
        break;
    // Solid lines and styles without a counterpart here keep PenSolid.
    default:
        break;
    }
    // The width is stored as a point whose y half is unused, hence the 0.
    record(CreatePenIndirect, QList<quint16>{wmfStyle, coord(width), 0} + colorRef(colour));
    return allocate();
}

int WmfWriter::createSolidBrush(const QColor &colour)
{
    record(CreateBrushIndirect, QList<quint16>{BrushSolid} + colorRef(colour) + QList<quint16>{0});
    return allocate();
}

int WmfWriter::createHollowBrush()
{
    record(CreateBrushIndirect, {BrushNull, 0, 0, 0});
    return allocate();
}

int WmfWriter::createHatchBrush(Hatch hatch, const QColor &colour)
{
    record(CreateBrushIndirect, QList<quint16>{BrushHatched} + colorRef(colour) + QList<quint16>{quint16(hatch)});
    return allocate();
}

int WmfWriter::createFont(const Font &font)
{
    const QByteArray face = font.face.toLatin1();
    // toLatin1() replaces characters it cannot hold, so converting back and comparing reveals
    // them. The strict size limit leaves room for the closing zero.
    if (face.size() >= kFaceNameBytes || QString::fromLatin1(face) != font.face)
        fail(u"font face \"%1\" cannot be stored"_s.arg(font.face));
    QByteArray tail;
    tail.append(char(font.italic));
    tail.append(char(font.underline));
    tail.append('\0'); // strike-out
    tail.append(char(font.charset));
    tail.append('\0'); // output precision
    tail.append('\0'); // clip precision
    tail.append('\0'); // quality
    tail.append('\0'); // pitch and family
    QByteArray name = face.left(kFaceNameBytes - 1);
    // The name field has a fixed length and is filled up with zeros.
    name.append(QByteArray(kFaceNameBytes - name.size(), '\0'));
    tail.append(name);
    // The 0 after the height leaves the character width to the player. The angle is given twice,
    // for the line of text and for its characters.
    record(CreateFontIndirect,
           {coord(font.height), 0, coord(font.escapement), coord(font.escapement), quint16(font.weight)}, tail);
    const int slot = allocate();
    // encode() later depends on this entry to choose the bytes for the text.
    m_charsets[slot] = font.charset;
    return slot;
}

void WmfWriter::selectObject(int slot)
{
    // Only a slot holding a live object is written; an unknown or deleted one would point the
    // player at nothing.
    if (slot < 0 || slot >= m_slots.size() || !m_slots[slot]) {
        fail(u"select of object %1, which does not exist"_s.arg(slot));
        return;
    }
    m_selectedCharset = m_charsets[slot];
    record(SelectObject, {quint16(slot)});
}

void WmfWriter::deleteObject(int slot)
{
    if (slot < 0 || slot >= m_slots.size() || !m_slots[slot]) {
        fail(u"delete of object %1, which does not exist"_s.arg(slot));
        return;
    }
    // Freeing the slot lets the next create call reuse its number, as the player will.
    m_slots[slot] = false;
    record(DeleteObject, {quint16(slot)});
}

void WmfWriter::setPolyFillMode(Qt::FillRule rule)
{
    record(SetPolyFillMode, {quint16(rule == Qt::WindingFill ? Winding : Alternate)});
}

void WmfWriter::setTextColor(const QColor &colour)
{
    record(SetTextColor, colorRef(colour));
}

void WmfWriter::setBkColor(const QColor &colour)
{
    record(SetBkColor, colorRef(colour));
}

void WmfWriter::setBkMode(bool opaque)
{
    record(SetBkMode, {quint16(opaque ? Opaque : Transparent)});
}

void WmfWriter::setTextAlign(quint16 align)
{
    record(SetTextAlign, {align});
}

void WmfWriter::saveDc()
{
    record(SaveDc, {});
}

void WmfWriter::restoreDc(int which)
{
    // The number is signed: -1 restores the state saved last.
    record(RestoreDc, {coord(which)});
}

void WmfWriter::moveTo(const QPoint &point)
{
    record(MoveTo, {coord(point.y()), coord(point.x())});
}

void WmfWriter::lineTo(const QPoint &point)
{
    record(LineTo, {coord(point.y()), coord(point.x())});
}

void WmfWriter::rectangle(const QRect &rect)
{
    // The order is bottom, right, top, left, with the far edges again found by adding the size: a
    // 30 x 40 rectangle at (10, 20) gives 60, 40, 20, 10.
    record(Rectangle, {coord(rect.y() + rect.height()), coord(rect.x() + rect.width()), coord(rect.y()), coord(rect.x())});
}

void WmfWriter::ellipse(const QRect &rect)
{
    record(Ellipse, {coord(rect.y() + rect.height()), coord(rect.x() + rect.width()), coord(rect.y()), coord(rect.x())});
}

void WmfWriter::polygon(const QPolygon &polygon)
{
    if (polygon.size() > 0xFFFF)
        return fail(u"polygon of %1 points"_s.arg(polygon.size()));
    // The count has to fit one word. Points follow as x, then y, unlike the single points of
    // moveTo() and lineTo().
    QList<quint16> words{quint16(polygon.size())};
    for (const QPoint &point : polygon)
        words << coord(point.x()) << coord(point.y());
    record(Polygon, words);
}

void WmfWriter::polyline(const QPolygon &polyline)
{
    if (polyline.size() > 0xFFFF)
        return fail(u"polyline of %1 points"_s.arg(polyline.size()));
    QList<quint16> words{quint16(polyline.size())};
    for (const QPoint &point : polyline)
        words << coord(point.x()) << coord(point.y());
    record(Polyline, words);
}

void WmfWriter::polyPolygon(const QList<QPolygon> &polygons)
{
    if (polygons.size() > 0xFFFF)
        return fail(u"poly-polygon of %1 polygons"_s.arg(polygons.size()));
    // All the point counts come before the first point: two triangles give 2, 3, 3 and then twelve
    // coordinates.
    QList<quint16> words{quint16(polygons.size())};
    for (const QPolygon &polygon : polygons) {
        if (polygon.size() > 0xFFFF)
            return fail(u"polygon of %1 points"_s.arg(polygon.size()));
        words << quint16(polygon.size());
    }
    for (const QPolygon &polygon : polygons) {
        for (const QPoint &point : polygon)
            words << coord(point.x()) << coord(point.y());
    }
    record(PolyPolygon, words);
}

namespace {

// Douglas-Peucker: the points of an outline that keep it within tolerance logical units of the
// flattened curve. Flattening glyph outlines in fine units gives points far closer than a
// device pixel; they cost the player time and add nothing to the picture.
void keepSignificant(const QPolygonF &line, qsizetype first, qsizetype last, qreal tolerance,
                     std::vector<bool> &keep)
{
    // Both ends are already marked by the caller; with no point between them nothing is left to
    // decide.
    if (last <= first + 1)
        return;
    const QPointF a = line[first];
    const QPointF d = line[last] - a;
    const qreal length = std::hypot(d.x(), d.y());
    qreal farthest = -1;
    qsizetype at = first;
    for (qsizetype i = first + 1; i < last; ++i) {
        const QPointF p = line[i] - a;
        // The cross product over the chord's length is the distance from the chord's line. When
        // both ends coincide there is no line, so the distance from that point is used.
        const qreal distance = length > 0 ? std::abs(d.x() * p.y() - d.y() * p.x()) / length
                                          : std::hypot(p.x(), p.y());
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    // The farthest point decides for the whole run. For (0, 0), (5, 1), (10, 0) the middle lies 1
    // away: a tolerance of 1 drops it, 0.5 keeps it.
    if (farthest <= tolerance)
        return;
    keep[std::size_t(at)] = true;
    // at lies strictly between first and last, so both ranges are shorter and the recursion ends.
    keepSignificant(line, first, at, tolerance, keep);
    keepSignificant(line, at, last, tolerance, keep);
}

QPolygonF simplified(const QPolygonF &line, qreal tolerance)
{
    // A tolerance of 0 or less turns simplification off, and fewer than four points are returned
    // unchanged.
    if (tolerance <= 0 || line.size() < 4)
        return line;
    std::vector<bool> keep(std::size_t(line.size()), false);
    keep.front() = keep.back() = true;
    // A closed outline is split at its farthest point from the start, so both halves simplify.
    qsizetype split = 0;
    qreal farthest = -1;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF p = line[i] - line[0];
        if (const qreal distance = std::hypot(p.x(), p.y()); distance > farthest) {
            farthest = distance;
            split = i;
        }
    }
    // If an open line is farthest from its start at its last point, split is that point and the
    // second call below has nothing to do.
    keep[std::size_t(split)] = true;
    keepSignificant(line, 0, split, tolerance, keep);
    keepSignificant(line, split, line.size() - 1, tolerance, keep);
    QPolygonF kept;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (keep[std::size_t(i)])
            kept << line[i];
    }
    return kept;
}

} // namespace

QList<QPolygon> WmfWriter::pathPolygons(const QPainterPath &path, const QTransform &toLogical, qreal tolerance)
{
    QList<QPolygon> polygons;
    for (const QPolygonF &subpath : path.toSubpathPolygons(toLogical)) {
        // The path is already in logical units here, so tolerance is too. Simplifying comes before
        // rounding to whole units, so that distances are measured on the exact curve.
        QPolygon polygon = simplified(subpath, tolerance).toPolygon();
        // The record closes polygons itself, so a repeated start point is dropped. This follows
        // the rounding, which can make the two ends equal; what then has fewer than three points
        // encloses no area.
        if (polygon.size() > 1 && polygon.first() == polygon.last())
            polygon.removeLast();
        if (polygon.size() >= 3)
            polygons.append(polygon);
    }
    return polygons;
}

void WmfWriter::addPath(const QPainterPath &path, const QTransform &toLogical, qreal tolerance)
{
    const QList<QPolygon> polygons = pathPolygons(path, toLogical, tolerance);
    if (polygons.isEmpty())
        return;
    // All subpaths share one record after the fill rule, because holes such as the inside of a
    // letter appear only when the outlines are filled together.
    setPolyFillMode(path.fillRule());
    polyPolygon(polygons);
}

std::optional<QByteArray> WmfWriter::encode(const QString &text)
{
    if (m_selectedCharset == kCharsetArabic) {
        auto bytes = platform::WmfCodePage::encodeArabic(text);
        if (!bytes)
            fail(u"text \"%1\" has characters outside the Arabic code page"_s.arg(text));
        return bytes;
    }
    // Bytes from 0x80 up mean different characters in different character sets, so outside the
    // Arabic set only ASCII is accepted.
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            fail(u"text \"%1\" has characters outside ASCII for character set %2"_s.arg(text).arg(m_selectedCharset));
            return std::nullopt;
        }
    }
    return text.toLatin1();
}

void WmfWriter::textOut(const QPoint &at, const QString &text)
{
    const auto bytes = encode(text);
    if (!bytes)
        return;
    if (bytes->size() > 0x7FFF)
        return fail(u"text of %1 bytes"_s.arg(bytes->size()));
    QByteArray tail = *bytes;
    // The padding has to come before the position, which must start on a word boundary. The count
    // keeps the true length: 3 bytes of text give a count of 3, one zero byte, then y and x.
    if (tail.size() % 2)
        tail.append('\0');
    put16(tail, coord(at.y()));
    put16(tail, coord(at.x()));
    record(TextOut, {quint16(bytes->size())}, tail);
}

void WmfWriter::extTextOut(const QPoint &at, const QString &text, quint16 options, const QRect &rect,
                           const QList<int> &dx)
{
    const auto bytes = encode(text);
    if (!bytes)
        return;
    if (bytes->size() > 0x7FFF)
        return fail(u"text of %1 bytes"_s.arg(bytes->size()));
    // Advances are counted per encoded byte, not per character of the QString.
    if (!dx.isEmpty() && dx.size() != bytes->size())
        return fail(u"%1 advances for %2 bytes of text"_s.arg(dx.size()).arg(bytes->size()));
    QList<quint16> words{coord(at.y()), coord(at.x()), quint16(bytes->size()), options};
    // The rectangle is present only if an option uses it, and runs left, top, right, bottom,
    // unlike the one in rectangle().
    if (options & (TextOpaque | TextClipped))
        words << coord(rect.left()) << coord(rect.top()) << coord(rect.x() + rect.width())
              << coord(rect.y() + rect.height());
    QByteArray tail = *bytes;
    if (tail.size() % 2)
        tail.append('\0');
    for (int step : dx)
        put16(tail, coord(step));
    record(ExtTextOut, words, tail);
}

void WmfWriter::stretchDib(const QRect &destination, const QImage &image)
{
    QString why;
    // Reuses the BMP encoder for the info header and pixels; a null or oversized image fails here
    // with its message.
    const auto bmp = BmpWriter::write(image, &why);
    if (!bmp)
        return fail(why);
    // The sizes are stored as signed 16-bit numbers, hence this limit rather than 65535.
    if (image.width() > 32767 || image.height() > 32767)
        return fail(u"bitmap of %1 x %2"_s.arg(image.width()).arg(image.height()));
    // The raster operation goes first, low word before high. The source follows as height, width
    // and a zero origin, then the destination as height, width, y, x.
    record(StretchDib,
           {quint16(kRopSrcCopy & 0xFFFF), quint16(kRopSrcCopy >> 16), 0, quint16(image.height()),
            quint16(image.width()), 0, 0, coord(destination.height()), coord(destination.width()),
            coord(destination.y()), coord(destination.x())},
           bmp->mid(kBmpFileHeaderSize));
}

std::optional<QByteArray> WmfWriter::finish(QString *error)
{
    if (m_error.isEmpty() && m_slots.size() > 0xFFFF)
        fail(u"%1 objects"_s.arg(m_slots.size()));
    // The end record goes onto a copy, so m_records itself stays unchanged.
    QByteArray body = m_records;
    put32(body, kRecordHeaderWords);
    put16(body, Eof);
    // record() keeps the body's length even, so halving it loses nothing. The placeable header is
    // not part of this size.
    const qint64 words = kHeaderWords + body.size() / 2;
    if (m_error.isEmpty() && words > kMaxWords)
        fail(u"metafile too large"_s);
    if (!m_error.isEmpty()) {
        if (error)
            *error = u"WMF: "_s + m_error;
        return std::nullopt;
    }
    QByteArray out;
    put32(out, kPlaceableKey);
    put16(out, 0);
    put16(out, quint16(qint16(m_box.left())));
    put16(out, quint16(qint16(m_box.top())));
    put16(out, quint16(qint16(m_box.left() + m_box.width())));
    put16(out, quint16(qint16(m_box.top() + m_box.height())));
    put16(out, quint16(m_unitsPerInch));
    put32(out, 0);
    quint16 checksum = 0;
    // The checksum is the XOR of the ten words written so far: 4 + 2 + 8 + 2 + 4 = 20 bytes.
    // Another field placed ahead of it would break that count.
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(out.constData() + 2 * i);
    put16(out, checksum);
    put16(out, 1);           // in memory
    put16(out, kHeaderWords);
    put16(out, 0x0300);
    put32(out, quint32(words));
    // This is the highest number of objects alive at once, since slots are reused and never
    // removed; a player sizes its table by it.
    put16(out, quint16(m_slots.size()));
    // Without any other record, the end record is the largest.
    put32(out, qMax(m_maxRecordWords, quint32(kRecordHeaderWords)));
    put16(out, 0);
    out.append(body);
    return out;
}

} // namespace assetgen
