#pragma once

// Metafiles written word by word: malformed ones for the reader's test rows, and hostile ones,
// made to take long or much memory, for the player's test rows and for wmfhostilebench.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QtEndian>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace wmfcases {

using Records = QList<QList<quint16>>;

inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kRed = 0xFFFF0000;

// A metafile built word by word, so malformed records can be written: each record is its
// function followed by its parameters.
inline QByteArray raw(const QList<QList<quint16>> &records, quint16 objects = 2, bool withEof = true,
               quint16 unitsPerInch = 1440, quint16 right = 1000)
{
    QByteArray out;
    const auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    const auto put32 = [&](quint32 v) {
        put16(quint16(v));
        put16(quint16(v >> 16));
    };
    put32(0x9AC6CDD7u);
    for (quint16 word : {quint16(0), quint16(0), quint16(0), right, quint16(1000), unitsPerInch, quint16(0), quint16(0)})
        put16(word);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(out.constData() + 2 * i);
    put16(checksum);
    for (quint16 word : QList<quint16>{1, 9, 0x0300, 0, 0, objects, 0, 0, 0})
        put16(word);
    for (const QList<quint16> &record : records) {
        put32(quint32(record.size() + 2));
        for (quint16 word : record)
            put16(word);
    }
    if (withEof) {
        put32(3);
        put16(0);
    }
    return out;
}


// A null pen in slot 0 and a red brush in slot 1, both selected: what follows fills in red.
inline Records redFills(quint16 penWidth = 0, quint16 penStyle = 5)
{
    return {{0x02FA, penStyle, penWidth, 0, 0, 0}, {0x012D, 0}, {0x02FC, 0, 0x00FF, 0, 0}, {0x012D, 1}};
}

// count excluded squares of 5 units, 10 units apart in rows of a hundred, then a fill of the frame.
inline Records excludedGrid(int count)
{
    Records records = redFills();
    for (int i = 0; i < count; ++i) {
        const quint16 x = quint16(i % 100 * 10);
        const quint16 y = quint16(i / 100 * 10);
        records.append({0x0415, quint16(y + 5), quint16(x + 5), y, x});
    }
    records.append({0x041B, 1000, 1000, 0, 0});
    return records;
}

// One polygon of count points round the frame, each edge reaching nearly across it.
inline Records crossingPolygon(int count)
{
    QList<quint16> polygon{0x0324, quint16(count)};
    const int step = (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const qreal angle = 2 * M_PI * (qint64(i) * step % count) / count;
        polygon << quint16(500 + qRound(499 * qCos(angle))) << quint16(500 + qRound(499 * qSin(angle)));
    }
    return redFills() << polygon;
}

// A poly-polygon of count three-point outlines across the frame, drawn with a round pen 400 units wide.
inline Records wideOutlines(int count)
{
    QList<quint16> polyPolygon{0x0538, quint16(count)};
    for (int i = 0; i < count; ++i)
        polyPolygon << 3;
    for (int i = 0; i < count; ++i) {
        const quint16 y = quint16(i * 37 % 1000);
        polyPolygon << 0 << y << 1000 << quint16(1000 - y) << 500 << 500;
    }
    return redFills(400, 0) << polyPolygon;
}

// A table of 65535 slots filled with palettes, then the last slot freed and taken again churn
// times, last by a red brush that fills the frame.
inline Records fullObjectTable(int churn)
{
    Records records(65534, {0x00F7});
    records.append({0x02FA, 5, 0, 0, 0, 0});
    for (int i = 0; i < churn; ++i)
        records << QList<quint16>{0x01F0, 65534} << QList<quint16>{0x00F7};
    records << QList<quint16>{0x012D, 65534} << QList<quint16>{0x01F0, 65534} << QList<quint16>{0x02FC, 0, 0x00FF, 0, 0}
            << QList<quint16>{0x012D, 65534} << QList<quint16>{0x041B, 1000, 1000, 0, 0};
    return records;
}

// A hostile metafile and what playing it onto 800 x 800 white pixels does: it plays to its end
// (error empty) or stops at the record that would pass the work budget, with error in its message;
// red and white are pixels it leaves in those colours.
struct Hostile
{
    const char *name;
    QByteArray data;
    QString error;
    QList<QPoint> red;
    QList<QPoint> white;
};

inline QList<Hostile> hostileMetafiles()
{
    // Excluded squares show as holes of 4 pixels every 8.
    const QList<QPoint> holes{{1, 1}, {10, 10}, {793, 25}};
    const QList<QPoint> between{{6, 6}, {797, 30}, {400, 790}};
    const QList<quint16> giantFont{0x02FB, quint16(-30000), 0, 0, 0, 400, 0, 0, 0x6544, 0x614A, 0x5676, 0x5320, 0x6E61, 0x0073};
    QList<quint16> longText{0x0521, 2000};
    longText << QList<quint16>(1000, 0x5757) << 0 << 0;
    return {
        {"1000 excluded rectangles", raw(excludedGrid(1000)), {}, between, holes},
        {"4000 excluded rectangles", raw(excludedGrid(4000)), {}, between, holes},
        {"10000 excluded rectangles", raw(excludedGrid(10000)),
         u"record 10004 (function 041b) at byte 140086: playing it would pass the work budget of 16777216 raster steps"_s,
         {}, {{6, 6}}},
        {"full object table", raw(fullObjectTable(0), 65535), {}, {{400, 400}}, {}},
        {"full object table churned", raw(fullObjectTable(30000), 65535), {}, {{400, 400}}, {}},
        {"polygon of 65535 crossing points", raw(crossingPolygon(65535)),
         u"record 4 (function 0324) at byte 86: playing it would pass the work budget of 16777216 raster steps"_s,
         {}, {{400, 400}}},
        {"poly-polygon of 21845 wide-pen outlines", raw(wideOutlines(21845)),
         u"record 4 (function 0538) at byte 86: playing it would pass the work budget of 16777216 raster steps"_s,
         {}, {{400, 400}}},
        {"10001 small rectangles", raw(redFills() + Records(10001, {0x041B, 11, 11, 10, 10})),
         u"record 10004 (function 041b) at byte 140086: playing it would pass the work budget of 10000 drawings"_s,
         {{8, 8}}, {{400, 400}}},
        {"65 fills of the frame", raw(redFills() + Records(65, {0x041B, 1000, 1000, 0, 0})),
         u"record 68 (function 041b) at byte 982: playing it would pass the work budget of 40960000 pixels filled"_s,
         {{400, 400}}, {}},
        {"2000 letters of a 30000-unit font", raw(redFills() << giantFont << QList<quint16>{0x012D, 2} << longText, 3),
         u"record 6 (function 0521) at byte 126: playing it would pass the work budget of 16777216 raster steps"_s,
         {}, {{400, 400}}},
    };
}

} // namespace wmfcases
