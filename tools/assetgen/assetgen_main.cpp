/*
 * Runs the generator from the command line: options are parsed, fonts checked, the assets written
 * and, last, the qrc. Each stage ends the program on failure, so a qrc is written only after
 * writeAll has reported no errors. The exit code is 2 for missing options and 1 for a missing font
 * or a failed write.
 */
#include "tools/assetgen/generator.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

// Writes every picture asset of the deliverable this generator is built with, and the qrc that
// embeds them; exits non-zero, naming each failed asset, when any recipe fails.
int main(int argc, char *argv[])
{
    // Must exist before the font database is asked and before any text is painted, since both need
    // a running QGuiApplication.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the assets."), QStringLiteral("dir"));
    const QCommandLineOption qrcOption(QStringLiteral("qrc"), QStringLiteral("The qrc file to write."), QStringLiteral("file"));
    const QCommandLineOption prefixOption(QStringLiteral("prefix"), QStringLiteral("Resource prefix."), QStringLiteral("prefix"));
    const QCommandLineOption uncompressedOption(QStringLiteral("uncompressed"),
                                                QStringLiteral("Assets to embed uncompressed, separated by semicolons."),
                                                QStringLiteral("names"));
    parser.addOptions({outOption, qrcOption, prefixOption, uncompressedOption});
    parser.addHelpOption();
    // Prints the help or an unknown-option message and exits by itself in those cases, so the code
    // below sees only options that parsed.
    parser.process(app);
    // --uncompressed is left out of this test because it is optional; without it the list passed
    // to writeQrc is empty.
    if (!parser.isSet(outOption) || !parser.isSet(qrcOption) || !parser.isSet(prefixOption)) {
        std::fprintf(stderr, "assetgen: --out, --qrc and --prefix are required\n");
        return 2;
    }

    // The pictures are drawn in these faces; without them Qt would quietly draw in others.
    for (const char *family : {"Amiri", "DejaVu Sans"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            std::fprintf(stderr, "assetgen: the font \"%s\" is not installed (scripts/setup installs it)\n", family);
            return 1;
        }
    }

    QElapsedTimer timer;
    timer.start();
    assetgen::Recipes recipes = assetgen::deliverableRecipes();
    // Taken now because the recipes are moved into the generator on the next line, and the count
    // is still needed for the closing message.
    const auto count = recipes.size();
    assetgen::Generator generator(std::move(recipes));
    const QStringList errors = generator.writeAll(parser.value(outOption));
    for (const QString &error : errors)
        std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
    if (!errors.isEmpty())
        return 1;
    QString error;
    // Empty parts are dropped, so "a.bmp;;b.bmp" gives two names and a trailing semicolon adds
    // none.
    if (!generator.writeQrc(parser.value(qrcOption), parser.value(prefixOption),
                            parser.value(uncompressedOption).split(u';', Qt::SkipEmptyParts), &error)) {
        std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("assetgen: %zu assets in %lld ms\n", count, static_cast<long long>(timer.elapsed()));
    return 0;
}
