/*
 * Builds four small files in memory with the asset generator's own writers and saves them at the
 * end: a bitmap, an icon and two metafiles. One metafile exercises shapes, object selection and
 * saved state, the other text, an embedded bitmap and a path. The exit code is 2 for wrong usage,
 * 1 when a file fails and 0 otherwise.
 */
#include "tools/assetgen/writers/assetfile.h"
#include "tools/assetgen/writers/bmpwriter.h"
#include "tools/assetgen/writers/icowriter.h"
#include "tools/assetgen/writers/wmfwriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

using namespace Qt::StringLiterals;
using assetgen::IcoWriter;
using assetgen::WmfWriter;

// fuzz_seeds DIR: writes small valid BMP, ICO and WMF files into DIR/bmp, DIR/ico and DIR/wmf.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: fuzz_seeds DIR\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const QString &sub : {u"bmp"_s, u"ico"_s, u"wmf"_s})
        root.mkpath(sub);

    // A BMP row is padded to four bytes, so a width of 7 at 24 bits takes 24 bytes for 21 of
    // pixels.
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(qRgba(200, 40, 10, 255));
    QPainter(&image).fillRect(2, 1, 3, 3, QColor(10, 90, 250, 0));

    // A writer that fails leaves an empty optional here; it is reported only in the loop at the
    // end.
    QList<std::pair<QString, std::optional<QByteArray>>> files;
    QString error;
    files.append({u"bmp/small.bmp"_s, assetgen::BmpWriter::write(image, &error)});
    files.append({u"ico/two.ico"_s, IcoWriter::write({{image.scaled(32, 32), IcoWriter::Colors::Sixteen},
                                                       {image.scaled(16, 16), IcoWriter::Colors::Two}},
                                                      &error)});

    WmfWriter shapes(QRect(0, 0, 1000, 800), 1440);
    shapes.setWindowOrg(QPoint(0, 0));
    shapes.setWindowExt(QSize(1000, 800));
    const int pen = shapes.createPen(Qt::blue, 10, Qt::DashLine);
    shapes.selectObject(pen);
    shapes.selectObject(shapes.createHatchBrush(WmfWriter::Hatch::Cross, Qt::red));
    shapes.setPolyFillMode(Qt::WindingFill);
    // The star crosses itself, so the winding mode set before it decides that its middle is
    // filled.
    shapes.polygon(QPolygon({QPoint(500, 50), QPoint(760, 900), QPoint(70, 370), QPoint(930, 370), QPoint(240, 900)}));
    shapes.saveDc();
    shapes.selectObject(shapes.createSolidBrush(Qt::green));
    shapes.ellipse(QRect(100, 100, 300, 200));
    // The hatch brush chosen before saveDc() is current again, so the green brush fills the
    // ellipse alone.
    shapes.restoreDc();
    shapes.deleteObject(pen);
    shapes.rectangle(QRect(600, 100, 300, 200));
    shapes.polyPolygon({QPolygon(QRect(10, 10, 100, 100)), QPolygon(QRect(30, 30, 40, 40))});
    shapes.polyline(QPolygon({QPoint(0, 0), QPoint(999, 799), QPoint(0, 799)}));
    shapes.moveTo(QPoint(5, 5));
    shapes.lineTo(QPoint(900, 10));
    files.append({u"wmf/shapes.wmf"_s, shapes.finish(&error)});

    WmfWriter text(QRect(0, 0, 2000, 600), 1440);
    text.setBkMode(false);
    text.setTextColor(Qt::darkGreen);
    text.setTextAlign(6 | 24);
    text.selectObject(text.createFont({.face = u"Arial"_s, .height = -240, .weight = 700, .charset = 178}));
    text.textOut(QPoint(1000, 300), u"التالي >>"_s);
    text.extTextOut(QPoint(1000, 500), u"أ)  12"_s, 4, QRect(0, 0, 2000, 600));
    text.extTextOut(QPoint(100, 100), u"ab"_s, 0, {}, {100, 120});
    text.stretchDib(QRect(0, 0, 400, 300), image);
    QPainterPath path;
    path.addEllipse(QRectF(1500, 50, 400, 400));
    text.addPath(path);
    files.append({u"wmf/text.wmf"_s, text.finish(&error)});

    // The first failure ends the run; files saved before it stay on disk.
    for (const auto &[name, data] : files) {
        if (!data || !assetgen::AssetFile::save(root.filePath(name), *data, &error)) {
            err << name << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}
