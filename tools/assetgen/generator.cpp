/*
 * Turns a list of recipes into files on disk and into the qrc that names them. writeAll puts the
 * whole list through recipeListErrors first, and only a list without mistakes reaches the thread
 * pool, where each task encodes, checks and saves one asset. The tasks report into one error list
 * under a mutex. writeQrc works from the recipes alone and does not look at the written files.
 */
#include "tools/assetgen/generator.h"

#include "tools/assetgen/assetcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QThreadPool>

#include <algorithm>

#include <exception>

#include <utility>

namespace assetgen {

namespace {

QString expectedSuffix(AssetFormat format)
{
    // A JPEG has to be named .jpg, so photo.jpeg is refused; the comparison is exact, letter case
    // included.
    return format == AssetFormat::Jpeg ? QStringLiteral("jpg") : formatName(format);
}

} // namespace

QStringList recipeListErrors(const Recipes &recipes)
{
    QStringList errors;
    QSet<QString> seen;
    for (const Recipe &recipe : recipes) {
        const QString name = recipe.fileName;
        // The name is joined to the output folder, so a slash would point into another one.
        // Without a usable name the later messages would have nothing to refer to, hence the skip.
        if (name.isEmpty() || name.contains(QLatin1Char('/'))) {
            errors << QStringLiteral("a recipe has the file name \"%1\"").arg(name);
            continue;
        }
        if (seen.contains(name))
            errors << QStringLiteral("%1: declared twice").arg(name);
        seen.insert(name);
        if (QFileInfo(name).suffix() != expectedSuffix(recipe.format))
            errors << QStringLiteral("%1: its name does not end in .%2").arg(name, expectedSuffix(recipe.format));
        if (recipe.size.isEmpty())
            errors << QStringLiteral("%1: no size declared").arg(name);
        if (recipe.format == AssetFormat::Wmf && recipe.unitsPerInch <= 0)
            errors << QStringLiteral("%1: a metafile needs its units per inch").arg(name);
        if (!recipe.encode)
            errors << QStringLiteral("%1: nothing draws it").arg(name);
    }
    return errors;
}

Generator::Generator(Recipes recipes)
    : m_recipes(std::move(recipes))
{
}

QStringList Generator::writeAll(const QString &outDir)
{
    QStringList errors = recipeListErrors(m_recipes);
    if (!errors.isEmpty())
        return errors;
    if (!QDir().mkpath(outDir))
        return {QStringLiteral("cannot create the folder %1").arg(outDir)};

    QMutex mutex;
    QThreadPool pool;
    for (const Recipe &recipe : m_recipes) {
        // The task holds references to the locals and to an element of m_recipes, so these must
        // outlive it; waitForDone below sees to that.
        pool.start([&recipe, &outDir, &mutex, &errors] {
            QByteArray data;
            QString error;
            // An encoder that throws a standard exception costs only its own asset: the text
            // becomes that asset's message.
            try {
                data = recipe.encode();
                error = checkAsset(recipe, data);
            } catch (const std::exception &failure) {
                error = QString::fromUtf8(failure.what());
            }
            if (error.isEmpty()) {
                // QSaveFile replaces the target only on commit, so a failed write leaves an
                // earlier file as it was.
                QSaveFile file(QDir(outDir).filePath(recipe.fileName));
                if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
                    error = QStringLiteral("cannot write the file: %1").arg(file.errorString());
            }
            if (!error.isEmpty()) {
                const QMutexLocker lock(&mutex);
                errors << QStringLiteral("%1: %2").arg(recipe.fileName, error);
            }
        });
    }
    pool.waitForDone();
    // Tasks finish in varying order; sorting keeps the report the same from run to run.
    errors.sort();
    return errors;
}

bool Generator::writeQrc(const QString &qrcPath, const QString &prefix, const QStringList &uncompressed, QString *error) const
{
    // Checked before the file is opened, so a misspelt name leaves an existing qrc untouched.
    for (const QString &name : uncompressed) {
        if (std::none_of(m_recipes.begin(), m_recipes.end(), [&name](const Recipe &recipe) { return recipe.fileName == name; })) {
            *error = QStringLiteral("%1 is to be stored uncompressed, but no recipe writes it").arg(name);
            return false;
        }
    }
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"" + prefix.toUtf8() + "\">\n";
    for (const Recipe &recipe : m_recipes) {
        const QByteArray attributes = uncompressed.contains(recipe.fileName) ? " compression-algorithm=\"none\"" : "";
        // rcc resolves a bare file name against the qrc's own folder, so the assets belong beside
        // it.
        text += "  <file" + attributes + ">" + recipe.fileName.toUtf8() + "</file>\n";
    }
    text += "</qresource>\n</RCC>\n";

    QSaveFile file(qrcPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(qrcPath, file.errorString());
        return false;
    }
    return true;
}

} // namespace assetgen
