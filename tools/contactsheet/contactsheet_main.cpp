#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <vector>

// Renders every embedded asset of a deliverable at its natural size into one PNG per role, each
// picture labelled with its file name, for looking at them side by side.
namespace {

struct Role {
    const char *sheet;
    QRegularExpression pattern;
};

struct Item {
    QString name;
    QImage image;
};

QImage loadAsset(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QImage composeSheet(const std::vector<Item> &items, int maxWidth)
{
    constexpr int kGap = 12;
    constexpr int kLabel = 18;
    struct Placed {
        const Item *item;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowHeight = 0, width = 0;
    for (const Item &item : items) {
        const QSize size = item.image.size();
        if (x > kGap && x + size.width() + kGap > maxWidth) {
            x = kGap;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        placed.push_back({&item, QPoint(x, y + kLabel)});
        x += size.width() + kGap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, size.height());
    }
    QImage sheet(std::max(width, 200), y + rowHeight + kLabel + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const Placed &p : placed) {
        painter.drawText(p.at + QPoint(0, -5), QStringLiteral("%1 (%2 x %3)").arg(p.item->name).arg(p.item->image.width()).arg(p.item->image.height()));
        painter.drawImage(p.at, p.item->image);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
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
        QImage image = loadAsset(assets.filePath(name));
        if (image.isNull()) {
            std::fprintf(stderr, "contactsheet: cannot decode %s\n", qPrintable(name));
            ++failures;
            continue;
        }
        if (scale != 1.0)
            image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QString sheet = QStringLiteral("other");
        for (const Role &role : roles) {
            if (role.pattern.match(name).hasMatch()) {
                sheet = QLatin1String(role.sheet);
                break;
            }
        }
        sheets[sheet].push_back({name, image});
    }
    for (const auto &[sheet, items] : sheets) {
        const QString path = out.filePath(deliverable + QLatin1Char('-') + sheet + QStringLiteral(".png"));
        if (!composeSheet(items, int(1400 * std::max(1.0, scale))).save(path)) {
            std::fprintf(stderr, "contactsheet: cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}
