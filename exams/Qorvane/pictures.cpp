// Qorvane's picture assets: the recipes the build-time generator draws them from.

#include "exams/Qorvane/pictures.h"
#include "exams/Qorvane/questions.h"
#include "tools/assetgen/backgroundcrops.h"
#include "tools/assetgen/figure.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/legend.h"
#include "tools/assetgen/lettering.h"
#include "tools/assetgen/photograph.h"
#include "tools/assetgen/questionpictures.h"
#include "tools/assetgen/texture.h"

#include <QFont>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace assetgen;

// The title art's photograph: an office of telephone agents wearing headsets at their screens,
// seen down the room from behind the front row, daylight from windows on the left.
class TitlePhotograph
{
public:
    static constexpr QSize kSize{1254, 1024};

    QImage draw()
    {
        QImage image(kSize, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        room(p);
        // Far things first: the rows of desks and the plants standing between them.
        const qreal rows[] = {11.0, 8.4, 6.0, 3.7};
        struct Plant {
            qreal x, z, height;
        };
        const Plant plants[] = {{5.7, 12.3, 1.1}, {-5.5, 10.2, 1.0}, {5.6, 7.3, 1.0}, {-4.9, 4.9, 1.1}};
        const Plant *next = std::begin(plants);
        for (qreal z : rows) {
            for (; next != std::end(plants) && next->z > z; ++next)
                plant(p, next->x, next->z, next->height);
            row(p, z);
        }
        daylight(p);
        p.end();
        // A camera's softness, grain and darker corners.
        return photographed(image, {.vignette = 0.28, .grain = 3.7f, .seed = 0x7e11u});
    }

private:
    static constexpr qreal kFocal = 820;
    static constexpr qreal kEye = 1.75;
    static constexpr QPointF kVanishing{700, 410};

    static QPointF at(qreal x, qreal y, qreal z)
    {
        return {kVanishing.x() + x * kFocal / z, kVanishing.y() + (kEye - y) * kFocal / z};
    }

    static void quad(QPainter &p, const QBrush &brush, QPointF a, QPointF b, QPointF c, QPointF d)
    {
        const QPointF points[] = {a, b, c, d};
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawPolygon(points, 4);
    }

    // Wall, floor, ceiling with its light panels, and the windows of the left wall.
    void room(QPainter &p)
    {
        constexpr qreal kBack = 14, kNear = 1.2, kLeft = -6, kRight = 6.5, kCeiling = 3.1;
        QLinearGradient wall(at(0, kCeiling, kBack), at(0, 0, kBack));
        wall.setColorAt(0, QColor(214, 208, 196));
        wall.setColorAt(1, QColor(188, 182, 170));
        quad(p, wall, at(kLeft, kCeiling, kBack), at(kRight, kCeiling, kBack), at(kRight, 0, kBack), at(kLeft, 0, kBack));

        QLinearGradient floor(at(0, 0, kBack), QPointF(0, kSize.height()));
        floor.setColorAt(0, QColor(92, 100, 112));
        floor.setColorAt(1, QColor(52, 58, 70));
        quad(p, floor, at(kLeft, 0, kBack), at(kRight, 0, kBack), at(kRight, 0, kNear), at(kLeft, 0, kNear));

        QLinearGradient ceiling(QPointF(0, 0), at(0, kCeiling, kBack));
        ceiling.setColorAt(0, QColor(206, 206, 202));
        ceiling.setColorAt(1, QColor(228, 226, 220));
        quad(p, ceiling, at(kLeft, kCeiling, kNear), at(kRight, kCeiling, kNear), at(kRight, kCeiling, kBack), at(kLeft, kCeiling, kBack));
        for (qreal z = 2.5; z < kBack; z += 2.2) {
            for (qreal x : {-3.5, 0.0, 3.5}) {
                quad(p, QColor(250, 250, 244), at(x - 0.6, kCeiling, z), at(x + 0.6, kCeiling, z), at(x + 0.6, kCeiling, z + 0.6),
                     at(x - 0.6, kCeiling, z + 0.6));
            }
        }

        QLinearGradient rightWall(at(kRight, 0, kNear), at(kRight, 0, kBack));
        rightWall.setColorAt(0, QColor(170, 164, 150));
        rightWall.setColorAt(1, QColor(200, 194, 182));
        quad(p, rightWall, at(kRight, kCeiling, kNear), at(kRight, kCeiling, kBack), at(kRight, 0, kBack), at(kRight, 0, kNear));

        QLinearGradient leftWall(at(kLeft, 0, kNear), at(kLeft, 0, kBack));
        leftWall.setColorAt(0, QColor(176, 170, 158));
        leftWall.setColorAt(1, QColor(206, 200, 188));
        quad(p, leftWall, at(kLeft, kCeiling, kNear), at(kLeft, kCeiling, kBack), at(kLeft, 0, kBack), at(kLeft, 0, kNear));
        // Tall windows with a bright sky, parted by mullions.
        for (qreal z = 2.0; z < 13; z += 2.4) {
            QLinearGradient sky(at(kLeft, 2.8, z), at(kLeft, 0.9, z));
            sky.setColorAt(0, QColor(196, 226, 250));
            sky.setColorAt(0.7, QColor(236, 246, 255));
            sky.setColorAt(1, QColor(214, 232, 222));
            quad(p, sky, at(kLeft, 2.8, z), at(kLeft, 2.8, z + 1.8), at(kLeft, 0.9, z + 1.8), at(kLeft, 0.9, z));
            p.setPen(QPen(QColor(120, 118, 112), std::max(1.5, 40 / z)));
            p.drawLine(at(kLeft, 1.85, z), at(kLeft, 1.85, z + 1.8));
            p.drawLine(at(kLeft, 2.8, z + 0.9), at(kLeft, 0.9, z + 0.9));
        }
        // A clock and a notice board on the back wall.
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(245, 245, 240));
        const QPointF clock = at(2.0, 2.4, kBack);
        p.drawEllipse(clock, 14, 14);
        p.drawLine(clock, clock + QPointF(0, -9));
        p.drawLine(clock, clock + QPointF(7, 2));
        quad(p, QColor(150, 110, 70), at(-2.2, 2.3, kBack), at(-0.6, 2.3, kBack), at(-0.6, 1.5, kBack), at(-2.2, 1.5, kBack));
        for (int i = 0; i < 5; ++i) {
            const qreal x = -2.1 + 0.3 * i;
            quad(p, i % 2 ? QColor(250, 250, 250) : QColor(255, 240, 170), at(x, 2.2 - 0.05 * i, kBack),
                 at(x + 0.24, 2.2 - 0.05 * i, kBack), at(x + 0.24, 1.85 - 0.05 * i, kBack), at(x, 1.85 - 0.05 * i, kBack));
        }
    }

