// Qorvane's picture assets: the recipes the build-time generator draws them from.

#include "tools/assetgen/figure.h"
#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"
#include "tools/assetgen/statementtypesetter.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

using namespace assetgen;

// One paper texture serves every screen but the title screen, in three crops.
const QImage &backgroundTexture()
{
    static const QImage texture = paperTexture({838, 561}, QColor(228, 215, 183), 0x51a7u);
    return texture;
}

Recipe backgroundRecipe(QSize size)
{
    return bitmapRecipe(QStringLiteral("background-%1x%2.bmp").arg(size.width()).arg(size.height()), size,
                        [size] { return backgroundTexture().copy(QRect(QPoint(0, 0), size)); });
}

QImage legend()
{
    QImage image(614, 124, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(204, 255, 204));
    drawDoubleFrame(painter, image.rect());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(72);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 0, 0));
    const QString signs[] = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                             QStringLiteral("\u2264"), QStringLiteral("\u2265")};
    const int slot = (image.width() - 2 * 24) / 5;
    for (int i = 0; i < 5; ++i)
        painter.drawText(QRect(24 + i * slot, 0, slot, image.height()), Qt::AlignCenter, signs[i]);
    return image;
}

// The questions as an Arabic maths teacher writes them: variables س ص ع ل م, ASCII digits, the
// comma as decimal separator, a real minus sign, the opening words underlined.
struct Statement {
    int question;
    QSize size;
    const char *markup;
};

const Statement kStatements[] = {
    {1, {568, 134}, "_إذا كان_ ل = 2س + 3 ، م = 4س − 7\nفإن قيمة س التي تجعل 3م − 5ل = 0 هي:"},
    {2, {629, 137}, "_إذا كان_ (2س + ص)^{2} = 4س^{2} − 12س + ص^{2} ، س ≠ 0\nفإن قيمة ص تساوي:"},
    {3, {631, 138}, "_إذا كان_ (س − 2)(س + 2) = س(س − ص) ، س ≠ 0\nفإن ص تساوي:"},
    {4, {583, 126}, "_إذا كان_ 4س^{2} + 20س + ل = (2س + م)^{2}\nفإن قيمة ل − م تساوي:"},
    {5, {582, 125}, "_إذا كان_ ل س + س^{2} = ص^{2} − ل ص ، س + ص ≠ 0\nفإن ل بدلالة س ، ص تساوي:"},
    {6, {667, 102}, "_إذا كان_ {frac|4|9} العدد 27 يساوي {frac|6|5} عدد ما ، فإن هذا العدد هو:"},
    {7, {665, 100}, "العدد النسبي {frac|0,25 + 0,15|0,50} يساوي بالنسبة المئوية:"},
    {8, {665, 102}, "_إذا كان_ {frac|س|2} + {frac|س|4} + {frac|س|8} = 14 ، فإن قيمة س تساوي:"},
    {9, {666, 92}, "_إذا كان_ 3س + 2ص = 12 ، 4ص = 36\nفإن قيمة س^{2} تساوي:"},
    {10, {665, 91}, "_إذا كان_ 2س + 5 = −25 ، −3ص − 6 = 48\nفإن قيمة س ص تساوي:"},
    {11, {581, 135}, "_إذا كان_ س^{2} − 2س = 0 ، 2ص^{2} − ص = 0\nحيث س ، ص موجبان ، فإن قيمة {frac|س|ص} تساوي:"},
    {12, {677, 126}, "_إذا كان_ (4س + 1)^{2} = 81 ، س > 0\nفإن قيمة س^{2} تساوي:"},
    {13, {678, 125}, "_إذا كان_ س + ص + ع = 70 ، ص = 2س ، ع = 2ص\nفإن قيمة س تساوي:"},
    // The right-hand side of the second equation is 0, so that x = 8, the stored key, follows.
    {14, {521, 148}, "_إذا كان_ {frac|1|س} + {frac|1|ص} = {frac|1|4} ، {frac|1|س} − {frac|1|ص} = 0\nفإن قيمة س تساوي:"},
    {15, {629, 124}, "_إذا كان_ 5س + 3ص = 35 ، {frac|س|ص} = {frac|2|5}\nفإن قيمة س تساوي:"},
    {16, {317, 126}, "في الشكل المقابل:\nطول ل م بالسنتيمتر يساوي:"},
    {17, {342, 161}, "في الشكل المقابل:\nس ص ع ل مستطيل ،\nمساحة المثلث س م ع تساوي:"},
    {18, {319, 149}, "في الشكل المقابل:\nس ص ع ل مستطيل ،\nمحيط المثلث س م ع يساوي:"},
    {19, {319, 150}, "في الشكل المقابل:\nمجموع قياسات الزوايا\nس ، ص ، ع ، ل ، م يساوي:"},
    {20, {317, 135}, "في الشكل المقابل: ص س ، ص ع\nمماسان للدائرة م ،\nقياس الزاوية ص يساوي:"},
    {21, {511, 139}, "_إذا كان_ س > 0 ، _قارن_ بين:\n40% من {frac|س|2}      و      75% من {frac|س|3}"},
    {22, {511, 126}, "_إذا كان_ س^{3} = 7 ، _قارن_ بين:\nس^{6}      و      س^{3} + 42"},
    {23, {606, 114}, "_إذا كان_ 2^{س} = 16 ، 2س + ص = 16\nفإن قيمة ص تساوي:"},
    {24, {425, 138}, "_قارن_ بين:\n4 ÷ {frac|4|3}      و      1 ÷ {frac|1|3}"},
    {25, {424, 138}, "_قارن_ بين:\n{paren|{frac|2|3}}^{−4}      و      {paren|{frac|3|2}}^{4}"},
    {26, {558, 139}, "_قارن_ بين:\nالبعد بين النقطتين (1 ، 2) ، (−2 ، 4)\nو البعد بين النقطتين (−1 ، −2) ، (2 ، −4)"},
    {27, {618, 136}, "للمستقيم ص = 2س + 6 ، _قارن_ بين:\nطول الجزء المقطوع من محور السينات\nو طول الجزء المقطوع من محور الصادات"},
    {28, {487, 163}, "_إذا كان_ س محيط دائرة طول نصف قطرها نق\n_قارن_ بين:\n6      و      {frac|س|نق}"},
    {29, {641, 148}, "_إذا كان_ المستقيم ل يمر بالنقطتين (1 ، 1) ، (2 ، 5)\nوالمستقيم م عمودي على المستقيم ل ، _قارن_ بين:\nميل المستقيم م      و      ميل المستقيم ل"},
    {30, {449, 147}, "_إذا كان_ س ، ص عددين صحيحين\n_قارن_ بين:\nس + ص      و      س − ص"},
};

