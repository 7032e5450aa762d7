// wmfplaybench [-n RUNS] [-s SCALE] [-o OUT.png] FILE.wmf ...: plays each metafile onto an image
// of its natural size times SCALE (device pixels per logical pixel), RUNS times, and prints the
// first, the median and the fastest drawing (a picture keeps what it has drawn); -o keeps the last picture drawn, -c compares it with a picture
// kept before (the largest difference of a colour channel, and how many pixels differ by more than 8).

#include "exam/platform/picture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    int runs = 10;
    double scale = 1;
    QString out;
    QString reference;
    while (args.size() >= 2 && args.first().startsWith(u'-')) {
        const QString option = args.takeFirst();
        const QString value = args.takeFirst();
        if (option == QLatin1String("-n"))
            runs = std::max(1, value.toInt());
        else if (option == QLatin1String("-s"))
            scale = std::max(0.1, value.toDouble());
        else if (option == QLatin1String("-o"))
            out = value;
        else if (option == QLatin1String("-c"))
            reference = value;
    }
    for (const QString &path : std::as_const(args)) {
        QString error;
        const auto picture = platform::Picture::load(path, &error);
        if (!picture) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const QSizeF logical(picture->naturalSize());
        QImage image((logical * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            image.fill(Qt::white);
            QElapsedTimer timer;
            timer.start();
            QPainter painter(&image);
            picture->draw(painter, QRectF(QPointF(0, 0), logical));
            painter.end();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        const double first = times.front();
        std::sort(times.begin(), times.end());
        std::printf("%s at %gx: first %.2f ms, median %.2f ms, fastest %.2f ms\n", qPrintable(path), scale, first,
                    times[times.size() / 2], times.front());
        if (!out.isEmpty())
            image.save(out);
        if (!reference.isEmpty()) {
            const QImage kept = QImage(reference).convertToFormat(QImage::Format_ARGB32);
            const QImage drawn = image.convertToFormat(QImage::Format_ARGB32);
            if (kept.size() != drawn.size()) {
                std::printf("  %s has another size\n", qPrintable(reference));
                continue;
            }
            int largest = 0;
            long visible = 0;
            for (int y = 0; y < kept.height(); ++y) {
                const auto *a = reinterpret_cast<const QRgb *>(kept.constScanLine(y));
                const auto *b = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
                for (int x = 0; x < kept.width(); ++x) {
                    const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                            std::abs(qBlue(a[x]) - qBlue(b[x]))});
                    largest = std::max(largest, d);
                    visible += d > 8;
                }
            }
            std::printf("  against %s: largest channel difference %d, %ld pixels differ by more than 8\n",
                        qPrintable(reference), largest, visible);
        }
    }
    return 0;
}
