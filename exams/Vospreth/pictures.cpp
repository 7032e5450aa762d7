// Vospreth's picture assets: the recipes the build-time generator draws them from.

#include "exams/Vospreth/pictures.h"
#include "exams/Vospreth/questions.h"
#include "tools/assetgen/figure.h"
#include "tools/assetgen/fontcheck.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/legend.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/photograph.h"
#include "tools/assetgen/questionpictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using namespace assetgen;

// Fine horizontal stripes: the top row dark, then two rows of each tone in turn.
QImage backgroundTexture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const QRgb dark = qRgb(0xE4, 0xE4, 0xCA);
    const QRgb light = qRgb(0xF0, 0xF0, 0xE2);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb tone = ((y + 1) / 2) % 2 == 0 ? dark : light;
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line, line + image.width(), tone);
    }
    return image;
}

// --- Figure pictures: black line drawings with Arabic letters on pale yellow -------------

const QColor kFigureGround(0xF5, 0xE4, 0x9C);

// Every figure is drawn in its picture's pixels, its labels in bold Naskh (the degree sign, which
// Naskh lacks, from Noto Sans).
const QStringList kLabelFamilies{QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans")};
constexpr qreal kLabelSize = 17;

// Triangle XYZ with the altitude ZL onto XY: XL = 8, LY = 12, ZL = 6, so XZ = 10 and the
// triangle XLZ is 40 % of XYZ.
QImage figure16(QSize size)
{
    Figure f(size, kFigureGround, kLabelFamilies);
    const qreal unit = 14.5;
    const QPointF x(22, 140);
    const QPointF l = x + QPointF(8 * unit, 0);
    const QPointF y = x + QPointF(20 * unit, 0);
    const QPointF z = l - QPointF(0, 6 * unit);
    f.polygon({x, y, z});
    f.line(z, l);
    f.rightAngle(l, y, z, 10);
    f.text(x, QPointF(-10, 14), QStringLiteral("س"), kLabelSize);
    f.text(y, QPointF(10, 14), QStringLiteral("ص"), kLabelSize);
    f.text(z, QPointF(0, -14), QStringLiteral("ع"), kLabelSize);
    f.text(l, QPointF(0, 16), QStringLiteral("ل"), kLabelSize);
    f.text((x + z) / 2, QPointF(-30, -6), QStringLiteral("10 سم"), 15);
    f.text((z + l) / 2, QPointF(24, 0), QStringLiteral("6 سم"), 15);
    return f.image();
}

// Isosceles triangle XYZ with base angles 65°: ZX produced beyond X makes the exterior angle
// 130°, and YL drawn parallel to ZX below the base makes m the alternate angle of Z.
QImage figure17(QSize size)
{
    Figure f(size, kFigureGround, kLabelFamilies);
    const qreal base = 128;
    const qreal tan65 = std::tan(65.0 * M_PI / 180);
    const QPointF y(100, 178);
    const QPointF z = y + QPointF(base, 0);
    const QPointF x = (y + z) / 2 - QPointF(0, base / 2 * tan65 * 0.999);
    const QPointF beyond = x + unitVector(x - z) * 50;
    const QPointF l = y + unitVector(x - z) * -100;
    f.polygon({x, y, z});
    f.line(x, beyond);
    f.line(y, l);
    f.tick(x, y);
    f.tick(x, z);
    f.arrow(z, z + (x - z) * 0.6);
    f.arrow(l, y);
    f.angleArc(x, beyond, y, 16);
    f.text(Figure::inAngle(x, beyond, y, 34), {}, QStringLiteral("130°"), 14);
    f.angleArc(y, z, l, 26);
    f.text(Figure::inAngle(y, z, l, 42), {}, QStringLiteral("م"), kLabelSize);
    f.text(x, QPointF(10, -12), QStringLiteral("س"), kLabelSize);
    f.text(y, QPointF(-14, -4), QStringLiteral("ص"), kLabelSize);
    f.text(z, QPointF(14, -4), QStringLiteral("ع"), kLabelSize);
    f.text(l, QPointF(10, 10), QStringLiteral("ل"), kLabelSize);
    return f.image();
}

// Right triangle XYZ (the right angle at X) with LM parallel to YZ: the angle of XY with LM
// is Y = 3k, Z = 2k, so k = 18 and h = 180 - 2k = 144.
QImage figure19(QSize size)
{
    Figure f(size, kFigureGround, kLabelFamilies);
    const qreal tan36 = std::tan(36.0 * M_PI / 180);
    const QPointF x(70, 170);
    const QPointF z = x + QPointF(210, 0);
    const QPointF y = x - QPointF(0, 210 * tan36);
    const QPointF direction = unitVector(z - y);
    const QPointF p = x + (y - x) * 0.45; // LM meets XY
    const QPointF q = p + direction * ((x.y() - p.y()) / direction.y()); // LM meets XZ
    const QPointF lEnd = p - direction * 45;
    const QPointF mEnd = q + direction * 48;
    f.polygon({x, y, z});
    f.line(lEnd, mEnd);
    f.rightAngle(x, y, z, 10);
    f.arrow(lEnd, mEnd);
    f.arrow(y, z);
    f.angleArc(p, x, q, 18);
    f.text(Figure::inAngle(p, x, q, 32), {}, QStringLiteral("3ك"), 15);
    f.angleArc(z, x, y, 30);
    f.text(Figure::inAngle(z, x, y, 48), {}, QStringLiteral("2ك"), 15);
    f.angleArc(q, x, mEnd, 14);
    f.text(Figure::inAngle(q, x, mEnd, 30), QPointF(-6, 4), QStringLiteral("هـْ"), 15);
    f.text(x, QPointF(-12, 10), QStringLiteral("س"), kLabelSize);
    f.text(y, QPointF(-10, -10), QStringLiteral("ص"), kLabelSize);
    f.text(z, QPointF(12, 4), QStringLiteral("ع"), kLabelSize);
    f.text(lEnd, QPointF(-8, -10), QStringLiteral("ل"), kLabelSize);
    f.text(mEnd, QPointF(8, 10), QStringLiteral("م"), kLabelSize);
    return f.image();
}

// Triangle XYZ in the semicircle on YZ, XY = 8 and XZ = 4: the half-disc less the triangle is
// 10π - 16, 15.4 with π = 3.14.
QImage figure20(QSize size)
{
    Figure f(size, kFigureGround, kLabelFamilies);
    const qreal r = 150;
    const QPointF o(175, 180);
    const qreal unit = r / std::sqrt(20.0);
    const QPointF y = o - QPointF(r, 0);
    const QPointF z = o + QPointF(r, 0);
    const QPointF x = y + QPointF(8 * unit * 2 / std::sqrt(5.0), -8 * unit / std::sqrt(5.0));
    QPainterPath halfDisc;
    halfDisc.moveTo(z);
    halfDisc.arcTo(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), 0, 180);
    halfDisc.closeSubpath();
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({x, y, z}));
    triangle.closeSubpath();
    f.fill(halfDisc.subtracted(triangle), QColor(170, 170, 170));
    f.path(halfDisc);
    f.polygon({x, y, z});
    f.rightAngle(x, y, z, 11);
    f.text(x, QPointF(6, -14), QStringLiteral("س"), kLabelSize);
    f.text(y, QPointF(-10, 12), QStringLiteral("ص"), kLabelSize);
    f.text(z, QPointF(10, 12), QStringLiteral("ع"), kLabelSize);
    f.text((x + y) / 2, QPointF(8, 14), QStringLiteral("8 سم"), 15);
    f.text((x + z) / 2, QPointF(-16, 12), QStringLiteral("4 سم"), 15);
    return f.image();
}

