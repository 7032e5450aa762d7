#include "exam/platform/picture.h"
#include "exams/deliverables.h"
#include "exam/platform/wmffields.h"
#include "exam/platform/wmfplayer.h"
#include "exam/platform/wmfreader.h"
#include "exam/platform/wmfrecords.h"
#include "tools/assetgen/figure.h"
#include "tools/assetgen/generator.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/recipe.h"
#include "tools/assetgen/statementtypesetter.h"
#include "tools/assetgen/writers/wmfwriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

using platform::Picture;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::shared_ptr<assetgen::Recipe>)

namespace {

// What iconImages() expects of one image in an icon. The side is compared with the single width
// and height bytes of its directory entry, where the format writes 256 as 0, so it must stay below
// 256.
struct IconImage {
    int side;
    int bits;
};

// The images are listed in the order of the icon's directory: iconImages() compares them index by
// index, so the same images in another order fail.
struct IconSet {
    const char *file;
    std::vector<IconImage> images;
};

// A deliverable whose generated assets are checked: its content names every asset with its
// size; the icon table and the texture's average colour come from its design.
struct Deliverable {
    // Serves as the lookup key and as the resource directory, so it must match the resource path
    // exactly.
    const char *name;
    const exam::ExamContent &(*content)();
    // Compared channel by channel with the average over all pixels. Equal stripes of 240 and 228,
    // for example, average to 234.
    QColor textureMean;
    std::vector<IconSet> icons;
};

// The usual icon: 32 and 16 pixels a side, 4 bits per pixel each. The set keeps only the pointer
// to the name, so pass a string literal.
const IconSet twoSizes(const char *file)
{
    return {file, {{32, 4}, {16, 4}}};
}

// What each deliverable's design gives its assets, by name.
struct Expected {
    const char *name;
    QColor textureMean;
    std::vector<IconSet> icons;
};

// Every deliverable the build has, each with what its design gives it; one without is fatal.
const std::vector<Deliverable> &deliverables()
{
    static const std::vector<Expected> expected = {
        {"Qorvane", QColor(228, 215, 183),
         {twoSizes("icon-page.ico"), twoSizes("icon-cardindex.ico"), twoSizes("icon-pen.ico"),
          twoSizes("icon-writing.ico"), twoSizes("icon-folder.ico"),
          {"icon-exclamation.ico", {{32, 4}, {32, 4}, {32, 1}}},
          {"icon-abc.ico", {{32, 1}, {32, 4}}}}},
        {"Belmisk", QColor(240, 232, 208),
         {twoSizes("icon-pages.ico"), {"icon-abc.ico", {{32, 1}, {32, 4}}},
          {"icon-question.ico", {{32, 4}, {32, 4}, {32, 1}}}, twoSizes("icon-pencil.ico"),
          twoSizes("icon-folder.ico")}},
        {"Tandrel", QColor(154, 169, 140),
         {twoSizes("icon-notepad.ico"), twoSizes("icon-pencil.ico"), twoSizes("icon-folder.ico"),
          {"icon-abc.ico", {{32, 1}, {32, 4}}},
          {"icon-question.ico", {{32, 4}, {32, 1}, {32, 4}}}}},
        // Stripes of F0F0E2 and E4E4CA in equal parts.
        {"Vospreth", QColor(234, 234, 214),
         {twoSizes("icon-tick.ico"), twoSizes("icon-tray.ico"), {"icon-abc.ico", {{32, 1}, {32, 4}}},
          {"icon-exclamation.ico", {{32, 4}, {32, 1}, {32, 4}}}}},
    };
    static const std::vector<Deliverable> all = [] {
        std::vector<Deliverable> built;
        for (const exams::Deliverable &deliverable : exams::kDeliverables) {
            const auto found = std::find_if(expected.begin(), expected.end(), [&](const Expected &e) {
                return std::strcmp(e.name, deliverable.name) == 0;
            });
            if (found == expected.end())
                qFatal("tst_assets does not know what %s's design gives its assets", deliverable.name);
            built.push_back({deliverable.name, deliverable.content, found->textureMean, found->icons});
        }
        return built;
    }();
    return all;
}

// Throws for an unknown name, so callers may use the reference without a check.
const Deliverable &deliverable(const QString &name)
{
    for (const Deliverable &d : deliverables()) {
        if (name == QLatin1String(d.name))
            return d;
    }
    throw std::invalid_argument("no such deliverable");
}

// A missing resource and an empty one both give an empty array. Callers check the size before they
// read at fixed offsets.
QByteArray resource(const QString &deliverable, const QString &file)
{
    QFile in(QStringLiteral(":/%1/%2").arg(deliverable, file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Reads two bytes at any alignment and checks no bounds: the caller must have made sure that at +
// 2 lies within the data.
quint16 le16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 le32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// The placeable header's checksum: the XOR of its first ten 16-bit words.
bool placeableChecksumValid(const QByteArray &data)
{
    // The ten words take bytes 0 to 19 and the stored sum bytes 20 and 21, so the data must hold
    // at least 22 bytes; formatAndSize() checks for more than 40 first.
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= le16(data, 2 * i);
    return sum == le16(data, 20);
}

// Ink of a rendered statement: dark pixels, grouped into 8-connected components.
struct Ink {
    // Bounding boxes in the order in which a scan from the top row down, left to right, first
    // meets each mark.
    std::vector<QRect> components;
    QRect all;
};

// Scans for a dark pixel that has no label yet and floods outwards from it, growing a box around
// what it reaches. An explicit stack replaces recursion, so a large mark cannot exhaust the call
// stack. A blank image gives no components.
Ink findInk(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<int> label(std::size_t(w) * std::size_t(h), -1);
    // The threshold drops the pale half of antialiased edges, so marks joined only by a faint grey
    // count as separate.
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    Ink ink;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!dark(x, y) || label[std::size_t(y) * w + x] >= 0)
                continue;
            // The component is appended after its flood ends, so this id equals its index in the
            // list.
            const int id = int(ink.components.size());
            QRect box(x, y, 1, 1);
            std::vector<QPoint> stack{{x, y}};
            // Pixels are labelled when pushed, not when popped; otherwise several neighbours could
            // push the same pixel again.
            label[std::size_t(y) * w + x] = id;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box = box.united(QRect(p, QSize(1, 1)));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        // The bounds come first, because dark() must not read a pixel outside the
                        // image.
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !dark(nx, ny))
                            continue;
                        int &l = label[std::size_t(ny) * w + nx];
                        if (l < 0) {
                            l = id;
                            stack.push_back({nx, ny});
                        }
                    }
                }
            }
            ink.components.push_back(box);
            ink.all = ink.all.united(box);
        }
    }
    return ink;
}

