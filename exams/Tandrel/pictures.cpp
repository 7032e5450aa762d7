// Tandrel's picture assets: the recipes the build-time generator draws them from.

#include "exams/Tandrel/pictures.h"
#include "exams/Tandrel/questions.h"
#include "tools/assetgen/backgroundcrops.h"
#include "tools/assetgen/figure.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/legend.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/photograph.h"
#include "tools/assetgen/questionpictures.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {

using namespace assetgen;

// --- Figures: black line drawings on a light orange ground, in the figure's own units ------

const QColor kFigure16Ground(252, 219, 150);
const QColor kFigureGround(253, 225, 196);

QPointF towards(qreal degrees, qreal distance)
{
    const qreal r = qDegreesToRadians(degrees);
    return {std::cos(r) * distance, std::sin(r) * distance};
}

// A triangle on a base line whose sides run on beyond the apex: x and y are the outer angles at
// the base corners, z the angle between the two sides beyond the apex, so z = x + y - 180.
QImage figure16(QSize size)
{
    const QPointF left(3, 0), right(8, 0), apex(5.4, 4.3);
    const QPointF leftOn = apex + (apex - left) * 0.35;
    const QPointF rightOn = apex + (apex - right) * 0.35;
    Figure f(size, kFigure16Ground, QRectF(-0.5, -0.6, 12, 6.4), 8);
    f.line({-0.5, 0}, {11.5, 0});
    f.line(left, leftOn);
    f.line(right, rightOn);
    f.angleArc(left, {-0.5, 0}, apex, 15);
    f.label(left, QStringLiteral("ص"), 150, 26);
    f.angleArc(right, {11.5, 0}, apex, 15);
    f.label(right, QStringLiteral("س"), 30, 26);
    f.angleArc(apex, leftOn, rightOn, 13);
    f.label(apex, QStringLiteral("ع"), 90, 26);
    return f.image();
}

// A right trapezoid x l z y with right angles at y and z: xl 5 cm, lz 15 cm, zy 4 cm; xy, the
// side asked for, is 12 cm. Not drawn to scale, as a textbook figure.
QImage figure18(QSize size)
{
    const QPointF y(0, 0), z(6, 0), l(6, 6.2), x(0, 4.6);
    Figure f(size, kFigureGround, QRectF(-1.5, -0.8, 9, 7.6), 14);
    f.polyline({x, l, z, y, x});
    f.rightAngle(y, z, x);
    f.rightAngle(z, y, l);
    f.label(x, QStringLiteral("س"), 150);
    f.label(l, QStringLiteral("ل"), 30);
    f.label(z, QStringLiteral("ع"), 330);
    f.label(y, QStringLiteral("ص"), 210);
    f.length(x, l, QStringLiteral("٥ سم"), 15);
    f.length(l, z, QStringLiteral("١٥ سم"), 26);
    f.length(z, y, QStringLiteral("٤ سم"), 14);
    return f.image();
}

// A line crossed three times by a zigzag: 80° at the upper turn, 70° at the lower turn, 40°
// above the line at the middle crossing; x and y below the line right of the first and the last
// crossing (x = 120°, y = 110°).
QImage figure19(QSize size)
{
    const QPointF p1(2, 0);
    const QPointF upper = p1 + towards(60, 3.4);
    const QPointF p2 = upper + towards(-40, upper.y() / std::sin(qDegreesToRadians(40.0)));
    const QPointF lower = p2 + towards(-40, 3.6);
    const QPointF p3 = lower + towards(70, -lower.y() / std::sin(qDegreesToRadians(70.0)));
    const QPointF start = p1 - towards(60, 1.5);
    const QPointF end = p3 + towards(70, 2.2);
    const QPointF rightOf(1, 0);
    Figure f(size, kFigureGround, QRectF(0, lower.y() - 0.3, 14, upper.y() - lower.y() + 0.6), 10);
    f.line({0, 0}, {14, 0});
    f.polyline({start, upper, lower, end});
    f.angleArc(upper, p1, p2, 15);
    f.label(upper, QStringLiteral("٨٠°"), 270, 30);
    f.angleArc(lower, p2, p3, 15);
    f.label(lower, QStringLiteral("٧٠°"), 90, 30);
    f.angleArc(p2, upper, p2 - rightOf, 18);
    f.label(p2, QStringLiteral("٤٠°"), 160, 34);
    f.angleArc(p1, p1 + rightOf, start, 14);
    f.label(p1, QStringLiteral("س"), 300, 28);
    f.angleArc(p3, p3 + rightOf, lower, 14);
    f.label(p3, QStringLiteral("ص"), 305, 28);
    return f.image();
}

