/*
 * Builds small BMP, ICO, JPEG and metafile pictures in memory, loads them back through Picture,
 * BmpReader or WmfReader, and compares the drawn or decoded pixels with known colours. The helpers
 * at the top produce the bytes with the assetgen writers, or by hand for packed bitmaps, and
 * patched versions of those bytes give the broken inputs. Data-driven tests pair a function that
 * declares columns and rows with one that fetches the same columns by name and type. The malformed
 * rows check that a bad picture yields no result and an error text that names the cause.
 */
#include "exam/platform/bmpreader.h"
#include "exam/platform/picture.h"
#include "exam/platform/wmfplayer.h"
#include "exam/platform/wmfreader.h"
#include "tools/assetgen/writers/bmpwriter.h"
#include "tools/assetgen/writers/icowriter.h"
#include "tools/assetgen/writers/jpegwriter.h"
#include "tools/assetgen/writers/wmfwriter.h"

#include <QPainter>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using assetgen::IcoWriter;
using platform::Picture;

namespace {

// A pattern whose every pixel differs from its neighbours, so flipped rows, swapped channels or
// wrong padding show up.
QImage pattern(int width, int height)
{
    // RGB32 has no meaningful alpha, so a picture drawn onto another RGB32 image can be compared
    // with this one for exact equality.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + 2 * y) * 29 % 256));
    }
    return image;
}

// The writer's result is dereferenced unchecked, so width and height must be ones it accepts.
QByteArray bmp(int width, int height)
{
    return *assetgen::BmpWriter::write(pattern(width, height), nullptr);
}

// Takes the data by value, so the caller's bytes stay intact and one good file can serve many
// rows. A bytes value of 2 stores 16 bits, others store 32, in little-endian order. The position
// is not checked: at plus the stored width must lie within the data.
QByteArray patched(QByteArray data, qsizetype at, quint32 value, int bytes = 4)
{
    if (bytes == 2)
        qToLittleEndian(quint16(value), data.data() + at);
    else
        qToLittleEndian(value, data.data() + at);
    return data;
}

// Turns a bottom-up BMP into the same picture stored top-down (negative height).
QByteArray topDown(const QByteArray &bottomUp, int width, int height)
{
    // Offset 22 holds the height: 14 bytes of file header, then 8 bytes into the info header. A
    // negative height marks rows stored from the top down.
    QByteArray data = patched(bottomUp, 22, quint32(-height));
    // Rows of three bytes per pixel are padded to a multiple of four: 5 pixels take 15 bytes, and
    // (15 + 3) / 4 * 4 gives 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    // Rows are read from the untouched input and written to the copy, as swapping within one
    // buffer would overwrite rows still needed. With height 4, row 0 receives row 3.
    for (int row = 0; row < height; ++row)
        data.replace(54 + row * stride, stride, bottomUp.mid(54 + (height - 1 - row) * stride, stride));
    return data;
}

// A packed bitmap of 4 x 2 pixels: info header, palette, then the rows bottom-up as given.
QByteArray makeDib(int bits, const QList<QRgb> &palette, const QByteArray &bottomUpRows, int height = 2)
{
    // A packed bitmap has no file header, so offsets count from the info header. Fields not set
    // below stay zero, among them the compression field, which means uncompressed.
    QByteArray dib(40, '\0');
    qToLittleEndian(quint32(40), dib.data());
    qToLittleEndian(qint32(4), dib.data() + 4);
    qToLittleEndian(qint32(height), dib.data() + 8);
    qToLittleEndian(quint16(1), dib.data() + 12);
    qToLittleEndian(quint16(bits), dib.data() + 14);
    // The palette length is stated explicitly, so a palette may be shorter than the bit depth
    // allows; zero goes with the 24-bit row, which has none.
    qToLittleEndian(quint32(palette.size()), dib.data() + 32);
    // Palette entries are stored blue, green, red and a reserved zero byte, the reverse of the
    // order in which qRgb takes its arguments.
    for (QRgb colour : palette) {
        dib.append(char(qBlue(colour)));
        dib.append(char(qGreen(colour)));
        dib.append(char(qRed(colour)));
        dib.append('\0');
    }
    return dib + bottomUpRows;
}

