#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace platform {

// One record of a metafile: its function and where its parameter words lie in the data.
struct WmfRecord
{
    quint16 function = 0;
    qsizetype offset = 0; // of the first parameter word
    qsizetype words = 0;  // parameter words
    qsizetype bitmap = -1; // the word where a bitmap record's checked packed bitmap starts, or -1
    int object = -1; // the slot of the object table that a record creating an object fills, or -1
};

// A metafile whose records have been checked: every count fits its record, every object index
// names a live object, every embedded bitmap can be decoded. The bitmaps are decoded only when
// played, so that a metafile that holds a photograph keeps no copy of its pixels.
struct WmfMetafile
{
    QByteArray data;
    bool placeable = false;
    // In metafile units: the placeable bounding box, or the first window origin and extent
    // of a metafile without one.
    QRect bounds;
    int unitsPerInch = 0; // 0 for a metafile without a placeable header
    int objectCount = 0;
    QList<WmfRecord> records;

    // Parameter word i of a record (0 beyond the record); its fields are read by wmf::readFields.
    quint16 u16(const WmfRecord &record, qsizetype i) const;
    // Bytes of the parameters from word i on (count clipped to the record).
    QByteArrayView bytes(const WmfRecord &record, qsizetype word, qsizetype count) const;
    // The decoded bitmap of a bitmap record; null where it has none or memory runs out.
    QImage bitmap(const WmfRecord &record) const;
    // The size in pixels of a bitmap record's bitmap, read from its header; empty where it has none.
    QSize bitmapSize(const WmfRecord &record) const;
    // "record N (function F) at byte B: ", how an error names the record at that index.
    static QString where(qsizetype index, const WmfRecord &record);
};

// Checks a metafile (placeable or standard header) and yields its records.
class WmfReader
{
public:
    static constexpr qsizetype kMaxRecords = 1000000;
    static constexpr qint64 kMaxImagePixels = qint64(48) * 1024 * 1024;
    static constexpr int kMaxSavedStates = 1024;

    // True when head starts with a placeable header key or a standard metafile header.
    static bool isWmf(QByteArrayView head);
    // On failure returns nothing and says what was wrong, naming the record.
    static std::optional<WmfMetafile> read(const QByteArray &data, QString *error);
};

} // namespace platform
