#include "exam/platform/wmfreader.h"

#include "exam/platform/bmpreader.h"
#include "exam/platform/littleendian.h"
#include "exam/platform/wmfrecords.h"

#include <functional>
#include <queue>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

using namespace wmf;

bool isStandardHeader(QByteArrayView head)
{
    if (head.size() < kHeaderWords * 2)
        return false;
    const quint16 type = u16At(head, 0);
    const quint16 version = u16At(head, 4);
    return (type == 1 || type == 2) && u16At(head, 2) == kHeaderWords && (version == 0x0100 || version == 0x0300);
}

quint16 placeableChecksum(QByteArrayView head)
{
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= u16At(head, 2 * i);
    return sum;
}

bool createsObject(quint16 function)
{
    switch (function) {
    case CreatePenIndirect:
    case CreateBrushIndirect:
    case CreateFontIndirect:
    case CreatePalette:
    case CreatePatternBrush:
    case DibCreatePatternBrush:
    case CreateRegion:
        return true;
    default:
        return false;
    }
}

// The slots of the object table: a new object takes the lowest free one. Freed slots wait in a
// heap, so that an object finds its slot in logarithmic time however full the table is.
class ObjectSlots
{
public:
    explicit ObjectSlots(int count)
        : m_live(count, false)
    {
    }

    qsizetype size() const { return m_live.size(); }
    bool isLive(qsizetype slot) const { return m_live[slot]; }

    // The slot a new object fills, or -1 when the table is full.
    int take()
    {
        // Every freed slot lies below the first one never taken.
        int slot;
        if (!m_freed.empty()) {
            slot = m_freed.top();
            m_freed.pop();
        } else if (m_neverTaken < m_live.size()) {
            slot = m_neverTaken++;
        } else {
            return -1;
        }
        m_live[slot] = true;
        return slot;
    }

    void release(qsizetype slot)
    {
        m_live[slot] = false;
        m_freed.push(int(slot));
    }

private:
    QList<bool> m_live;
    int m_neverTaken = 0;
    std::priority_queue<int, std::vector<int>, std::greater<>> m_freed;
};

// Follows the records, checking each against its size and the object table.
class Checker
{
public:
    Checker(WmfMetafile &metafile)
        : m_metafile(metafile)
        , m_slots(metafile.objectCount)
    {
    }

    bool check(WmfRecord &record, QString *why)
    {
        m_record = &record;
        m_why = why;
        const quint16 f = record.function;
        if (createsObject(f))
            return checkCreate(f) && allocate();
        switch (f) {
        case SelectObject:
        case DeleteObject:
        case SelectPalette:
            return need(1) && checkIndex(f == DeleteObject);
        case SaveDc:
            if (++m_savedStates > WmfReader::kMaxSavedStates)
                return fail(u"saved states nest deeper than %1"_s.arg(WmfReader::kMaxSavedStates));
            return true;
        case RestoreDc:
            if (!need(1))
                return false;
            restore(qint16(word(0)));
            return true;
        case SetBkMode:
        case SetMapMode:
        case SetPolyFillMode:
        case SetTextAlign:
            return need(1);
        case SetBkColor:
        case SetTextColor:
        case SetWindowOrg:
        case SetWindowExt:
        case SetViewportOrg:
        case SetViewportExt:
        case OffsetWindowOrg:
        case OffsetViewportOrg:
        case LineTo:
        case MoveTo:
            return need(2);
        case ScaleWindowExt:
        case ScaleViewportExt:
            if (!need(4))
                return false;
            if (word(0) == 0 || word(2) == 0)
                return fail(u"zero denominator"_s);
            return true;
        case ExcludeClipRect:
        case IntersectClipRect:
        case Ellipse:
        case Rectangle:
        case SetPixel:
            return need(4);
        case PatBlt:
        case RoundRect:
            return need(6);
        case Arc:
        case Pie:
        case Chord:
            return need(8);
        case Polygon:
        case Polyline:
            return need(1) && needWords(1 + 2 * qint64(word(0)), u"%1 points"_s.arg(word(0)));
        case PolyPolygon:
            return checkPolyPolygon();
        case TextOut:
            return need(1) && needWords(1 + (qint64(word(0)) + 1) / 2 + 2, u"text of %1 bytes"_s.arg(word(0)));
        case ExtTextOut:
            return checkExtTextOut();
        case StretchDib:
            return checkBitmap(11, -1);
        case DibStretchBlt:
            return checkBitmap(10, 11);
        case DibBitBlt:
            return checkBitmap(8, 9);
        case SetDibToDev:
            return checkBitmap(9, -1);
        default:
            return true; // records we do not draw are skipped
        }
    }

private:
    quint16 word(qsizetype i) const { return m_metafile.u16(*m_record, i); }

    bool fail(const QString &text)
    {
        if (m_why)
            *m_why = text;
        return false;
    }

