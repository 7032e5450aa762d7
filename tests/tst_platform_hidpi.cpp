#include "exam/platform/label.h"
#include "exam/platform/picture.h"
#include "exam/platform/picturebox.h"
#include "exam/platform/screen.h"
#include "tools/assetgen/writers/bmpwriter.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kMint = qRgb(0xC0, 0xFF, 0xC0);

// Aligned 2 x 2 blocks of device pixels that are not all one colour, among those that hold
// some ink. An image drawn at one pixel per logical pixel and blown up has none.
double mixedBlockShare(const QImage &image, const QRect &logical)
{
    int inked = 0;
    int mixed = 0;
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            const QRgb a = image.pixel(2 * x, 2 * y);
            const QRgb b = image.pixel(2 * x + 1, 2 * y);
            const QRgb c = image.pixel(2 * x, 2 * y + 1);
            const QRgb d = image.pixel(2 * x + 1, 2 * y + 1);
            if (a == kMint && b == kMint && c == kMint && d == kMint)
                continue;
            ++inked;
            mixed += !(a == b && b == c && c == d);
        }
    }
    return inked ? double(mixed) / inked : 0.0;
}

} // namespace

class TestPlatformHiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // At twice the device pixels, the screen draws its captions and pictures at the device's
    // resolution: the text has edges finer than a logical pixel.
    void screenDrawsAtDeviceResolution()
    {
        platform::Screen screen(u"Form2"_s, QSize(4500, 2250));
        screen.setBackColor(0x00C0FFC0u);
        auto *title = new platform::Label(&screen, u"Label2"_s);
        platform::placeInTwips(title, 0, 0, 4500, 495);
        title->setBackStyle(0);
        title->setForeColor(0x00000080u);
        title->setFontSpec({.face = "Arial", .size = 15.75, .weight = 700, .underline = true, .charset = 178});
        title->setCaption(u"الســــؤال الأول"_s);

        QImage art(40, 20, QImage::Format_RGB32);
        art.fill(Qt::blue);
        auto *box = new platform::PictureBox(&screen, u"Image1"_s);
        platform::placeInTwips(box, 1500, 900, 600, 300);
        box->setPicture(*platform::Picture::fromData(*assetgen::BmpWriter::write(art, nullptr)));
        screen.showScreen();

        const QPixmap grabbed = screen.grab();
        QCOMPARE(grabbed.devicePixelRatio(), 2.0);
        const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(600, 300));

        // The picture box covers logical 100,60 to 139,79: device 200,120 to 279,159.
        QCOMPARE(image.pixel(200, 120), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(279, 159), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(199, 140), kMint);
        QCOMPARE(image.pixel(280, 140), kMint);

        const QRect titleArea(0, 0, 300, 33);
        const double sharp = mixedBlockShare(image, titleArea);
        const QImage blownUp = image.scaled(300, 150).scaled(600, 300);
        QCOMPARE(mixedBlockShare(blownUp, titleArea), 0.0);
        QVERIFY2(sharp > 0.3, qPrintable(u"%1 of the inked blocks are mixed"_s.arg(sharp)));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPlatformHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_hidpi.moc"