// Three lines through one point, one of them horizontal: 3x and x above it, y and z below it.
// With z a letter of its own, y (equal to x) is not fixed by the figure.
QImage figure20(QSize size)
{
    const QPointF o(0, 0);
    const qreal a = 35; // the right line: x above right of it
    const qreal b = 75; // the middle line: 3x above left of it
    Figure f(size, kFigureGround, QRectF(-5, -3.6, 10, 7.2), 8);
    f.line({-5, 0}, {5, 0});
    f.line(towards(a, 4.4), towards(a + 180, 4.4));
    f.line(towards(b, 3.7), towards(b + 180, 3.7));
    f.angleArc(o, {1, 0}, towards(a, 1), 22);
    f.label(o, QStringLiteral("س"), a / 2, 40);
    f.angleArc(o, towards(b, 1), {-1, 0}, 26);
    f.label(o, QStringLiteral("٣س"), (b + 180) / 2, 44);
    f.angleArc(o, {-1, 0}, towards(a + 180, 1), 22);
    f.label(o, QStringLiteral("ص"), 180 + a / 2, 40);
    f.angleArc(o, towards(a + 180, 1), towards(b + 180, 1), 26);
    f.label(o, QStringLiteral("ع"), 180 + (a + b) / 2, 44);
    return f.image();
}

// --- Option pictures: the answer's letter and an expression that needs two dimensions -------

const QColor kOptionGround(252, 245, 95);

// --- Window icons --------------------------------------------------------------------------

// Drawn on a 32-unit grid in the sixteen standard colours without smoothing, so that every
// pixel keeps a palette colour; a 16 x 16 image is the same drawing halved.

// A yellow pencil from the lower left (its point) to the upper right (its eraser).
void pencil(QPainter &p, QPointF point, qreal length)
{
    const qreal d = length / std::sqrt(2.0);
    const QPointF along(d, -d);
    const QPointF unit = along / length;
    const QPointF across(-unit.y() * 3, unit.x() * 3);
    const QPointF woodEnd = point + unit * 6;
    const QPointF bodyEnd = point + along - unit * 7;
    const QPointF ferruleEnd = point + along - unit * 4;
    fillPolygon(p, vga::black, {point, point + unit * 2 + across * 0.35, point + unit * 2 - across * 0.35});
    fillPolygon(p, vga::olive, {point + unit * 2 + across * 0.35, woodEnd + across, woodEnd - across, point + unit * 2 - across * 0.35});
    fillPolygon(p, vga::yellow, {woodEnd + across, bodyEnd + across, bodyEnd - across, woodEnd - across});
    p.setPen(vga::olive);
    p.drawLine(woodEnd + unit, bodyEnd - unit);
    p.setPen(vga::black);
    fillPolygon(p, vga::silver, {bodyEnd + across, ferruleEnd + across, ferruleEnd - across, bodyEnd - across});
    fillPolygon(p, vga::red, {ferruleEnd + across, point + along + across, point + along - across, ferruleEnd - across});
}

void drawPencilIcon(QPainter &p, const IconImage &)
{
    pencil(p, QPointF(3, 29), 36);
}

void drawNotepadIcon(QPainter &p, const IconImage &)
{
    // The pad, its spiral binding along the top, ruled in blue, a line being written.
    p.setBrush(vga::white);
    p.drawRect(QRectF(2, 6, 22, 24));
    p.setBrush(vga::silver);
    for (int x = 4; x < 23; x += 4)
        p.drawRect(QRectF(x, 4, 2, 4));
    p.setPen(vga::blue);
    for (int y = 12; y < 29; y += 4)
        p.drawLine(QPointF(4, y), QPointF(22, y));
    p.setPen(vga::black);
    p.drawPolyline(std::vector<QPointF>{{5, 19}, {7, 17}, {9, 19}, {11, 17}, {13, 19}, {14, 18}}.data(), 6);
    // The hand holds the pen from the right, its point on the end of the written line.
    pencil(p, QPointF(14, 18), 20);
    fillPolygon(p, vga::yellow, {{17, 13}, {22, 10}, {30, 12}, {31, 20}, {25, 23}, {19, 19}});
    p.drawLine(QPointF(20, 16), QPointF(26, 15));
    p.drawLine(QPointF(21, 19), QPointF(27, 18));
    fillPolygon(p, vga::blue, {{30, 12}, {31, 11}, {31, 21}, {31, 20}});
}

