#include <QFile>
#include <QImage>
#include <QTest>

namespace {

enum class Kind { Bmp, Jpeg, Ico, Wmf };

struct Asset {
    const char *deliverable;
    const char *fileName;
    Kind kind;
    int width;
    int height;
};

// Every picture asset of a deliverable with its format and exact size in pixels (metafiles: their
// bounding box at 1440 units per inch).
const Asset kAssets[] = {
    {"Qorvane", "background-837x559.bmp", Kind::Bmp, 837, 559},
    {"Qorvane", "background-837x560.bmp", Kind::Bmp, 837, 560},
    {"Qorvane", "background-838x561.bmp", Kind::Bmp, 838, 561},
    {"Qorvane", "legend.bmp", Kind::Bmp, 614, 124},
};

QByteArray resource(const char *deliverable, const char *fileName)
{
    QFile file(QStringLiteral(":/%1/%2").arg(QLatin1String(deliverable), QLatin1String(fileName)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 le16(const QByteArray &data, int at)
{
    return quint16(uchar(data[at]) | uchar(data[at + 1]) << 8);
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatAndSize_data();
    void formatAndSize();
    void backgroundColour_data();
    void backgroundColour();
};

void TestAssets::formatAndSize_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kAssets)); ++i)
        QTest::addRow("%s/%s", kAssets[i].deliverable, kAssets[i].fileName) << i;
}

void TestAssets::formatAndSize()
{
    QFETCH(int, index);
    const Asset &asset = kAssets[index];
    const QByteArray data = resource(asset.deliverable, asset.fileName);
    QVERIFY2(!data.isEmpty(), "the asset is not embedded");
    switch (asset.kind) {
    case Kind::Bmp:
        QVERIFY(data.startsWith("BM"));
        QCOMPARE(le16(data, 28), quint16(24));
        break;
    case Kind::Jpeg:
        QVERIFY(data.startsWith("\xFF\xD8\xFF\xE0"));
        QCOMPARE(data.mid(6, 5), QByteArray("JFIF", 5));
        break;
    case Kind::Ico:
    case Kind::Wmf:
        QFAIL("no check yet");
    }
    QCOMPARE(QImage::fromData(data).size(), QSize(asset.width, asset.height));
}

void TestAssets::backgroundColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("mean");
    QTest::addRow("Qorvane/837x559") << ":/Qorvane/background-837x559.bmp" << QColor(228, 215, 183);
    QTest::addRow("Qorvane/837x560") << ":/Qorvane/background-837x560.bmp" << QColor(228, 215, 183);
    QTest::addRow("Qorvane/838x561") << ":/Qorvane/background-838x561.bmp" << QColor(228, 215, 183);
}

void TestAssets::backgroundColour()
{
    QFETCH(QString, path);
    QFETCH(QColor, mean);
    const QImage image(path);
    QVERIFY(!image.isNull());
    double sum[3] = {};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
    }
    const double n = double(image.width()) * image.height();
    const QColor average(int(sum[0] / n + 0.5), int(sum[1] / n + 0.5), int(sum[2] / n + 0.5));
    QVERIFY2(std::abs(average.red() - mean.red()) <= 6 && std::abs(average.green() - mean.green()) <= 6
                 && std::abs(average.blue() - mean.blue()) <= 6,
             qPrintable(average.name()));
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