    bool need(qint64 words)
    {
        return needWords(words, u"its parameters"_s);
    }

    bool needWords(qint64 words, const QString &what)
    {
        if (words > m_record->words)
            return fail(u"%1 need %2 words, the record has %3"_s.arg(what).arg(words).arg(m_record->words));
        return true;
    }

    // As the player restores: relative (negative) or to an absolute level; others are ignored.
    void restore(qint16 which)
    {
        if (which < 0 && m_savedStates + which >= 0)
            m_savedStates += which;
        else if (which > 0 && which <= m_savedStates)
            m_savedStates = which - 1;
    }

    bool checkCreate(quint16 function)
    {
        switch (function) {
        case CreatePenIndirect:
            return need(5);
        case CreateBrushIndirect:
            return need(4);
        case CreateFontIndirect:
            return need(9);
        case DibCreatePatternBrush:
            return need(2) && decodeBitmap(2);
        default:
            return true;
        }
    }

    bool allocate()
    {
        m_record->object = m_slots.take();
        if (m_record->object < 0)
            return fail(u"object table of %1 slots is full"_s.arg(m_slots.size()));
        return true;
    }

    bool checkIndex(bool release)
    {
        const quint16 index = word(0);
        if (index >= m_slots.size())
            return fail(u"object index %1 out of range (table of %2)"_s.arg(index).arg(m_slots.size()));
        if (!m_slots.isLive(index))
            return fail(u"object index %1 names no object"_s.arg(index));
        if (release)
            m_slots.release(index);
        return true;
    }

    bool checkPolyPolygon()
    {
        if (!need(1))
            return false;
        const qint64 polygons = word(0);
        if (!needWords(1 + polygons, u"%1 polygon counts"_s.arg(polygons)))
            return false;
        qint64 points = 0;
        for (qint64 i = 0; i < polygons; ++i)
            points += word(1 + i);
        return needWords(1 + polygons + 2 * points, u"%1 points"_s.arg(points));
    }

    bool checkExtTextOut()
    {
        if (!need(4))
            return false;
        const qint64 count = word(2);
        const qint64 rect = (word(3) & (TextOpaque | TextClipped)) ? 4 : 0;
        return needWords(4 + rect + (count + 1) / 2, u"text of %1 bytes"_s.arg(count));
    }

    // fixedWords: parameters before the bitmap; bare: the size of the form without a bitmap
    // (a pattern fill), or -1.
    bool checkBitmap(qsizetype fixedWords, qsizetype bareWords)
    {
        if (m_record->words == bareWords)
            return true;
        return need(fixedWords + 2) && decodeBitmap(fixedWords);
    }

    bool decodeBitmap(qsizetype fromWord)
    {
        const QByteArrayView dib = m_metafile.bytes(*m_record, fromWord, 2 * (m_record->words - fromWord));
        QString why;
        const std::optional<QSize> size = BmpReader::packedDibSize(dib, &why);
        if (!size)
            return fail(why);
        m_pixels += qint64(size->width()) * size->height();
        if (m_pixels > WmfReader::kMaxImagePixels)
            return fail(u"embedded bitmaps exceed %1 pixels in all"_s.arg(WmfReader::kMaxImagePixels));
        m_record->bitmap = fromWord;
        return true;
    }

    WmfMetafile &m_metafile;
    ObjectSlots m_slots;
    WmfRecord *m_record = nullptr;
    QString *m_why = nullptr;
    qint64 m_pixels = 0;
    int m_savedStates = 0;
};

} // namespace

qint16 WmfMetafile::s16(const WmfRecord &record, qsizetype i) const
{
    return qint16(u16(record, i));
}

quint16 WmfMetafile::u16(const WmfRecord &record, qsizetype i) const
{
    if (i < 0 || i >= record.words || record.offset + 2 * (i + 1) > data.size())
        return 0;
    return u16At(data, record.offset + 2 * i);
}

quint32 WmfMetafile::u32(const WmfRecord &record, qsizetype i) const
{
    return u16(record, i) | quint32(u16(record, i + 1)) << 16;
}

QByteArrayView WmfMetafile::bytes(const WmfRecord &record, qsizetype word, qsizetype count) const
{
    if (word < 0 || count < 0 || word >= record.words)
        return {};
    const qsizetype start = record.offset + 2 * word;
    const qsizetype available = qMin(2 * (record.words - word), data.size() - start);
    return QByteArrayView(data).sliced(start, qBound(qsizetype(0), count, available));
}

QImage WmfMetafile::bitmap(const WmfRecord &record) const
{
    if (record.bitmap < 0)
        return {};
    const auto image = BmpReader::readPackedDib(bytes(record, record.bitmap, 2 * (record.words - record.bitmap)), nullptr);
    return image ? *image : QImage();
}