// --- Window icons: drawn at 32 x 32 and scaled down, smoothed, on a transparent ground ----

// A green tick beside a green-and-white chequered cone.
void drawTickIcon(QPainter &painter, const IconImage &)
{
    const QPolygonF cone({{3, 29}, {10, 4}, {17, 29}});
    painter.save();
    QPainterPath clip;
    clip.addPolygon(cone);
    painter.setClipPath(clip);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QColor colour = (row + column) % 2 ? QColor(0, 128, 0) : QColor(255, 255, 255);
            painter.fillRect(QRectF(3 + column * 3.5, 4 + row * 3.6, 3.5, 3.6), colour);
        }
    }
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(cone);
    painter.setPen(QPen(QColor(0, 200, 0), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{16, 17}, {21, 24}, {30, 7}}));
}

// A hand laying a sheet of paper on a tray of papers.
void drawTrayIcon(QPainter &painter, const IconImage &)
{
    painter.setPen(QPen(Qt::black, 1));
    // The tray, seen from the front, with the edges of the papers in it.
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(QPolygonF({{2, 22}, {8, 17}, {30, 17}, {24, 22}}));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(QPolygonF({{5, 21}, {9, 18}, {27, 18}, {23, 21}}));
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(QRectF(2, 22, 22, 7));
    painter.drawPolygon(QPolygonF({{24, 22}, {30, 17}, {30, 24}, {24, 29}}));
    // The sheet coming down onto the tray.
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(QPolygonF({{9, 13}, {15, 6}, {29, 8}, {23, 15}}));
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    painter.drawLine(QPointF(15, 9), QPointF(24, 10.3));
    painter.drawLine(QPointF(13, 11), QPointF(22, 12.3));
    // The hand holding the sheet's far corner between thumb and fingers, with a blue cuff.
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(QColor(255, 255, 0));
    QPainterPath hand;
    hand.moveTo(22, 9);
    hand.cubicTo(21, 6, 23, 3, 26, 3);
    hand.lineTo(30, 4);
    hand.lineTo(30, 10);
    hand.cubicTo(28, 12, 25, 12, 24, 10);
    hand.closeSubpath();
    painter.drawPath(hand);
    painter.drawLine(QPointF(24, 10), QPointF(27, 8));
    painter.drawLine(QPointF(25, 11.5), QPointF(28, 9.5));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRect(QRectF(29, 2, 3, 9));
}