const QColor kLightOrange(255, 222, 173);
const QColor kPaleYellow(255, 255, 204);

QString cm(const char *length)
{
    return QString::fromUtf8(length) + QStringLiteral(" سم");
}

// Two right triangles LZM and YXM, their sides LM, YM on one line and ZM, XM on another, meeting
// at M: LZ = 2.7, YM = 10, MX = 8, so YX = 6 and LM = 4.5.
QImage figure16()
{
    const QPointF m(0, 0), x(-8, 0), y(-8, 6), z(3.6, 0), l(3.6, -2.7);
    Figure f({271, 234}, kLightOrange, QRectF(-8, -2.7, 13.4, 8.7), 24);
    f.line(x, y);
    f.line(y, l);
    f.line(x, z);
    f.line(z, l);
    f.rightAngle(x, y, m);
    f.rightAngle(z, m, l);
    f.label(x, QStringLiteral("س"), 225);
    f.label(y, QStringLiteral("ص"), 135);
    f.label(m, QStringLiteral("م"), 250, 14);
    f.label(z, QStringLiteral("ع"), 45);
    f.label(l, QStringLiteral("ل"), 315);
    f.length(z, l, cm("2,7"), 28);
    f.length(y, m, cm("10"), -24);
    f.length(x, m, cm("8"), -14);
    return f.image();
}

// Rectangle XYZL (X top right, Y bottom right), XL = 7, LZ = 3, its diagonal XZ and XM = 5 to M
// on ZY: YM = 4, ZM = 3.
QImage rectangleFigure(QSize size)
{
    const QPointF z(0, 0), y(7, 0), x(7, 3), l(0, 3), m(3, 0);
    Figure f(size, kLightOrange, QRectF(-1.1, 0, 8.1, 3), 28);
    f.polyline({x, y, z, l, x});
    f.line(x, z);
    f.line(x, m);
    f.label(x, QStringLiteral("س"), 45);
    f.label(y, QStringLiteral("ص"), 315);
    f.label(z, QStringLiteral("ع"), 225);
    f.label(l, QStringLiteral("ل"), 135);
    f.label(m, QStringLiteral("م"), 270);
    f.length(l, x, cm("7"), 13);
    f.length(l, z, cm("3"), -24);
    f.length(m, x, cm("5"), -16);
    return f.image();
}