    // Sunlight falling through the windows across the floor and the desks.
    void daylight(QPainter &p)
    {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        for (qreal z = 2.0; z < 13; z += 2.4) {
            QLinearGradient beam(at(-6, 2, z), at(-1, 0, z + 2));
            beam.setColorAt(0, QColor(90, 84, 60));
            beam.setColorAt(1, QColor(0, 0, 0));
            quad(p, beam, at(-6, 2.8, z), at(-6, 2.8, z + 1.8), at(-1.5, 0, z + 3.4), at(-2.5, 0, z + 1.2));
        }
        p.restore();
    }

    // One row of desks at depth z with its agents sitting on the near side, facing their screens.
    void row(QPainter &p, qreal z)
    {
        const qreal deskFront = z + 0.2, deskBack = z + 0.95, top = 0.76;
        quad(p, QColor(70, 72, 80), at(-5.2, top, deskFront), at(5.2, top, deskFront), at(5.2, 0.05, deskFront), at(-5.2, 0.05, deskFront));
        QLinearGradient wood(at(0, top, deskBack), at(0, top, deskFront));
        wood.setColorAt(0, QColor(196, 168, 128));
        wood.setColorAt(1, QColor(214, 188, 150));
        quad(p, wood, at(-5.2, top, deskBack), at(5.2, top, deskBack), at(5.2, top, deskFront), at(-5.2, top, deskFront));
        // Fabric screens between the places.
        quad(p, QColor(74, 96, 140), at(-5.2, 1.3, deskBack), at(5.2, 1.3, deskBack), at(5.2, top, deskBack), at(-5.2, top, deskBack));
        for (qreal x = -5.2; x <= 5.3; x += 1.3) {
            quad(p, QColor(64, 84, 124), at(x - 0.02, 1.15, deskBack), at(x + 0.02, 1.15, deskBack), at(x + 0.02, 1.15, deskFront + 0.1),
                 at(x - 0.02, 1.15, deskFront + 0.1));
            quad(p, QColor(84, 108, 152), at(x, 1.15, deskFront + 0.1), at(x, 1.15, deskBack), at(x, top, deskBack), at(x, top, deskFront + 0.1));
        }
        int seat = 0;
        for (qreal x = -4.55; x < 5; x += 1.3, ++seat) {
            monitor(p, x, deskBack - 0.18, seat + int(z * 7));
            keyboard(p, x, deskFront + 0.25);
        }
        seat = 0;
        for (qreal x = -4.55; x < 5; x += 1.3, ++seat) {
            const int who = seat + int(z * 5);
            if (who % 5 == 3)
                chair(p, x + 0.1, z - 0.1);
            else
                agent(p, x + 0.05 * (who % 3 - 1), z - 0.15, who);
        }
    }