QFont iconFont(const QString &family, qreal pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    return font;
}

// The letters A, B and C: a red A, a blue black-letter B and a grey C; in two colours all
// black.
void drawAbcIcon(QPainter &painter, const IconImage &icon)
{
    const bool two = twoColours(icon);
    const QColor a = two ? Qt::black : QColor(255, 0, 0);
    const QColor b = two ? Qt::black : QColor(0, 0, 255);
    const QColor c = two ? Qt::black : QColor(128, 128, 128);
    painter.setFont(iconFont(QStringLiteral("Liberation Serif"), 15, true));
    painter.setPen(a);
    drawCheckedText(painter, QRectF(0, 0, 14, 16), Qt::AlignCenter, QStringLiteral("A"));
    painter.setFont(iconFont(QStringLiteral("DejaVu Math TeX Gyre"), 16, false));
    painter.setPen(b);
    drawCheckedText(painter, QRectF(15, 0, 17, 17), Qt::AlignCenter, QString::fromUcs4(U"\U0001D56D", 1));
    painter.setFont(iconFont(QStringLiteral("Liberation Sans"), 15, true));
    painter.setPen(c);
    drawCheckedText(painter, QRectF(8, 16, 16, 16), Qt::AlignCenter, QStringLiteral("C"));
}

// --- Statement pictures ------------------------------------------------------------------

// Dark green at the top and bottom edges, pale across the middle, a thin black frame.
const PanelStyle kStatementPanel{.edge = QColor(34, 130, 60), .middle = QColor(228, 246, 222),
                                 .frame = PanelStyle::Frame::Thin};

// --- Option pictures: the answer's letter and its expression, black on the buttons' yellow -

const QColor kOptionGround(255, 255, 128);
// The button faces are 49 to 57 pixels high; the expression stays inside that band, centred.
constexpr qreal kOptionBand = 44;

// --- Title art: a photograph of a computer room under the drawn title ------------------------