// A pentagon with each side carried on beyond one of its vertices; the five exterior angles
// marked X, Y, Z, L and M.
QImage figure19()
{
    const std::vector<QPointF> corners = {{-1.8, -1.4}, {1.9, -1.5}, {2.7, 1.2}, {0.1, 2.9}, {-2.6, 1.0}};
    const char *letters[] = {"س", "ص", "ع", "ل", "م"};
    constexpr qreal kExtension = 1.5;
    const auto count = corners.size();
    std::vector<QPointF> ends;
    QRectF extent;
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF from = corners[i];
        const QPointF to = corners[(i + 1) % count];
        const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        ends.push_back(to + along * kExtension);
        for (QPointF p : {to, ends.back()}) {
            extent.setLeft(std::min(extent.left(), p.x()));
            extent.setRight(std::max(extent.right(), p.x()));
            extent.setTop(std::min(extent.top(), p.y()));
            extent.setBottom(std::max(extent.bottom(), p.y()));
        }
    }
    Figure f({251, 215}, kPaleYellow, extent, 14);
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF vertex = corners[(i + 1) % count];
        const QPointF next = corners[(i + 2) % count];
        f.line(corners[i], ends[i]);
        f.angleArc(vertex, ends[i], next, 15);
        // The letter stands inside the exterior angle, on its bisector.
        const QPointF a = f.map(ends[i]) - f.map(vertex);
        const QPointF b = f.map(next) - f.map(vertex);
        const QPointF bisector = a / std::hypot(a.x(), a.y()) + b / std::hypot(b.x(), b.y());
        const qreal direction = std::atan2(-bisector.y(), bisector.x()) * 180 / M_PI;
        f.label(vertex, QString::fromUtf8(letters[i]), direction, 31);
    }
    return f.image();
}

// A circle with centre M, the tangents from Y touching it at X and Z, the radii MX and MZ, and
// angle XMZ marked 140 degrees, so that angle Y is 40 degrees.
QImage figure20()
{
    const qreal half = 70 * M_PI / 180;
    const QPointF m(0, 0), x(std::cos(half), std::sin(half)), z(std::cos(half), -std::sin(half)), y(1 / std::cos(half), 0);
    Figure f({268, 161}, kPaleYellow, QRectF(-1.15, -1, 1.4 + y.x(), 2), 22);
    f.circle(m, 1);
    f.line(y, x);
    f.line(y, z);
    f.line(m, x);
    f.line(m, z);
    f.rightAngle(x, m, y);
    f.rightAngle(z, m, y);
    f.angleArc(m, x, z, 14);
    f.text(m, QPointF(34, 0), QStringLiteral("140°"), 17);
    f.label(m, QStringLiteral("م"), 180, 11);
    f.label(x, QStringLiteral("س"), 80);
    f.label(z, QStringLiteral("ع"), 280);
    f.label(y, QStringLiteral("ص"), 0, 11);
    return f.image();
}

// The answers drawn as pictures: black on the yellow of their buttons.
struct OptionPicture {
    int question;
    int option;
    QSize size;
    const char *markup;
};

const OptionPicture kOptionPictures[] = {
    {5, 4, {126, 63}, "د) {frac|س^{2} + ص^{2}|س − ص}"},
    {18, 1, {136, 56}, "أ) 8 + {sqrt|58}"},
    {18, 2, {154, 51}, "ب) 8 + {sqrt|41}"},
    {18, 3, {145, 51}, "ج) 8 + {sqrt|40}"},
    {18, 4, {145, 48}, "د) 8 + {sqrt|52}"},
};

const QColor kOptionGround(255, 255, 128);

// Window icons, drawn on a 32-unit grid in the sixteen standard colours without smoothing, so
// that every pixel keeps a palette colour; the 16 x 16 images are the same drawing halved.
namespace vga {
const QColor black(0, 0, 0), maroon(128, 0, 0), green(0, 128, 0), olive(128, 128, 0), navy(0, 0, 128),
    gray(128, 128, 128), silver(192, 192, 192), red(255, 0, 0), blue(0, 0, 255), yellow(255, 255, 0),
    white(255, 255, 255), teal(0, 128, 128);
}

using IconDrawing = void (*)(QPainter &, bool twoColours);

