/*
 * Checks the Windows metafile support from three sides: the writer that produces metafiles, the
 * reader that validates their bytes, and the player that paints them. Most drawing tests build a
 * metafile, either through the writer or from raw 16-bit words, load it as a picture, paint it on
 * a white image and compare single pixels or the bounding box of what was painted. The error tests
 * instead expect a null result and look for a phrase in the message. The writer is a chain of
 * calls closed by one finish, and objects must be created before they are selected. The tests
 * share constants and small helpers but no mutable state, so their order does not matter.
 */
#include "exam/platform/picture.h"
#include "exam/platform/wmfcodepage.h"
#include "exam/platform/wmfplayer.h"
#include "exam/platform/wmfreader.h"
#include "tests/rawmetafile.h"
#include "tools/assetgen/writers/wmfwriter.h"

#include <QPainter>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <functional>

using namespace Qt::StringLiterals;
using assetgen::WmfWriter;
using platform::Picture;

namespace {

using wmfcases::kRed;
using wmfcases::kWhite;
using wmfcases::raw;
// The alpha byte is FF because the images are opaque ARGB, and QImage::pixel returns alpha as
// well; without it an exact comparison would fail.
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF00FF00;

// For metafiles that are expected to be valid. A writer failure ends the whole test program
// through qFatal, so tests that expect a failure call finish themselves.
QByteArray finished(WmfWriter &writer)
{
    QString error;
    const auto data = writer.finish(&error);
    if (!data)
        qFatal("%s", qPrintable(error));
    return *data;
}

// Draws a metafile onto a white image of the given size, into target (the whole image if empty).
QImage render(const QByteArray &data, QSize size = QSize(100, 100), QRectF target = {})
{
    QString error;
    const auto picture = Picture::fromData(data, &error);
    // A picture that does not load also stops the program, since there would be no image on which
    // the caller could compare pixels.
    if (!picture)
        qFatal("%s", qPrintable(error));
    QImage image(size, QImage::Format_ARGB32);
    // White is the ground that ink() subtracts. Without the fill the image would hold
    // uninitialised pixels.
    image.fill(kWhite);
    QPainter painter(&image);
    picture->draw(painter, target.isEmpty() ? QRectF(image.rect()) : target);
    // Painting must end before the return: the return value is built while the local painter still
    // exists, and it would otherwise still be active on the image.
    painter.end();
    return image;
}

// A 100 x 100 unit metafile with a null pen, ready for fills.
WmfWriter canvas()
{
    // At 96 units per inch one unit is one pixel, so in the default 100 x 100 render the
    // coordinates of records and pixels are the same numbers.
    WmfWriter writer(QRect(0, 0, 100, 100), 96);
    writer.setWindowOrg(QPoint(0, 0));
    writer.setWindowExt(QSize(100, 100));
    // The pen takes slot 0 of the object table, so the first object a test creates on this canvas
    // gets index 1. Expected error texts further down rely on that numbering.
    writer.selectObject(writer.createPen(Qt::black, 0, Qt::NoPen));
    return writer;
}

// Overwrites two bytes at a byte offset, not a word offset, in little-endian order. The array is
// taken by value, so the caller's copy stays intact and one good metafile can serve for many
// damaged ones. There is no bounds check: at + 2 must not exceed the size.
QByteArray patched(QByteArray data, qsizetype at, quint16 value)
{
    qToLittleEndian(value, data.data() + at);
    return data;
}

// The ink (non-white pixels) of an image.
QRect ink(const QImage &image)
{
    // Starts as a null rectangle, and uniting a null rectangle with another gives the other one. A
    // blank image therefore returns a null box, which QRect::contains rejects, so a containment
    // check also fails when nothing was drawn.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Five points joined in an order that crosses the outline over itself. The tips are wound once,
// the middle around (50, 50) twice: an even count, which the alternate rule leaves empty and the
// winding rule fills.
const QPolygon kStar{QPoint(50, 5), QPoint(76, 90), QPoint(7, 37), QPoint(93, 37), QPoint(24, 90)};

} // namespace

// Qt Test finds the private slots by name. A slot ending in _data fills a table, and the slot
// without that ending runs once for each row and reads the columns with QFETCH. Column names and
// types must match between the two, or the fetch aborts.
class TestWmf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected size is units * 96 / unitsPerInch, rounded. The title art gives 10833 * 96 /
    // 1440 = 722.2, so 722, and 8313 * 96 / 1440 = 554.2, so 554. The offset box shows that the
    // origin of the frame has no influence on the size.
    void naturalSize_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("unitsPerInch");
        QTest::addColumn<QSize>("natural");
        QTest::addRow("title art") << QRect(0, 0, 10833, 8313) << 1440 << QSize(722, 554);
        QTest::addRow("banner") << QRect(0, 0, 9033, 2750) << 1440 << QSize(602, 183);
        QTest::addRow("offset box") << QRect(-500, 200, 1000, 2000) << 1000 << QSize(96, 192);
        QTest::addRow("pixels") << QRect(0, 0, 317, 91) << 96 << QSize(317, 91);
    }
    void naturalSize()
    {
        QFETCH(QRect, box);
        QFETCH(int, unitsPerInch);
        QFETCH(QSize, natural);
        WmfWriter writer(box, unitsPerInch);
        const auto picture = Picture::fromData(finished(writer));
        QVERIFY(picture);
        QCOMPARE(picture->format(), Picture::Format::Wmf);
        QCOMPARE(picture->formatName(), u"wmf"_s);
        QCOMPARE(picture->naturalSize(), natural);
        // The stored size stays in the metafile's own units and is not scaled to pixels.
        QCOMPARE(picture->storedSize(), box.size());
    }

    // A self-overlapping star keeps a hole in its middle under the alternate rule only.
    void fillModes_data()
    {
        QTest::addColumn<bool>("winding");
        QTest::addColumn<bool>("asPath");
        QTest::addRow("alternate polygon") << false << false;
        QTest::addRow("winding polygon") << true << false;
        QTest::addRow("alternate path") << false << true;
        QTest::addRow("winding path") << true << true;
    }
    void fillModes()
    {
        QFETCH(bool, winding);
        QFETCH(bool, asPath);
        WmfWriter writer = canvas();
        writer.selectObject(writer.createSolidBrush(Qt::red));
        // The two ways carry the fill rule differently: a path brings its own rule, and no fill
        // mode is set here, so addPath has to take it over. A plain polygon depends on the mode
        // set before it.
        if (asPath) {
            QPainterPath path;
            path.addPolygon(kStar);
            // The star lists its first point only once, and addPolygon leaves the outline open, so
            // the closing edge has to be added.
            path.closeSubpath();
            path.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
            writer.addPath(path);
        } else {
            writer.setPolyFillMode(winding ? Qt::WindingFill : Qt::OddEvenFill);
            writer.polygon(kStar);
        }
        const QImage image = render(finished(writer));
        // The middle is the one sample that depends on the rule. The tips below must be filled
        // under both, and the last two points lie outside the star.
        QCOMPARE(image.pixel(50, 50), winding ? kRed : kWhite);
        QCOMPARE(image.pixel(50, 15), kRed); // the top point
        QCOMPARE(image.pixel(15, 38), kRed); // the left point
        QCOMPARE(image.pixel(50, 95), kWhite);
        QCOMPARE(image.pixel(5, 5), kWhite);
    }

    // Glyph outlines written as a path come back as filled letters.
    void textPath()
    {
        // No window origin or extent is written here, so the bounding box alone has to define the
        // coordinates, again at one unit to a pixel.
        WmfWriter writer(QRect(0, 0, 200, 100), 96);
        writer.selectObject(writer.createPen(Qt::black, 0, Qt::NoPen));
        writer.selectObject(writer.createSolidBrush(Qt::blue));
        QPainterPath path;
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(60);
        path.addText(QPointF(10, 70), font, u"OO"_s);
        writer.addPath(path);
        const QImage image = render(finished(writer), QSize(200, 100));
        const QRect box = ink(image);
        QVERIFY(!box.isEmpty());
        // The margins leave x from 5 to 194 and y from 10 to 74. With the baseline at 70, this
        // catches letters that are shifted, mirrored or drawn at the wrong scale.
        QVERIFY(QRect(0, 0, 200, 100).adjusted(5, 10, -5, -25).contains(box));
        // The counter of the first O stays open, its ring is filled.
        const QRectF glyph = QFontMetricsF(font).boundingRect(u"O"_s).translated(10, 70);
        QCOMPARE(image.pixel(glyph.center().toPoint()), kWhite);
        // Four pixels in from the left edge, at half height, lies within the stroke of the letter.
        QCOMPARE(image.pixel(QPointF(glyph.left() + 4, glyph.center().y()).toPoint()), kBlue);
    }

    // The window maps onto the target rectangle: origin and extent, a flipped axis, an offset target.
    void windowMapping_data()
    {
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QSize>("extent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRect>("expected");
        QTest::addRow("identity") << QPoint(0, 0) << QSize(100, 100) << QRect(10, 20, 30, 40) << QRectF() << QRect(10, 20, 30, 40);
        // A window of 200 units on 100 pixels halves everything: (20, 40, 60, 80) becomes (10, 20,
        // 30, 40).
        QTest::addRow("window twice the box") << QPoint(0, 0) << QSize(200, 200) << QRect(20, 40, 60, 80) << QRectF() << QRect(10, 20, 30, 40);
        QTest::addRow("window origin") << QPoint(1000, 500) << QSize(100, 100) << QRect(1010, 520, 30, 40) << QRectF() << QRect(10, 20, 30, 40);
        // With the origin at y = 100 and an extent of -100, a unit y lands on pixel 100 - y. The
        // rectangle from 40 to 80 therefore covers pixels 20 to 60, which is top 20 and height 40.
        QTest::addRow("y axis up") << QPoint(0, 100) << QSize(100, -100) << QRect(10, 40, 30, 40) << QRectF() << QRect(10, 20, 30, 40);
        // Half of the window covers half of the 60 x 40 target, 30 x 20 pixels, starting at the
        // target's corner (20, 10).
        QTest::addRow("offset target") << QPoint(0, 0) << QSize(100, 100) << QRect(0, 0, 50, 50) << QRectF(20, 10, 60, 40) << QRect(20, 10, 30, 20);
    }
    void windowMapping()
    {
        QFETCH(QPoint, origin);
        QFETCH(QSize, extent);
        QFETCH(QRect, rect);
        QFETCH(QRectF, target);
        QFETCH(QRect, expected);
        // The frame is the same for all rows while the window varies, so the expected places come
        // out right only if the window, and not the frame, sets the scale.
        WmfWriter writer(QRect(0, 0, 100, 100), 96);
        writer.setWindowOrg(origin);
        writer.setWindowExt(extent);
        writer.selectObject(writer.createPen(Qt::black, 0, Qt::NoPen));
        writer.selectObject(writer.createSolidBrush(Qt::red));
        writer.rectangle(rect);
        const QImage image = render(finished(writer), QSize(100, 100), target);
        // Fills spread by up to a pixel at their edges; compare the inside and the outside.
        QCOMPARE(image.pixel(expected.adjusted(2, 2, -2, -2).topLeft()), kRed);
        // QRect's bottomRight is the last pixel inside the rectangle, so two opposite corners,
        // each two pixels in, show that the fill reaches across.
        QCOMPARE(image.pixel(expected.adjusted(2, 2, -2, -2).bottomRight()), kRed);
        // This is the outer bound: one pixel of spread is accepted on each side, more is not.
        QVERIFY(expected.adjusted(-1, -1, 1, 1).contains(ink(image)));
    }

    // Nothing is drawn outside the target, even where the records reach beyond the frame.
    void clipsToTarget()
    {
        WmfWriter writer = canvas();
        writer.selectObject(writer.createSolidBrush(Qt::red));
        writer.rectangle(QRect(-500, -500, 2000, 2000));
        const QImage image = render(finished(writer), QSize(100, 100), QRectF(25, 25, 50, 50));
        // Compared exactly, without the one-pixel allowance of the mapping test, because the edge
        // here comes from the clip and not from a filled shape.
        QCOMPARE(ink(image), QRect(25, 25, 50, 50));
    }

    // Checks that pen and brush are applied independently: the hollow brush replaces the red one
    // for the rectangle, while the blue pen selected at the start goes on drawing outlines and the
    // line.
    void shapes()
    {
        WmfWriter writer = canvas();
        writer.selectObject(writer.createPen(Qt::blue, 3));
        writer.selectObject(writer.createSolidBrush(Qt::red));
        writer.ellipse(QRect(10, 10, 30, 30));
        writer.selectObject(writer.createHollowBrush());
        writer.rectangle(QRect(60, 10, 30, 30));
        // lineTo starts at the current position, so moveTo has to come first.
        writer.moveTo(QPoint(10, 80));
        writer.lineTo(QPoint(90, 80));
        const QImage image = render(finished(writer));
        QCOMPARE(image.pixel(25, 25), kRed);   // ellipse inside
        // The pixel lies inside the ellipse's bounding box but about 20 units from its centre (25,
        // 25), beyond the radius of 15 and half the pen width.
        QCOMPARE(image.pixel(11, 11), kWhite); // ellipse corner stays clear
        QCOMPARE(image.pixel(25, 10), kBlue);  // ellipse outline
        QCOMPARE(image.pixel(75, 25), kWhite); // hollow rectangle
        QCOMPARE(image.pixel(60, 25), kBlue);
        QCOMPARE(image.pixel(50, 80), kBlue);
        QCOMPARE(image.pixel(50, 90), kWhite);
    }

    // A deleted slot is taken again by the next object; a restored state brings back the brush.
    void objectTableAndSavedState()
    {
        WmfWriter writer = canvas();
        // The canvas pen holds slot 0, so red gets 1 and blue gets 2. Deleting red frees slot 1,
        // which green then takes.
        const int red = writer.createSolidBrush(Qt::red);
        const int blue = writer.createSolidBrush(Qt::blue);
        writer.deleteObject(red);
        const int green = writer.createSolidBrush(Qt::green);
        QCOMPARE(green, red);
        writer.selectObject(green);
        writer.rectangle(QRect(0, 0, 50, 100));
        // Saved while green is selected. Blue is selected only within the saved level, so the
        // third band, drawn after the restore, has to be green without selecting it again.
        writer.saveDc();
        writer.selectObject(blue);
        writer.rectangle(QRect(50, 0, 25, 100));
        writer.restoreDc();
        writer.rectangle(QRect(75, 0, 25, 100));
        const QImage image = render(finished(writer));
        QCOMPARE(image.pixel(25, 50), kGreen);
        QCOMPARE(image.pixel(62, 50), kBlue);
        QCOMPARE(image.pixel(87, 50), kGreen);
    }

    // A new object takes the lowest free slot, whichever order slots were freed in.
    void objectSlots()
    {
        // In these word lists the first word is the record function and the rest are its
        // parameters. 0x02FC creates a solid brush, and 0x01F0 deletes the object whose index
        // follows.
        const QList<quint16> brush{0x02FC, 0, 0, 0, 0};
        // Four brushes fill slots 0 to 3, then 3 and 1 are freed in that order. The next three
        // brushes take 1, 3 and 4, and after slot 0 is freed the last one takes 0. Reusing the
        // most recently or the first freed slot would give another sequence. At the peak all five
        // slots of the table are in use.
        const QByteArray data = raw({brush, brush, brush, brush, {0x01F0, 3}, {0x01F0, 1}, brush, brush, brush,
                                     {0x01F0, 0}, brush},
                                    5);
        QString error;
        const auto metafile = platform::WmfReader::read(data, &error);
        QVERIFY2(metafile, qPrintable(error));
        QList<int> taken;
        for (const platform::WmfRecord &record : metafile->records) {
            // The reader notes in each creating record which slot the object received, so the
            // allocation can be checked without drawing.
            if (record.function == 0x02FC)
                taken.append(record.object);
        }
        QCOMPARE(taken, QList<int>({0, 1, 2, 3, 1, 3, 4, 0}));
    }

    // A bitmap keeps its row order and channels; negative extents mirror it.
    void embeddedBitmap_data()
    {
        QTest::addColumn<QRect>("destination");
        QTest::addColumn<QPoint>("redAt");
        QTest::addColumn<QPoint>("greenAt");
        QTest::addColumn<QPoint>("blueAt");
        QTest::addRow("stretched") << QRect(0, 0, 100, 100) << QPoint(25, 25) << QPoint(75, 25) << QPoint(25, 75);
        // The rectangle starts at x = 100 and runs 100 units to the left, so the red upper left
        // quarter of the bitmap appears at the upper right.
        QTest::addRow("mirrored") << QRect(100, 0, -100, 100) << QPoint(75, 25) << QPoint(25, 25) << QPoint(75, 75);
        QTest::addRow("upside down") << QRect(0, 100, 100, -100) << QPoint(25, 75) << QPoint(75, 75) << QPoint(25, 25);
        // The frame's lower right quarter spans pixels 50 to 100; the centres of the bitmap's
        // quarters then fall near 62 and 88.
        QTest::addRow("part of the frame") << QRect(50, 50, 50, 50) << QPoint(62, 62) << QPoint(88, 62) << QPoint(62, 88);
    }
    void embeddedBitmap()
    {
        QFETCH(QRect, destination);
        QFETCH(QPoint, redAt);
        QFETCH(QPoint, greenAt);
        QFETCH(QPoint, blueAt);
        // Four blocks of 5 x 5 pixels, each in its own colour, so that swapped rows, columns or
        // colour channels each move or change a sampled colour. The samples lie in the middle of
        // the blocks, away from the seams.
        QImage quadrants(10, 10, QImage::Format_RGB32);
        QPainter painter(&quadrants);
        painter.fillRect(0, 0, 5, 5, kRed);
        painter.fillRect(5, 0, 5, 5, kGreen);
        painter.fillRect(0, 5, 5, 5, kBlue);
        painter.fillRect(5, 5, 5, 5, Qt::black);
        // The image is read by the writer next, so painting on it has to be finished.
        painter.end();
        WmfWriter writer = canvas();
        writer.stretchDib(destination, quadrants);
        const QImage image = render(finished(writer));
        QCOMPARE(image.pixel(redAt), kRed);
        QCOMPARE(image.pixel(greenAt), kGreen);
        QCOMPARE(image.pixel(blueAt), kBlue);
        // A rectangle with negative extents is turned into the ordinary one covering the same area
        // before the containment check.
        QVERIFY(destination.normalized().adjusted(-1, -1, 1, 1).contains(ink(image)));
    }

    // Each row is checked in both directions, so it has to be a pair that encodes and decodes
    // without loss. A C++ hex escape swallows all hex digits that follow it: a new row with a
    // digit or a letter from a to f right after an escape must split the literal there.
    void codePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("alef lam") << u"ال"_s << QByteArray("\xC7\xE1");
        QTest::addRow("next") << u"التالي >>"_s << QByteArray("\xC7\xE1\xCA\xC7\xE1\xED >>");
        QTest::addRow("tatweel and yeh") << u"ـي"_s << QByteArray("\xDC\xED");
        QTest::addRow("hamza on alef") << u"أ)  12"_s << QByteArray("\xC3)  12");
        QTest::addRow("teh marbuta") << u"ة"_s << QByteArray("\xC9");
        QTest::addRow("arabic comma") << u"،"_s << QByteArray("\xA1");
        QTest::addRow("peh") << u"پ"_s << QByteArray("\x81");
    }
    void codePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // encodeArabic returns an optional, so the expected bytes are wrapped in one; an empty
        // optional for text that cannot be encoded would fail the comparison.
        QCOMPARE(platform::WmfCodePage::encodeArabic(text), std::optional(bytes));
        // Decoding also gets the character set and the face name of the font; 178 is the character
        // set that the other tests use for Arabic text.
        QCOMPARE(platform::WmfCodePage::decode(bytes, 178, u"Arabic Transparent"_s), text);
    }

    // The writer keeps its first failure and reports it instead of a metafile.
    void writerErrors_data()
    {
        QTest::addColumn<std::function<void(WmfWriter &)>>("write");
        QTest::addColumn<QString>("error");
        // The lambdas are wrapped in std::function explicitly because the type streamed into a row
        // must be exactly the type of the column.
        QTest::addRow("text outside the Arabic code page") << std::function<void(WmfWriter &)>([](WmfWriter &w) {
            w.selectObject(w.createFont({.face = u"Arial"_s, .height = -20, .charset = 178}));
            w.textOut(QPoint(0, 0), u"日本"_s);
        }) << u"outside the Arabic code page"_s;
        // The font names no character set, so it falls back to 0, for which the writer accepts
        // ASCII only.
        QTest::addRow("Arabic in a Latin font") << std::function<void(WmfWriter &)>([](WmfWriter &w) {
            w.selectObject(w.createFont({.face = u"Arial"_s, .height = -20}));
            w.textOut(QPoint(0, 0), u"ب"_s);
        }) << u"outside ASCII for character set 0"_s;
        // Coordinates are stored as signed 16-bit words, which end at 32767.
        QTest::addRow("coordinate beyond 16 bits") << std::function<void(WmfWriter &)>([](WmfWriter &w) {
            w.rectangle(QRect(0, 0, 40000, 10));
        }) << u"coordinate 40000 does not fit 16 bits"_s;
        // The brush gets index 1 because the canvas pen already holds 0; this is the number the
        // message must name.
        QTest::addRow("select of a deleted object") << std::function<void(WmfWriter &)>([](WmfWriter &w) {
            const int brush = w.createSolidBrush(Qt::red);
            w.deleteObject(brush);
            w.selectObject(brush);
        }) << u"select of object 1, which does not exist"_s;
        // Object 0 is the canvas pen, so the first delete succeeds and only the second one fails.
        QTest::addRow("delete twice") << std::function<void(WmfWriter &)>([](WmfWriter &w) {
            w.deleteObject(0);
            w.deleteObject(0);
        }) << u"delete of object 0, which does not exist"_s;
        // Advances are counted against the encoded bytes of the text, here 3 for "abc".
        QTest::addRow("advances for the wrong count") << std::function<void(WmfWriter &)>([](WmfWriter &w) {
            w.extTextOut(QPoint(0, 0), u"abc"_s, 0, {}, {10, 10});
        }) << u"2 advances for 3 bytes of text"_s;
        QTest::addRow("face too long") << std::function<void(WmfWriter &)>([](WmfWriter &w) {
            w.createFont({.face = QString(40, u'x'), .height = -20});
        }) << u"cannot be stored"_s;
        // The message comes from the bitmap step but is still passed on behind the writer's own
        // "WMF: " prefix, which the test also requires.
        QTest::addRow("empty bitmap") << std::function<void(WmfWriter &)>([](WmfWriter &w) {
            w.stretchDib(QRect(0, 0, 10, 10), QImage());
        }) << u"BMP: cannot write an image of 0 x 0"_s;
    }
    void writerErrors()
    {
        QFETCH(std::function<void(WmfWriter &)>, write);
        QFETCH(QString, error);
        WmfWriter writer = canvas();
        // The failing call returns normally and gives no sign of failure; the error shows only
        // when finish is called.
        write(writer);
        writer.rectangle(QRect(0, 0, 10, 10)); // later records keep the first failure
        QString why;
        QVERIFY(!writer.finish(&why));
        QVERIFY2(why.startsWith(u"WMF: "_s) && why.contains(error), qPrintable(why));
    }

    // A constructor has no way to return an error, so an unfit frame is also reported by finish,
    // even when no record was written. The zero height and width cases matter because the frame
    // and the units per inch define the picture's size.
    void writerRefusesUnfitFrames_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("unitsPerInch");
        QTest::addColumn<QString>("error");
        QTest::addRow("box beyond 16 bits") << QRect(0, 0, 40000, 100) << 1440 << u"bounding box does not fit"_s;
        QTest::addRow("empty box") << QRect(0, 0, 0, 100) << 1440 << u"bounding box does not fit"_s;
        QTest::addRow("no units per inch") << QRect(0, 0, 100, 100) << 0 << u"units per inch 0 out of range"_s;
    }
    void writerRefusesUnfitFrames()
    {
        QFETCH(QRect, box);
        QFETCH(int, unitsPerInch);
        QFETCH(QString, error);
        WmfWriter writer(box, unitsPerInch);
        QString why;
        QVERIFY(!writer.finish(&why));
        QVERIFY2(why.contains(error), qPrintable(why));
    }

    // Text lands where its alignment puts it: centred on x, above the baseline or below the top.
    void textAlignment_data()
    {
        QTest::addColumn<quint16>("align");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("text");
        // The value combines a horizontal and a vertical part: 6 is centre, 2 right and 0 left; 24
        // is baseline, 8 bottom and 0 top. The extended column chooses which of the two text
        // records carries the string.
        QTest::addRow("centre baseline arabic") << quint16(6 | 24) << false << u"النتيجة"_s;
        QTest::addRow("centre top latin") << quint16(6) << true << u"Next"_s;
        QTest::addRow("left top arabic") << quint16(0) << true << u"أعد"_s;
        QTest::addRow("right bottom latin") << quint16(2 | 8) << false << u"Back"_s;
    }
    void textAlignment()
    {
        QFETCH(quint16, align);
        QFETCH(bool, extended);
        QFETCH(QString, text);
        WmfWriter writer(QRect(0, 0, 200, 100), 96);
        writer.setBkMode(false);
        writer.setTextColor(Qt::black);
        writer.setTextAlign(align);
        writer.selectObject(writer.createFont({.face = u"DejaVu Sans"_s, .height = -30, .weight = 700, .charset = 178}));
        const QPoint at(100, 50);
        if (extended)
            writer.extTextOut(at, text);
        else
            writer.textOut(at, text);
        const QRect box = ink(render(finished(writer), QSize(200, 100)));
        // Proves that real text was drawn; the position checks below would mean little for a null
        // box or a speck.
        QVERIFY(box.width() > 20);
        // The parts are masked and compared as whole values, since centre (6) contains the bit of
        // right (2) and baseline (24) that of bottom (8). For 6 | 24 = 30 the masks give 6 and 24.
        const int horizontal = align & 6;
        if (horizontal == 6)
            QVERIFY2(qAbs(box.center().x() - at.x()) <= 3, qPrintable(u"ink %1..%2"_s.arg(box.left()).arg(box.right())));
        else if (horizontal == 2)
            QVERIFY(box.right() <= at.x() + 1 && box.right() >= at.x() - 4);
        else
            QVERIFY(box.left() >= at.x() - 1 && box.left() <= at.x() + 4);
        const int vertical = align & 24;
        if (vertical == 24) {
            QVERIFY(box.top() < at.y() - 10);
            QVERIFY(box.bottom() <= at.y() + 12); // descenders below the baseline only
        } else if (vertical == 8) {
            QVERIFY(box.bottom() <= at.y());
        } else {
            // Marks above a letter may reach a little over the font's ascent.
            QVERIFY2(box.top() >= at.y() - 3, qPrintable(u"ink from %1"_s.arg(box.top())));
        }
    }

    // A negative height is the character height, a positive one the whole cell, so the same
    // number draws smaller letters when positive.
    void fontHeight()
    {
        // Measures a capital H, which has no descender and a flat top and bottom, so its ink
        // height can be compared directly with the font's cap height.
        const auto inkHeight = [](int height) {
            WmfWriter writer(QRect(0, 0, 200, 200), 96);
            writer.setBkMode(false);
            writer.selectObject(writer.createFont({.face = u"DejaVu Sans"_s, .height = height}));
            writer.textOut(QPoint(10, 10), u"H"_s);
            return ink(render(finished(writer), QSize(200, 200))).height();
        };
        const QFontMetricsF metrics([] {
            QFont font(u"DejaVu Sans"_s);
            // Set in pixels and not in points, so the reference does not depend on the screen
            // resolution.
            font.setPixelSize(100);
            return font;
        }());
        const int character = inkHeight(-100);
        const int cell = inkHeight(100);
        QVERIFY(qAbs(character - metrics.capHeight()) <= 3);
        // For a cell height the letters shrink by 100 / (ascent + descent). With a cap height of
        // 73 and a sum of 116, for example, the H would be about 63 pixels high instead of 73.
        QVERIFY(qAbs(cell - metrics.capHeight() * 100 / (metrics.ascent() + metrics.descent())) <= 3);
        // Guards against both signs being treated alike, which the tolerances above might not show
        // for a font whose cell is hardly taller than its character height.
        QVERIFY(cell < character - 5);
    }

    // An opaque background fills the text cell in the background colour.
    void opaqueText()
    {
        WmfWriter writer(QRect(0, 0, 200, 100), 96);
        writer.setBkMode(true);
        writer.setBkColor(Qt::green);
        writer.selectObject(writer.createFont({.face = u"DejaVu Sans"_s, .height = -30}));
        writer.textOut(QPoint(10, 10), u"i"_s);
        const QImage image = render(finished(writer), QSize(200, 100));
        // Close to the corner of the text cell at (10, 10), where the background must show, while
        // the second sample lies well below a cell of 30 units.
        QCOMPARE(image.pixel(12, 12), kGreen);
        QCOMPARE(image.pixel(12, 80), kWhite);
    }

    // Records written by other programs, drawn onto 100 x 100 pixels (10 units a pixel).
    void records_data()
    {
        QTest::addColumn<QList<QList<quint16>>>("records");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QRgb>>("colours");
        // The pen comes first in most rows and so gets index 0, the brush index 1. Each has to be
        // selected with 0x012D before the shape record, because creating an object does not select
        // it.
        const QList<quint16> nullPen{0x02FA, 5, 0, 0, 0, 0};
        const QList<quint16> redBrush{0x02FC, 0, 0x00FF, 0, 0};
        // Parameters stand in the reverse order of the drawing call, so a box reads bottom, right,
        // top, left. The arc runs counter-clockwise from the point (1000, 500) on the right to
        // (500, 0) at the top, which cuts out the upper right quarter.
        QTest::addRow("pie: upper right quarter")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x081A, 0, 500, 500, 1000, 1000, 1000, 0, 0}}
            << QList<QPoint>{{75, 25}, {25, 25}, {25, 75}, {75, 75}} << QList<QRgb>{kRed, kWhite, kWhite, kWhite};
        QTest::addRow("chord: the cut-off half")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x0830, 0, 0, 1000, 1000, 1000, 1000, 0, 0}}
            << QList<QPoint>{{75, 25}, {60, 30}, {25, 75}} << QList<QRgb>{kRed, kRed, kWhite};
        // Corners 400 units wide and high are ellipses of 40 pixels, thus a radius of 20: pixel
        // (1, 1) stays outside, while (50, 1) on the straight top edge is filled.
        QTest::addRow("round rectangle keeps its corners clear")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x061C, 400, 400, 1000, 1000, 0, 0}}
            << QList<QPoint>{{1, 1}, {50, 50}, {50, 1}} << QList<QRgb>{kWhite, kRed, kRed};
        // A two-colour bitmap of 2 x 1 pixels stretched over the frame by a block transfer.
        QTest::addRow("bitmap block transfer")
            << QList<QList<quint16>>{{0x0B41, 0x0020, 0x00CC, 1, 2, 0, 0, 1000, 1000, 0, 0,
                                      40, 0, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,
                                      0x0000, 0x00FF, 0x00FF, 0x0000, 0x0040, 0x0000}}
            << QList<QPoint>{{10, 50}, {90, 50}} << QList<QRgb>{kRed, kBlue};
        // Without a bitmap the record has one more word before the destination size than in the
        // row above, so the reader has to tell the two forms apart. No pen is created here, which
        // gives the brush index 0.
        QTest::addRow("pattern fill without a bitmap")
            << QList<QList<quint16>>{redBrush, {0x012D, 0}, {0x0B41, 0x0021, 0x00F0, 0, 0, 0, 0, 0, 500, 500, 0, 0}}
            << QList<QPoint>{{25, 25}, {75, 75}} << QList<QRgb>{kRed, kWhite};
        // The clip keeps units 0 to 500, pixels 0 to 50, of a rectangle that would fill the whole
        // frame.
        QTest::addRow("clip rectangle")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x0416, 500, 500, 0, 0},
                                     {0x041B, 1000, 1000, 0, 0}}
            << QList<QPoint>{{25, 25}, {75, 25}, {75, 75}} << QList<QRgb>{kRed, kWhite, kWhite};
        // The exclusion is made inside a saved state. The restore argument 0xFFFF is -1 as a
        // signed word, meaning the most recent save, and must bring back the unclipped state.
        QTest::addRow("clip restored")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x001E}, {0x0415, 500, 500, 0, 0},
                                     {0x0127, 0xFFFF}, {0x041B, 1000, 1000, 0, 0}}
            << QList<QPoint>{{25, 25}, {75, 75}} << QList<QRgb>{kRed, kRed};
        QTest::addRow("excluded rectangle")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x0415, 500, 500, 0, 0},
                                     {0x041B, 1000, 1000, 0, 0}}
            << QList<QPoint>{{25, 25}, {75, 75}} << QList<QRgb>{kWhite, kRed};
        // The excluded squares overlap between units 400 and 600. Pixel (50, 50) lies in both and
        // must stay white: combining them by an even-odd count would open the overlap again.
        QTest::addRow("overlapping excluded rectangles")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x0415, 600, 600, 0, 0},
                                     {0x0415, 1000, 1000, 400, 400}, {0x041B, 1000, 1000, 0, 0}}
            << QList<QPoint>{{25, 25}, {50, 50}, {75, 75}, {75, 25}, {25, 75}}
            << QList<QRgb>{kWhite, kWhite, kWhite, kRed, kRed};
        // What remains is the square from 250 to 1000 without its part up to 500. Pixel (40, 40)
        // is inside the intersection but still excluded, and (10, 75) was never excluded but falls
        // outside the intersection.
        QTest::addRow("excluded, then intersected")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x0415, 500, 500, 0, 0},
                                     {0x0416, 1000, 1000, 250, 250}, {0x041B, 1000, 1000, 0, 0}}
            << QList<QPoint>{{10, 10}, {40, 40}, {75, 75}, {40, 75}, {75, 40}, {10, 75}}
            << QList<QRgb>{kWhite, kWhite, kRed, kRed, kRed, kWhite};
        // The 10 x 10 window is mapped onto a viewport of 500 x 500 units, half the frame each
        // way, so a rectangle as large as the window fills only the upper left quarter.
        QTest::addRow("viewport")
            << QList<QList<quint16>>{nullPen, {0x012D, 0}, redBrush, {0x012D, 1}, {0x020C, 10, 10}, {0x020E, 500, 500},
                                     {0x041B, 10, 10, 0, 0}}
            << QList<QPoint>{{25, 25}, {75, 75}} << QList<QRgb>{kRed, kWhite};
    }
    void records()
    {
        QFETCH(QList<QList<quint16>>, records);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QRgb>, colours);
        const QImage image = render(raw(records, 4));
        // Points and colours are parallel lists; a row must give as many colours as points.
        for (qsizetype i = 0; i < points.size(); ++i)
            QCOMPARE(image.pixel(points[i]), colours[i]);
    }

    // Hatch gaps show the background colour in opaque mode and the ground beneath in transparent mode.
    void hatchBackground_data()
    {
        QTest::addColumn<bool>("opaque");
        QTest::addRow("opaque") << true;
        QTest::addRow("transparent") << false;
    }
    void hatchBackground()
    {
        QFETCH(bool, opaque);
        WmfWriter writer = canvas();
        writer.setBkMode(opaque);
        writer.setBkColor(Qt::green);
        writer.selectObject(writer.createHatchBrush(WmfWriter::Hatch::Cross, Qt::red));
        writer.rectangle(QRect(0, 0, 100, 100));
        const QImage image = render(finished(writer));
        // Collects the distinct colours and ignores where they occur, so the test does not depend
        // on the phase or spacing of the hatch.
        QSet<QRgb> seen;
        for (int y = 10; y < 90; ++y) {
            for (int x = 10; x < 90; ++x)
                seen.insert(image.pixel(x, y));
        }
        QVERIFY(seen.contains(kRed));
        // The rectangle covers the whole image, so green can come only from the hatch background
        // and white only from the ground showing through the gaps. Each mode must show one and not
        // the other.
        QCOMPARE(seen.contains(kGreen), opaque);
        QCOMPARE(seen.contains(kWhite), !opaque);
    }

    // Text that updates the current position continues where the previous text ended; advances
    // spread characters apart.
    void textPositioning()
    {
        const auto inkOf = [](const QList<int> &dx, bool update) {
            WmfWriter writer(QRect(0, 0, 400, 100), 96);
            writer.setBkMode(false);
            writer.selectObject(writer.createFont({.face = u"DejaVu Sans"_s, .height = -30}));
            if (update) {
                // Alignment 1 makes text start at the current position and move it on. The point
                // (300, 80) in both records is then to be ignored; text drawn there would fail the
                // checks on the left edge and the top.
                writer.setTextAlign(1);
                writer.moveTo(QPoint(10, 20));
                writer.extTextOut(QPoint(300, 80), u"II"_s);
                writer.extTextOut(QPoint(300, 80), u"II"_s);
            } else {
                writer.extTextOut(QPoint(10, 20), u"IIII"_s, 0, {}, dx);
            }
            return ink(render(finished(writer), QSize(400, 100)));
        };
        const QRect tight = inkOf({}, false);
        const QRect spread = inkOf({60, 60, 60, 60}, false);
        const QRect continued = inkOf({}, true);
        QVERIFY(qAbs(tight.left() - 10) <= 4);
        QVERIFY(qAbs(spread.left() - 10) <= 4);
        // Four advances of 60 put the last letter 180 units after the first. Its own width, about
        // a quarter of the tightly set text, comes on top.
        QVERIFY(qAbs(spread.width() - (180 + tight.width() / 4)) <= 4);
        QVERIFY(qAbs(continued.left() - tight.left()) <= 1);
        // Two runs of "II" must be as wide as one "IIII", which holds only if the second starts
        // exactly where the first ended.
        QVERIFY(qAbs(continued.width() - tight.width()) <= 2);
        QVERIFY(continued.top() < 40); // at the current position, not at the records' own point
    }

    // Right-to-left reading keeps an Arabic line's first word at the right end and puts a
    // closing colon at its left end; without it the colon stands at the right.
    void rightToLeftReading_data()
    {
        QTest::addColumn<quint16>("align");
        QTest::addColumn<quint16>("options");
        QTest::addColumn<bool>("colonLeftOfWord");
        // Right-to-left reading can be asked for in two places, by the alignment bit 0x100 or by
        // the record option 0x80, and either one must be enough.
        QTest::addRow("text align") << quint16(2 | 0x100) << quint16(0) << true;
        QTest::addRow("text option") << quint16(2) << quint16(0x80) << true;
        QTest::addRow("left to right") << quint16(2) << quint16(0) << false;
    }
    void rightToLeftReading()
    {
        QFETCH(quint16, align);
        QFETCH(quint16, options);
        QFETCH(bool, colonLeftOfWord);
        // Draws one string right-aligned at x = 190, with the same settings for each call, so two
        // results differ only through their text.
        auto drawn = [&](const QString &text) {
            WmfWriter writer(QRect(0, 0, 200, 100), 96);
            writer.setWindowOrg(QPoint(0, 0));
            writer.setWindowExt(QSize(200, 100));
            writer.setTextAlign(align);
            writer.selectObject(writer.createFont({.face = u"DejaVu Sans"_s, .height = -40, .weight = 700, .charset = 178}));
            writer.extTextOut(QPoint(190, 20), text, options);
            return render(finished(writer), QSize(200, 100));
        };
        const QImage word = drawn(u"في"_s);
        const QImage line = drawn(u"في :"_s);
        // The box of pixels that differ between the word alone and the word with a colon. In
        // right-to-left reading the word stays at the right end, so only the colon on its left
        // changes. In left-to-right reading the colon takes the right end and pushes the word
        // away, so the change reaches over the word.
        QRect changed;
        for (int y = 0; y < word.height(); ++y) {
            for (int x = 0; x < word.width(); ++x) {
                if (word.pixel(x, y) != line.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.right() < ink(word).left(), colonLeftOfWord);
    }

    // The rows damage a minimal metafile: a placeable header of 22 bytes, a metafile header of 18,
    // then the end record at byte 40. Offset 20 is thus the checksum, 26 the version, and 40 and
    // 42 the low and high words of the end record's size. Raw metafiles here have two object slots
    // unless a row asks for more.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");
        const QByteArray good = raw({});
        QTest::addRow("placeable header truncated") << good.left(12) << u"WMF: placeable header truncated"_s;
        QTest::addRow("bad checksum") << patched(good, 20, 0x1234) << u"WMF: placeable header checksum 1234"_s;
        QTest::addRow("zero units per inch") << raw({}, 2, true, 0) << u"WMF: zero units per inch"_s;
        QTest::addRow("empty bounding box") << raw({}, 2, true, 1440, 0) << u"WMF: empty bounding box"_s;
        QTest::addRow("metafile header truncated") << good.left(30) << u"WMF: metafile header truncated"_s;
        QTest::addRow("bad version") << patched(good, 26, 0x0200) << u"WMF: no metafile header"_s;
        QTest::addRow("no end record") << raw({}, 2, false) << u"truncated before the end-of-file record"_s;
        // Two bytes less leave the end record with two of its three words, which must be reported
        // like a missing end record.
        QTest::addRow("record cut short") << good.left(good.size() - 2) << u"truncated before the end-of-file record"_s;
        QTest::addRow("record size below header") << patched(good, 40, 2) << u"size of 2 words is below the 3-word header"_s;
        QTest::addRow("record size past end") << patched(good, 40, 100) << u"size of 100 words runs past the end"_s;
        // Both halves of the size are set, giving 4294967295 words. Doubled into bytes this no
        // longer fits 32 bits, so the bounds check must hold without wrapping around.
        QTest::addRow("huge record size") << patched(patched(good, 40, 0xFFFF), 42, 0xFFFF) << u"runs past the end"_s;
        QTest::addRow("select out of range") << raw({{0x012D, 2}}) << u"object index 2 out of range (table of 2)"_s;
        QTest::addRow("select unused") << raw({{0x012D, 0}}) << u"object index 0 names no object"_s;
        QTest::addRow("delete twice") << raw({{0x02FC, 0, 0, 0, 0}, {0x01F0, 0}, {0x01F0, 0}}) << u"object index 0 names no object"_s;
        QTest::addRow("select after delete") << raw({{0x02FC, 0, 0, 0, 0}, {0x01F0, 0}, {0x012D, 0}}) << u"names no object"_s;
        QTest::addRow("object table full") << raw({{0x02FC, 0, 0, 0, 0}, {0x02FC, 0, 0, 0, 0}, {0x02FC, 0, 0, 0, 0}}) << u"object table of 2 slots is full"_s;
        QTest::addRow("pen too short") << raw({{0x02FA, 0, 1}}) << u"its parameters need 5 words"_s;
        QTest::addRow("font too short") << raw({{0x02FB, 10, 0, 0}}) << u"its parameters need 9 words"_s;
        // One word for the count and two for each of 3 points make 7; the record brings the count
        // and two points, 5 words.
        QTest::addRow("polygon count beyond record") << raw({{0x0324, 3, 0, 0, 10, 10}}) << u"3 points need 7 words, the record has 5"_s;
        QTest::addRow("polygon without count") << raw({{0x0324}}) << u"its parameters need 1 words"_s;
        // The count must be read as unsigned: taken as a signed word, 0xFFFF would be -1 and could
        // slip under a size check.
        QTest::addRow("polyline count beyond record") << raw({{0x0325, 0xFFFF, 0, 0}}) << u"65535 points"_s;
        QTest::addRow("poly-polygon counts beyond record") << raw({{0x0538, 5, 3}}) << u"5 polygon counts"_s;
        // One word for the number of polygons, two for their counts and twelve for 3 + 3 points
        // make 15.
        QTest::addRow("poly-polygon points beyond record") << raw({{0x0538, 2, 3, 3, 0, 0, 1, 1, 2, 2}}) << u"6 points need 15 words"_s;
        QTest::addRow("rectangle too short") << raw({{0x041B, 1, 2, 3}}) << u"need 4 words"_s;
        QTest::addRow("text beyond record") << raw({{0x0521, 40, 0x4141, 0, 0}}) << u"text of 40 bytes"_s;
        QTest::addRow("ext text beyond record") << raw({{0x0A32, 0, 0, 9, 0, 0x4141}}) << u"text of 9 bytes"_s;
        // Option 4 announces a rectangle, so the need is 4 fixed words, 4 for the rectangle and 1
        // for two bytes of text: 9 in all.
        QTest::addRow("ext text rect missing") << raw({{0x0A32, 0, 0, 2, 4, 0x4141}}) << u"text of 2 bytes need 9 words"_s;
        // One save more than the limit of 1024, with no restore between them.
        QTest::addRow("saved states too deep") << raw(QList<QList<quint16>>(1025, {0x001E})) << u"saved states nest deeper than 1024"_s;
        QTest::addRow("zero scale denominator") << raw({{0x0410, 0, 1, 1, 1}}) << u"zero denominator"_s;
        QTest::addRow("bitmap header missing") << raw({{0x0F43, 0x20, 0xCC, 0, 1, 1, 0, 0, 10, 10, 0, 0, 40, 0}}) << u"embedded bitmap: bitmap info header truncated"_s;
        QTest::addRow("bitmap pixels missing")
            << raw({{0x0F43, 0x20, 0xCC, 0, 1, 1, 0, 0, 10, 10, 0, 0, 40, 0, 4, 0, 4, 0, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
            << u"embedded bitmap: pixel data truncated"_s;
        // Both dimensions are the largest signed 32-bit number. They have to be refused before
        // they are multiplied into a buffer size, which would overflow.
        QTest::addRow("bitmap absurd size")
            << raw({{0x0F43, 0x20, 0xCC, 0, 1, 1, 0, 0, 10, 10, 0, 0, 40, 0, 0xFFFF, 0x7FFF, 0xFFFF, 0x7FFF, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
            << u"embedded bitmap: bitmap dimensions 2147483647 x 2147483647 exceed the limit"_s;
        QTest::addRow("bitmap 16 bits")
            << raw({{0x0F43, 0x20, 0xCC, 0, 1, 1, 0, 0, 10, 10, 0, 0, 40, 0, 1, 0, 1, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
            << u"embedded bitmap: 16 bits per pixel"_s;
        // The header gives no number of colours, which for 8 bits per pixel means the full 256
        // entries, far more than the record holds.
        QTest::addRow("bitmap palette truncated")
            << raw({{0x0F43, 0x20, 0xCC, 0, 1, 1, 0, 0, 10, 10, 0, 0, 40, 0, 1, 0, 1, 0, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
            << u"embedded bitmap: colour table truncated (256 entries)"_s;
        QTest::addRow("pattern brush bitmap truncated") << raw({{0x0142, 5, 0, 40, 0}}) << u"embedded bitmap:"_s;
        // 30667 * 96 / 64 is 46000.5 and rounds up to 46001.
        QTest::addRow("natural size of 46000 pixels")
            << raw({}, 2, true, 64, 30667) << u"WMF: a natural size of 46001 x 1500 pixels exceeds the limit"_s;
        QTest::addRow("32767 units at one unit per inch")
            << raw({}, 2, true, 1, 32767) << u"WMF: a natural size of 3145632 x 96000 pixels exceeds the limit"_s;

        WmfWriter bare(QRect(0, 0, 10, 10), 96);
        // Dropping the first 22 bytes removes the placeable header and leaves a standard metafile,
        // which carries no frame and no units per inch.
        QByteArray standard = finished(bare).mid(22);
        QTest::addRow("no placeable header") << standard << u"WMF: no placeable header and no window extent"_s;
        // A window extent supplies logical units but still no physical size, so this is refused
        // too, with a message that tells it apart from the previous row.
        WmfWriter windowed(QRect(0, 0, 10, 10), 96);
        windowed.setWindowExt(QSize(100, 100));
        QTest::addRow("no placeable header, sized by window") << finished(windowed).mid(22)
                                                           << u"WMF: no placeable header, so the picture has no size"_s;
    }
    void malformed()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        QString why;
        // Loading alone has to find the damage; nothing is drawn in this test.
        QVERIFY(!Picture::fromData(data, &why));
        QVERIFY2(why.contains(error), qPrintable(why));
    }

    // Metafiles made to take long or much memory: each plays to its end at once, or stops at the
    // record where it would pass the work budget, naming it. Played onto 800 x 800 pixels.
    void hostileMetafiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error"); // empty: plays to the end
        QTest::addColumn<QList<QPoint>>("red");
        QTest::addColumn<QList<QPoint>>("white");
        for (const wmfcases::Hostile &metafile : wmfcases::hostileMetafiles())
            QTest::addRow("%s", metafile.name) << metafile.data << metafile.error << metafile.red << metafile.white;
    }
    void hostileMetafiles()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        QFETCH(QList<QPoint>, red);
        QFETCH(QList<QPoint>, white);
        QString why;
        // These files are well formed, so reading must succeed and the budget can be exceeded only
        // while playing. Reader and player are called directly because the test needs the player's
        // own result and message.
        const auto metafile = platform::WmfReader::read(data, &why);
        QVERIFY2(metafile, qPrintable(why));
        QImage image(800, 800, QImage::Format_ARGB32);
        image.fill(kWhite);
        QPainter painter(&image);
        const bool finished = platform::WmfPlayer::play(*metafile, painter, QRectF(image.rect()), &why);
        painter.end();
        QVERIFY2(finished == error.isEmpty(), qPrintable(why));
        if (!finished)
            QVERIFY2(why.startsWith(u"WMF: "_s) && why.contains(error), qPrintable(why));
        // The pixels are checked after a stopped play as well, so a row can state what had been
        // painted by then.
        for (const QPoint &point : red)
            QCOMPARE(image.pixel(point), kRed);
        for (const QPoint &point : white)
            QCOMPARE(image.pixel(point), kWhite);
    }

    // Restores give saved levels back, so a long run of balanced saves stays within the limit.
    void balancedSavesAccepted()
    {
        QList<QList<quint16>> records;
        // These 2000 pairs of save and restore would pass the limit of 1024 if saves were merely
        // counted and never given back.
        for (int i = 0; i < 2000; ++i)
            records << QList<quint16>{0x001E} << QList<quint16>{0x0127, 0xFFFF};
        for (int i = 0; i < 1000; ++i)
            records << QList<quint16>{0x001E};
        // A positive argument names an absolute level: 1 returns to the first saved state and
        // drops all 1000 levels at once. The 1024 saves that follow fit exactly, so even a single
        // level left over would make the reader refuse the file.
        records << QList<quint16>{0x0127, 1};
        for (int i = 0; i < 1024; ++i)
            records << QList<quint16>{0x001E};
        QString error;
        QVERIFY2(platform::WmfReader::read(raw(records), &error), qPrintable(error));
    }

    // Records the player does not draw are skipped, and records after the end record ignored.
    void skipsUnknownRecords()
    {
        // The ten trailing bytes would form a nonsense record if reading went on after the end
        // record.
        const QByteArray data = raw({{0x0626, 1, 2, 3}, {0x0231, 0, 0}, {0x7777}}) + QByteArray(10, 'x');
        QString error;
        const auto metafile = platform::WmfReader::read(data, &error);
        QVERIFY2(metafile, qPrintable(error));
        // The three given records and the end record: the reader keeps records it does not know in
        // the list.
        QCOMPARE(metafile->records.size(), 4);
    }
};

// The generated main sets up the GUI application object that fonts and text drawing need. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestWmf)
#include "tst_wmf.moc"
