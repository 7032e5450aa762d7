#pragma once

#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>
#include <span>

namespace assetgen {

// A question's picture file: "q07-statement.bmp" for question 7 and role "statement.bmp".
QString questionFile(int question, const char *role);

// A statement drawn as a bitmap: its question, its size and its markup (StatementTypesetter).
struct StatementPicture {
    int question;
    QSize size;
    const char *markup;
};

// A "qNN-statement.bmp" for each statement: the panel and the statement set in it at no more
// than maxFontSize pixels.
void addStatementPictures(Recipes &recipes, std::span<const StatementPicture> statements, const PanelStyle &panel = {},
                          qreal maxFontSize = 1e9);

// A statement kept as text records in a metafile ("qNN-statement.wmf"): box in twips, the lines
// separated by "\n", and the stretch of the box it is shown in (drawStatementMetafile).
Recipe statementMetafileRecipe(int question, QSize box, const char *lines, const PanelStyle &panel,
                               qreal shownAspect = 1);

// An answer drawn as a picture: its question, its option (1 to 4), its size and its markup.
struct OptionPicture {
    int question;
    int option;
    QSize size;
    const char *markup;
};

// How an answer's picture is set: the ground of its button, and the height of the band its ink
// keeps to (0: the whole picture).
struct OptionLook {
    QColor ground;
    qreal band = 0;
};

// A "qNN-optionK.jpg" for each answer picture, set as look gives it for that picture.
void addOptionPictures(Recipes &recipes, std::span<const OptionPicture> options,
                       const std::function<OptionLook(const OptionPicture &)> &look);
void addOptionPictures(Recipes &recipes, std::span<const OptionPicture> options, OptionLook look);

} // namespace assetgen