QImage iconImage(const IconImage &spec, IconDrawing draw)
{
    QImage image(spec.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(spec.size.width() / 32.0, spec.size.height() / 32.0);
    painter.setPen(QPen(vga::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    draw(painter, spec.colors == IcoWriter::Colors::Two);
    return image;
}

void shape(QPainter &p, QColor fill, std::initializer_list<QPointF> points)
{
    p.setBrush(fill);
    p.drawPolygon(std::vector<QPointF>(points).data(), int(points.size()));
}

// A hand seen from the side, fingers to the right, its wrist in a blue cuff at the left.
void hand(QPainter &p, QPointF at, bool two)
{
    const QColor skin = two ? vga::white : vga::yellow;
    const qreal x = at.x(), y = at.y();
    shape(p, two ? vga::black : vga::blue, {{x - 6, y - 1}, {x, y - 2}, {x, y + 7}, {x - 6, y + 8}});
    shape(p, skin, {{x, y - 2}, {x + 7, y - 3}, {x + 11, y - 1}, {x + 11, y + 7}, {x + 6, y + 8}, {x, y + 7}});
    for (int finger = 0; finger < 3; ++finger)
        p.drawRect(QRectF(x + 9, y + 0 + finger * 2.5, 5, 2));
    shape(p, skin, {{x + 4, y - 3}, {x + 9, y - 7}, {x + 11, y - 6}, {x + 8, y - 1}});
}

void printedPage(QPainter &p, QRectF page, bool two)
{
    p.setBrush(vga::white);
    p.drawRect(page);
    p.setPen(two ? vga::black : vga::gray);
    for (qreal y = page.top() + 3; y < page.bottom() - 2; y += 2.5)
        p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    p.setPen(vga::black);
}

void drawPageIcon(QPainter &p, bool two)
{
    printedPage(p, QRectF(12, 1, 17, 22), two);
    if (!two) {
        p.setBrush(vga::red);
        p.drawRect(QRectF(15, 3, 6, 3));
    }
    hand(p, QPointF(7, 20), two);
}

void drawCardIndexIcon(QPainter &p, bool two)
{
    // The cards stand in the open box; one is lifted out by the hand.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(vga::white);
        p.drawRect(QRectF(4 + i * 2, 12 - i, 18, 10));
    }
    p.setBrush(two ? vga::white : vga::white);
    p.drawRect(QRectF(14, 2, 15, 10));
    p.setPen(two ? vga::black : vga::blue);
    p.drawLine(QPointF(16, 5), QPointF(27, 5));
    p.setPen(two ? vga::black : vga::red);
    p.drawLine(QPointF(16, 8), QPointF(25, 8));
    p.setPen(vga::black);
    shape(p, two ? vga::black : vga::maroon, {{1, 17}, {25, 17}, {29, 14}, {29, 27}, {25, 30}, {1, 30}});
    shape(p, two ? vga::white : vga::olive, {{25, 17}, {29, 14}, {29, 27}, {25, 30}});
    p.setBrush(two ? vga::white : vga::silver);
    p.drawRect(QRectF(9, 21, 8, 4));
    hand(p, QPointF(22, 3), two);
}

void drawPenIcon(QPainter &p, bool two)
{
    // A ballpoint pen lying from the lower left to the upper right.
    shape(p, two ? vga::white : vga::blue, {{9, 27}, {4, 22}, {22, 4}, {27, 9}});
    shape(p, two ? vga::black : vga::navy, {{22, 4}, {25, 1}, {31, 7}, {27, 9}});
    shape(p, two ? vga::white : vga::silver, {{9, 27}, {4, 22}, {2, 28}, {3, 29}});
    shape(p, vga::black, {{2, 28}, {1, 31}, {4, 30}});
    shape(p, two ? vga::black : vga::silver, {{23, 9}, {14, 18}, {15, 19}, {24, 10}});
}

void drawWritingIcon(QPainter &p, bool two)
{
    p.setBrush(vga::white);
    p.drawRect(QRectF(1, 8, 26, 20));
    p.setPen(two ? vga::black : vga::red);
    p.drawLine(QPointF(3, 12), QPointF(25, 12));
    p.setPen(two ? vga::black : vga::blue);
    p.drawLine(QPointF(3, 17), QPointF(25, 17));
    p.drawLine(QPointF(3, 21), QPointF(25, 21));
    p.setPen(vga::black);
    // The line being written ends at the pen's point.
    p.drawPolyline(std::vector<QPointF>{{4, 24}, {6, 22}, {8, 25}, {10, 22}, {12, 25}, {14, 23}}.data(), 6);
    shape(p, two ? vga::white : vga::blue, {{14, 23}, {16, 17}, {27, 4}, {29, 6}, {18, 19}});
    shape(p, vga::black, {{14, 23}, {15, 20}, {17, 21}});
    const QColor skin = two ? vga::white : vga::yellow;
    shape(p, skin, {{17, 15}, {23, 12}, {30, 15}, {30, 23}, {24, 24}, {18, 20}});
    p.drawLine(QPointF(20, 18), QPointF(25, 18));
    p.drawLine(QPointF(21, 21), QPointF(26, 21));
}

void drawFolderIcon(QPainter &p, bool two)
{
    const QColor folder = two ? vga::white : vga::yellow;
    shape(p, two ? vga::white : vga::olive, {{2, 7}, {10, 7}, {12, 9}, {26, 9}, {26, 27}, {2, 27}});
    p.setBrush(vga::white);
    p.drawRect(QRectF(7, 3, 15, 18));
    p.setPen(two ? vga::black : vga::gray);
    for (int y = 6; y < 18; y += 3)
        p.drawLine(QPointF(9, y), QPointF(20, y));
    p.setPen(vga::black);
    shape(p, folder, {{2, 27}, {7, 14}, {31, 14}, {26, 27}});
}

void drawExclamationIcon(QPainter &p, bool two)
{
    p.setBrush(two ? vga::white : vga::yellow);
    p.drawEllipse(QRectF(1, 1, 29, 29));
    p.setBrush(vga::black);
    shape(p, vga::black, {{13, 5}, {18, 5}, {17, 20}, {14, 20}});
    p.drawEllipse(QRectF(13, 22, 4, 4));
}

void glyph(QPainter &p, const QString &letter, QRectF box, QColor colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(box.height()));
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, letter);
    p.setPen(vga::black);
}