    void monitor(QPainter &p, qreal x, qreal z, int which)
    {
        const qreal w = 0.27, bottom = 0.9, top = 1.23;
        const qreal s = kFocal / z;
        // The screen's glow on the fabric behind it.
        QRadialGradient glow(at(x, 1.05, z), 0.5 * s);
        glow.setColorAt(0, QColor(170, 210, 255, 110));
        glow.setColorAt(1, QColor(170, 210, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(at(x, 1.05, z), 0.5 * s, 0.4 * s);
        quad(p, QColor(40, 40, 44), at(x - 0.05, bottom, z), at(x + 0.05, bottom, z), at(x + 0.08, 0.76, z), at(x - 0.08, 0.76, z));
        quad(p, QColor(24, 24, 28), at(x - w, top, z), at(x + w, top, z), at(x + w, bottom, z), at(x - w, bottom, z));
        const QPointF a = at(x - w + 0.02, top - 0.02, z), b = at(x + w - 0.02, bottom + 0.02, z);
        const QRectF screen(a, b);
        QLinearGradient light(screen.topLeft(), screen.bottomRight());
        const QColor hues[] = {QColor(120, 190, 255), QColor(150, 220, 240), QColor(180, 200, 255), QColor(110, 200, 220)};
        light.setColorAt(0, hues[which % 4].lighter(125));
        light.setColorAt(1, hues[which % 4].darker(110));
        p.fillRect(screen, light);
        // Windows of the agents' programs: a title bar and lines of a form.
        p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), screen.height() * 0.12), QColor(20, 60, 150));
        const QRectF pane(screen.left() + screen.width() * 0.08, screen.top() + screen.height() * 0.22, screen.width() * 0.55, screen.height() * 0.66);
        p.fillRect(pane, QColor(245, 248, 255));
        p.setPen(QPen(QColor(120, 130, 150), std::max(0.8, screen.height() * 0.04)));
        for (int i = 1; i < 5; ++i) {
            const qreal y = pane.top() + pane.height() * i / 5.5;
            p.drawLine(QPointF(pane.left() + pane.width() * 0.1, y), QPointF(pane.right() - pane.width() * (0.1 + 0.1 * ((which + i) % 3)), y));
        }
    }

    void keyboard(QPainter &p, qreal x, qreal z)
    {
        quad(p, QColor(46, 46, 50), at(x - 0.22, 0.78, z + 0.12), at(x + 0.22, 0.78, z + 0.12), at(x + 0.22, 0.78, z), at(x - 0.22, 0.78, z));
    }

    void chair(QPainter &p, qreal x, qreal z)
    {
        const qreal s = kFocal / z;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(36, 38, 44));
        p.drawRoundedRect(QRectF(at(x - 0.24, 1.05, z), at(x + 0.24, 0.5, z)), 0.06 * s, 0.06 * s);
        p.drawRect(QRectF(at(x - 0.03, 0.5, z), at(x + 0.03, 0.15, z)));
        p.drawRect(QRectF(at(x - 0.25, 0.15, z), at(x + 0.25, 0.1, z)));
    }

    // An agent seen from behind: chair, shoulders and arms, the back of the head and the
    // headset's band, ear cups and microphone.
    void agent(QPainter &p, qreal x, qreal z, int who)
    {
        const qreal s = kFocal / z;
        const QColor shirts[] = {QColor(40, 70, 140), QColor(230, 232, 236), QColor(150, 40, 50), QColor(60, 110, 80),
                                 QColor(90, 90, 100), QColor(200, 170, 120), QColor(120, 60, 130)};
        const QColor hairs[] = {QColor(30, 22, 18), QColor(70, 45, 25), QColor(20, 20, 22), QColor(110, 80, 50), QColor(45, 35, 30)};
        const QColor skins[] = {QColor(224, 180, 150), QColor(190, 140, 105), QColor(150, 105, 75), QColor(236, 196, 170)};
        const QColor shirt = shirts[who % 7];
        const QColor hair = hairs[(who * 3) % 5];
        const QColor skin = skins[(who * 7) % 4];
        const bool scarf = who % 4 == 1;

        chair(p, x, z + 0.05);
        // Arms reach forward to the keyboard.
        p.setPen(Qt::NoPen);
        p.setBrush(shirt.darker(115));
        p.drawEllipse(QRectF(at(x - 0.3, 1.1, z), at(x - 0.14, 0.78, z)));
        p.drawEllipse(QRectF(at(x + 0.14, 1.1, z), at(x + 0.3, 0.78, z)));
        QPainterPath torso;
        torso.moveTo(at(x - 0.23, 1.12, z));
        torso.quadTo(at(x, 1.2, z), at(x + 0.23, 1.12, z));
        torso.lineTo(at(x + 0.19, 0.62, z));
        torso.lineTo(at(x - 0.19, 0.62, z));
        torso.closeSubpath();
        QLinearGradient cloth(at(x - 0.23, 1, z), at(x + 0.23, 1, z));
        cloth.setColorAt(0, shirt.lighter(118));
        cloth.setColorAt(1, shirt.darker(125));
        p.setBrush(cloth);
        p.drawPath(torso);
        p.setBrush(skin.darker(108));
        p.drawRect(QRectF(at(x - 0.045, 1.24, z), at(x + 0.045, 1.15, z)));
        // Ears, then the head with its hair.
        p.setBrush(skin);
        p.drawEllipse(at(x - 0.098, 1.33, z), 0.022 * s, 0.035 * s);
        p.drawEllipse(at(x + 0.098, 1.33, z), 0.022 * s, 0.035 * s);
        const QPointF head = at(x, 1.35, z);
        p.setBrush(scarf ? QColor(60, 60, 90) : hair);
        if (scarf)
            p.drawEllipse(head + QPointF(0, 0.02 * s), 0.125 * s, 0.15 * s);
        else
            p.drawEllipse(head, 0.095 * s, 0.12 * s);
        // The headset: a band over the crown, two ear cups, a boom to the mouth.
        const qreal band = std::max(1.2, 0.018 * s);
        p.setPen(QPen(QColor(30, 30, 34), band, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF arc(at(x - 0.11, 1.49, z), at(x + 0.11, 1.22, z));
        p.drawArc(arc, 0, 180 * 16);
        p.setPen(QPen(QColor(70, 70, 76), std::max(0.8, 0.008 * s)));
        p.drawLine(at(x - 0.115, 1.31, z), at(x - 0.16, 1.24, z));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(22, 22, 26));
        p.drawEllipse(at(x - 0.112, 1.34, z), 0.03 * s, 0.045 * s);
        p.drawEllipse(at(x + 0.112, 1.34, z), 0.03 * s, 0.045 * s);
        p.setBrush(QColor(90, 90, 96));
        p.drawEllipse(at(x - 0.16, 1.24, z), 0.012 * s, 0.012 * s);
    }

    void plant(QPainter &p, qreal x, qreal z, qreal height)
    {
        const qreal s = kFocal / z;
        quad(p, QColor(150, 90, 50), at(x - 0.22, 0.45, z), at(x + 0.22, 0.45, z), at(x + 0.16, 0, z), at(x - 0.16, 0, z));
        std::mt19937 random(std::uint32_t(x * 100 + z * 10));
        for (int i = 0; i < 26; ++i) {
            const qreal angle = -90 + (qreal(random() % 1000) / 1000 - 0.5) * 150;
            const qreal length = (0.3 + qreal(random() % 1000) / 1000 * 0.7) * height;
            const QPointF base = at(x, 0.45, z);
            const qreal radians = angle * M_PI / 180;
            const QPointF tip = base + QPointF(std::cos(radians), std::sin(radians)) * length * s;
            p.save();
            p.translate((base + tip) / 2);
            p.rotate(angle);
            const int g = 90 + int(random() % 70);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30 + g / 4, g, 40));
            p.drawEllipse(QPointF(0, 0), length * s / 2, 0.06 * s);
            p.restore();
        }
    }
};