// The colour at (x, y) has index (x + y) modulo the list's length, so the tests can work out the
// expected colour of a point. The corner is overwritten last, to give the mask one transparent
// pixel.
QImage iconImage(int side, const QList<QRgb> &colours)
{
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, colours[(x + y) % colours.size()]);
    }
    image.setPixel(0, 0, qRgba(0, 0, 0, 0)); // a transparent corner
    return image;
}

// Two images of different size and colour depth; the large one comes first, and the malformed rows
// count on this directory of two entries.
QByteArray icon()
{
    const QList<QRgb> vga = IcoWriter::palette(IcoWriter::Colors::Sixteen);
    return *IcoWriter::write({{iconImage(32, vga), IcoWriter::Colors::Sixteen},
                              {iconImage(16, {qRgb(0, 0, 0), qRgb(255, 255, 255)}), IcoWriter::Colors::Two}},
                             nullptr);
}

QByteArray jpeg()
{
    // Left half red, right half blue, split at x = 20. The temporary painter is destroyed at the
    // end of its statement, so the image is no longer being painted on when it is written.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(220, 30, 30));
    QPainter(&image).fillRect(20, 0, 20, 30, qRgb(30, 30, 220));
    return *assetgen::JpegWriter::write(image, 90, nullptr);
}

// Compares channel by channel, alpha ignored, for pictures whose colours shift through lossy
// compression or smooth scaling.
bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

