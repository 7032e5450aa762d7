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
    {"Belmisk", "background-834x559.bmp", Kind::Bmp, 834, 559},
    {"Belmisk", "legend.bmp", Kind::Bmp, 463, 96},
    {"Belmisk", "q01-statement.bmp", Kind::Bmp, 570, 99},
    {"Belmisk", "q02-statement.bmp", Kind::Bmp, 568, 126},
    {"Belmisk", "q03-statement.bmp", Kind::Bmp, 568, 111},
    {"Belmisk", "q04-statement.bmp", Kind::Bmp, 378, 114},
    {"Belmisk", "q05-statement.bmp", Kind::Bmp, 545, 137},
    {"Belmisk", "q06-statement.bmp", Kind::Bmp, 569, 161},
    {"Belmisk", "q07-statement.bmp", Kind::Bmp, 568, 89},
    {"Belmisk", "q08-statement.bmp", Kind::Bmp, 570, 147},
    {"Belmisk", "q09-statement.bmp", Kind::Bmp, 569, 161},
    {"Belmisk", "q10-statement.bmp", Kind::Bmp, 570, 124},
    {"Belmisk", "q11-statement.bmp", Kind::Bmp, 568, 90},
    {"Belmisk", "q12-statement.bmp", Kind::Bmp, 568, 101},
    {"Belmisk", "q13-statement.bmp", Kind::Bmp, 593, 103},
    {"Belmisk", "q14-statement.bmp", Kind::Bmp, 591, 113},
    {"Belmisk", "q15-statement.bmp", Kind::Bmp, 593, 98},
    {"Belmisk", "q16-statement.bmp", Kind::Bmp, 591, 89},
    {"Belmisk", "q17-statement.bmp", Kind::Bmp, 592, 100},
    {"Belmisk", "q18-statement.bmp", Kind::Bmp, 616, 88},
    {"Belmisk", "q19-statement.bmp", Kind::Bmp, 317, 114},
    {"Belmisk", "q20-statement.bmp", Kind::Bmp, 375, 123},
    {"Belmisk", "q21-statement.bmp", Kind::Bmp, 581, 123},
    {"Belmisk", "q22-statement.bmp", Kind::Bmp, 579, 122},
    {"Belmisk", "q23-statement.bmp", Kind::Bmp, 580, 124},
    {"Belmisk", "q24-statement.bmp", Kind::Bmp, 533, 121},
    {"Belmisk", "q25-statement.bmp", Kind::Bmp, 533, 109},
    {"Belmisk", "q26-statement.bmp", Kind::Bmp, 531, 99},
    {"Belmisk", "q27-statement.bmp", Kind::Bmp, 533, 113},
    {"Belmisk", "q28-statement.bmp", Kind::Bmp, 530, 114},
    {"Belmisk", "q29-statement.bmp", Kind::Bmp, 529, 115},
    {"Belmisk", "q30-statement.bmp", Kind::Bmp, 532, 124},
    {"Belmisk", "q19-figure.bmp", Kind::Bmp, 261, 161},
    {"Belmisk", "q20-figure.bmp", Kind::Bmp, 209, 183},
    {"Belmisk", "q04-option1.jpg", Kind::Jpeg, 95, 40},
    {"Belmisk", "q04-option2.jpg", Kind::Jpeg, 87, 40},
    {"Belmisk", "q04-option3.jpg", Kind::Jpeg, 93, 40},
    {"Belmisk", "q06-option1.jpg", Kind::Jpeg, 184, 65},
    {"Belmisk", "q06-option2.jpg", Kind::Jpeg, 180, 69},
    {"Belmisk", "q06-option3.jpg", Kind::Jpeg, 197, 70},
    {"Belmisk", "q06-option4.jpg", Kind::Jpeg, 200, 72},
    {"Belmisk", "q08-option1.jpg", Kind::Jpeg, 200, 49},
    {"Belmisk", "q08-option2.jpg", Kind::Jpeg, 211, 50},
    {"Belmisk", "q08-option3.jpg", Kind::Jpeg, 205, 50},
    {"Belmisk", "q08-option4.jpg", Kind::Jpeg, 211, 55},
    {"Belmisk", "q16-option1.jpg", Kind::Jpeg, 112, 45},
    {"Belmisk", "q18-option1.jpg", Kind::Jpeg, 102, 45},
    {"Belmisk", "q18-option4.jpg", Kind::Jpeg, 104, 46},
    {"Vospreth", "background.bmp", Kind::Bmp, 835, 560},
    {"Vospreth", "legend.bmp", Kind::Bmp, 467, 96},
    {"Vospreth", "q01-statement.bmp", Kind::Bmp, 531, 113},
    {"Vospreth", "q02-statement.bmp", Kind::Bmp, 446, 111},
    {"Vospreth", "q03-statement.bmp", Kind::Bmp, 590, 112},
    {"Vospreth", "q04-statement.bmp", Kind::Bmp, 545, 111},
    {"Vospreth", "q05-statement.bmp", Kind::Bmp, 568, 109},
    {"Vospreth", "q08-statement.bmp", Kind::Bmp, 568, 113},
    {"Vospreth", "q09-statement.bmp", Kind::Bmp, 341, 115},
    {"Vospreth", "q11-statement.bmp", Kind::Bmp, 509, 100},
    {"Vospreth", "q12-statement.bmp", Kind::Bmp, 557, 124},
    {"Vospreth", "q13-statement.bmp", Kind::Bmp, 557, 137},
    {"Vospreth", "q14-statement.bmp", Kind::Bmp, 521, 134},
    {"Vospreth", "q15-statement.bmp", Kind::Bmp, 578, 123},
    {"Vospreth", "q16-statement.bmp", Kind::Bmp, 423, 124},
    {"Vospreth", "q18-statement.bmp", Kind::Bmp, 496, 112},
    {"Vospreth", "q21-statement.bmp", Kind::Bmp, 472, 101},
    {"Vospreth", "q22-statement.bmp", Kind::Bmp, 472, 101},
    {"Vospreth", "q23-statement.bmp", Kind::Bmp, 473, 113},
    {"Vospreth", "q24-statement.bmp", Kind::Bmp, 579, 112},
    {"Vospreth", "q25-statement.bmp", Kind::Bmp, 449, 115},
    {"Vospreth", "q26-statement.bmp", Kind::Bmp, 450, 112},
    {"Vospreth", "q27-statement.bmp", Kind::Bmp, 328, 113},
    {"Vospreth", "q28-statement.bmp", Kind::Bmp, 327, 111},
    {"Vospreth", "q29-statement.bmp", Kind::Bmp, 328, 112},
    {"Vospreth", "q30-statement.bmp", Kind::Bmp, 327, 112},
    {"Vospreth", "q16-figure.bmp", Kind::Bmp, 335, 169},
    {"Vospreth", "q17-figure.bmp", Kind::Bmp, 328, 294},
    {"Vospreth", "q19-figure.bmp", Kind::Bmp, 329, 221},
    {"Vospreth", "q20-figure.bmp", Kind::Bmp, 350, 204},
    {"Vospreth", "q09-option1.jpg", Kind::Jpeg, 119, 57},
    {"Vospreth", "q09-option2.jpg", Kind::Jpeg, 87, 66},
    {"Vospreth", "q09-option3.jpg", Kind::Jpeg, 105, 58},
    {"Vospreth", "q09-option4.jpg", Kind::Jpeg, 122, 56},
    {"Vospreth", "q12-option1.jpg", Kind::Jpeg, 189, 38},
    {"Vospreth", "q12-option2.jpg", Kind::Jpeg, 197, 38},
    {"Vospreth", "q12-option3.jpg", Kind::Jpeg, 191, 38},
    {"Vospreth", "q12-option4.jpg", Kind::Jpeg, 187, 37},
    {"Vospreth", "q13-option1.jpg", Kind::Jpeg, 182, 35},
    {"Vospreth", "q13-option2.jpg", Kind::Jpeg, 182, 37},
    {"Vospreth", "q13-option3.jpg", Kind::Jpeg, 170, 34},
    {"Vospreth", "q13-option4.jpg", Kind::Jpeg, 155, 37},
    {"Vospreth", "q14-option2.jpg", Kind::Jpeg, 92, 37},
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
    QTest::addRow("Belmisk/834x559") << ":/Belmisk/background-834x559.bmp" << QColor(240, 232, 208);
    QTest::addRow("Vospreth/835x560") << ":/Vospreth/background.bmp" << QColor(234, 234, 214);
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
