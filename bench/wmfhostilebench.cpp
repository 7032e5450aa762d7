// wmfhostilebench [-n RUNS] [FILE.wmf ...]: reads and plays each hostile metafile of the player's
// test rows onto 800 x 800 pixels, RUNS times, after the metafiles given (the title art, as a
// baseline of what a real picture takes), and prints for each the median reading and playing
// time, whether it played to its end or stopped at the work budget, and the peak resident set.

#include "exam/platform/wmfplayer.h"
#include "exam/platform/wmfreader.h"
#include "tests/rawmetafile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void run(const QString &name, const QByteArray &data, int runs)
{
    std::vector<double> reading;
    std::vector<double> playing;
    QString error;
    bool finished = false;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto metafile = platform::WmfReader::read(data, &error);
        reading.push_back(timer.nsecsElapsed() / 1e6);
        if (!metafile) {
            std::printf("%-42s refused by the reader: %s\n", qPrintable(name), qPrintable(error));
            return;
        }
        QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        timer.restart();
        QPainter painter(&image);
        finished = platform::WmfPlayer::play(*metafile, painter, QRectF(image.rect()), &error);
        painter.end();
        playing.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("%-42s read %8.2f ms, play %8.2f ms, %s, peak %ld KB\n", qPrintable(name), median(reading),
                median(playing), finished ? "to its end" : qPrintable(u"stopped: "_s + error), peakResidentKb());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    int runs = 3;
    if (args.size() >= 2 && args.first() == QLatin1String("-n")) {
        args.removeFirst();
        runs = std::max(1, args.takeFirst().toInt());
    }
    for (const QString &path : std::as_const(args)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
            return 1;
        }
        run(path, file.readAll(), runs);
    }
    for (const wmfcases::Hostile &metafile : wmfcases::hostileMetafiles())
        run(QString::fromLatin1(metafile.name), metafile.data, runs);
    return 0;
}
