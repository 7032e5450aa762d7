// programicon <Name> <outdir>: writes the program icon that the deliverable's content names, from
// its embedded assets, as <outdir>/<Name>.ico (the file as embedded, for the program file's icon
// resource) and as one PNG per image size under <outdir>/hicolor/<size>x<size>/apps/<Name>.png
// (for the desktop's icon theme). Where the icon holds several images of one size the deepest
// is written; the theme's common sizes that the icon lacks are rendered from its largest image.

#include "exam/platform/icoreader.h"
#include "exams/deliverables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <map>

namespace {

constexpr int kThemeSizes[] = {16, 32, 48};

// Returns the exit code, so that main can report and leave in one statement.
int fail(const QString &message)
{
    QTextStream(stderr) << "programicon: " << message << '\n';
    return 1;
}

// Replaces an existing file. A write that stores fewer bytes than given counts as a failure.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: programicon <Name> <outdir>"));
    const QString name = arguments[1];
    const QDir out(arguments[2]);

    const exams::Deliverable *deliverable = exams::findDeliverable(name.toStdString());
    if (!deliverable)
        return fail(QStringLiteral("no deliverable %1").arg(name));
    const exam::ExamContent &content = deliverable->content();
    // The content may leave the icon name null, which has to be caught before the resource path is
    // built from it.
    if (!content.programIcon)
        return fail(QStringLiteral("%1 names no program icon").arg(name));

    const QString resource =
        QStringLiteral(":/%1/%2").arg(name, QString::fromUtf8(content.programIcon));
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(resource));
    const QByteArray data = source.readAll();
    QString error;
    // The icon is decoded and checked in full before anything is written, so a bad icon leaves the
    // output folder untouched.
    const auto images = platform::IcoReader::read(data, &error);
    if (!images)
        return fail(QStringLiteral("%1: %2").arg(resource, error));

    std::map<int, QImage> bySize;
    for (const QImage &image : *images) {
        // Images are keyed by width alone and the folder is named size x size, so both rely on
        // square images.
        if (image.width() != image.height())
            return fail(QStringLiteral("%1: an image of %2x%3 is not square")
                            .arg(resource)
                            .arg(image.width())
                            .arg(image.height()));
        // A new key starts with a null image, which the first image replaces. Later only a greater
        // depth wins: of 8, 32 and 32 bits at one size, the first 32-bit image stays.
        QImage &kept = bySize[image.width()];
        if (kept.isNull() || image.depth() > kept.depth())
            kept = image;
    }
    // Taking the last entry of an empty map below would be undefined.
    if (bySize.empty())
        return fail(QStringLiteral("%1 holds no image").arg(resource));

    // The map is ordered by size, so its last entry is the largest. It is copied before sizes are
    // added, so each missing size comes from an image of the icon and not from a scaled one: an
    // icon with only 16 and 24 gets both 32 and 48 from the 24.
    const QImage largest = bySize.rbegin()->second;
    for (int size : kThemeSizes) {
        if (!bySize.contains(size))
            bySize[size] = largest.convertToFormat(QImage::Format_ARGB32)
                               .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // mkpath(".") creates the output folder itself. The bytes read from the resource are written
    // unchanged, not encoded again from the decoded images.
    if (!out.mkpath(QStringLiteral(".")) ||
        !writeFile(out.filePath(name + QStringLiteral(".ico")), data))
        return fail(QStringLiteral("cannot write %1.ico into %2").arg(name, out.path()));
    for (const auto &[size, image] : bySize) {
        // Both %1 markers take the same number, so 48 gives hicolor/48x48/apps.
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path =
            out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QImage largest = bySize.rbegin()->second;
        for (int size : kThemeSizes) {
            if (!bySize.contains(size))
                bySize[size] =
                    largest.convertToFormat(QImage::Format_ARGB32)
                        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }

        if (!out.mkpath(folder) || !image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}