// The title art: the office scene stretched over the whole frame, and over its upper three
// fifths the program's name and what it tests in shaded letters with a shadow and an outline.
void titleArt(WmfWriter &writer, QSize box)
{
    writer.stretchDib(QRect(QPoint(0, 0), box), TitlePhotograph().draw());
    // The screen shows the art 213 twips short of its right edge: the lines centre on what shows.
    const qreal middle = exams::kTitleScreenSize.width / 2.0;
    const LetteringLine lines[] = {
        {QStringLiteral("كورفان"), QRectF(middle - 2600, 250, 5200, 1750),
         {bandedShade(QColor(255, 236, 120), QColor(250, 160, 20), QColor(190, 60, 10), 12), QColor(90, 20, 0), 45,
          QColor(40, 20, 10), QPoint(110, 110)}},
        {QStringLiteral("اختبار القدرات"), QRectF(middle - 4300, 2150, 8600, 1350),
         {bandedShade(QColor(200, 245, 255), QColor(40, 150, 230), QColor(10, 50, 150), 10), QColor(255, 255, 255), 40,
          QColor(10, 20, 50), QPoint(90, 90)}},
        {QStringLiteral("في الرياضيات"), QRectF(middle - 3600, 3600, 7200, 1300),
         {bandedShade(QColor(230, 255, 190), QColor(90, 200, 60), QColor(20, 110, 30), 10), QColor(255, 255, 255), 40,
          QColor(10, 40, 10), QPoint(90, 90)}},
    };
    writeLetteringLines(writer, lines);
}

