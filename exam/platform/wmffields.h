#pragma once

#include "exam/platform/wmfreader.h"

#include <QByteArrayView>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>

// The fields of the metafile records that the player draws, each kind as one struct whose members
// stand in the order the records store them. How every record lays its fields out in its words is
// written once, in readFields: the reader checks a record by reading its fields, and the player
// reads the same fields to draw it.
namespace platform::wmf {

// Records with nothing the player reads (SaveDc, CreatePalette, ...), and records it skips.
struct NoFields
{
};

// SetBkMode, SetMapMode, SetPolyFillMode, SetTextAlign.
struct ValueFields
{
    quint16 value = 0;
};

// SelectObject, DeleteObject, SelectPalette.
struct ObjectFields
{
    quint16 index = 0;
};

// RestoreDc: a level, or (negative) how many saved states back.
struct RestoreFields
{
    qint16 level = 0;
};

// SetBkColor, SetTextColor: a colour reference 0x00BBGGRR.
struct ColourFields
{
    quint32 colour = 0;
};

// SetWindowOrg, SetViewportOrg, OffsetWindowOrg, OffsetViewportOrg, MoveTo, LineTo; and
// SetWindowExt, SetViewportExt, whose point is an extent.
struct PointFields
{
    QPointF point = {};
    QSizeF extent() const { return QSizeF(point.x(), point.y()); }
};

// ScaleWindowExt, ScaleViewportExt.
struct ScaleFields
{
    qint16 yDenominator = 0;
    qint16 yNumerator = 0;
    qint16 xDenominator = 0;
    qint16 xNumerator = 0;
};

// Rectangle, Ellipse, ExcludeClipRect, IntersectClipRect; RoundRect with the size of its corners.
struct RectFields
{
    qint16 cornerHeight = 0;
    qint16 cornerWidth = 0;
    QRectF rect = {}; // normalized
};

// Arc, Pie, Chord: the points the arc ends and starts towards, and its bounding box.
struct ArcFields
{
    QPointF end = {};
    QPointF start = {};
    QRectF box = {}; // normalized
};

// SetPixel.
struct PixelFields
{
    quint32 colour = 0;
    QPointF point = {};
};

// CreatePenIndirect.
struct PenFields
{
    quint16 style = 0;
    qint16 width = 0;
    qint16 widthY = 0; // the width is stored as a point; its y goes unused
    quint32 colour = 0;
};

// CreateBrushIndirect.
struct BrushFields
{
    quint16 style = 0;
    quint32 colour = 0;
    quint16 hatch = 0;
};

// CreateFontIndirect.
struct FontFields
{
    qint16 height = 0;
    qint16 width = 0;
    qint16 escapement = 0;
    qint16 orientation = 0;
    qint16 weight = 0;
    QByteArrayView flags = {}; // italic, underline, strike-out, character set, then four the player ignores
    QByteArrayView face = {};  // up to kFaceNameBytes, as far as the record holds it
};

// DibCreatePatternBrush.
struct PatternBrushFields
{
    quint16 style = 0;
    quint16 usage = 0;
    qsizetype bitmap = -1; // the word where its packed bitmap starts
};

// Polygon, Polyline.
struct PolyFields
{
    QPolygonF points = {};
};

// PolyPolygon.
struct PolyPolygonFields
{
    QList<QPolygonF> polygons = {};
};

// TextOut, ExtTextOut.
struct TextFields
{
    QPointF reference = {};
    QByteArrayView text = {};
    quint16 options = 0;
    std::optional<QRectF> box = {}; // normalized
    QList<qreal> dx = {};           // the advance after each character, where the record gives them
};

// PatBlt, StretchDib, DibStretchBlt, DibBitBlt, SetDibToDev: a raster operation over a destination,
// from a source rectangle of a packed bitmap where the record holds one.
struct BitmapFields
{
    quint32 rop = 0;
    QRectF destination = {}; // as stored: a negative extent mirrors
    QRectF source = {};
    qsizetype bitmap = -1; // the word where the packed bitmap starts, or -1 for a pattern fill
};

using Fields = std::variant<NoFields, ValueFields, ObjectFields, RestoreFields, ColourFields, PointFields, ScaleFields,
                            RectFields, ArcFields, PixelFields, PenFields, BrushFields, FontFields, PatternBrushFields,
                            PolyFields, PolyPolygonFields, TextFields, BitmapFields>;

// The fields of a record as its function lays them out. Where the record is too short for them,
// returns nothing and why says which fields need how many words.
std::optional<Fields> readFields(const WmfMetafile &metafile, const WmfRecord &record, QString *why);

} // namespace platform::wmf