// Draws dark on white with a margin of 10 pixels around the 400 by 280 area. Malformed markup
// throws from the typesetter's constructor, before anything is drawn.
QImage typeset(const QString &markup)
{
    QImage image(420, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    assetgen::StatementTypesetter(markup).draw(painter, QRectF(10, 10, 400, 280), 90);
    return image;
}

// The component that is widest for its height: a fraction bar.
QRect widestFlat(const Ink &ink)
{
    // The list must not be empty, as the result of max_element is dereferenced. A box is at least
    // one pixel high, so the division is sound. A bar of 60 by 2 scores 30, a digit of 12 by 16
    // only 0.75.
    return *std::max_element(ink.components.begin(), ink.components.end(), [](const QRect &a, const QRect &b) {
        return qreal(a.width()) / a.height() < qreal(b.width()) / b.height();
    });
}

// Marks are compared by their boxes, not by index, so any mark with exactly the same box as the
// skipped one is left out too.
std::vector<QRect> except(const Ink &ink, const QRect &skip)
{
    std::vector<QRect> rest;
    for (const QRect &c : ink.components) {
        if (c != skip)
            rest.push_back(c);
    }
    return rest;
}

// A metafile of box twips whose records draw writes; the window maps the same twips.
QByteArray metafile(QSize box, const std::function<void(assetgen::WmfWriter &)> &draw)
{
    // Frame and window have the same size and origin, so draw can use the coordinates of the box
    // directly. The window is set before draw runs, and finish() comes after the last record.
    assetgen::WmfWriter writer(QRect(QPoint(0, 0), box), assetgen::kTwipsPerInch);
    writer.setWindowOrg(QPoint(0, 0));
    writer.setWindowExt(box);
    draw(writer);
    return writer.finish(nullptr).value_or(QByteArray());
}

// How much black a metafile shows, played at scale onto white: the sum over its pixels of their
// lack of red, in pixels of full black (white and pure red count for nothing).
qreal blackInk(const QByteArray &data, qreal scale)
{
    const auto picture = Picture::fromData(data);
    if (!picture)
        return -1;
    // The image gets scale times as many pixels each way, while the pixel ratio keeps the painter
    // in logical units. At scale 2 the same drawing therefore covers four times the pixels, and
    // ink from different scales must not be compared.
    const QSizeF logical(picture->naturalSize());
    QImage image((logical * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture->draw(painter, QRectF(QPointF(0, 0), logical));
    // The painter must be finished before the pixels are read.
    painter.end();
    qreal ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += (255 - qRed(image.pixel(x, y))) / 255.0;
    }
    return ink;
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatAndSize_data();
    void formatAndSize();
    void drawsAlikeAfterRelease_data() { formatAndSize_data(); }
    void drawsAlikeAfterRelease();
    void titleArtIsStoredUncompressed_data() { nothingEmbeddedBeyondTheContent_data(); }
    void titleArtIsStoredUncompressed();
    void nothingEmbeddedBeyondTheContent_data();
    void nothingEmbeddedBeyondTheContent();
    void iconImages_data();
    void iconImages();
    void backgroundColour_data();
    void backgroundColour();
    void decorationNeedsNoWidePen_data();
    void decorationNeedsNoWidePen();
    void metafilesPlayWellWithinBudget_data();
    void metafilesPlayWellWithinBudget();
    void outlineShowsAsWideAsItsPen_data();
    void outlineShowsAsWideAsItsPen();
    void lineShowsAsWideAsItsPen_data();
    void lineShowsAsWideAsItsPen();
    void backgroundsAreCutFromOneTexture_data();
    void backgroundsAreCutFromOneTexture();
    void fractionBarSeparatesItsParts_data();
    void fractionBarSeparatesItsParts();
    void exponentStandsRaisedAfterItsBase();
    void radicalCoversItsRadicand_data();
    void radicalCoversItsRadicand();
    void rowRunsRightToLeft();
    void malformedMarkupIsRejected_data();
    void malformedMarkupIsRejected();
    void textDrawnOnlyInItsOwnFonts_data();
    void textDrawnOnlyInItsOwnFonts();
    void comparisonOpensWithItsWords_data();
    void comparisonOpensWithItsWords();
};

void TestAssets::formatAndSize_data()
{
    QTest::addColumn<QString>("deliverable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const Deliverable &d : deliverables()) {
        for (const exam::AssetDesign &asset : d.content().assets)
            QTest::addRow("%s/%s", d.name, asset.file)
                << QString::fromLatin1(d.name) << QString::fromLatin1(asset.file) << QSize(asset.size.width, asset.size.height);
    }
}

// Looks at the raw header bytes for the file's ending first, then decodes the whole and compares
// format and size. The first step catches a file of one kind stored under the ending of another.
void TestAssets::formatAndSize()
{
    QFETCH(QString, deliverable);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QByteArray data = resource(deliverable, file);
    QVERIFY2(!data.isEmpty(), "the asset is not embedded");

    // The bitmap branch relies on this initial value; the other branches set their own.
    Picture::Format format = Picture::Format::Bmp;
    if (file.endsWith(QLatin1String(".bmp"))) {
        // A bitmap has 14 bytes of file header and 40 of info header, 54 together; the bit depth
        // read next lies at byte 28.
        QVERIFY(data.size() > 54 && data.startsWith("BM"));
        QCOMPARE(le16(data, 28), quint16(24));
    } else if (file.endsWith(QLatin1String(".jpg"))) {
        format = Picture::Format::Jpeg;
        QVERIFY(data.startsWith("\xFF\xD8\xFF\xE0"));
        // The length of 5 takes in the terminating zero, which is part of the JFIF identifier.
        QCOMPARE(data.mid(6, 5), QByteArray("JFIF", 5));
    } else if (file.endsWith(QLatin1String(".ico"))) {
        format = Picture::Format::Ico;
        // The explicit length is needed because the literal starts with a zero byte and would
        // otherwise count as empty.
        QVERIFY(data.startsWith(QByteArray("\0\0\1\0", 4)));
    } else if (file.endsWith(QLatin1String(".wmf"))) {
        format = Picture::Format::Wmf;
        // The 22 bytes of the placeable header and the 18 of the metafile header after it must be
        // there before the fixed offsets below are read.
        QVERIFY(data.size() > 22 + 18);
        QCOMPARE(le32(data, 0), 0x9AC6CDD7u);
        QVERIFY2(placeableChecksumValid(data), "placeable header checksum");
        QCOMPARE(le16(data, 14), quint16(1440));
        // The corners are signed. A frame from -100 to 900 is 1000 wide; read as unsigned, -100
        // would be 65436 and the width wrong.
        const QSize box(qint16(le16(data, 10)) - qint16(le16(data, 6)), qint16(le16(data, 12)) - qint16(le16(data, 8)));
        QCOMPARE(box, size);
    } else {
        QFAIL("unknown file ending");
    }

    QString error;
    const auto picture = Picture::fromData(data, &error);
    QVERIFY2(picture, qPrintable(error));
    QCOMPARE(picture->format(), format);
    QCOMPARE(picture->storedSize(), size);
}

// A picture that let go of its pixels (its screen hidden) draws from the embedded data again
// exactly as before: compressed or not, resampled or at its natural size, and as when it was
// decoded or played ahead on a worker thread.
void TestAssets::drawsAlikeAfterRelease()
{
    QFETCH(QString, deliverable);
    QFETCH(QString, file);
    QString error;
    const auto picture = Picture::load(u":/%1/%2"_s.arg(deliverable, file), &error);
    QVERIFY2(picture, qPrintable(error));
    const QSize natural = picture->naturalSize();
    // Comes before the first draw, so that the natural-size image kept as the standard is made
    // from what was played ahead.
    picture->playAhead(QSizeF(natural), 1.0);
    for (const QSizeF target : {QSizeF(natural), QSizeF(natural) * 1.5}) {
        const auto draw = [&] {
            QImage image(target.toSize(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            picture->draw(painter, QRectF(QPointF(0, 0), target));
            return image;
        };
        // Each size is drawn once, released and drawn again; the two images must agree in every
        // pixel, with no tolerance.
        const QImage before = draw();
        picture->release();
        QCOMPARE(draw(), before);
    }
}

// The title art is read as the program starts, straight from the program's image; the rest is
// compressed (a statement panel shrinks to a tenth) and inflated at its screen's first showing.
void TestAssets::titleArtIsStoredUncompressed()
{
    QFETCH(QString, deliverable);
    // The local string hides the function of the same name, hence the leading colons.
    const exam::ExamContent &content = ::deliverable(deliverable).content();
    QCOMPARE(QResource(u":/%1/%2"_s.arg(deliverable, QString::fromLatin1(content.title.window.picture))).compressionAlgorithm(),
             QResource::NoCompression);
    // The first question's statement stands for the compressed pictures; the others are not looked
    // at.
    const auto statement = QString::fromLatin1(content.questions[0].statement.picture);
    QCOMPARE_NE(QResource(u":/%1/%2"_s.arg(deliverable, statement)).compressionAlgorithm(), QResource::NoCompression);
}

void TestAssets::nothingEmbeddedBeyondTheContent_data()
{
    QTest::addColumn<QString>("deliverable");
    for (const Deliverable &d : deliverables())
        QTest::addRow("%s", d.name) << QString::fromLatin1(d.name);
}

// The reverse of formatAndSize(): there each named asset must be embedded, here each embedded file
// must be named.
void TestAssets::nothingEmbeddedBeyondTheContent()
{
    // A picture under a name the content never uses is a misnamed asset.
    QFETCH(QString, deliverable);
    QStringList named;
    for (const exam::AssetDesign &asset : ::deliverable(deliverable).content().assets)
        named << QString::fromLatin1(asset.file);
    const QStringList embedded = QDir(QStringLiteral(":/") + deliverable).entryList(QDir::Files);
    // Without this an absent directory would give an empty list and the loop would pass with
    // nothing checked.
    QVERIFY(!embedded.isEmpty());
    for (const QString &file : embedded)
        QVERIFY2(named.contains(file), qPrintable(file));
}

void TestAssets::iconImages_data()
{
    QTest::addColumn<QString>("deliverable");
    QTest::addColumn<QString>("file");
    for (const Deliverable &d : deliverables()) {
        for (const IconSet &set : d.icons)
            QTest::addRow("%s/%s", d.name, set.file) << QString::fromLatin1(d.name) << QString::fromLatin1(set.file);
    }
}

// Walks the icon directory by hand: 6 bytes of header with the image count at byte 4, then 16
// bytes for each image. The second entry thus starts at byte 22. Only afterwards is the whole icon
// decoded.
void TestAssets::iconImages()
{
    QFETCH(QString, deliverable);
    QFETCH(QString, file);
    const Deliverable &d = ::deliverable(deliverable);
    // Always finds a set, since the rows are made from the same table.
    const auto set = std::find_if(d.icons.begin(), d.icons.end(), [&](const IconSet &s) { return file == QLatin1String(s.file); });
    const QByteArray data = resource(deliverable, file);
    QVERIFY(data.size() >= 6);
    QCOMPARE(int(le16(data, 4)), int(set->images.size()));
    for (std::size_t i = 0; i < set->images.size(); ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        QVERIFY(data.size() >= entry + 16);
        // The cast to uchar keeps sizes of 128 and more from turning negative where char is
        // signed.
        QCOMPARE(int(uchar(data[entry])), set->images[i].side);
        QCOMPARE(int(uchar(data[entry + 1])), set->images[i].side);
        const quint32 offset = le32(data, entry + 12);
        // Makes sure that the image's 40-byte bitmap header lies within the data before its depth
        // is read.
        QVERIFY(qsizetype(offset) + 40 <= data.size());
        // The depth comes from the image's own bitmap header, not from the directory entry.
        QCOMPARE(int(le16(data, offset + 14)), set->images[i].bits);
    }
    QString error;
    QVERIFY2(Picture::fromData(data, &error), qPrintable(error));
}

void TestAssets::backgroundColour_data()
{
    QTest::addColumn<QString>("deliverable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("mean");
    for (const Deliverable &d : deliverables()) {
        for (const exam::AssetDesign &asset : d.content().assets) {
            if (QLatin1String(asset.file).startsWith(QLatin1String("background")))
                QTest::addRow("%s/%s", d.name, asset.file) << QString::fromLatin1(d.name) << QString::fromLatin1(asset.file) << d.textureMean;
        }
    }
}

void TestAssets::backgroundColour()
{
    QFETCH(QString, deliverable);
    QFETCH(QString, file);
    QFETCH(QColor, mean);
    const QImage image = QImage::fromData(resource(deliverable, file));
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
    // Converted before multiplying, so the pixel count is not computed in int. The check below
    // allows 6 levels either way: a wanted 228 accepts averages from 222 to 234.
    const double n = double(image.width()) * image.height();
    const int wanted[3] = {mean.red(), mean.green(), mean.blue()};
    for (int c = 0; c < 3; ++c)
        QVERIFY2(std::abs(sum[c] / n - wanted[c]) <= 6, qPrintable(QStringLiteral("channel %1 averages %2").arg(c).arg(sum[c] / n)));
}

// A deliverable whose screens share a texture embeds it in crops: each smaller background is the
// top left of its largest, so that the texture lines up from one screen to the next.
// The title art, banners and clip-art fill their shapes: the player widens none of their pens.
void TestAssets::decorationNeedsNoWidePen_data()
{
    QTest::addColumn<QString>("deliverable");
    QTest::addColumn<QString>("file");
    // A deliverable that lacks one of these names simply gets no row for it.
    const QStringList decorations = {u"title.wmf"_s, u"banner1.wmf"_s, u"banner2.wmf"_s, u"target.wmf"_s, u"clipart.wmf"_s};
    for (const Deliverable &d : deliverables()) {
        for (const exam::AssetDesign &asset : d.content().assets) {
            if (decorations.contains(QString::fromLatin1(asset.file)))
                QTest::addRow("%s/%s", d.name, asset.file) << QString::fromLatin1(d.name) << QString::fromLatin1(asset.file);
        }
    }
}

void TestAssets::decorationNeedsNoWidePen()
{
    QFETCH(QString, deliverable);
    QFETCH(QString, file);
    QString error;
    const auto wmf = platform::WmfReader::read(resource(deliverable, file), &error);
    QVERIFY2(wmf, qPrintable(error));
    int fills = 0;
    for (const platform::WmfRecord &record : wmf->records) {
        fills += record.function == platform::wmf::PolyPolygon;
        if (record.function != platform::wmf::CreatePenIndirect)
            continue;
        const auto pen = std::get<platform::wmf::PenFields>(*platform::wmf::readFields(*wmf, record, nullptr));
        const bool none = (pen.style & platform::wmf::PenStyleMask) == platform::wmf::PenNull;
        QVERIFY2(none || pen.width == 0, qPrintable(u"a pen %1 twips wide"_s.arg(pen.width)));
    }
    QVERIFY(fills > 0);
}

// Every metafile asset plays with a tenth of the player's work budget at most, at the screens'
// density and at a high one, so that the budget stops hostile files and never the programs' own.
void TestAssets::metafilesPlayWellWithinBudget_data()
{
    QTest::addColumn<QString>("deliverable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("ratio");
    for (const Deliverable &d : deliverables()) {
        for (const exam::AssetDesign &asset : d.content().assets) {
            if (!QByteArrayView(asset.file).endsWith(".wmf"))
                continue;
            for (const qreal ratio : {1.0, 3.0})
                QTest::addRow("%s/%s at %gx", d.name, asset.file, ratio)
                    << QString::fromLatin1(d.name) << QString::fromLatin1(asset.file) << ratio;
        }
    }
}

void TestAssets::metafilesPlayWellWithinBudget()
{
    constexpr qint64 kMargin = 10;
    QFETCH(QString, deliverable);
    QFETCH(QString, file);
    QFETCH(qreal, ratio);
    QString error;
    const QByteArray data = resource(deliverable, file);
    const auto picture = Picture::fromData(data, &error);
    QVERIFY2(picture, qPrintable(error));
    const auto metafile = platform::WmfReader::read(data, &error);
    QVERIFY2(metafile, qPrintable(error));
    const QSizeF natural(picture->naturalSize());
    QImage image((natural * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::WmfWork work;
    QVERIFY2(platform::WmfPlayer::play(*metafile, painter, QRectF(QPointF(0, 0), natural), &error, &work), qPrintable(error));
    painter.end();
    const platform::WmfBudget budget{QRectF(image.rect())};
    const struct {
        const char *what;
        qint64 spent;
        qint64 max;
    } parts[] = {{"drawings", work.drawings, platform::WmfBudget::kMaxDrawings},
                 {"points", work.points, platform::WmfBudget::kMaxPoints},
                 {"raster steps", work.rasterSteps, platform::WmfBudget::kMaxRasterSteps},
                 {"pixels filled", work.pixels, budget.maxPixels()}};
    for (const auto &part : parts)
        QVERIFY2(part.spent * kMargin <= part.max, qPrintable(u"%1 %2 of at most %3"_s.arg(part.spent).arg(QLatin1StringView(part.what)).arg(part.max)));
}

// A shape outlined by the generator shows as much outline as the player draws with a round pen
// of that width: the seam the player lines each pen-less fill with must not widen it.
void TestAssets::outlineShowsAsWideAsItsPen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("scale");
    for (int width : {8, 16, 30, 45, 90}) {
        for (qreal scale : {1.0, 2.0})
            QTest::addRow("%d twips at %gx", width, scale) << width << scale;
    }
}

void TestAssets::outlineShowsAsWideAsItsPen()
{
    QFETCH(int, width);
    QFETCH(qreal, scale);
    // An L with an inner corner and a disc, well inside the frame.
    const QPolygon ell{{300, 300}, {1800, 300}, {1800, 900}, {900, 900}, {900, 2400}, {300, 2400}};
    // The disc starts 600 twips right of the L's leg and 600 below its arm. Even outlines of 90
    // twips stay apart, so no black is lost where two would overlap.
    const QRect disc(1500, 1500, 900, 900);
    const QSize box(2700, 2700);
    // The reference: the player strokes the outline with a real pen. The red inside adds nothing
    // to the ink, so only the outline is measured.
    const QByteArray penned = metafile(box, [&](assetgen::WmfWriter &writer) {
        writer.selectObject(writer.createPen(Qt::black, width));
        writer.selectObject(writer.createSolidBrush(Qt::red));
        writer.polygon(ell);
        writer.ellipse(disc);
    });
    // The same shapes through the generator's fillSolid(), with the width and colour of the
    // outline passed in.
    const QByteArray filled = metafile(box, [&](assetgen::WmfWriter &writer) {
        assetgen::fillSolid(writer, assetgen::polygonShape(ell), Qt::red, width, Qt::black);
        assetgen::fillSolid(writer, assetgen::ellipseShape(disc), Qt::red, width, Qt::black);
    });
    const qreal expected = blackInk(penned, scale);
    // Also stops the test when blackInk() returned -1 for a metafile that could not be read.
    QVERIFY(expected > 0);
    // Half a pixel more or less along every edge would be a sixth of the outline at 45 twips.
    QVERIFY2(qAbs(blackInk(filled, scale) - expected) < expected * 0.06,
             qPrintable(u"%1 pixels of outline for %2"_s.arg(blackInk(filled, scale)).arg(expected)));
}

// A line standing alone shows as wide as its pen at natural size, give or take the seams, which
// add a little less than a pixel along slanted edges; one left a pixel too wide is a third off.
void TestAssets::lineShowsAsWideAsItsPen_data()
{
    QTest::addColumn<int>("width");
    for (int width : {8, 20, 30, 70})
        QTest::addRow("%d twips", width) << width;
}

void TestAssets::lineShowsAsWideAsItsPen()
{
    QFETCH(int, width);
    // Two slanted strokes that meet in a sharp corner, so the joint is measured along with the
    // edges.
    const QPolygon line{{300, 300}, {2400, 900}, {600, 2400}};
    const QSize box(2700, 2700);
    const QByteArray penned = metafile(box, [&](assetgen::WmfWriter &writer) {
        writer.selectObject(writer.createPen(Qt::black, width));
        writer.polyline(line);
    });
    const QByteArray filled = metafile(box, [&](assetgen::WmfWriter &writer) { assetgen::strokeLine(writer, line, width, Qt::black); });
    const qreal expected = blackInk(penned, 1);
    QVERIFY(expected > 0);
    QVERIFY2(qAbs(blackInk(filled, 1) - expected) < expected * 0.1,
             qPrintable(u"%1 pixels of line for %2"_s.arg(blackInk(filled, 1)).arg(expected)));
}

void TestAssets::backgroundsAreCutFromOneTexture_data()
{
    QTest::addColumn<QString>("deliverable");
    QTest::addColumn<QString>("crop");
    QTest::addColumn<QString>("largest");
    for (const Deliverable &d : deliverables()) {
        // Pointers into the asset list, so the largest can be told from the others by address even
        // when sizes are equal.
        std::vector<const exam::AssetDesign *> backgrounds;
        for (const exam::AssetDesign &asset : d.content().assets) {
            if (QLatin1String(asset.file).startsWith(QLatin1String("background")))
                backgrounds.push_back(&asset);
        }
        const auto area = [](const exam::AssetDesign *asset) { return asset->size.width * asset->size.height; };
        // With no backgrounds this is the end iterator, but the loop below then never runs and
        // never dereferences it. Of equal areas the first is taken.
        const auto largest = std::max_element(backgrounds.begin(), backgrounds.end(),
                                              [&](auto *a, auto *b) { return area(a) < area(b); });
        for (const exam::AssetDesign *asset : backgrounds) {
            // The largest is not compared with itself, so a deliverable with a single background
            // adds no row.
            if (asset != *largest) {
                QTest::addRow("%s/%s", d.name, asset->file) << QString::fromLatin1(d.name) << QString::fromLatin1(asset->file)
                                                            << QString::fromLatin1((*largest)->file);
            }
        }
    }
}

void TestAssets::backgroundsAreCutFromOneTexture()
{
    QFETCH(QString, deliverable);
    QFETCH(QString, crop);
    QFETCH(QString, largest);
    const QImage part = QImage::fromData(resource(deliverable, crop));
    const QImage whole = QImage::fromData(resource(deliverable, largest));
    QVERIFY(!part.isNull() && !whole.isNull());
    // The crop must match the top left corner exactly. For a 300 by 200 crop, pixels 0 to 299
    // across and 0 to 199 down are compared.
    QCOMPARE(part, whole.copy(QRect(QPoint(0, 0), part.size())));
}

void TestAssets::fractionBarSeparatesItsParts_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addRow("digits") << "{frac|3|4}";
    QTest::addRow("wide numerator") << "{frac|0,25 + 0,15|0,50}";
    QTest::addRow("letters") << "{frac|س|ص}";
    QTest::addRow("exponent in the numerator") << "{frac|س^{2} + 1|7}";
}

void TestAssets::fractionBarSeparatesItsParts()
{
    QFETCH(QString, markup);
    const Ink ink = findInk(typeset(markup));
    // At least the bar, one mark above and one below; it also keeps widestFlat() from an empty
    // list.
    QVERIFY(ink.components.size() >= 3);
    const QRect bar = widestFlat(ink);
    bool above = false, below = false;
    // QRect's bottom and right are the last pixels inside. With the bar's top at row 100, a mark
    // must end at row 98 or higher, which leaves at least one blank row.
    for (const QRect &c : except(ink, bar)) {
        // Every other mark lies wholly above or below the bar, clear of it, and within its length.
        QVERIFY2(c.bottom() < bar.top() - 1 || c.top() > bar.bottom() + 1, "ink touches the bar");
        QVERIFY(c.left() >= bar.left() && c.right() <= bar.right());
        above |= c.bottom() < bar.top();
        below |= c.top() > bar.bottom();
    }
    // The loop accepts marks on either side, so both flags are needed to show that neither part is
    // missing.
    QVERIFY(above && below);
}

void TestAssets::exponentStandsRaisedAfterItsBase()
{
    const Ink ink = findInk(typeset(QStringLiteral("5^{2}")));
    // Each digit must come out as one unbroken mark, and the two must not touch.
    QCOMPARE(ink.components.size(), std::size_t(2));
    // The taller mark is taken as the base, because the order of the components depends on which
    // one reaches higher.
    const QRect base = ink.components[0].height() > ink.components[1].height() ? ink.components[0] : ink.components[1];
    const QRect exponent = base == ink.components[0] ? ink.components[1] : ink.components[0];
    // For a base 20 pixels high the exponent may be at most 15.
    QVERIFY(exponent.height() < base.height() * 0.8);
    // Raised: the exponent ends above the middle of its base; after it in a right-to-left row.
    QVERIFY(exponent.bottom() < base.center().y());
    QVERIFY(exponent.right() < base.left());
}

void TestAssets::radicalCoversItsRadicand_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("radicandMarks");
    // The count is of separate marks, so the digits under the bar must neither merge nor touch the
    // sign.
    QTest::addRow("square root") << "{sqrt|58}" << 2;
    QTest::addRow("long radicand") << "{sqrt|12345}" << 5;
    QTest::addRow("cube root") << "{root|3|8}" << 1;
}

void TestAssets::radicalCoversItsRadicand()
{
    QFETCH(QString, markup);
    QFETCH(int, radicandMarks);
    const Ink ink = findInk(typeset(markup));
    // The radical sign is the largest mark; the radicand's marks lie under its bar, clear of it.
    const QRect sign = *std::max_element(ink.components.begin(), ink.components.end(),
                                         [](const QRect &a, const QRect &b) { return a.width() * a.height() < b.width() * b.height(); });
    // An index sits in the upper half, over the hook, and is no part of the radicand.
    int covered = 0;
    // A mark counts when it lies strictly between the sign's ends, leaves a blank row below its
    // top and ends in its lower half. In the cube root the 8 counts and the index 3 does not,
    // which gives 1.
    for (const QRect &c : except(ink, sign)) {
        if (c.left() > sign.left() && c.right() < sign.right() && c.top() > sign.top() + 1
            && c.bottom() <= sign.bottom() && c.bottom() > sign.center().y())
            ++covered;
    }
    QCOMPARE(covered, radicandMarks);
}

void TestAssets::rowRunsRightToLeft()
{
    // The number written first stands at the right of the fraction that follows it.
    const Ink ink = findInk(typeset(QStringLiteral("1 {frac|2|3}")));
    const QRect bar = widestFlat(ink);
    const std::vector<QRect> rest = except(ink, bar);
    // The digits of the fraction lie within the bar's length, so a mark wholly right of it can
    // only be the 1.
    const auto one = std::find_if(rest.begin(), rest.end(), [&](const QRect &c) { return c.left() > bar.right(); });
    QVERIFY(one != rest.end());
    // Nothing may stand left of the bar either, which rules out the 1 being drawn on both sides.
    QCOMPARE(std::count_if(rest.begin(), rest.end(), [&](const QRect &c) { return c.right() < bar.left(); }), 0);
}

void TestAssets::malformedMarkupIsRejected_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addRow("fraction without denominator") << "{frac|1}";
    QTest::addRow("unclosed brace") << "{frac|1|2";
    QTest::addRow("exponent without braces") << "5^2";
    QTest::addRow("unclosed underline") << "_إذا كان";
    QTest::addRow("stray brace") << "1}";
    QTest::addRow("unknown command") << "{cbrt|8}";
    QTest::addRow("empty line") << "1\n\n2";
}

void TestAssets::malformedMarkupIsRejected()
{
    QFETCH(QString, markup);
    // Building the object must already throw; nothing is drawn. The braces matter: with
    // parentheses the statement would declare a new variable called markup instead of passing the
    // string.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, assetgen::StatementTypesetter{markup});
}

// A recipe whose text its fonts do not draw themselves fails, naming the asset, the font and
// the first character, and writes nothing.
void TestAssets::textDrawnOnlyInItsOwnFonts_data()
{
    QTest::addColumn<std::shared_ptr<assetgen::Recipe>>("recipe");
    QTest::addColumn<QStringList>("named");
    QTest::addRow("lettering in a font not installed")
        << std::make_shared<assetgen::Recipe>(assetgen::twipsRecipe(u"banner.wmf"_s, {3000, 1000}, [](assetgen::WmfWriter &writer, QSize box) {
               const assetgen::LetteringLine lines[] = {
                   {u"أولاً"_s, QRectF(QPointF(0, 0), box), {{Qt::black}}, assetgen::letteringFont(u"No Such Family Here"_s)}};
               assetgen::writeLetteringLines(writer, lines);
           }))
        << QStringList{u"banner.wmf: "_s, u"\"No Such Family Here\" is not installed"_s, u"U+0623"_s};
    QTest::addRow("statement with a sign neither of its fonts has")
        << std::make_shared<assetgen::Recipe>(assetgen::bitmapRecipe(u"statement.bmp"_s, {200, 60}, [] {
               QImage image(200, 60, QImage::Format_RGB32);
               QPainter painter(&image);
               assetgen::StatementTypesetter(u"س \u4E2D ص"_s).draw(painter, image.rect());
               return image;
           }))
        << QStringList{u"statement.bmp: "_s, u"\"Amiri\", \"DejaVu Sans\" have no glyph for U+4E2D"_s};
    QTest::addRow("figure label with a sign its font lacks")
        << std::make_shared<assetgen::Recipe>(assetgen::bitmapRecipe(u"figure.bmp"_s, {100, 100}, [] {
               assetgen::Figure figure({100, 100}, Qt::white, QStringList{u"Noto Naskh Arabic"_s});
               figure.text({50, 50}, {}, u"65°"_s, 14);
               return figure.image();
           }))
        << QStringList{u"figure.bmp: "_s, u"\"Noto Naskh Arabic\" has no glyph for U+00B0"_s};
}

void TestAssets::textDrawnOnlyInItsOwnFonts()
{
    QFETCH(std::shared_ptr<assetgen::Recipe>, recipe);
    QFETCH(QStringList, named);
    QTemporaryDir out;
    assetgen::Generator generator({*recipe});
    const QStringList errors = generator.writeAll(out.path());
    QCOMPARE(errors.size(), 1);
    for (const QString &part : named)
        QVERIFY2(errors.first().contains(part), qPrintable(errors.first()));
    QVERIFY(!QFile::exists(QDir(out.path()).filePath(recipe->fileName)));
}

// A Belmisk comparison opens with the words compare between, alone and underlined on the first
// line of its statement, set from its right edge; questions 28 and 30 open with their condition,
// which fills that line.
void TestAssets::comparisonOpensWithItsWords_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("opensWithTheWords");
    for (int question = 21; question <= 30; ++question)
        QTest::addRow("q%d", question) << question << (question != 28 && question != 30);
}

void TestAssets::comparisonOpensWithItsWords()
{
    QFETCH(int, question);
    QFETCH(bool, opensWithTheWords);
    const QImage image = QImage::fromData(resource(u"Belmisk"_s, u"q%1-statement.bmp"_s.arg(question)));
    QVERIFY(!image.isNull());
    // The black of the writing, inside the frame: the panel's dark green edges are lighter.
    constexpr int kFrame = 3;
    const auto inkOfRow = [&](int y) {
        int left = image.width(), right = -1;
        for (int x = kFrame; x < image.width() - kFrame; ++x) {
            if (qGray(image.pixel(x, y)) < 64) {
                left = std::min(left, x);
                right = x;
            }
        }
        return std::pair{left, right};
    };
    // The first line reaches down to the first gap between lines; an underline or the dots of
    // letters stand closer than that.
    constexpr int kLineGap = 4;
    QRect firstLine;
    int blankRows = 0;
    for (int y = kFrame; y < image.height() - kFrame; ++y) {
        const auto [left, right] = inkOfRow(y);
        if (right < 0) {
            ++blankRows;
            continue;
        }
        if (!firstLine.isNull() && blankRows >= kLineGap)
            break;
        blankRows = 0;
        firstLine = firstLine.united(QRect(left, y, right - left + 1, 1));
    }
    QVERIFY(!firstLine.isNull());
    const bool alone = firstLine.left() > image.width() * 2 / 3;
    QCOMPARE(alone, opensWithTheWords);
    if (opensWithTheWords) {
        const auto [left, right] = inkOfRow(firstLine.bottom());
        QCOMPARE(left, firstLine.left());
        QCOMPARE(right, firstLine.right());
    }
}

// The test class is declared in a source file, so the generated moc code has to be included after
// it for its slots to be found.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