// A section banner on a transparent ground: the section's name shaded from brown to gold with a
// dark outline, its number of questions in gold with a grey shadow.
void sectionBanner(WmfWriter &writer, QSize box, const QString &section, const QString &count)
{
    const qreal margin = box.width() * 0.03;
    const LetteringStyle brown{bandedShade(QColor(110, 50, 10), QColor(190, 120, 30), QColor(250, 210, 90), 10),
                               QColor(60, 25, 0), 28, QColor(), QPoint()};
    const LetteringStyle gold{bandedShade(QColor(255, 240, 150), QColor(240, 190, 40), QColor(200, 140, 10), 8),
                              QColor(150, 100, 0), 16, QColor(120, 120, 120), QPoint(70, 70)};
    const LetteringLine lines[] = {
        {section, QRectF(margin, box.height() * 0.05, box.width() - 2 * margin, box.height() * 0.48), brown},
        {count, QRectF(box.width() * 0.25, box.height() * 0.6, box.width() * 0.5, box.height() * 0.34), gold},
    };
    writeLetteringLines(writer, lines);
}

// An archery target turned away to the right, its rings blue and white, an arrow in its centre.
void target(WmfWriter &writer, QSize)
{
    const QPointF centre(1600, 1850);
    QTransform turned;
    turned.translate(centre.x(), centre.y());
    turned.rotate(-12);
    turned.scale(0.62, 1.0);
    const QColor blue(20, 80, 200), navy(10, 30, 100), white(255, 255, 255);
    // Every part has the same navy outline.
    auto outlined = [&writer, navy](const QPainterPath &path, QColor colour) { fillSolid(writer, path, colour, 30, navy); };
    // The stand behind the face.
    const QColor leg(70, 120, 220);
    outlined(polygonShape(QPolygon({QPoint(1500, 2600), QPoint(1640, 2600), QPoint(1200, 3500), QPoint(1060, 3500)})), leg);
    outlined(polygonShape(QPolygon({QPoint(1700, 2600), QPoint(1840, 2600), QPoint(2320, 3500), QPoint(2180, 3500)})), leg);
    // The face's rim, seen edge-on at the side turned away.
    QPainterPath rim;
    rim.addEllipse(QPointF(90, 0), 1500, 1500);
    outlined(turned.map(rim), navy);
    const qreal radii[] = {1500, 1220, 940, 660, 380};
    for (std::size_t i = 0; i < std::size(radii); ++i) {
        QPainterPath ring;
        ring.addEllipse(QPointF(0, 0), radii[i], radii[i]);
        outlined(turned.map(ring), i % 2 == 0 ? blue : white);
    }
    QPainterPath centreSpot;
    centreSpot.addEllipse(QPointF(0, 0), 130, 130);
    outlined(turned.map(centreSpot), white);
    // The arrow comes in from the upper right; its head is buried in the centre.
    const QPointF tip = centre;
    const QPointF tail(3250, 380);
    const QLineF shaft(tip, tail);
    const QPointF along = (tail - tip) / shaft.length();
    const QPointF across(-along.y(), along.x());
    auto point = [&](qreal a, qreal b) { return (tip + along * a + across * b).toPoint(); };
    outlined(polygonShape(QPolygon({point(0, -40), point(shaft.length(), -40), point(shaft.length(), 40), point(0, 40)})), white);
    for (qreal side : {-1.0, 1.0}) {
        outlined(polygonShape(QPolygon({point(shaft.length() - 650, side * 40), point(shaft.length() - 250, side * 300),
                                    point(shaft.length() + 40, side * 300), point(shaft.length() - 150, side * 40)})),
                 blue);
    }
}