// One person at a desk, seen from behind and a little to the side: chair, shoulders, head.
void drawSeatedPerson(QPainter &painter, QPointF head, qreal scale, QColor shirt, QColor hair)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 48));
    painter.drawRoundedRect(QRectF(head.x() - 48 * scale, head.y() + 40 * scale, 96 * scale, 130 * scale),
                            14 * scale, 14 * scale);
    QLinearGradient body(head + QPointF(-60 * scale, 0), head + QPointF(60 * scale, 0));
    body.setColorAt(0, shirt.darker(150));
    body.setColorAt(0.5, shirt);
    body.setColorAt(1, shirt.darker(170));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(head.x() - 58 * scale, head.y() + 26 * scale, 116 * scale, 150 * scale),
                            40 * scale, 40 * scale);
    painter.setBrush(QColor(196, 150, 120));
    painter.drawRect(QRectF(head.x() - 11 * scale, head.y() + 14 * scale, 22 * scale, 22 * scale));
    QRadialGradient skull(head + QPointF(-8 * scale, -10 * scale), 40 * scale);
    skull.setColorAt(0, hair.lighter(140));
    skull.setColorAt(1, hair);
    painter.setBrush(skull);
    painter.drawEllipse(head, 30 * scale, 34 * scale);
}

// A monitor on a desk, its screen glowing.
void drawMonitor(QPainter &painter, QRectF screen, QColor glow)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(205, 200, 188));
    painter.drawRoundedRect(screen.adjusted(-screen.width() * 0.08, -screen.height() * 0.1, screen.width() * 0.08,
                                            screen.height() * 0.14),
                            6, 6);
    painter.drawRect(QRectF(screen.center().x() - screen.width() * 0.15, screen.bottom() + screen.height() * 0.14,
                            screen.width() * 0.3, screen.height() * 0.2));
    QLinearGradient light(screen.topLeft(), screen.bottomRight());
    light.setColorAt(0, glow.lighter(150));
    light.setColorAt(1, glow.darker(130));
    painter.setBrush(light);
    painter.drawRect(screen);
    painter.setPen(QPen(glow.lighter(190), std::max(1.0, screen.height() / 30)));
    for (int row = 1; row < 6; ++row) {
        const qreal y = screen.top() + screen.height() * row / 6.5;
        painter.drawLine(QPointF(screen.left() + screen.width() * 0.1, y),
                         QPointF(screen.left() + screen.width() * (0.5 + 0.08 * (row % 3)), y));
    }
}

