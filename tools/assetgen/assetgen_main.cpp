#include "tools/assetgen/generator.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

// Writes every picture asset of the deliverable this generator is built with, and the qrc that
// embeds them; exits non-zero, naming each failed asset, when any recipe fails (a font that is
// not installed or lacks a glyph among them: scripts/setup installs every font the recipes use).
int main(int argc, char *argv[])
{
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
    parser.process(app);
    if (!parser.isSet(outOption) || !parser.isSet(qrcOption) || !parser.isSet(prefixOption)) {
        std::fprintf(stderr, "assetgen: --out, --qrc and --prefix are required\n");
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    assetgen::Recipes recipes;
    try {
        recipes = assetgen::deliverableRecipes();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "assetgen: %s\n", failure.what());
        return 1;
    }
    const auto count = recipes.size();
    assetgen::Generator generator(std::move(recipes));
    const QStringList errors = generator.writeAll(parser.value(outOption));
    for (const QString &error : errors)
        std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
    if (!errors.isEmpty())
        return 1;
    QString error;
    if (!generator.writeQrc(parser.value(qrcOption), parser.value(prefixOption),
                            parser.value(uncompressedOption).split(u';', Qt::SkipEmptyParts), &error)) {
        std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("assetgen: %zu assets in %lld ms\n", count, static_cast<long long>(timer.elapsed()));
    return 0;
}