// The figures of lengths and areas stand on light orange, those of angles on pale yellow.
const QColor kMeasureFigureGround(255, 222, 173);
const QColor kAngleFigureGround(255, 255, 204);

QString cm(const char *length)
{
    return QString::fromUtf8(length) + QStringLiteral(" سم");
}

// Two right triangles LZM and YXM, their sides LM, YM on one line and ZM, XM on another, meeting
// at M: LZ = 2.7, YM = 10, MX = 8, so YX = 6 and LM = 4.5.
QImage figure16(QSize size)
{
    const QPointF m(0, 0), x(-8, 0), y(-8, 6), z(3.6, 0), l(3.6, -2.7);
    Figure f(size, kMeasureFigureGround, QRectF(-8, -2.7, 13.4, 8.7), 24);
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
    Figure f(size, kMeasureFigureGround, QRectF(-1.1, 0, 8.1, 3), 28);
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
QImage figure19(QSize size)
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
    Figure f(size, kAngleFigureGround, extent, 14);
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
QImage figure20(QSize size)
{
    const qreal half = 70 * M_PI / 180;
    const QPointF m(0, 0), x(std::cos(half), std::sin(half)), z(std::cos(half), -std::sin(half)), y(1 / std::cos(half), 0);
    Figure f(size, kAngleFigureGround, QRectF(-1.15, -1, 1.4 + y.x(), 2), 22);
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
const QColor kOptionGround(255, 255, 128);
// The answer buttons that show these pictures are 57 pixels high; their face inside the frame
// shows the middle 53 pixels of a taller picture, whose ink then keeps to a band within them.
constexpr int kButtonFaceHeight = 53;
constexpr int kShownInkHeight = kButtonFaceHeight - 10;

// Window icons, drawn on a 32-unit grid in the sixteen standard colours without smoothing, so
// that every pixel keeps a palette colour; the 16 x 16 images are the same drawing halved.

// A hand seen from the side, fingers to the right, its wrist in a blue cuff at the left.
void hand(QPainter &p, QPointF at, bool two)
{
    const QColor skin = two ? vga::white : vga::yellow;
    const qreal x = at.x(), y = at.y();
    fillPolygon(p, two ? vga::black : vga::blue, {{x - 6, y - 1}, {x, y - 2}, {x, y + 7}, {x - 6, y + 8}});
    fillPolygon(p, skin, {{x, y - 2}, {x + 7, y - 3}, {x + 11, y - 1}, {x + 11, y + 7}, {x + 6, y + 8}, {x, y + 7}});
    for (int finger = 0; finger < 3; ++finger)
        p.drawRect(QRectF(x + 9, y + 0 + finger * 2.5, 5, 2));
    fillPolygon(p, skin, {{x + 4, y - 3}, {x + 9, y - 7}, {x + 11, y - 6}, {x + 8, y - 1}});
}

// A printed page: a white sheet with lines of print.
void drawPage(QPainter &p, const IconImage &icon, QRectF page)
{
    const bool two = twoColours(icon);
    p.setBrush(vga::white);
    p.drawRect(page);
    p.setPen(two ? vga::black : vga::gray);
    for (qreal y = page.top() + 3; y < page.bottom() - 2; y += 2.5)
        p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    p.setPen(vga::black);
}

void drawPageIcon(QPainter &p, const IconImage &icon)
{
    const bool two = twoColours(icon);
    drawPage(p, icon, QRectF(12, 1, 17, 22));
    if (!two) {
        p.setBrush(vga::red);
        p.drawRect(QRectF(15, 3, 6, 3));
    }
    hand(p, QPointF(7, 20), two);
}

void drawCardIndexIcon(QPainter &p, const IconImage &icon)
{
    const bool two = twoColours(icon);
    // The cards stand in the open box; one is lifted out of it by the hand coming from the right.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(vga::white);
        p.drawRect(QRectF(3 + i * 2, 13 - i, 17, 9));
    }
    p.setBrush(vga::white);
    p.drawRect(QRectF(9, 1, 14, 13));
    p.setPen(two ? vga::black : vga::blue);
    p.drawLine(QPointF(11, 5), QPointF(20, 5));
    p.setPen(two ? vga::black : vga::red);
    p.drawLine(QPointF(11, 8), QPointF(18, 8));
    p.setPen(vga::black);
    fillPolygon(p, two ? vga::black : vga::maroon, {{1, 17}, {24, 17}, {28, 14}, {28, 27}, {24, 30}, {1, 30}});
    fillPolygon(p, two ? vga::white : vga::olive, {{24, 17}, {28, 14}, {28, 27}, {24, 30}});
    p.setBrush(two ? vga::white : vga::silver);
    p.drawRect(QRectF(8, 21, 8, 4));
    // The hand, mirrored: its cuff at the right edge, its fingers over the lifted card.
    p.save();
    p.translate(41, 0);
    p.scale(-1, 1);
    hand(p, QPointF(11, 7), two);
    p.restore();
}

void drawPenIcon(QPainter &p, const IconImage &icon)
{
    const bool two = twoColours(icon);
    // A ballpoint pen lying from the lower left to the upper right.
    fillPolygon(p, two ? vga::white : vga::blue, {{9, 27}, {4, 22}, {22, 4}, {27, 9}});
    fillPolygon(p, two ? vga::black : vga::navy, {{22, 4}, {25, 1}, {31, 7}, {27, 9}});
    fillPolygon(p, two ? vga::white : vga::silver, {{9, 27}, {4, 22}, {2, 28}, {3, 29}});
    fillPolygon(p, vga::black, {{2, 28}, {1, 31}, {4, 30}});
    fillPolygon(p, two ? vga::black : vga::silver, {{23, 9}, {14, 18}, {15, 19}, {24, 10}});
}

void drawWritingIcon(QPainter &p, const IconImage &icon)
{
    const bool two = twoColours(icon);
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
    fillPolygon(p, two ? vga::white : vga::blue, {{14, 23}, {16, 17}, {27, 4}, {29, 6}, {18, 19}});
    fillPolygon(p, vga::black, {{14, 23}, {15, 20}, {17, 21}});
    const QColor skin = two ? vga::white : vga::yellow;
    fillPolygon(p, skin, {{17, 15}, {23, 12}, {30, 15}, {30, 23}, {24, 24}, {18, 20}});
    p.drawLine(QPointF(20, 18), QPointF(25, 18));
    p.drawLine(QPointF(21, 21), QPointF(26, 21));
}

void drawFolderIcon(QPainter &p, const IconImage &icon)
{
    const bool two = twoColours(icon);
    const QColor folder = two ? vga::white : vga::yellow;
    fillPolygon(p, two ? vga::white : vga::olive, {{2, 7}, {10, 7}, {12, 9}, {26, 9}, {26, 27}, {2, 27}});
    p.setBrush(vga::white);
    p.drawRect(QRectF(7, 3, 15, 18));
    p.setPen(two ? vga::black : vga::gray);
    for (int y = 6; y < 18; y += 3)
        p.drawLine(QPointF(9, y), QPointF(20, y));
    p.setPen(vga::black);
    fillPolygon(p, folder, {{2, 27}, {7, 14}, {31, 14}, {26, 27}});
}

void drawAbcIcon(QPainter &p, const IconImage &icon)
{
    const bool two = twoColours(icon);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setBold(true);
    drawCapital(p, QStringLiteral("A"), QRectF(0, 0, 16, 16), two ? vga::black : vga::red, face);
    drawCapital(p, QStringLiteral("B"), QRectF(14, 6, 16, 16), two ? vga::black : vga::blue, face);
    drawCapital(p, QStringLiteral("C"), QRectF(4, 15, 16, 16), two ? vga::black : vga::gray, face);
}

} // namespace

