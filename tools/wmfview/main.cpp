/*
 * Draws one metafile at its natural size for 96 dots per inch on a white ground and saves it as
 * PNG. The file is read, its size worked out and checked, and only then is the image made and the
 * records played into it. Each failure prints its reason and ends with 1; a wrong number of
 * arguments ends with 2.
 */
#include "exam/platform/picture.h"
#include "exam/platform/wmfplayer.h"
#include "exam/platform/wmfreader.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

constexpr double kLogicalDpi = 96;
// A metafile without a placeable header states no units per inch; take its window in twips.
constexpr double kAssumedUnitsPerInch = 1440;

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: wmfview IN.wmf OUT.png\n";
        return 2;
    }
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        err << args[1] << ": " << file.errorString() << '\n';
        return 1;
    }
    QString error;
    const auto metafile = platform::WmfReader::read(file.readAll(), &error);
    if (!metafile) {
        err << args[1] << ": " << error << '\n';
        return 1;
    }
    const double unitsPerInch = metafile->placeable ? metafile->unitsPerInch : kAssumedUnitsPerInch;
    // At 1440 units per inch, a window 2880 units wide gives 2880 * 96 / 1440 = 192 pixels.
    const QSize size(qRound(metafile->bounds.width() * kLogicalDpi / unitsPerInch),
                     qRound(metafile->bounds.height() * kLogicalDpi / unitsPerInch));
    // Checked before the image is made, so an outsized header cannot cause a huge allocation.
    if (!platform::Picture::fitsSizeLimit(size, &error)) {
        err << args[1] << ": " << error << '\n';
        return 1;
    }
    // Also catches a window so small that a side rounds to 0 pixels.
    if (size.isEmpty()) {
        err << args[1] << ": natural size " << size.width() << " x " << size.height() << " cannot be drawn\n";
        return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const bool finished = platform::WmfPlayer::play(*metafile, painter, QRectF(image.rect()), &error);
    // The painter must let go of the image before it is saved.
    painter.end();
    if (!finished) {
        err << args[1] << ": " << error << '\n';
        return 1;
    }
    if (!image.save(args[2], "PNG")) {
        err << args[2] << ": cannot be written\n";
        return 1;
    }
    QTextStream(stdout) << args[1] << ": " << size.width() << " x " << size.height() << ", "
                        << metafile->records.size() << " records\n";
    return 0;
}
