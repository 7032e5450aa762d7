#pragma once

#include "tools/assetgen/recipe.h"

#include <QString>
#include <QStringList>

namespace assetgen {

// Runs recipes in parallel, checks what each encodes, writes the assets into a folder and a qrc
// that lists them under a resource prefix.
class Generator
{
public:
    explicit Generator(Recipes recipes);

    // Returns one message per failed asset, naming it; empty when every asset was written.
    QStringList writeAll(const QString &outDir);
    bool writeQrc(const QString &qrcPath, const QString &prefix, const QStringList &uncompressed, QString *error) const;

private:
    Recipes m_recipes;
};

// The recipe-level mistakes a deliverable can make before anything is drawn: an empty or
// repeated file name, a name whose extension does not match its format, a missing size.
QStringList recipeListErrors(const Recipes &recipes);

} // namespace assetgen