QImage titlePhotograph()
{
    QImage image(1254, 1024, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Wall, ceiling lights and a window on the right.
    QLinearGradient wall(0, 0, 0, 1024);
    wall.setColorAt(0, QColor(214, 212, 200));
    wall.setColorAt(0.55, QColor(176, 172, 160));
    wall.setColorAt(1, QColor(96, 92, 88));
    painter.fillRect(image.rect(), wall);
    for (int i = 0; i < 4; ++i) {
        QRadialGradient lamp(QPointF(180 + i * 300, 40), 140);
        lamp.setColorAt(0, QColor(255, 255, 240, 200));
        lamp.setColorAt(1, QColor(255, 255, 240, 0));
        painter.fillRect(QRectF(40 + i * 300, 0, 280, 180), lamp);
    }
    QLinearGradient window(1000, 120, 1254, 520);
    window.setColorAt(0, QColor(190, 214, 236));
    window.setColorAt(1, QColor(130, 168, 206));
    painter.fillRect(QRectF(1010, 130, 230, 380), window);
    painter.fillRect(QRectF(1118, 130, 10, 380), QColor(150, 150, 150));
    // Two rows of desks with monitors and people, the far row smaller.
    const QColor glows[] = {QColor(40, 90, 180), QColor(30, 120, 160), QColor(60, 80, 170)};
    const QColor shirts[] = {QColor(40, 70, 130), QColor(150, 40, 40), QColor(220, 220, 210), QColor(60, 110, 70),
                             QColor(120, 100, 80)};
    const QColor hairs[] = {QColor(30, 22, 18), QColor(70, 50, 30), QColor(20, 20, 20), QColor(110, 80, 50)};
    for (int row = 0; row < 2; ++row) {
        const qreal scale = row == 0 ? 0.55 : 0.85;
        const qreal deskTop = row == 0 ? 560 : 720;
        painter.fillRect(QRectF(0, deskTop, 1254, 26 * scale), QColor(150, 120, 90));
        painter.fillRect(QRectF(0, deskTop + 26 * scale, 1254, 70 * scale), QColor(110, 88, 66));
        const int count = row == 0 ? 6 : 4;
        for (int i = 0; i < count; ++i) {
            const qreal x = (i + 0.5 + (row == 0 ? 0.25 : 0)) * 1254 / count;
            const qreal width = 150 * scale;
            drawMonitor(painter, QRectF(x - width / 2 + 40 * scale, deskTop - 130 * scale, width, 105 * scale),
                        glows[(i + row) % 3]);
            drawSeatedPerson(painter, QPointF(x - 50 * scale, deskTop - 10 * scale), scale,
                             shirts[(i * 2 + row) % 5], hairs[(i + row * 3) % 4]);
        }
    }
    // The nearest student, large at the lower left, wearing a headset.
    const QPointF head(300, 790);
    const qreal scale = 2.1;
    drawMonitor(painter, QRectF(470, 640, 330, 230), QColor(40, 100, 190));
    drawSeatedPerson(painter, head, scale, QColor(50, 80, 140), QColor(28, 20, 16));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 20), 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(head.x() - 66, head.y() - 80, 132, 130), 20 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 30));
    painter.drawEllipse(QPointF(head.x() + 60, head.y() + 4), 20, 28);
    painter.setPen(QPen(QColor(30, 30, 30), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(head.x() + 66, head.y() + 20), QPointF(head.x() + 40, head.y() + 70));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(head.x() + 38, head.y() + 72), 9, 7);
    painter.end();

    // The soft focus and grain of a photograph.
    return photographed(image, {.grain = 3.7f, .seed = 0x7e57u});
}

// The title art: the photograph over the whole frame, the program's name and what it tests over
// its upper half.
void titleArt(WmfWriter &writer, QSize box)
{
    writer.stretchDib(QRect(QPoint(0, 0), box), titlePhotograph());
    const QColor shadow(30, 30, 40);
    const LetteringLine lines[] = {
        {QStringLiteral("Vospreth"), QRectF(1300, 500, 8200, 1700),
         {evenShade(QColor(255, 236, 120), QColor(214, 90, 20), 14), QColor(90, 30, 0), 30, shadow, QPoint(110, 110)},
         letteringFont(QStringLiteral("URW Bookman"))},
        {QStringLiteral("اختبار في الرياضيات"), QRectF(1800, 2350, 7200, 1500),
         {evenShade(QColor(255, 255, 255), QColor(120, 200, 255), 12), {}, 0, shadow, QPoint(110, 110)}},
    };
    writeLetteringLines(writer, lines);
}

// --- Section banners and the target ------------------------------------------------------

// The section banners: the section's name over its number of questions, each banner in its own
// colours, on a transparent ground.
void sectionBanner1(WmfWriter &writer, QSize)
{
    const QColor shadow(60, 60, 60);
    const LetteringLine lines[] = {
        {QStringLiteral("أولاً : مسائل الاختيار من متعدد"), QRectF(250, 120, 8530, 1400),
         {evenShade(QColor(40, 60, 200), QColor(0, 170, 120), 12), {}, 0, shadow, QPoint(80, 80)}},
        {QStringLiteral("عشرون سؤالاً"), QRectF(2300, 1600, 4430, 1050),
         {evenShade(QColor(230, 40, 40), QColor(250, 170, 30), 10), {}, 0, shadow, QPoint(80, 80)}},
    };
    writeLetteringLines(writer, lines);
}

