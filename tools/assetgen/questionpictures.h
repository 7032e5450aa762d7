#pragma once

#include "exams/assettables.h"
#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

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

// --- From a deliverable's question table (exams/<Name>/questions.h) ---------------------------

// A bitmap for each question whose statement is one: the panel with the statement's markup
// (StatementTypesetter) set in it at no more than maxFontSize pixels.
void addStatementPictures(Recipes &recipes, exams::QuestionTable questions, const PanelStyle &panel = {},
                          qreal maxFontSize = 1e9);

// How a metafile statement's lines are fitted: to the picture's own box, or narrowed for the
// stretch of the picture box the screen shows it in (drawStatementMetafile's shownAspect).
enum class MetafileFit { OwnBox, ShownBox };

// A metafile for each question whose statement is one, its lines kept as text records.
void addStatementMetafiles(Recipes &recipes, exams::QuestionTable questions, const PanelStyle &panel, MetafileFit fit);

// Draws a question's figure at its size.
using FigureDrawing = std::function<QImage(QSize size)>;

// A bitmap for each question with a figure, drawn by the drawing given for its question. Throws
// std::invalid_argument where a figure has no drawing or a drawing no figure.
void addFigures(Recipes &recipes, exams::QuestionTable questions,
                std::initializer_list<std::pair<int, FigureDrawing>> drawings);

// A JPEG for each answer shown as a picture, set as look gives it for that question's picture.
void addOptionPictures(Recipes &recipes, exams::QuestionTable questions,
                       const std::function<OptionLook(int question, const exams::OptionPicture &)> &look);
void addOptionPictures(Recipes &recipes, exams::QuestionTable questions, OptionLook look);

} // namespace assetgen
