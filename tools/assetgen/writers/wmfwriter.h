#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QTransform>

#include <optional>

namespace assetgen {

// Writes placeable metafiles record by record, in the records our player draws. Coordinates
// are logical units (16-bit); objects live in a table where each new one takes the lowest
// free slot. The first failing call is kept and reported by finish().
class WmfWriter
{
public:
    enum class Hatch { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

    struct Font
    {
        QString face;
        int height = 0; // negative: character height, positive: cell height
        int weight = 400;
        bool italic = false;
        bool underline = false;
        quint8 charset = 0; // 178: Arabic text, written in Windows-1256
        int escapement = 0; // tenths of a degree, anticlockwise
    };

    // boundingBox in metafile units, unitsPerInch of those units.
    WmfWriter(const QRect &boundingBox, int unitsPerInch);

    void setWindowOrg(const QPoint &origin);
    void setWindowExt(const QSize &extent);
    void setMapMode(int mode);

    // Each returns the object's slot.
    int createPen(const QColor &colour, int width, Qt::PenStyle style = Qt::SolidLine);
    int createSolidBrush(const QColor &colour);
    int createHollowBrush();
    int createHatchBrush(Hatch hatch, const QColor &colour);
    int createFont(const Font &font);
    void selectObject(int slot);
    void deleteObject(int slot);

    void setPolyFillMode(Qt::FillRule rule);
    void setTextColor(const QColor &colour);
    void setBkColor(const QColor &colour);
    void setBkMode(bool opaque);
    void setTextAlign(quint16 align); // the TA_ flags: left/right/center, top/bottom/baseline, update position
    void saveDc();
    void restoreDc(int which = -1);

    void moveTo(const QPoint &point);
    void lineTo(const QPoint &point);
    void rectangle(const QRect &rect);
    void ellipse(const QRect &rect);
    void polygon(const QPolygon &polygon);
    void polyline(const QPolygon &polyline);
    void polyPolygon(const QList<QPolygon> &polygons);
    // The outline of path mapped by toLogical, curves flattened, as one poly-polygon filled
    // with the selected brush under the path's fill rule (the fill mode is set to it). Points
    // that keep the outline within tolerance logical units of the curve are dropped.
    void addPath(const QPainterPath &path, const QTransform &toLogical = {}, qreal tolerance = 0);
    // The polygons that addPath writes for path: its outlines in logical units, simplified,
    // without a repeated closing point, none of fewer than three points.
    static QList<QPolygon> pathPolygons(const QPainterPath &path, const QTransform &toLogical = {},
                                        qreal tolerance = 0);

    // Text in the selected font's character set; fails when a character has no byte there.
    void textOut(const QPoint &at, const QString &text);
    // As textOut, with optional options (opaque 2, clipped 4) and rectangle, and per-character
    // advances (one per byte) when dx is not empty.
    void extTextOut(const QPoint &at, const QString &text, quint16 options = 0, const QRect &rect = {},
                    const QList<int> &dx = {});

    // The image as a 24-bit bitmap stretched onto destination.
    void stretchDib(const QRect &destination, const QImage &image);

    // The finished file (header with object table size and checksum, records, end record),
    // or the first error.
    std::optional<QByteArray> finish(QString *error);

private:
    void record(quint16 function, const QList<quint16> &words, const QByteArray &tail = {});
    void fail(const QString &text);
    quint16 coord(int value);
    int allocate();
    std::optional<QByteArray> encode(const QString &text);

    QRect m_box;
    int m_unitsPerInch;
    QByteArray m_records;
    quint32 m_maxRecordWords = 0;
    QList<bool> m_slots;
    QList<quint8> m_charsets; // of each slot's font
    quint8 m_selectedCharset = 0;
    QString m_error;
};

} // namespace assetgen