void drawFolderIcon(QPainter &p, const IconImage &)
{
    // The back of the folder with its tab, three papers standing in it, the front flap open.
    fillPolygon(p, vga::olive, {{2, 8}, {10, 8}, {12, 10}, {27, 10}, {27, 27}, {2, 27}});
    for (int i = 0; i < 3; ++i) {
        p.setBrush(vga::white);
        p.drawRect(QRectF(6 + i * 3, 3 + i * 2, 15, 17));
        p.setPen(vga::gray);
        for (int y = 6 + i * 2; y < 17 + i * 2; y += 3)
            p.drawLine(QPointF(8 + i * 3, y), QPointF(19 + i * 3, y));
        p.setPen(vga::black);
    }
    fillPolygon(p, vga::yellow, {{2, 27}, {7, 15}, {31, 15}, {27, 27}});
}

void drawAbcIcon(QPainter &p, const IconImage &spec)
{
    // Ornate capitals: a bold italic serif face, each letter in its own colour.
    const bool two = twoColours(spec);
    QFont face(QStringLiteral("DejaVu Serif"));
    face.setBold(true);
    face.setItalic(true);
    drawCapital(p, QStringLiteral("A"), QRectF(0, 0, 16, 17), two ? vga::black : vga::red, face);
    drawCapital(p, QStringLiteral("B"), QRectF(15, 5, 16, 17), two ? vga::black : vga::blue, face);
    drawCapital(p, QStringLiteral("C"), QRectF(5, 15, 16, 17), two ? vga::black : vga::green, face);
}

// A question mark in a circle: red on white (look 0), black on white (two colours), white on a
// green disc (look 2).
void drawQuestionIcon(QPainter &p, const IconImage &spec)
{
    const bool onDisc = spec.look == 2;
    drawSignOnDisc(p, QStringLiteral("?"), onDisc ? vga::green : vga::white,
                   twoColours(spec) ? vga::black : onDisc ? vga::white : vga::red, 26);
}

// --- Metafile pictures, in twips ---------------------------------------------------------

// An arrow stuck in the centre of a target: four azure shapes without outline, the rings one
// even-odd shape so that the screen shows between them.
void target(WmfWriter &writer, QSize box)
{
    const QColor azure(0, 127, 255);
    const QPointF centre(box.width() * 0.44, box.height() * 0.58);
    const qreal radius = box.width() * 0.42;

    QPainterPath rings;
    rings.setFillRule(Qt::OddEvenFill);
    for (int i = 5; i >= 1; --i) {
        const qreal r = radius * i / 5.0;
        rings.addEllipse(centre, r, r * 0.96);
    }
    fillSolid(writer, rings, azure);

    // The arrow comes in from the upper right; its point is buried in the centre.
    const QPointF direction = QPointF(-1, 1.05) / std::hypot(1.0, 1.05);
    const QPointF normal(-direction.y(), direction.x());
    const QPointF tip = centre - direction * radius * 0.05;
    const QPointF tail = tip - direction * radius * 1.25;
    const qreal shaft = radius * 0.045;
    QPainterPath stick;
    stick.addPolygon(QPolygonF({tip + normal * shaft, tip - normal * shaft, tail - normal * shaft, tail + normal * shaft}));
    stick.closeSubpath();
    fillSolid(writer, stick, azure);

    // The fletching: a feather on each side of the tail.
    QPainterPath feathers;
    for (qreal side : {1.0, -1.0}) {
        const QPointF base = tail + direction * radius * 0.05;
        feathers.addPolygon(QPolygonF({base + normal * side * shaft, base + direction * radius * 0.32 + normal * side * shaft,
                                       base + direction * radius * 0.12 + normal * side * radius * 0.2,
                                       base - direction * radius * 0.08 + normal * side * radius * 0.2}));
        feathers.closeSubpath();
    }
    fillSolid(writer, feathers, azure);

    // The nock at the very end of the shaft.
    QPainterPath nock;
    nock.addEllipse(tail, shaft * 2.2, shaft * 2.2);
    fillSolid(writer, nock, azure);
}

// --- Title art -----------------------------------------------------------------------------