void drawAbcIcon(QPainter &p, bool two)
{
    glyph(p, QStringLiteral("A"), QRectF(0, 0, 16, 16), two ? vga::black : vga::red);
    glyph(p, QStringLiteral("B"), QRectF(14, 6, 16, 16), two ? vga::black : vga::blue);
    glyph(p, QStringLiteral("C"), QRectF(4, 15, 16, 16), two ? vga::black : vga::gray);
}

Recipe icon(const char *name, std::vector<IconImage> images, IconDrawing draw)
{
    return iconRecipe(QString::fromLatin1(name), std::move(images), [draw](const IconImage &spec) { return iconImage(spec, draw); });
}

QString questionFile(int question, const char *role)
{
    return QStringLiteral("q%1-%2").arg(question, 2, 10, QLatin1Char('0')).arg(QLatin1String(role));
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(backgroundRecipe({837, 559}));
    recipes.push_back(backgroundRecipe({837, 560}));
    recipes.push_back(backgroundRecipe({838, 561}));
    recipes.push_back(bitmapRecipe(QStringLiteral("legend.bmp"), {614, 124}, legend));
    for (const Statement &statement : kStatements) {
        const QString markup = QString::fromUtf8(statement.markup);
        recipes.push_back(bitmapRecipe(questionFile(statement.question, "statement.bmp"), statement.size,
                                       [size = statement.size, markup] { return statementPicture(size, markup); }));
    }
    recipes.push_back(bitmapRecipe(questionFile(16, "figure.bmp"), {271, 234}, figure16));
    recipes.push_back(bitmapRecipe(questionFile(17, "figure.bmp"), {340, 184}, [] { return rectangleFigure({340, 184}); }));
    recipes.push_back(bitmapRecipe(questionFile(18, "figure.bmp"), {318, 185}, [] { return rectangleFigure({318, 185}); }));
    recipes.push_back(bitmapRecipe(questionFile(19, "figure.bmp"), {251, 215}, figure19));
    recipes.push_back(bitmapRecipe(questionFile(20, "figure.bmp"), {268, 161}, figure20));
    for (const OptionPicture &option : kOptionPictures) {
        const QString markup = QString::fromUtf8(option.markup);
        recipes.push_back(jpegRecipe(questionFile(option.question, "option%1.jpg").arg(option.option), option.size,
                                     [size = option.size, markup] { return expressionPicture(size, kOptionGround, markup); }));
    }
    using Colors = IcoWriter::Colors;
    const IconImage large{{32, 32}, Colors::Sixteen};
    const IconImage small{{16, 16}, Colors::Sixteen};
    const IconImage largeTwo{{32, 32}, Colors::Two};
    recipes.push_back(icon("icon-page.ico", {large, small}, drawPageIcon));
    recipes.push_back(icon("icon-cardindex.ico", {large, small}, drawCardIndexIcon));
    recipes.push_back(icon("icon-pen.ico", {large, small}, drawPenIcon));
    recipes.push_back(icon("icon-writing.ico", {large, small}, drawWritingIcon));
    recipes.push_back(icon("icon-folder.ico", {large, small}, drawFolderIcon));
    recipes.push_back(icon("icon-exclamation.ico", {large, large, largeTwo}, drawExclamationIcon));
    recipes.push_back(icon("icon-abc.ico", {largeTwo, large}, drawAbcIcon));
    return recipes;
}

} // namespace assetgen
