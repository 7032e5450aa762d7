/*
 * Loads the embedded files of one deliverable, sorts them by file name into groups and paints each
 * group onto one labelled sheet. main takes the names in alphabetical order, gives each to the
 * first role whose pattern matches, and collects the rendered pictures per sheet in a map. Icon
 * files go through iconImages and may give several pictures, while other files go through
 * renderAsset and give one. Once the names are done, composeSheet lays out and paints each group.
 * A file that cannot be rendered or a sheet that cannot be saved is counted and skipped, so the
 * remaining sheets still appear and the exit code becomes 1.
 */
#include "exam/platform/picture.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <vector>

// Renders every embedded asset of a deliverable at its natural size into one PNG per role, each
// picture labelled with its file name, for looking at them side by side.
namespace {

// The first role in main's table whose pattern matches takes the file, so the order of the table
// decides between overlapping patterns.
struct Role {
    const char *sheet;
    QRegularExpression pattern;
};

struct Item {
    QString name;
    QImage image;
};

// The picture as a screen draws it at its natural size.
QImage renderAsset(const QString &path, QString *error)
{
    // On failure a null image is returned and error holds the text that main prints.
    const auto picture = platform::Picture::load(path, error);
    if (!picture)
        return {};
    QImage image(picture->naturalSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before a picture that may leave
    // parts uncovered is drawn on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture->draw(painter, QRectF(QPointF(0, 0), picture->naturalSize()));
    return image;
}

// Every image of an icon file, enlarged pixel by pixel so that each pixel can be seen.
std::vector<QImage> iconImages(const QString &path)
{
    constexpr int kZoom = 4;
    std::vector<QImage> images;
    QImageReader reader(path);
    // imageCount() can be 0 when the reader cannot tell the number, so at least one read is tried.
    // The reader already stands on the first image, hence the jump only from the second on. An
    // unreadable file gives an empty list.
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            break;
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images.push_back(image.scaled(image.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return images;
}

QString label(const Item &item)
{
    return QStringLiteral("%1 (%2 x %3)").arg(item.name).arg(item.image.width()).arg(item.image.height());
}

// Fills rows from left to right, first working out the positions and then painting, because the
// size of the sheet is known only after the last picture is placed. Placed points into items,
// which must stay unchanged until the painting is done.
QImage composeSheet(const std::vector<Item> &items, int maxWidth)
{
    constexpr int kGap = 12;
    constexpr int kLabel = 18;
    struct Placed {
        const Item *item;
        QPoint at;
    };
    std::vector<Placed> placed;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    int x = kGap, y = kGap, rowHeight = 0, width = 0;
    for (const Item &item : items) {
        // A cell is as wide as the wider of picture and label, so a long label under a small icon
        // does not run into its neighbour.
        const QSize size(std::max(item.image.width(), metrics.horizontalAdvance(label(item))), item.image.height());
        // With maxWidth 1400 and x at 1200, a cell of 188 still fits (1200 + 188 + 12 = 1400) and
        // one of 189 starts a new row. The test on x keeps a cell wider than the sheet from
        // leaving an empty row; it gets its own row and widens the sheet.
        if (x > kGap && x + size.width() + kGap > maxWidth) {
            x = kGap;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        placed.push_back({&item, QPoint(x, y + kLabel)});
        x += size.width() + kGap;
        // x already includes the gap after the cell, so width covers the right margin too.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, size.height());
    }
    // rowHeight counts pictures only, so the last row's label strip is added here: one row 50 high
    // gives 12 + 50 + 18 + 12 = 92.
    QImage sheet(std::max(width, 200), y + rowHeight + kLabel + kGap, QImage::Format_RGB32);
    // A ground none of the pictures uses, so that transparent parts and grey pixels show.
    sheet.fill(QColor(70, 96, 130));
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const Placed &p : placed) {
        painter.drawText(p.at + QPoint(0, -5), label(*p.item));
        painter.drawImage(p.at, p.item->image);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The count includes the program name, so 3 to 5 means two to four arguments.
    if (args.size() < 3 || args.size() > 5) {
        std::fprintf(stderr, "usage: contactsheet <Deliverable> <output folder> [scale [name pattern]]\n");
        return 2;
    }
    // A scale and a name pattern look closer at a few pictures.
    const double scale = args.size() > 3 ? args[3].toDouble() : 1.0;
    const QRegularExpression only(args.size() > 4 ? args[4] : QString());
    if (scale <= 0 || !only.isValid()) {
        std::fprintf(stderr, "contactsheet: bad scale or name pattern\n");
        return 2;
    }
    const QString deliverable = args[1];
    const QDir out(args[2]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "contactsheet: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    const Role roles[] = {
        {"title", QRegularExpression(QStringLiteral("^title\\."))},
        {"backgrounds", QRegularExpression(QStringLiteral("^background"))},
        {"intros", QRegularExpression(QStringLiteral("^(banner|target|legend|clipart)"))},
        {"statements", QRegularExpression(QStringLiteral("-statement\\."))},
        {"figures", QRegularExpression(QStringLiteral("-figure\\."))},
        {"options", QRegularExpression(QStringLiteral("-option\\d\\."))},
        {"icons", QRegularExpression(QStringLiteral("^icon-"))},
    };
    std::map<QString, std::vector<Item>> sheets;
    const QDir assets(QStringLiteral(":/") + deliverable);
    const QStringList names = assets.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "contactsheet: no assets under :/%s\n", qPrintable(deliverable));
        return 1;
    }
    int failures = 0;
    for (const QString &name : names) {
        if (!only.match(name).hasMatch())
            continue;
        QString sheet = QStringLiteral("other");
        for (const Role &role : roles) {
            if (role.pattern.match(name).hasMatch()) {
                sheet = QLatin1String(role.sheet);
                break;
            }
        }
        // Icons skip the scale argument, since iconImages has already enlarged them.
        if (name.endsWith(QStringLiteral(".ico"))) {
            const std::vector<QImage> images = iconImages(assets.filePath(name));
            for (std::size_t i = 0; i < images.size(); ++i)
                sheets[sheet].push_back({QStringLiteral("%1 #%2").arg(name).arg(i + 1), images[i]});
            continue;
        }
        QString error;
        QImage image = renderAsset(assets.filePath(name), &error);
        if (image.isNull()) {
            std::fprintf(stderr, "contactsheet: %s\n", qPrintable(error));
            ++failures;
            continue;
        }
        if (scale != 1.0)
            image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        sheets[sheet].push_back({name, image});
    }
    for (const auto &[sheet, items] : sheets) {
        const QString path = out.filePath(deliverable + QLatin1Char('-') + sheet + QStringLiteral(".png"));
        // The row width grows with a scale above 1, 2800 at scale 2, but stays 1400 for smaller
        // scales.
        if (!composeSheet(items, int(1400 * std::max(1.0, scale))).save(path)) {
            std::fprintf(stderr, "contactsheet: cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}
