// Belmisk's picture assets: the recipes the build-time generator draws them from.

#include "exams/Belmisk/pictures.h"
#include "exams/Belmisk/questions.h"
#include "tools/assetgen/backgroundcrops.h"
#include "tools/assetgen/figure.h"
#include "tools/assetgen/fontcheck.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/legend.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/photograph.h"
#include "tools/assetgen/questionpictures.h"
#include "tools/assetgen/texture.h"
#include "tools/assetgen/writers/wmfwriter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {

using namespace assetgen;

const QColor kFigureGround(255, 255, 204);

// --- Figures: black line drawings on pale yellow, points named by Arabic letters -------------

// A closed arc of an ellipse with half-axes rx and ry about centre, from angle `from` to `to`
// (degrees, anticlockwise, in the figure's units).
QPainterPath ellipseArc(QPointF centre, qreal rx, qreal ry, qreal from, qreal to)
{
    QPainterPath path;
    constexpr int kSteps = 180;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal angle = qDegreesToRadians(from + (to - from) * i / kSteps);
        const QPointF point = centre + QPointF(rx * std::cos(angle), ry * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath polygonPath(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// A semicircle on the diameter س ص (10 cm) with its centre م; the triangle on the diameter
// with its right angle on the arc has the side 8 cm from س; the two segments between the
// triangle and the arc are hatched.
QImage figure19(QSize size)
{
    Figure f(size, kFigureGround, QRectF(-6.3, -1.3, 12.6, 6.6), 6);
    const QPointF s(5, 0);
    const QPointF y(-5, 0);
    const QPointF m(0, 0);
    const QPointF apex(-1.4, 4.8); // 8 cm from س, 6 cm from ص
    const QPainterPath half = ellipseArc(m, 5, 5, 0, 180);
    const QPainterPath triangle = polygonPath({y, apex, s});
    f.hatch(half.subtracted(triangle));
    f.path(half);
    f.path(triangle);
    f.rightAngle(apex, y, s);
    f.dot(m);
    f.label(s, QStringLiteral("س"), -20, 14);
    f.label(y, QStringLiteral("ص"), 200, 14);
    f.label(m, QStringLiteral("م"), -90, 13);
    f.text((y + m) / 2, QPointF(0, 15), QStringLiteral("١٠ سم"), 15);
    f.text((apex + s) / 2, QPointF(-14, 15), QStringLiteral("٨ سم"), 15);
    return f.image();
}

// The circle with centre م and the square س ص ع م: م at the centre, س and ع on the circle, ص
// outside it; the region between the arc and ص is hatched. The screen stretches the picture more
// across than down, so it is drawn narrower by the same ratio to show a true circle there.
QImage figure20(QSize size)
{
    const exam::Rect shown = exams::questionRow(exams::kQuestions, 20).figure->rect;
    const qreal shownAcross = qreal(shown.width) / size.width();
    const qreal shownDown = qreal(shown.height) / size.height();
    const qreal k = shownDown / shownAcross;
    Figure f(size, kFigureGround, QRectF(-k - 0.3, -1.15, 2 * k + 0.75, 2.5), 4);
    const QPointF m(0, 0);
    const QPointF s(k, 0);
    const QPointF y(k, 1);
    const QPointF z(0, 1);
    const QPainterPath circle = ellipseArc(m, k, 1, 0, 360);
    const QPainterPath square = polygonPath({m, s, y, z});
    f.hatch(square.subtracted(circle));
    f.path(circle);
    f.path(square);
    f.dot(m);
    f.label(m, QStringLiteral("م"), -135, 13);
    f.label(s, QStringLiteral("س"), -30, 14);
    f.label(y, QStringLiteral("ص"), 40, 13);
    f.label(z, QStringLiteral("ع"), 165, 16);
    return f.image();
}

// --- Statements ---------------------------------------------------------------------------

// Green, dark at the upper and lower edges and pale in the middle, in a single black frame.
const PanelStyle kStatementPanel{.edge = QColor(60, 150, 70), .middle = QColor(224, 245, 216),
                                 .frame = PanelStyle::Frame::Thin};

// --- Option pictures: black on yellow -------------------------------------------------------

// The yellow of the buttons they lie on: question 4's are pure yellow, the others light yellow.
QColor optionGround(int question)
{
    return question == 4 ? QColor(255, 255, 0) : QColor(255, 255, 128);
}

// --- Window icons: drawn on a 32-pixel grid, in the sixteen standard colours or black and white ---

// In two colours every ink is black and every fill white.
QColor ink(const IconImage &icon, QColor colour)
{
    return twoColours(icon) ? vga::black : colour;
}

QColor fill(const IconImage &icon, QColor colour)
{
    return twoColours(icon) ? vga::white : colour;
}

// A smaller image of an icon: the 32-pixel drawing scaled down smoothly, which keeps its shapes
// where drawing the grid at half size would drop lines.
std::function<QImage(const IconImage &)> scaledFrom32(IconDrawing draw)
{
    return [draw = std::move(draw)](const IconImage &icon) {
        if (icon.size == QSize(32, 32))
            return iconImage(icon, draw);
        const QImage large = iconImage({{32, 32}, icon.colors}, draw);
        return large.scaled(icon.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
}

// A written page: white sheet, black outline, lines of writing, its top right corner turned down.
void drawPage(QPainter &p, const IconImage &icon, QRect page)
{
    const int fold = 6;
    const QPolygon sheet{page.topLeft(), QPoint(page.right() - fold, page.top()),
                         QPoint(page.right(), page.top() + fold), page.bottomRight(), page.bottomLeft()};
    p.setPen(ink(icon, vga::black));
    p.setBrush(fill(icon, vga::white));
    p.drawPolygon(sheet);
    p.setBrush(fill(icon, vga::silver));
    p.drawPolygon(QPolygon{QPoint(page.right() - fold, page.top()), QPoint(page.right() - fold, page.top() + fold),
                           QPoint(page.right(), page.top() + fold)});
    p.setPen(ink(icon, vga::navy));
    for (int y = page.top() + fold + 3; y < page.bottom() - 2; y += 3)
        p.drawLine(page.left() + 3, y, page.right() - 3 - (y % 2) * 3, y);
}

void drawPagesIcon(QPainter &p, const IconImage &icon)
{
    drawPage(p, icon, QRect(10, 1, 19, 23));
    drawPage(p, icon, QRect(6, 4, 19, 23));
    drawPage(p, icon, QRect(2, 7, 19, 23));
}

void drawAbcIcon(QPainter &p, const IconImage &icon)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    const struct {
        QRect box;
        QColor colour;
        QString letter;
    } letters[] = {{QRect(0, 1, 14, 16), vga::red, QStringLiteral("A")},
                   {QRect(9, 8, 14, 16), vga::blue, QStringLiteral("B")},
                   {QRect(18, 15, 14, 16), vga::white, QStringLiteral("C")}};
    for (const auto &letter : letters) {
        // The white letter stands on a dark tile so that it shows on any title bar.
        p.setPen(Qt::NoPen);
        p.setBrush(twoColours(icon) ? vga::white : (letter.colour == vga::white ? vga::navy : vga::white));
        p.drawRect(letter.box);
        p.setPen(twoColours(icon) ? vga::black : letter.colour);
        drawCheckedText(p, letter.box, Qt::AlignCenter, letter.letter);
    }
}

void drawQuestionIcon(QPainter &p, const IconImage &icon)
{
    drawSignOnDisc(p, QStringLiteral("?"), vga::white, ink(icon, vga::red), 24);
}

// A hand writing with a pencil in an open notebook.
void drawPencilIcon(QPainter &p, const IconImage &icon)
{
    // The notebook: two pages with a spine in the middle and lines of writing.
    p.setPen(ink(icon, vga::black));
    p.setBrush(fill(icon, vga::white));
    p.drawPolygon(QPolygon{{1, 14}, {15, 17}, {15, 31}, {1, 28}});
    p.drawPolygon(QPolygon{{15, 17}, {30, 14}, {30, 28}, {15, 31}});
    p.setPen(ink(icon, vga::navy));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(3, 19 + 3 * i, 12, 21 + 3 * i);
        p.drawLine(18, 21 + 3 * i, 23 - i, 20 + 3 * i);
    }
    // The pencil: yellow body, brown wood, black lead on the right-hand page.
    p.setPen(ink(icon, vga::black));
    p.setBrush(fill(icon, vga::yellow));
    p.drawPolygon(QPolygon{{24, 21}, {28, 17}, {31, 2}, {27, 1}, {22, 16}});
    p.setBrush(fill(icon, vga::olive));
    p.drawPolygon(QPolygon{{22, 16}, {24, 21}, {28, 17}});
    p.setBrush(ink(icon, vga::black));
    p.drawPolygon(QPolygon{{23, 19}, {24, 21}, {25, 20}});
    // The hand holding it: a white-gloved fist with its fingers over the pencil.
    p.setBrush(fill(icon, vga::white));
    p.drawPolygon(QPolygon{{20, 8}, {26, 5}, {31, 9}, {31, 14}, {27, 16}, {21, 14}});
    p.drawLine(23, 10, 28, 9);
    p.drawLine(22, 12, 28, 12);
}

// An open yellow folder holding a written page.
void drawFolderIcon(QPainter &p, const IconImage &icon)
{
    p.setPen(ink(icon, vga::black));
    p.setBrush(fill(icon, vga::olive));
    p.drawPolygon(QPolygon{{1, 8}, {9, 8}, {11, 5}, {18, 5}, {20, 8}, {27, 8}, {27, 28}, {1, 28}});
    drawPage(p, icon, QRect(6, 2, 17, 20));
    p.setPen(ink(icon, vga::black));
    p.setBrush(fill(icon, vga::yellow));
    p.drawPolygon(QPolygon{{1, 28}, {6, 14}, {31, 14}, {27, 28}});
}

// --- Metafiles: vector pictures in twips (1440 units per inch), window equal to the bounding box -

// Glossy lettering: an offset shadow, the letters shaded from their dark tone at the edges to the
// light one across the middle, and a thin outline.
LetteringStyle glossyLettering(QColor dark, QColor light, QColor shadow, QPoint shadowOffset, QColor outline)
{
    return {bandedShade(dark, light, dark, 9), outline, 8, shadow, shadowOffset};
}

// Kufi letters; the colon, which the Kufi lacks, from DejaVu Sans.
QFont bannerFont()
{
    QFont font = letteringFont(QStringLiteral("Noto Kufi Arabic"));
    font.setFamilies({QStringLiteral("Noto Kufi Arabic"), QStringLiteral("DejaVu Sans")});
    return font;
}

// A section banner: the section's name in brown shaded letters over its number of questions in
// gold letters with a grey shadow, on a transparent ground.
void sectionBanner(WmfWriter &writer, QSize box, const QString &section, const QString &count)
{
    const QRectF top(150, 80, box.width() - 300, box.height() * 0.52);
    const QRectF bottom(box.width() * 0.22, box.height() * 0.62, box.width() * 0.56, box.height() * 0.33);
    const LetteringLine lines[] = {
        {section, top, glossyLettering(QColor(110, 55, 15), QColor(190, 120, 50), QColor(60, 30, 10), {45, 45}, QColor(50, 25, 5)),
         bannerFont()},
        {count, bottom,
         glossyLettering(QColor(205, 160, 20), QColor(250, 215, 80), QColor(128, 128, 128), {55, 55}, QColor(140, 100, 0)),
         bannerFont()},
    };
    writeLetteringLines(writer, lines);
}

// A blue quarter disc holding a white target of rings with a white arrow in its centre.
void target(WmfWriter &writer, QSize box)
{
    const QPoint corner(0, box.height());
    const int radius = std::min(box.width(), box.height()) * 97 / 100;
    QPainterPath quarter;
    quarter.moveTo(corner);
    quarter.arcTo(QRectF(corner.x() - radius, corner.y() - radius, 2 * radius, 2 * radius), 0, 90);
    quarter.closeSubpath();
    fillSolid(writer, quarter, QColor(0, 70, 170), 20, QColor(0, 30, 100));

    const QPoint centre(box.width() * 40 / 100, box.height() * 62 / 100);
    const int ring = radius / 11;
    for (int i = 4; i >= 1; --i) {
        const int r = ring * i;
        fillSolid(writer, ellipseShape(QRect(centre.x() - r, centre.y() - r * 9 / 10, 2 * r, 2 * r * 9 / 10)), i % 2 == 0 ? QColor(Qt::white) : QColor(0, 70, 170), 24, Qt::white);
    }
    // The arrow, shaft and feathers pointing to the centre from the upper right.
    const QPointF tip(centre);
    const QPointF direction = QPointF(-1, 0.8) / std::hypot(1.0, 0.8);
    const QPointF normal(-direction.y(), direction.x());
    const QPointF tail = tip - direction * radius * 0.55;
    auto arrowPart = [&writer](const QPolygonF &points) {
        fillSolid(writer, polygonShape(points.toPolygon()), Qt::white, 12, QColor(0, 30, 100));
    };
    const qreal shaft = 90;
    arrowPart({tip - normal * shaft / 2, tail - normal * shaft / 2, tail + normal * shaft / 2, tip + normal * shaft / 2});
    for (int f = 0; f < 2; ++f) {
        const QPointF base = tail + direction * (f * 130.0);
        arrowPart({base, base - direction * 220 + normal * 200, base - direction * 300 + normal * 200, base - direction * 60});
        arrowPart({base, base - direction * 220 - normal * 200, base - direction * 300 - normal * 200, base - direction * 60});
    }
}

// Where the result screen's total shows on the clip-art, in the clip-art's own units: across, the
// middle of the total label; down, the middle of its first line (a label sets its text from its
// top). The card is centred there so that the total shows on the card.
constexpr QPoint kCardCentre(2287, 430);

// A grinning smiley face in a graduation cap holding up an orange-red card in its upper right.
void clipart(WmfWriter &writer, QSize)
{
    const QColor outline(40, 20, 0);
    const QPoint face(1000, 1330);
    const int radius = 760;

    // The arm reaching up to the card, behind the face.
    QPainterPath arm;
    arm.moveTo(face + QPoint(560, -120));
    arm.cubicTo(QPointF(1900, 880), QPointF(2050, 780), QPointF(2150, 760));
    arm.lineTo(QPointF(2290, 880));
    arm.cubicTo(QPointF(2100, 1000), QPointF(1850, 1200), QPointF(1560, 1450));
    arm.closeSubpath();
    fillSolid(writer, arm, QColor(255, 210, 0), 24, outline);

    // The card, held up in the upper right, and the hand gripping its lower edge.
    const QRect card(kCardCentre.x() - 470, kCardCentre.y() - 340, 940, 680);
    fillSolid(writer, rectShape(card), QColor(255, 69, 0), 24, outline);
    const QColor yellow(255, 210, 0);
    fillSolid(writer, ellipseShape(QRect(2100, 700, 260, 220)), yellow, 24, outline);

    // The face, its eyes and the grin with its teeth.
    fillSolid(writer, ellipseShape(QRect(face.x() - radius, face.y() - radius, 2 * radius, 2 * radius)), yellow, 24, outline);
    for (int left : {face.x() - 330, face.x() + 160})
        fillSolid(writer, ellipseShape(QRect(left, face.y() - 300, 170, 250)), Qt::black, 24, outline);
    QPainterPath grin;
    grin.moveTo(face + QPoint(-500, 120));
    grin.cubicTo(QPointF(face + QPoint(-350, 650)), QPointF(face + QPoint(350, 650)), QPointF(face + QPoint(500, 120)));
    grin.closeSubpath();
    fillSolid(writer, grin, QColor(150, 0, 0), 24, outline);
    QPainterPath teeth;
    teeth.addRect(QRectF(face.x() - 520, face.y() + 100, 1040, 130));
    fillSolid(writer, grin.intersected(teeth), Qt::white, 12, outline);

    // The graduation cap: the board seen at an angle, the skull cap under it and the tassel; the
    // cap's edges are drawn as thin as the teeth's.
    fillSolid(writer,
              polygonShape({{face.x() - 380, face.y() - 560}, {face.x() + 380, face.y() - 560},
                            {face.x() + 420, face.y() - 760}, {face.x() - 420, face.y() - 760}}),
              Qt::black, 12, outline);
    fillSolid(writer,
              polygonShape({{face.x() - 920, face.y() - 900}, {face.x(), face.y() - 1180},
                            {face.x() + 920, face.y() - 900}, {face.x(), face.y() - 640}}),
              Qt::black, 12, outline);
    const QColor tassel(255, 200, 0);
    strokeLine(writer, QPolygon{{face.x(), face.y() - 910}, {face.x() - 700, face.y() - 820}, {face.x() - 720, face.y() - 420}},
               30, tassel);
    fillSolid(writer, rectShape(QRect(face.x() - 770, face.y() - 470, 100, 170)), tassel, 30, tassel);
}

// --- Title art: a photograph of people with headsets at computer screens, and the title ---------

// The photograph, drawn as a scene: an office wall with a window, a long desk, and three people
// wearing headsets in front of their screens, with the grain and softness of a photograph.
QImage titlePhotograph()
{
    QImage image(1254, 1024, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(0, 0, 0, 640);
    wall.setColorAt(0, QColor(196, 206, 214));
    wall.setColorAt(1, QColor(150, 162, 172));
    p.fillRect(image.rect(), wall);
    // The window with its blinds, light coming through.
    QLinearGradient sky(0, 60, 0, 520);
    sky.setColorAt(0, QColor(235, 242, 250));
    sky.setColorAt(1, QColor(200, 220, 238));
    p.fillRect(QRect(760, 60, 420, 460), sky);
    p.setPen(Qt::NoPen);
    for (int y = 70; y < 520; y += 22)
        p.fillRect(QRect(760, y, 420, 9), QColor(210, 214, 218));
    p.setPen(QPen(QColor(120, 125, 130), 10));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(760, 60, 420, 460));
    // The desk and the floor.
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(0, 780, 1254, 244), QColor(80, 70, 64));
    QLinearGradient desk(0, 640, 0, 700);
    desk.setColorAt(0, QColor(178, 140, 100));
    desk.setColorAt(1, QColor(120, 88, 58));
    p.fillRect(QRect(0, 640, 1254, 60), desk);
    p.fillRect(QRect(0, 700, 1254, 90), QColor(96, 70, 48));

    struct Person {
        int x;
        QColor shirt;
        QColor skin;
        QColor hair;
    };
    const Person people[] = {{90, QColor(40, 80, 150), QColor(224, 178, 140), QColor(40, 28, 20)},
                             {500, QColor(170, 50, 60), QColor(198, 150, 110), QColor(20, 16, 14)},
                             {900, QColor(60, 120, 90), QColor(232, 190, 155), QColor(120, 80, 40)}};
    for (const Person &person : people) {
        // The screen in front of the person, turned towards them.
        const QRect screen(person.x + 190, 360, 230, 180);
        p.setBrush(QColor(30, 30, 34));
        p.drawRoundedRect(screen.adjusted(-12, -12, 12, 12), 8, 8);
        QLinearGradient glow(screen.topLeft(), screen.bottomRight());
        glow.setColorAt(0, QColor(120, 180, 235));
        glow.setColorAt(1, QColor(40, 90, 170));
        p.setBrush(glow);
        p.drawRect(screen);
        p.setBrush(QColor(230, 240, 250));
        for (int line = 0; line < 5; ++line)
            p.drawRect(QRect(screen.left() + 20, screen.top() + 24 + line * 28, 120 + (line % 3) * 25, 10));
        p.setBrush(QColor(50, 50, 54));
        p.drawRect(QRect(screen.center().x() - 18, screen.bottom() + 12, 36, 90));
        p.drawRect(QRect(screen.center().x() - 70, 632, 140, 14));
        // The keyboard.
        p.setBrush(QColor(210, 210, 205));
        p.drawRect(QRect(person.x + 150, 648, 200, 22));
        // The person, seen from the side, facing the screen.
        p.setBrush(person.shirt);
        QPainterPath body;
        body.moveTo(person.x + 20, 790);
        body.cubicTo(person.x + 10, 620, person.x + 40, 500, person.x + 110, 490);
        body.cubicTo(person.x + 170, 490, person.x + 200, 560, person.x + 205, 640);
        body.lineTo(person.x + 250, 655);
        body.lineTo(person.x + 245, 690);
        body.lineTo(person.x + 170, 680);
        body.lineTo(person.x + 180, 790);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(person.skin);
        p.drawRect(QRect(person.x + 90, 450, 50, 60));
        p.drawEllipse(QRect(person.x + 60, 330, 130, 150));
        p.drawEllipse(QRect(person.x + 240, 650, 40, 34));
        p.setBrush(person.hair);
        QPainterPath hair;
        hair.moveTo(person.x + 62, 410);
        hair.cubicTo(person.x + 50, 320, person.x + 200, 300, person.x + 190, 390);
        hair.cubicTo(person.x + 150, 360, person.x + 110, 360, person.x + 90, 430);
        hair.closeSubpath();
        p.drawPath(hair);
        // The headset: the band over the head, the ear cup and the microphone boom.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(25, 25, 28), 10, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRect(person.x + 70, 320, 110, 140), 20 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 28));
        p.drawEllipse(QRect(person.x + 92, 390, 44, 52));
        p.setPen(QPen(QColor(25, 25, 28), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPoint(person.x + 125, 430), QPoint(person.x + 182, 458));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(person.x + 176, 450, 16, 14));
    }
    p.end();

    // A photograph's grain.
    return photographed(image, {.soften = false, .grain = 5, .seed = 0x7e1au});
}

// The title art: the photograph over the whole frame, the title over its upper third.
void titleArt(WmfWriter &writer, QSize box)
{
    writer.stretchDib(QRect(QPoint(0, 0), box), titlePhotograph());
    const LetteringLine lines[] = {
        {QStringLiteral("اختبار القدرات الرياضية"), QRectF(600, 250, box.width() - 1200, 1150),
         glossyLettering(QColor(150, 20, 20), QColor(240, 90, 40), QColor(30, 10, 10), {60, 60}, QColor(255, 230, 180)),
         bannerFont()},
        {QStringLiteral("Belmisk"), QRectF(3000, 1450, box.width() - 6000, 950),
         glossyLettering(QColor(20, 50, 140), QColor(80, 150, 240), QColor(10, 10, 40), {60, 60}, QColor(230, 240, 255)),
         letteringFont(QStringLiteral("C059"), true)},
    };
    writeLetteringLines(writer, lines);
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(twipsRecipe(exams::kTitleArt, titleArt));
    recipes.push_back(twipsRecipe(exams::kBanner1, [](WmfWriter &writer, QSize box) {
        sectionBanner(writer, box, QStringLiteral("أولاً: مسائل الاختيار من متعدد"), QStringLiteral("عشرون سؤالاً"));
    }));
    recipes.push_back(twipsRecipe(exams::kTarget, target));
    recipes.push_back(twipsRecipe(exams::kBanner2, [](WmfWriter &writer, QSize box) {
        sectionBanner(writer, box, QStringLiteral("ثانياً: مسائل المقارنات"), QStringLiteral("عشرة أسئلة"));
    }));
    recipes.push_back(twipsRecipe(exams::kClipart, clipart));
    // A pale cream paper with a fine, even grain.
    addBackgroundCrops(recipes, [](QSize size) { return paperTexture(size, QColor(240, 232, 208), 0xbe15u); },
                       {exams::kBackground});
    recipes.push_back(legendRecipe(exams::kLegend, 56, 18));
    addFigures(recipes, exams::kQuestions, {{19, figure19}, {20, figure20}});
    addStatementPictures(recipes, exams::kQuestions, kStatementPanel);
    addOptionPictures(recipes, exams::kQuestions, [](int question, const exams::OptionPicture &) { return OptionLook{optionGround(question)}; });
    recipes.push_back(iconRecipe(fileNameOf(exams::kPagesIcon), {kLargeIcon, kSmallIcon}, scaledFrom32(drawPagesIcon)));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kAbcIcon), {kLargeTwoColourIcon, kLargeIcon}, drawAbcIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kQuestionIcon), {kLargeIcon, kLargeIcon, kLargeTwoColourIcon},
                                     drawQuestionIcon));
    recipes.push_back(iconRecipe(fileNameOf(exams::kPencilIcon), {kLargeIcon, kSmallIcon}, scaledFrom32(drawPencilIcon)));
    recipes.push_back(iconRecipe(fileNameOf(exams::kFolderIcon), {kLargeIcon, kSmallIcon}, scaledFrom32(drawFolderIcon)));
    return recipes;
}

} // namespace assetgen