// The photograph: an office where people work at computer screens; the nearest, at the right in
// front, wears a headset. Drawn as a scene, then given a camera's softness, grain and darker
// corners.
QImage titlePhotograph()
{
    const QSize size(1254, 1024);
    QImage sharp(size, QImage::Format_RGB32);
    QPainter p(&sharp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The back wall, its windows with blinds, the ceiling lights and the carpet.
    QLinearGradient wall(0, 0, 0, 560);
    wall.setColorAt(0, QColor(214, 210, 198));
    wall.setColorAt(1, QColor(172, 166, 152));
    p.fillRect(QRect(0, 0, size.width(), 560), wall);
    p.fillRect(QRect(0, 0, size.width(), 70), QColor(232, 232, 226));
    for (int x = 80; x < size.width(); x += 300)
        p.fillRect(QRect(x, 22, 180, 26), QColor(255, 255, 246));
    for (int x = 60; x < size.width() - 200; x += 420) {
        QLinearGradient sky(0, 110, 0, 420);
        sky.setColorAt(0, QColor(190, 215, 240));
        sky.setColorAt(1, QColor(236, 242, 248));
        p.fillRect(QRect(x, 110, 300, 310), sky);
        for (int y = 118; y < 420; y += 18)
            p.fillRect(QRect(x, y, 300, 7), QColor(222, 224, 222));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 118, 112), 8));
        p.drawRect(QRect(x, 110, 300, 310));
        p.setPen(Qt::NoPen);
    }
    QLinearGradient carpet(0, 560, 0, size.height());
    carpet.setColorAt(0, QColor(92, 96, 110));
    carpet.setColorAt(1, QColor(58, 60, 70));
    p.fillRect(QRect(0, 560, size.width(), size.height() - 560), carpet);

    auto monitor = [&p](QRectF screen, QColor glow) {
        p.setBrush(QColor(36, 36, 40));
        p.drawRoundedRect(screen.adjusted(-8, -8, 8, 8), 6, 6);
        QLinearGradient light(screen.topLeft(), screen.bottomRight());
        light.setColorAt(0, glow.lighter(130));
        light.setColorAt(1, glow);
        p.setBrush(light);
        p.drawRect(screen);
        // A program's window: its title bar and lines of text.
        p.setBrush(QColor(20, 60, 150));
        p.drawRect(QRectF(screen.left() + 6, screen.top() + 6, screen.width() - 12, screen.height() * 0.1));
        p.setBrush(QColor(250, 250, 250, 200));
        for (qreal y = screen.top() + screen.height() * 0.25; y < screen.bottom() - 10; y += screen.height() * 0.12)
            p.drawRect(QRectF(screen.left() + 12, y, screen.width() * 0.6, screen.height() * 0.05));
        p.setBrush(QColor(50, 50, 54));
        p.drawRect(QRectF(screen.center().x() - 10, screen.bottom() + 8, 20, screen.height() * 0.18));
        p.drawRect(QRectF(screen.center().x() - screen.width() * 0.22, screen.bottom() + 8 + screen.height() * 0.18,
                          screen.width() * 0.44, 8));
    };
    auto person = [&p](QPointF head, qreal scale, QColor shirt, QColor skin, QColor hair, bool facingLeft) {
        const qreal s = scale;
        const qreal turn = facingLeft ? -1 : 1;
        // Chair back, body and the arm reaching to the keyboard.
        p.setBrush(QColor(30, 30, 34));
        p.drawRoundedRect(QRectF(head.x() - turn * 10 * s - 40 * s, head.y() + 60 * s, 80 * s, 150 * s), 12 * s, 12 * s);
        QPainterPath body;
        body.moveTo(head.x() - 55 * s, head.y() + 250 * s);
        body.cubicTo(head.x() - 60 * s, head.y() + 90 * s, head.x() - 30 * s, head.y() + 55 * s, head.x(), head.y() + 52 * s);
        body.cubicTo(head.x() + 30 * s, head.y() + 55 * s, head.x() + 60 * s, head.y() + 90 * s, head.x() + 55 * s, head.y() + 250 * s);
        body.closeSubpath();
        p.setBrush(shirt);
        p.drawPath(body);
        QPainterPath arm;
        arm.moveTo(head.x(), head.y() + 90 * s);
        arm.cubicTo(head.x() + turn * 60 * s, head.y() + 120 * s, head.x() + turn * 90 * s, head.y() + 150 * s,
                    head.x() + turn * 140 * s, head.y() + 150 * s);
        arm.lineTo(head.x() + turn * 140 * s, head.y() + 175 * s);
        arm.cubicTo(head.x() + turn * 80 * s, head.y() + 178 * s, head.x() + turn * 30 * s, head.y() + 150 * s,
                    head.x() - turn * 10 * s, head.y() + 130 * s);
        arm.closeSubpath();
        p.setBrush(shirt.darker(115));
        p.drawPath(arm);
        p.setBrush(skin);
        p.drawEllipse(QPointF(head.x() + turn * 145 * s, head.y() + 162 * s), 14 * s, 11 * s);
        // Neck, head in profile with nose and ear, hair.
        p.drawRect(QRectF(head.x() - 11 * s, head.y() + 25 * s, 22 * s, 32 * s));
        p.drawEllipse(head, 32 * s, 38 * s);
        p.drawEllipse(QPointF(head.x() + turn * 31 * s, head.y() + 4 * s), 6 * s, 8 * s);
        p.setBrush(skin.darker(112));
        p.drawEllipse(QPointF(head.x() - turn * 6 * s, head.y() + 2 * s), 7 * s, 10 * s);
        QPainterPath hairline;
        hairline.moveTo(head.x() - 34 * s, head.y() + 6 * s);
        hairline.cubicTo(head.x() - 38 * s, head.y() - 40 * s, head.x() + 30 * s, head.y() - 52 * s, head.x() + turn * 34 * s,
                         head.y() - 12 * s);
        hairline.cubicTo(head.x() + turn * 10 * s, head.y() - 24 * s, head.x() - turn * 20 * s, head.y() - 10 * s,
                         head.x() - turn * 30 * s, head.y() + 20 * s);
        hairline.closeSubpath();
        p.setBrush(hair);
        p.drawPath(hairline);
    };
    auto desk = [&p](QRectF top) {
        p.setBrush(QColor(150, 118, 84));
        p.drawRect(top);
        p.setBrush(QColor(104, 80, 56));
        p.drawRect(QRectF(top.left(), top.bottom(), top.width(), top.height() * 2.2));
    };

    // The far row: a long desk, three screens and two colleagues at work.
    desk(QRectF(0, 520, size.width(), 26));
    monitor(QRectF(140, 392, 150, 106), QColor(120, 170, 220));
    monitor(QRectF(560, 392, 150, 106), QColor(110, 160, 210));
    monitor(QRectF(960, 392, 150, 106), QColor(125, 175, 225));
    person(QPointF(400, 400), 0.55, QColor(160, 60, 60), QColor(206, 160, 124), QColor(40, 30, 24), true);
    person(QPointF(820, 404), 0.55, QColor(60, 110, 90), QColor(222, 180, 146), QColor(90, 60, 30), true);

    // The near desk with its screen and keyboard, and the nearest worker in a headset.
    desk(QRectF(0, 800, 900, 40));
    monitor(QRectF(150, 540, 360, 240), QColor(100, 150, 210));
    p.setBrush(QColor(225, 225, 220));
    p.drawRect(QRectF(460, 790, 240, 18));
    const QPointF head(860, 560);
    const qreal s = 1.6;
    person(head, s, QColor(40, 70, 140), QColor(218, 170, 132), QColor(30, 22, 18), true);
    // The headset: a band over the crown, the ear cup and the microphone's boom to the mouth.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 22), 9 * s / 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(head.x() - 36 * s, head.y() - 46 * s, 72 * s, 80 * s), 20 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 28, 30));
    p.drawEllipse(QPointF(head.x() + 6 * s, head.y() + 2 * s), 14 * s, 17 * s);
    p.setPen(QPen(QColor(28, 28, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(head.x() + 2 * s, head.y() + 14 * s), QPointF(head.x() - 30 * s, head.y() + 28 * s));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(head.x() - 32 * s, head.y() + 28 * s), 6 * s, 5 * s);
    p.end();

    // A camera's softness, grain and darker corners.
    return photographed(sharp, {.vignette = 0.28, .grain = 4, .seed = 0x7a11u});
}