// Each slot builds its own pictures, so the tests share no state and can run singly or in any
// order.
class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bmpRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size");
        // The widths cover each possible padding: 1 and 5 pixels need one byte, 3 need three, 6
        // need two and 8 need none.
        QTest::addRow("one pixel") << bmp(1, 1) << QSize(1, 1);
        QTest::addRow("rows padded by 3") << bmp(3, 2) << QSize(3, 2);
        QTest::addRow("rows padded by 2") << bmp(6, 5) << QSize(6, 5);
        QTest::addRow("no padding") << bmp(8, 3) << QSize(8, 3);
        QTest::addRow("top-down rows") << topDown(bmp(5, 4), 5, 4) << QSize(5, 4);
    }
    void bmpRoundTrip()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        const int stride = (size.width() * 3 + 3) / 4 * 4;
        // Checks the input before the reader sees it: 54 bytes of headers plus padded rows. For 3
        // x 2 that is 54 + 12 * 2 = 78. The top-down helper relies on the same layout.
        QCOMPARE(data.size(), 54 + stride * size.height());
        QString error;
        const auto picture = Picture::fromData(data, &error);
        QVERIFY2(picture, qPrintable(error));
        QCOMPARE(picture->format(), Picture::Format::Bmp);
        QCOMPARE(picture->formatName(), u"bmp"_s);
        QCOMPARE(picture->naturalSize(), size);
        QCOMPARE(picture->storedSize(), size);
        QImage drawn(size, QImage::Format_RGB32);
        QPainter painter(&drawn);
        // The target has the picture's own size, so no scaling blends pixels and the comparison
        // below can be exact.
        picture->draw(painter, QRectF(QPointF(0, 0), size));
        painter.end();
        QCOMPARE(drawn, pattern(size.width(), size.height()));
    }

    // Palette bitmaps embedded in metafiles: bit order within a byte, nibble order, row order.
    void packedDib_data()
    {
        QTest::addColumn<QByteArray>("dib");
        QTest::addColumn<QList<QRgb>>("top");
        QTest::addColumn<QList<QRgb>>("bottom");
        const QRgb k = qRgb(0, 0, 0), w = qRgb(255, 255, 255), r = qRgb(255, 0, 0), g = qRgb(0, 255, 0),
                   b = qRgb(0, 0, 255);
        // Bottom row first: 0x90 is 1001 in its high bits, so white, black, black, white; 0x60
        // gives 0110 for the top. The explicit length 8 is needed because the literal contains
        // zero bytes.
        QTest::addRow("1 bit") << makeDib(1, {k, w}, QByteArray("\x90\0\0\0\x60\0\0\0", 8))
                               << QList<QRgb>{k, w, w, k} << QList<QRgb>{w, k, k, w};
        // The high nibble is the left pixel: 0x12 0x30 reads 1, 2, 3, 0, so red, green, blue,
        // black at the bottom.
        QTest::addRow("4 bits") << makeDib(4, {k, r, g, b}, QByteArray("\x12\x30\0\0\x03\x21\0\0", 8))
                                << QList<QRgb>{k, b, g, r} << QList<QRgb>{r, g, b, k};
        QTest::addRow("8 bits") << makeDib(8, {k, r, g, b}, QByteArray("\x03\x02\x01\x00\x01\x01\x02\x02", 8))
                                << QList<QRgb>{r, r, g, g} << QList<QRgb>{b, g, r, k};
        // The same bytes as the row above with height -2, so the expected top and bottom rows
        // change places.
        QTest::addRow("8 bits, top-down") << makeDib(8, {k, r, g, b}, QByteArray("\x03\x02\x01\x00\x01\x01\x02\x02", 8), -2)
                                          << QList<QRgb>{b, g, r, k} << QList<QRgb>{r, r, g, g};
        // Four pixels take 12 bytes, already a multiple of four, so no padding. Bytes run blue,
        // green, red: 0, 0, 0xFF is red.
        QTest::addRow("24 bits") << makeDib(24, {}, QByteArray("\0\0\xFF\0\xFF\0\xFF\0\0\0\0\0"
                                                                "\xFF\xFF\xFF\0\0\0\0\0\0\0\0\0", 24))
                                 << QList<QRgb>{w, k, k, k} << QList<QRgb>{r, g, b, k};
        // The palette has only entry 0. The byte 0x0F reads as indices 0 and 15, and index 15 must
        // come out black instead of reading past the palette.
        QTest::addRow("index beyond a short palette") << makeDib(4, {r}, QByteArray("\x0F\0\0\0\x00\0\0\0", 8))
                                                      << QList<QRgb>{r, r, r, r} << QList<QRgb>{r, k, r, r};
    }
    void packedDib()
    {
        QFETCH(QByteArray, dib);
        QFETCH(QList<QRgb>, top);
        QFETCH(QList<QRgb>, bottom);
        QString error;
        const auto image = platform::BmpReader::readPackedDib(dib, &error);
        QVERIFY2(image, qPrintable(error));
        QCOMPARE(image->size(), QSize(4, 2));
        for (int x = 0; x < 4; ++x) {
            QCOMPARE(image->pixel(x, 0), top[x]);
            QCOMPARE(image->pixel(x, 1), bottom[x]);
        }
    }

    void icoRoundTrip()
    {
        QString error;
        const auto picture = Picture::fromData(icon(), &error);
        QVERIFY2(picture, qPrintable(error));
        QCOMPARE(picture->format(), Picture::Format::Ico);
        QCOMPARE(picture->naturalSize(), QSize(32, 32));
        const QIcon qicon = picture->toIcon();
        // The order matters in this comparison: 32 pixels first, then 16, as in the icon's
        // directory.
        QCOMPARE(qicon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(16, 16)}));

        const QList<QRgb> vga = IcoWriter::palette(IcoWriter::Colors::Sixteen);
        const QImage large = qicon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
        // Point (5, 7) expects palette entry 12, and (31, 31) expects 62 % 16 = 14. (0, 0) is left
        // out because it is transparent.
        for (const QPoint point : {QPoint(1, 0), QPoint(5, 7), QPoint(31, 31), QPoint(20, 3)})
            QCOMPARE(large.pixel(point), vga[(point.x() + point.y()) % 16]);
        const QImage small = qicon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(small.pixel(0, 0)), 0);
        // With two colours an odd x + y is white and an even one black: (15, 14) sums to 29, so
        // white.
        QCOMPARE(small.pixel(1, 0), qRgb(255, 255, 255));
        QCOMPARE(small.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(small.pixel(15, 14), qRgb(255, 255, 255));
    }

    void icoReducesToNearestPaletteColour()
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(qRgb(250, 10, 5));
        const auto data = IcoWriter::write({{image, IcoWriter::Colors::Sixteen}}, nullptr);
        QVERIFY(data);
        const auto picture = Picture::fromData(*data);
        QVERIFY(picture);
        QCOMPARE(picture->toIcon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(255, 0, 0));
    }

    void jpegRoundTrip()
    {
        QString error;
        const QByteArray data = jpeg();
        const auto picture = Picture::fromData(data, &error);
        QVERIFY2(picture, qPrintable(error));
        QCOMPARE(picture->format(), Picture::Format::Jpeg);
        QCOMPARE(picture->naturalSize(), QSize(40, 30));
        QImage drawn(40, 30, QImage::Format_RGB32);
        QPainter painter(&drawn);
        picture->draw(painter, QRectF(0, 0, 40, 30));
        painter.end();
        // Both samples lie well away from the edge at x = 20, where compression mixes the two
        // colours.
        QVERIFY(near(drawn.pixel(5, 15), qRgb(220, 30, 30), 12));
        QVERIFY(near(drawn.pixel(35, 15), qRgb(30, 30, 220), 12));
    }

    // A bitmap drawn into a larger target keeps its orientation and fills the target, also on a
    // high-resolution device.
    void drawScalesToDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addRow("ratio 1") << 1.0;
        QTest::addRow("ratio 2") << 2.0;
    }
    void drawScalesToDevicePixels()
    {
        QFETCH(qreal, ratio);
        QImage quadrants(2, 2, QImage::Format_RGB32);
        quadrants.setPixel(0, 0, qRgb(255, 0, 0));
        quadrants.setPixel(1, 0, qRgb(0, 255, 0));
        quadrants.setPixel(0, 1, qRgb(0, 0, 255));
        quadrants.setPixel(1, 1, qRgb(255, 255, 255));
        const auto picture = Picture::fromData(*assetgen::BmpWriter::write(quadrants, nullptr));
        QVERIFY(picture);
        // The image holds 40 x 40 logical units at either ratio. At ratio 2 it has 80 x 80 device
        // pixels, while the painter still works in logical coordinates.
        QImage drawn(QSize(40, 40) * ratio, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::black);
        QPainter painter(&drawn);
        picture->draw(painter, QRectF(10, 10, 20, 20));
        painter.end();
        // Takes logical coordinates, but pixel() counts device pixels, hence the multiplication:
        // (12, 12) reads (24, 24) at ratio 2.
        const auto at = [&](int x, int y) { return drawn.pixel(QPoint(x, y) * ratio); };
        // Each source pixel covers 10 x 10 units and the quadrants meet at 20. Samples sit near
        // the target's corners, where smooth scaling blends least, with a tolerance for what
        // remains.
        QVERIFY(near(at(12, 12), qRgb(255, 0, 0), 40));
        QVERIFY(near(at(27, 12), qRgb(0, 255, 0), 40));
        QVERIFY(near(at(12, 27), qRgb(0, 0, 255), 40));
        QVERIFY(near(at(27, 27), qRgb(255, 255, 255), 40));
        // Points outside the target must keep the black fill exactly, so drawing may not spill
        // over.
        QCOMPARE(at(5, 5), qRgb(0, 0, 0));
        QCOMPARE(at(35, 35), qRgb(0, 0, 0));
    }

    // A metafile drawn again and again onto a screen looks as when played directly, at any device
    // pixel ratio and position, after it has been drawn at another size too, or played ahead on a
    // worker thread (for the ratio it is drawn at, or another).
    void metafileRedrawsAsPlayed_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<qreal>("aheadRatio"); // 0: drawn at another size first instead
        QTest::addRow("ratio 1") << 1.0 << QPointF(10, 10) << 0.0;
        QTest::addRow("ratio 2") << 2.0 << QPointF(10, 10) << 0.0;
        QTest::addRow("ratio 1.5") << 1.5 << QPointF(10, 10) << 0.0;
        QTest::addRow("between pixels") << 1.0 << QPointF(10.5, 10.25) << 0.0;
        QTest::addRow("played ahead") << 1.0 << QPointF(10, 10) << 1.0;
        QTest::addRow("played ahead at ratio 2") << 2.0 << QPointF(10, 10) << 2.0;
        QTest::addRow("played ahead for another ratio") << 2.0 << QPointF(10, 10) << 1.0;
    }
    void metafileRedrawsAsPlayed()
    {
        QFETCH(qreal, ratio);
        QFETCH(QPointF, at);
        QFETCH(qreal, aheadRatio);
        assetgen::WmfWriter writer(QRect(0, 0, 1440, 960), 1440);
        writer.selectObject(writer.createPen(QColor(20, 40, 160), 45));
        writer.selectObject(writer.createSolidBrush(QColor(250, 200, 30)));
        writer.ellipse(QRect(100, 100, 900, 700));
        writer.selectObject(writer.createHollowBrush());
        writer.polygon(QPolygon({QPoint(700, 50), QPoint(1400, 480), QPoint(760, 900)}));
        writer.stretchDib(QRect(1000, 600, 300, 300), pattern(6, 6));
        // A pen thinner than a pixel at design size, which the player keeps one device pixel wide.
        writer.selectObject(writer.createPen(QColor(0, 0, 0), 10));
        writer.polyline(QPolygon({QPoint(50, 900), QPoint(600, 20), QPoint(1300, 300)}));
        const QByteArray data = *writer.finish(nullptr);
        const auto picture = Picture::fromData(data);
        const auto metafile = platform::WmfReader::read(data, nullptr);
        QVERIFY(picture && metafile);

        // Every drawing starts from the same coloured background, so a redraw that covered it, or
        // blended edges against another colour, would differ from the reference.
        const auto surface = [ratio] {
            QImage image(QSize(130, 100) * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(90, 160, 90));
            return image;
        };
        const QRectF target(at, QSizeF(picture->naturalSize()));
        // The reference bypasses Picture and plays the records straight onto the surface, at the
        // same target and ratio as the drawings checked later.
        QImage played = surface();
        QPainter direct(&played);
        platform::WmfPlayer::play(*metafile, direct, target);
        direct.end();

        if (aheadRatio > 0) {
            picture->playAhead(target.size(), aheadRatio);
        } else {
            // Drawing the same picture at 50 x 40 first would expose a rendering of the wrong size
            // being reused below.
            QImage other = surface();
            QPainter elsewhere(&other);
            picture->draw(elsewhere, QRectF(0, 0, 50, 40));
            elsewhere.end();
        }
        // Two rounds, because the second draws a picture already drawn at this very size and
        // ratio, and both must match the reference.
        for (int time = 0; time < 2; ++time) {
            QImage drawn = surface();
            QPainter painter(&drawn);
            picture->draw(painter, target);
            painter.end();
            int largest = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb a = drawn.pixel(x, y), b = played.pixel(x, y);
                    // Keeps the largest difference of a single channel over all device pixels, so
                    // one wrong pixel is enough to fail and is not averaged away.
                    largest = std::max({largest, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
                }
            }
            QVERIFY2(largest <= 2, qPrintable(u"drawing %1 differs by %2"_s.arg(time + 1).arg(largest)));
        }
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");
        // 4 x 4 pixels make 54 + 4 * 12 = 102 bytes, the figure behind the offset rows below. Each
        // row spoils one property and leaves earlier checks satisfied, so that the intended error
        // is the one reported.
        const QByteArray good = bmp(4, 4);
        QTest::addRow("empty") << QByteArray() << u"empty"_s;
        QTest::addRow("unknown signature") << QByteArray("GIF89a....") << u"unknown picture format"_s;
        QTest::addRow("bmp: file header truncated") << good.left(10) << u"BMP: file header truncated"_s;
        // The size field is set to 30 to match the cut, otherwise the declared size would be
        // reported first. After the file header only 16 bytes remain of the 40 needed.
        QTest::addRow("bmp: info header truncated") << patched(good.left(30), 2, 30) << u"BMP: bitmap info header truncated"_s;
        QTest::addRow("bmp: unknown info header") << patched(good, 14, 20) << u"BMP: unknown bitmap info header size 20"_s;
        QTest::addRow("bmp: 8 bits per pixel") << patched(good, 28, 8, 2) << u"BMP: 8 bits per pixel"_s;
        QTest::addRow("bmp: compressed") << patched(good, 30, 1) << u"BMP: compressed pixel data"_s;
        // Planes is a 16-bit field; a 32-bit write here would also overwrite the bits per pixel
        // behind it.
        QTest::addRow("bmp: two planes") << patched(good, 26, 2, 2) << u"BMP: bitmap has 2 planes"_s;
        QTest::addRow("bmp: zero width") << patched(good, 18, 0) << u"BMP: bitmap dimensions 0 x 4"_s;
        QTest::addRow("bmp: negative width") << patched(good, 18, quint32(-4)) << u"BMP: bitmap dimensions -4 x 4"_s;
        QTest::addRow("bmp: huge") << patched(patched(good, 18, 100000), 22, 100000) << u"exceed the limit"_s;
        // This is -2147483648, whose positive counterpart does not fit in 32 signed bits, so it
        // has to be refused and not simply negated.
        QTest::addRow("bmp: most negative height") << patched(good, 22, 0x80000000u) << u"exceed the limit"_s;
        QTest::addRow("bmp: declared size beyond file") << patched(good, 2, quint32(good.size() + 1)) << u"BMP: file truncated"_s;
        // The declared size is zeroed so that the missing last byte is noticed at the pixel data
        // and not by the file size check.
        QTest::addRow("bmp: pixels truncated") << patched(good.left(good.size() - 1), 2, 0) << u"BMP: pixel data truncated"_s;
        QTest::addRow("bmp: pixel offset in headers") << patched(good, 10, 20) << u"BMP: pixel data offset 20"_s;
        // Added in 32 bits, this offset and the 48 bytes of pixels would wrap round to 32 and seem
        // to fit the file.
        QTest::addRow("bmp: pixel offset past end") << patched(good, 10, 0xFFFFFFF0u) << u"BMP: pixel data offset"_s;
        // Offset 60 lies inside the file, but 60 + 48 = 108 passes its 102 bytes.
        QTest::addRow("bmp: pixels pushed past end") << patched(good, 10, 60) << u"BMP: pixel data truncated"_s;

        const QByteArray ico = icon();
        QTest::addRow("ico: header truncated") << ico.left(5) << u"ICO: header truncated"_s;
        QTest::addRow("ico: no images") << patched(ico, 4, 0, 2) << u"ICO: directory lists no images"_s;
        QTest::addRow("ico: too many images") << patched(ico, 4, 1000, 2) << u"ICO: directory lists 1000 images"_s;
        // The header takes 6 bytes and each entry 16, so two entries need 38 bytes and 30 cut the
        // second one short.
        QTest::addRow("ico: directory truncated") << ico.left(30) << u"ICO: directory of 2 entries truncated"_s;
        // Within a 16-byte entry the data size is at 8 and the data offset at 12, so this moves
        // the second image to ten bytes before the end.
        QTest::addRow("ico: entry beyond file") << patched(ico, 6 + 16 + 12, quint32(ico.size() - 10)) << u"ICO: image 1"_s;
        QTest::addRow("ico: entry size overflows") << patched(ico, 6 + 8, 0xFFFFFFFFu) << u"ICO: image 0"_s;
        // Offset 8 falls within the directory, which ends at 38.
        QTest::addRow("ico: entry inside directory") << patched(ico, 6 + 12, 8) << u"ICO: image 0"_s;
        QTest::addRow("ico: empty entry") << patched(ico, 6 + 8, 0) << u"ICO: image 0 is empty"_s;
        QTest::addRow("ico: size disagrees") << patched(ico, 6, 48, 1) << u"ICO: image 0 "_s;
        QTest::addRow("ico: truncated file") << ico.left(ico.size() - 100) << u"lies outside the file"_s;

        const QByteArray jpg = jpeg();
        // Stored little-endian, this puts the bytes FF E1 after the start marker, an APP1 segment
        // where JFIF has its APP0.
        QTest::addRow("jpeg: no JFIF segment") << patched(jpg, 2, 0xE1FF, 2) << u"JPEG: no JFIF header"_s;
        QTest::addRow("jpeg: only the header") << jpg.left(20) << u"JPEG: "_s;
        QTest::addRow("jpeg: truncated") << jpg.left(jpg.size() / 2) << u"JPEG: "_s;
    }
    void malformed()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        QString why;
        QVERIFY(!Picture::fromData(data, &why));
        // Only a part of the message has to match, so rows can give a prefix where the rest may
        // vary, as for the JPEG rows.
        QVERIFY2(why.contains(error), qPrintable(why));
    }
};

// This macro creates the application object before the tests run; the icon tests need it, as
// pixmaps cannot be used without one.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