QSize WmfMetafile::bitmapSize(const WmfRecord &record) const
{
    if (record.bitmap < 0)
        return {};
    return BmpReader::packedDibSize(bytes(record, record.bitmap, 2 * (record.words - record.bitmap)), nullptr).value_or(QSize());
}

QString WmfMetafile::where(qsizetype index, const WmfRecord &record)
{
    return u"record %1 (function %2) at byte %3: "_s.arg(index).arg(record.function, 4, 16, QChar(u'0'))
        .arg(record.offset - kRecordHeaderWords * 2);
}

bool WmfReader::isWmf(QByteArrayView head)
{
    return (head.size() >= 4 && u32At(head, 0) == kPlaceableKey) || isStandardHeader(head);
}

std::optional<WmfMetafile> WmfReader::read(const QByteArray &data, QString *error)
{
    const auto failed = [error](const QString &text) {
        if (error)
            *error = u"WMF: "_s + text;
        return std::nullopt;
    };
    WmfMetafile metafile;
    metafile.data = data;
    qsizetype offset = 0;
    if (data.size() >= 4 && u32At(data, 0) == kPlaceableKey) {
        if (data.size() < kPlaceableHeaderBytes)
            return failed(u"placeable header truncated (%1 bytes)"_s.arg(data.size()));
        const quint16 checksum = u16At(data, 20);
        if (checksum != placeableChecksum(data))
            return failed(u"placeable header checksum %1 should be %2"_s.arg(checksum, 4, 16, QChar(u'0'))
                              .arg(placeableChecksum(data), 4, 16, QChar(u'0')));
        const auto left = qint16(u16At(data, 6));
        const auto top = qint16(u16At(data, 8));
        const auto right = qint16(u16At(data, 10));
        const auto bottom = qint16(u16At(data, 12));
        metafile.unitsPerInch = u16At(data, 14);
        if (right <= left || bottom <= top)
            return failed(u"empty bounding box (%1, %2) - (%3, %4)"_s.arg(left).arg(top).arg(right).arg(bottom));
        if (metafile.unitsPerInch == 0)
            return failed(u"zero units per inch"_s);
        metafile.placeable = true;
        metafile.bounds = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        offset = kPlaceableHeaderBytes;
    }
    const QByteArrayView rest = QByteArrayView(data).sliced(offset);
    if (rest.size() < kHeaderWords * 2)
        return failed(u"metafile header truncated (%1 bytes)"_s.arg(rest.size()));
    if (!isStandardHeader(rest))
        return failed(u"no metafile header (type %1, header size %2, version %3)"_s.arg(u16At(rest, 0))
                          .arg(u16At(rest, 2)).arg(u16At(rest, 4), 4, 16, QChar(u'0')));
    metafile.objectCount = u16At(rest, 10);
    offset += kHeaderWords * 2;

    Checker checker(metafile);
    bool ended = false;
    while (!ended) {
        if (data.size() - offset < kRecordHeaderWords * 2)
            return failed(u"record %1 at byte %2: truncated before the end-of-file record"_s
                              .arg(metafile.records.size()).arg(offset));
        const quint32 size = u32At(data, offset);
        WmfRecord record;
        record.function = u16At(data, offset + 4);
        record.offset = offset + kRecordHeaderWords * 2;
        // Named only when it fails: a metafile may hold a million records.
        const auto where = [&] { return WmfMetafile::where(metafile.records.size(), record); };
        if (size < quint32(kRecordHeaderWords))
            return failed(where() + u"size of %1 words is below the 3-word header"_s.arg(size));
        if (qint64(size) * 2 > data.size() - offset)
            return failed(where() + u"size of %1 words runs past the end of the data"_s.arg(size));
        if (metafile.records.size() >= kMaxRecords)
            return failed(u"more than %1 records"_s.arg(kMaxRecords));
        record.words = qsizetype(size) - kRecordHeaderWords;
        QString why;
        if (!checker.check(record, &why))
            return failed(where() + why);
        offset += qsizetype(size) * 2;
        ended = record.function == Eof;
        metafile.records.append(record);
    }

    if (!metafile.placeable) {
        // Without a placeable header the picture's frame is its own window.
        std::optional<QPoint> origin;
        std::optional<QSize> extent;
        for (const WmfRecord &record : std::as_const(metafile.records)) {
            if (record.function == SetWindowOrg && !origin)
                origin = QPoint(metafile.s16(record, 1), metafile.s16(record, 0));
            else if (record.function == SetWindowExt && !extent)
                extent = QSize(metafile.s16(record, 1), metafile.s16(record, 0));
        }
        if (!extent || extent->width() == 0 || extent->height() == 0)
            return failed(u"no placeable header and no window extent to size the picture by"_s);
        const QPoint from = origin.value_or(QPoint());
        metafile.bounds = QRect(from, *extent).normalized();
    }
    return metafile;
}

} // namespace platform