void sectionBanner2(WmfWriter &writer, QSize)
{
    const LetteringLine lines[] = {
        {QStringLiteral("ثانياً : مسائل المقارنات"), QRectF(300, 100, 7900, 1350),
         {evenShade(QColor(200, 20, 120), QColor(60, 40, 200), 12), {}, 0, QColor(60, 60, 60), QPoint(70, 70)}},
        {QStringLiteral("عشرة أسئلة"), QRectF(2300, 1550, 3900, 950),
         {{QColor(Qt::black)}, {}, 0, QColor(150, 150, 150), QPoint(80, 80)}},
    };
    writeLetteringLines(writer, lines);
}

// A blue target seen at an angle, on its stand, an arrow in its centre.
void target(WmfWriter &writer, QSize)
{
    const QColor wood(90, 60, 30);
    strokeLine(writer, QPolygon({QPoint(1500, 2600), QPoint(1000, 3500)}), 90, wood);
    strokeLine(writer, QPolygon({QPoint(1900, 2600), QPoint(2500, 3500)}), 90, wood);
    const QPoint centre(1700, 1750);
    const QColor rings[] = {QColor(0, 0, 160), QColor(255, 255, 255), QColor(0, 70, 220), QColor(255, 255, 255),
                            QColor(30, 130, 255), QColor(255, 255, 255), QColor(0, 0, 190)};
    const QColor rim(0, 0, 90);
    // Turned away to the left, the target shows the thickness of its board on the right.
    fillSolid(writer, ellipseShape(QRect(centre.x() - 1450 + 160, centre.y() - 1650, 2 * 1450, 2 * 1650)), QColor(0, 0, 100),
              30, rim);
    for (int i = 0; i < 7; ++i) {
        const int rx = 1450 - i * 200 - i * 12;
        const int ry = 1650 - i * 228;
        fillSolid(writer, ellipseShape(QRect(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry)), rings[i], i == 0 ? 30 : 0, rim);
    }
    // The arrow comes from the upper right; its shaft ends in the centre.
    strokeLine(writer, QPolygon({centre, QPoint(3200, 250)}), 70, QColor(60, 40, 20));
    const QColor feather(220, 30, 30);
    fillSolid(writer, polygonShape(QPolygon({QPoint(3000, 450), QPoint(3380, 200), QPoint(3300, 620)})), feather);
    fillSolid(writer, polygonShape(QPolygon({QPoint(2800, 650), QPoint(3180, 400), QPoint(3100, 820)})), feather);
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    recipes.push_back(twipsRecipe(exams::kTitleArt, titleArt));
    recipes.push_back(twipsRecipe(exams::kBanner1, sectionBanner1));
    recipes.push_back(twipsRecipe(exams::kBanner2, sectionBanner2));
    recipes.push_back(twipsRecipe(exams::kTarget, target));
    recipes.push_back(bitmapRecipe(exams::kBackground, backgroundTexture));
    recipes.push_back(legendRecipe(exams::kLegend, 56, 18));
    addFigures(recipes, exams::kQuestions, {{16, figure16}, {17, figure17}, {19, figure19}, {20, figure20}});
    addStatementPictures(recipes, exams::kQuestions, kStatementPanel);
    addStatementMetafiles(recipes, exams::kQuestions, kStatementPanel, MetafileFit::ShownBox);
    addOptionPictures(recipes, exams::kQuestions, OptionLook{kOptionGround, kOptionBand});
    constexpr IconEdges kSmooth = IconEdges::Smooth;
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kTickIcon), {kLargeIcon, kSmallIcon}, drawTickIcon, kSmooth));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kTrayIcon), {kLargeIcon, kSmallIcon}, drawTrayIcon, kSmooth));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kAbcIcon), {kLargeTwoColourIcon, kLargeIcon}, drawAbcIcon, kSmooth));
    // Drawn on the grid's pixels, its ring stays whole in black and white.
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kExclamationIcon), {kLargeIcon, kLargeTwoColourIcon, kLargeIcon}, drawExclamationIcon));
    return recipes;
}

} // namespace assetgen