// A small gold star, one of the bitmap pieces set among the lettering.
QImage starPiece()
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(150, 24, 12));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? 11.5 : 4.5;
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF at(12 + r * std::cos(a), 12 + r * std::sin(a));
        i == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    QRadialGradient gold(12, 10, 12);
    gold.setColorAt(0, QColor(255, 250, 190));
    gold.setColorAt(1, QColor(230, 170, 20));
    p.fillPath(star, gold);
    return image;
}

// Graded lettering: an offset shadow, the letters shaded from the top colour to the bottom one
// in bands, and a thin outline.
LetteringStyle gradedLettering(QColor top, QColor bottom, QColor outline, int shadowOffset)
{
    return {evenShade(top, bottom, 10), outline, 10, QColor(40, 20, 5), QPoint(shadowOffset, shadowOffset)};
}

// The title art: the photograph over nearly the whole frame, and over its upper half the title
// in two large lines of shaded lettering and a shorter line below them, set off by star pieces.
void titleArt(WmfWriter &writer, QSize box)
{
    writer.stretchDib(QRect(90, 90, box.width() - 180, box.height() - 180), titlePhotograph());
    const QColor red(170, 20, 10), gold(255, 214, 60), brown(60, 10, 0);
    const LetteringLine lines[] = {
        {QStringLiteral("اختبار القدرات"), QRectF(700, 250, 9400, 1450), gradedLettering(gold, red, brown, 70)},
        {QStringLiteral("في الرياضيات"), QRectF(1400, 1800, 8000, 1450), gradedLettering(gold, red, brown, 70)},
        {QStringLiteral("ثلاثون سؤالا"), QRectF(2600, 3400, 5600, 800),
         gradedLettering(QColor(255, 255, 225), QColor(240, 170, 40), brown, 45)},
    };
    const QRectF third = writeLetteringLines(writer, lines)[2];
    const QImage star = starPiece();
    const int side = 420;
    for (qreal x : {third.left() - side - 150, third.right() + 150})
        writer.stretchDib(QRect(int(x), int(third.center().y() - side / 2), side, side), star);
}

