/*
 * Parses a metafile held in memory into a list of records whose sizes, fields, object indices and
 * bitmap sizes have been checked, so that later users can walk the list without repeating those
 * checks. WmfReader::read() handles the headers first, then passes each record in file order to
 * one Checker, which carries the object table, save depth and pixel total from record to record.
 * The first failure abandons the whole metafile. The WmfMetafile accessors then read words, bytes
 * and bitmaps out of the same data through the offsets stored in each record.
 */
#include "exam/platform/wmfreader.h"

#include "exam/platform/bmpreader.h"
#include "exam/platform/littleendian.h"
#include "exam/platform/wmffields.h"
#include "exam/platform/wmfrecords.h"

#include <functional>
#include <queue>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

using namespace wmf;

// The length test comes first because the reads after it are at fixed offsets. The header states
// its own size in words, not bytes, hence the comparison with kHeaderWords itself.
bool isStandardHeader(QByteArrayView head)
{
    if (head.size() < kHeaderWords * 2)
        return false;
    const quint16 type = u16At(head, 0);
    const quint16 version = u16At(head, 4);
    return (type == 1 || type == 2) && u16At(head, 2) == kHeaderWords && (version == 0x0100 || version == 0x0300);
}

// XORs the ten words in bytes 0 to 19; the stored checksum at byte 20 is left out. The caller must
// have made sure that the whole placeable header is present.
quint16 placeableChecksum(QByteArrayView head)
{
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= u16At(head, 2 * i);
    return sum;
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
        // Freed slots go first, smallest on top of the heap. With slots 0, 1 and 2 taken and then
        // 2 and 0 released, the next three objects get 0, 2 and 3.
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

    // The slot must be live. Releasing it twice would put it in the heap twice and later give the
    // same slot to two objects; checkIndex() tests isLive() before it calls this.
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

// Follows the records, checking each one's fields against its size, and its objects, saved
// states and bitmaps.
class Checker
{
public:
    // Sizes the object table from the metafile, so data and objectCount must be set before the
    // checker is built. The metafile is held by reference and must outlive it.
    Checker(WmfMetafile &metafile)
        : m_metafile(metafile)
        , m_slots(metafile.objectCount)
    {
    }

    // Call once for each record, in file order: it changes the running state, and may fill in
    // record.object and record.bitmap. The two pointers stored here are meant for the helpers
    // during this call only.
    bool check(WmfRecord &record, QString *why)
    {
        m_record = &record;
        m_why = why;
        const std::optional<Fields> fields = readFields(m_metafile, record, why);
        if (!fields)
            return false;
        const quint16 f = record.function;
        switch (f) {
        case CreatePenIndirect:
        case CreateBrushIndirect:
        case CreateFontIndirect:
        case CreatePalette:
        case CreatePatternBrush:
        case CreateRegion:
            // Each of these takes a slot, since later records name objects by slot number;
            // skipping one would shift the numbers that follow.
            return allocate();
        case DibCreatePatternBrush:
            // The bitmap is checked first, so a slot is taken only once it has passed.
            return decodeBitmap(std::get<PatternBrushFields>(*fields).bitmap) && allocate();
        case SelectObject:
        case DeleteObject:
        case SelectPalette:
            return checkIndex(std::get<ObjectFields>(*fields).index, f == DeleteObject);
        case SaveDc:
            // Counts before comparing: a depth of exactly kMaxSavedStates is accepted, one more
            // fails.
            if (++m_savedStates > WmfReader::kMaxSavedStates)
                return fail(u"saved states nest deeper than %1"_s.arg(WmfReader::kMaxSavedStates));
            return true;
        case RestoreDc:
            restore(std::get<RestoreFields>(*fields).level);
            return true;
        case ScaleWindowExt:
        case ScaleViewportExt: {
            const ScaleFields &scale = std::get<ScaleFields>(*fields);
            if (scale.yDenominator == 0 || scale.xDenominator == 0)
                return fail(u"zero denominator"_s);
            return true;
        }
        case StretchDib:
        case DibStretchBlt:
        case DibBitBlt:
        case SetDibToDev: {
            const qsizetype bitmap = std::get<BitmapFields>(*fields).bitmap;
            // A negative position means that the record carries no bitmap, which is valid.
            return bitmap < 0 || decodeBitmap(bitmap);
        }
        default:
            return true; // records we do not draw are skipped
        }
    }

private:
    // Returns false in every case, so that a check can report and leave in one statement.
    bool fail(const QString &text)
    {
        if (m_why)
            *m_why = text;
        return false;
    }

    // As the player restores: relative (negative) or to an absolute level; others are ignored.
    void restore(qint16 which)
    {
        // With three states saved, -1 leaves two, -3 leaves none and -4 is ignored. An absolute
        // level drops that level and those above it: 2 leaves one. Zero matches neither branch.
        if (which < 0 && m_savedStates + which >= 0)
            m_savedStates += which;
        else if (which > 0 && which <= m_savedStates)
            m_savedStates = which - 1;
    }

    bool allocate()
    {
        m_record->object = m_slots.take();
        if (m_record->object < 0)
            return fail(u"object table of %1 slots is full"_s.arg(m_slots.size()));
        return true;
    }

    bool checkIndex(quint16 index, bool release)
    {
        if (index >= m_slots.size())
            return fail(u"object index %1 out of range (table of %2)"_s.arg(index).arg(m_slots.size()));
        if (!m_slots.isLive(index))
            return fail(u"object index %1 names no object"_s.arg(index));
        if (release)
            m_slots.release(index);
        return true;
    }

    // Checks the bitmap that runs from fromWord to the end of the record. Only its size is asked
    // for here; the pixels are decoded later, by WmfMetafile::bitmap().
    bool decodeBitmap(qsizetype fromWord)
    {
        const QByteArrayView dib = m_metafile.bytes(*m_record, fromWord, 2 * (m_record->words - fromWord));
        QString why;
        const std::optional<QSize> size = BmpReader::packedDibSize(dib, &why);
        if (!size)
            return fail(why);
        // Widened before multiplying, as 65536 by 65536 would already overflow an int. The total
        // runs over all the records, so many small bitmaps reach the limit just as one large one
        // does.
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

// Word i is counted from the end of the record header. An index outside the record or the data
// reads as 0 and is not reported.
quint16 WmfMetafile::u16(const WmfRecord &record, qsizetype i) const
{
    if (i < 0 || i >= record.words || record.offset + 2 * (i + 1) > data.size())
        return 0;
    return u16At(data, record.offset + 2 * i);
}

// word counts 16-bit words but count is in bytes. The result is cut at the end of the record: in a
// record of 10 words, word 8 with a count of 20 gives 4 bytes. The view points into data and is
// valid only as long as that buffer is.
QByteArrayView WmfMetafile::bytes(const WmfRecord &record, qsizetype word, qsizetype count) const
{
    if (word < 0 || count < 0 || word >= record.words)
        return {};
    const qsizetype start = record.offset + 2 * word;
    const qsizetype available = qMin(2 * (record.words - word), data.size() - start);
    return QByteArrayView(data).sliced(start, qBound(qsizetype(0), count, available));
}

// Decodes afresh on each call, so a caller that needs the image repeatedly should keep it. A
// record without a bitmap, or one that fails to decode, gives a null image.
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
    // record.offset points past the record header, so the header's length is taken off to name the
    // byte where the record starts.
    return u"record %1 (function %2) at byte %3: "_s.arg(index).arg(record.function, 4, 16, QChar(u'0'))
        .arg(record.offset - kRecordHeaderWords * 2);
}

// Looks at the leading bytes only; read() can still reject data accepted here. Four bytes are
// enough to recognise the placeable form, while the standard form needs its full header.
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
        // The coordinates are signed: a stored 0xFFFF is -1, so a box may start left of or above
        // zero.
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
        // QRect's corner points are inclusive, hence the -1: left 0 and right 100 give a width of
        // 100.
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
        // offset never passes the end of the data, so this difference cannot be negative. Running
        // out of data before an Eof record is an error; bytes after that record are not looked at.
        if (data.size() - offset < kRecordHeaderWords * 2)
            return failed(u"record %1 at byte %2: truncated before the end-of-file record"_s
                              .arg(metafile.records.size()).arg(offset));
        const quint32 size = u32At(data, offset);
        WmfRecord record;
        record.function = u16At(data, offset + 4);
        record.offset = offset + kRecordHeaderWords * 2;
        // Named only when it fails: a metafile may hold a million records.
        const auto where = [&] { return WmfMetafile::where(metafile.records.size(), record); };
        // Besides being malformed, a size of 0 would leave offset where it is and the loop would
        // never advance.
        if (size < quint32(kRecordHeaderWords))
            return failed(where() + u"size of %1 words is below the 3-word header"_s.arg(size));
        // Widened before doubling: in 32 bits a size of 0x80000001 words would wrap to 2 bytes and
        // pass.
        if (qint64(size) * 2 > data.size() - offset)
            return failed(where() + u"size of %1 words runs past the end of the data"_s.arg(size));
        if (metafile.records.size() >= kMaxRecords)
            return failed(u"more than %1 records"_s.arg(kMaxRecords));
        // Must be set before check(), which measures the fields against it. The record is appended
        // only afterwards, because check() also writes to it.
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
            // The first origin and the first extent count; later ones do not alter the frame.
            // Dereferencing the result of readFields() relies on check() having already read the
            // same fields successfully.
            if (record.function == SetWindowOrg && !origin)
                origin = std::get<PointFields>(*readFields(metafile, record, nullptr)).point.toPoint();
            else if (record.function == SetWindowExt && !extent)
                extent = std::get<PointFields>(*readFields(metafile, record, nullptr)).extent().toSize();
        }
        if (!extent || extent->width() == 0 || extent->height() == 0)
            return failed(u"no placeable header and no window extent to size the picture by"_s);
        // A missing origin means (0, 0). Extents may be negative, for axes that run the other way:
        // normalized() turns an extent of (200, -100) into a frame 200 wide and 100 high.
        const QPoint from = origin.value_or(QPoint());
        metafile.bounds = QRect(from, *extent).normalized();
    }
    return metafile;
}

} // namespace platform