namespace assetgen {

Recipes deliverableRecipes()
{
    Recipes recipes;
    // One paper texture serves every screen but the title screen, in three crops.
    addBackgroundCrops(recipes, [](QSize size) { return paperTexture(size, QColor(228, 215, 183), 0x51a7u); },
                       {exams::kBackground1, exams::kBackground2, exams::kBackground3});
    recipes.push_back(twipsRecipe(exams::kTitleArt, titleArt));
    recipes.push_back(twipsRecipe(exams::kBanner1, [](WmfWriter &writer, QSize box) {
        sectionBanner(writer, box, QStringLiteral("أولاً: مسائل الاختيار من متعدد"), QStringLiteral("عشرون سؤالاً"));
    }));
    recipes.push_back(twipsRecipe(exams::kBanner2, [](WmfWriter &writer, QSize box) {
        sectionBanner(writer, box, QStringLiteral("ثانياً: مسائل المقارنات"), QStringLiteral("عشرة أسئلة"));
    }));
    recipes.push_back(twipsRecipe(exams::kTarget, target));
    recipes.push_back(legendRecipe(exams::kLegend, 72, 24));
    addStatementPictures(recipes, exams::kQuestions);
    addFigures(recipes, exams::kQuestions,
               {{16, figure16}, {17, rectangleFigure}, {18, rectangleFigure}, {19, figure19}, {20, figure20}});
    addOptionPictures(recipes, exams::kQuestions, [](int, const exams::OptionPicture &option) {
        return OptionLook{kOptionGround, option.asset.size.height > kButtonFaceHeight ? qreal(kShownInkHeight) : 0};
    });
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kPageIcon), {kLargeIcon, kSmallIcon}, drawPageIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kCardIndexIcon), {kLargeIcon, kSmallIcon}, drawCardIndexIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kPenIcon), {kLargeIcon, kSmallIcon}, drawPenIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kWritingIcon), {kLargeIcon, kSmallIcon}, drawWritingIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kFolderIcon), {kLargeIcon, kSmallIcon}, drawFolderIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kExclamationIcon), {kLargeIcon, kLargeIcon, kLargeTwoColourIcon}, drawExclamationIcon));
    recipes.push_back(gridIconRecipe(fileNameOf(exams::kAbcIcon), {kLargeTwoColourIcon, kLargeIcon}, drawAbcIcon));
    return recipes;
}

} // namespace assetgen