// A section banner: two centred lines of lettering shaded from orange to yellow, on a transparent
// ground.
void sectionBanner(WmfWriter &writer, QSize box, const QString &section, const QString &count)
{
    const QColor orange(240, 120, 0), yellow(255, 238, 70), outline(110, 40, 0);
    const LetteringLine lines[] = {
        {section, QRectF(150, 80, box.width() - 300, box.height() * 0.5), gradedLettering(yellow, orange, outline, 45)},
        {count, QRectF(box.width() * 0.25, box.height() * 0.62, box.width() * 0.5, box.height() * 0.32),
         gradedLettering(yellow, orange, outline, 45)},
    };
    writeLetteringLines(writer, lines);
}

// The statement panel: dark green at its top and bottom edges, pale along its middle.
const PanelStyle kStatementPanel{.edge = QColor(28, 111, 24), .middle = QColor(220, 234, 205)};
// The statements of one exam sheet are set at much the same size: the short ones no larger.
constexpr qreal kStatementLargestFont = 38;

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    // One sage-green damask serves every screen but the title screen, in two crops.
    addBackgroundCrops(recipes, [](QSize size) { return damaskTexture(size, QColor(154, 169, 140), 14, 0x7a4du); },
                       {exams::kBackground1, exams::kBackground2});
    // The relation symbols of the section 2 intro.
    recipes.push_back(legendRecipe(exams::kLegend, 60, 16));
    addFigures(recipes, exams::kQuestions, {{16, figure16}, {18, figure18}, {19, figure19}, {20, figure20}});
    addStatementPictures(recipes, exams::kQuestions, kStatementPanel, kStatementLargestFont);
    recipes.push_back(twipsRecipe(exams::kTitleArt, titleArt));
    recipes.push_back(twipsRecipe(exams::kBanner1, [](WmfWriter &writer, QSize box) {
        sectionBanner(writer, box, QStringLiteral("أولا: مسائل الاختيار من متعدد"), QStringLiteral("عشرون سؤالا"));
    }));
    recipes.push_back(twipsRecipe(exams::kBanner2, [](WmfWriter &writer, QSize box) {
        sectionBanner(writer, box, QStringLiteral("ثانيا: مسائل المقارنات"), QStringLiteral("عشرة أسئلة"));
    }));
    recipes.push_back(twipsRecipe(exams::kTarget, target));
    addStatementMetafiles(recipes, exams::kQuestions, kStatementPanel, MetafileFit::OwnBox);
    addOptionPictures(recipes, exams::kQuestions, OptionLook{kOptionGround});
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kNotepadIcon), {kLargeIcon, kSmallIcon}, drawNotepadIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kPencilIcon), {kLargeIcon, kSmallIcon}, drawPencilIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kAbcIcon), {kLargeTwoColourIcon, kLargeIcon}, drawAbcIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kQuestionIcon), {kLargeIcon, kLargeTwoColourIcon, {kLargeIcon.size, kLargeIcon.colors, 2}}, drawQuestionIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kFolderIcon), {kLargeIcon, kSmallIcon}, drawFolderIcon));
    return recipes;
}

} // namespace assetgen
