/*
 * Names the numbers that occur in metafile records: function codes, modes, object styles, text
 * flags, raster operations and character sets. Nothing here runs. The enums are based on quint16,
 * the size of one parameter word, while the placeable key and the raster operations take two
 * words. Since the enums are unscoped, a word read from a record can be compared with a name
 * without a cast.
 */
#pragma once

#include <QtGlobal>

// The record functions and constants of the metafile records our reader checks and our
// player draws; shared with the asset generator's writer.
namespace platform::wmf {

inline constexpr quint32 kPlaceableKey = 0x9AC6CDD7u;
// This size is in bytes, the next two are in 16-bit words. Behind a placeable header the standard
// header starts at byte 22, and the first record at 22 + 2 * 9 = 40.
inline constexpr int kPlaceableHeaderBytes = 22;
inline constexpr int kHeaderWords = 9;
inline constexpr int kRecordHeaderWords = 3;

// In codes such as LineTo (0x0213) and Ellipse (0x0418) the high byte equals the number of
// parameter words, 2 and 4. Polygon (0x0324) carries a variable list of points, so that byte can't
// stand in for a check of the record's length.
enum Function : quint16 {
    Eof = 0x0000,
    SaveDc = 0x001E,
    RealizePalette = 0x0035,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    RestoreDc = 0x0127,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
    CreateRegion = 0x06FF,
};

enum MapMode : quint16 { MapText = 1, MapIsotropic = 7, MapAnisotropic = 8 };
enum BkMode : quint16 { Transparent = 1, Opaque = 2 };
enum FillMode : quint16 { Alternate = 1, Winding = 2 };

// One word packs three fields, so mask it before comparing: 0x2201 is PenDash with PenEndCapFlat
// and PenJoinMiter. Zero in the cap or join field means round.
enum PenStyle : quint16 { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5,
                          PenInsideFrame = 6, PenStyleMask = 0x000F, PenEndCapMask = 0x0F00, PenEndCapSquare = 0x0100,
                          PenEndCapFlat = 0x0200, PenJoinMask = 0xF000, PenJoinBevel = 0x1000, PenJoinMiter = 0x2000 };
enum BrushStyle : quint16 { BrushSolid = 0, BrushNull = 1, BrushHatched = 2, BrushPattern = 3, BrushDibPattern = 5 };
enum Hatch : quint16 { HatchHorizontal = 0, HatchVertical = 1, HatchForwardDiagonal = 2, HatchBackwardDiagonal = 3,
                       HatchCross = 4, HatchDiagonalCross = 5 };

// These are not all independent bits: AlignCenter contains the bit of AlignRight, and
// AlignBaseline that of AlignBottom. Apply the mask and test for equality, or centred text also
// passes as right-aligned.
enum TextAlign : quint16 { AlignUpdateCp = 0x0001, AlignRight = 0x0002, AlignCenter = 0x0006, AlignHorizontalMask = 0x0006,
                           AlignBottom = 0x0008, AlignBaseline = 0x0018, AlignVerticalMask = 0x0018,
                           AlignRtlReading = 0x0100 };
enum ExtTextOption : quint16 { TextOpaque = 0x0002, TextClipped = 0x0004, TextRtlReading = 0x0080 };

inline constexpr quint32 kRopSrcCopy = 0x00CC0020u;
inline constexpr quint32 kRopSrcAnd = 0x008800C6u;
inline constexpr quint32 kRopSrcPaint = 0x00EE0086u;
inline constexpr quint32 kRopSrcInvert = 0x00660046u;
inline constexpr quint32 kRopPatCopy = 0x00F00021u;
inline constexpr quint32 kRopBlackness = 0x00000042u;
inline constexpr quint32 kRopWhiteness = 0x00FF0062u;

inline constexpr quint8 kCharsetAnsi = 0;
inline constexpr quint8 kCharsetDefault = 1;
inline constexpr quint8 kCharsetSymbol = 2;
inline constexpr quint8 kCharsetArabic = 178;

inline constexpr int kFaceNameBytes = 32;

} // namespace platform::wmf
