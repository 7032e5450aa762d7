#pragma once

#include "exams/assettables.h"
#include "tools/assetgen/panel.h"
#include "tools/assetgen/recipe.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <functional>
#include <initializer_list>
#include <utility>

namespace assetgen {

// The pictures of a deliverable's questions, drawn from its question table
// (exams/<Name>/questions.h): every name, size and text from the question's row.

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

// How an answer's picture is set: the ground of its button, and the height of the band its ink
// keeps to (0: the whole picture).
struct OptionLook {
    QColor ground;
    qreal band = 0;
};

// A JPEG for each answer shown as a picture, set as look gives it for that question's picture.
void addOptionPictures(Recipes &recipes, exams::QuestionTable questions,
                       const std::function<OptionLook(int question, const exams::OptionPicture &)> &look);
void addOptionPictures(Recipes &recipes, exams::QuestionTable questions, OptionLook look);

} // namespace assetgen
