/*
 * Walks a question table and appends to a recipe list an entry for each statement, figure or
 * answer picture of the wanted kind. Statements are told apart by the ending of their file name,
 * so the bitmap and the metafile pass can run over one table without making the same asset twice.
 * Nothing is drawn here: each entry holds a closure that draws later from its own copies of the
 * text, sizes and styles. Figures are also checked against the table while the list is built.
 */
#include "tools/assetgen/questionpictures.h"

#include "tools/assetgen/statementmetafile.h"
#include "tools/assetgen/statementtypesetter.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assetgen {

namespace {

// The length is compared first, because for a name shorter than the ending the subtraction would
// wrap round and substr would throw. The match is case-sensitive, and file must not be null.
bool endsWith(const char *file, std::string_view ending)
{
    const std::string_view name(file);
    return name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending;
}

} // namespace

void addStatementPictures(Recipes &recipes, exams::QuestionTable questions, const PanelStyle &panel, qreal maxFontSize)
{
    for (const exams::QuestionRow &question : questions) {
        const exams::QuestionPicture &statement = question.statement;
        if (!endsWith(statement.asset.file, ".bmp"))
            continue;
        // The markup is parsed and its font size checked when the recipe is encoded, so a
        // statement that cannot be set is reported then and not here.
        recipes.push_back(bitmapRecipe(statement.asset, [markup = QString::fromUtf8(statement.text), panel, maxFontSize](QSize size) {
            return statementPicture(size, markup, panel, maxFontSize);
        }));
    }
}

void addStatementMetafiles(Recipes &recipes, exams::QuestionTable questions, const PanelStyle &panel, MetafileFit fit)
{
    for (const exams::QuestionRow &question : questions) {
        const exams::QuestionPicture &statement = question.statement;
        if (!endsWith(statement.asset.file, ".wmf"))
            continue;
        const QSize box = toQSize(statement.asset.size);
        const QSize shown(statement.rect.width, statement.rect.height);
        // The casts keep the divisions from being done in integers. A box of 2000 by 1000 shown at
        // 300 by 200 gives 1.5 / 2 = 0.75, so its lines get three quarters of the width.
        const qreal shownAspect = fit == MetafileFit::OwnBox
                                    ? 1
                                    : (qreal(shown.width()) / shown.height()) / (qreal(box.width()) / box.height());
        recipes.push_back(twipsRecipe(statement.asset, [lines = QString::fromUtf8(statement.text).split(QLatin1Char('\n')), panel,
                                                        shownAspect](WmfWriter &writer, QSize size) {
            drawStatementMetafile(writer, size, kTwipsPerInch, lines, panel, shownAspect);
        }));
    }
}

void addFigures(Recipes &recipes, exams::QuestionTable questions, std::initializer_list<std::pair<int, FigureDrawing>> drawings)
{
    for (const auto &[question, drawing] : drawings) {
        // The range is tested before the row is looked up, since the number comes from the
        // caller's list and may lie outside the table.
        if (question < 1 || question > exam::kQuestionCount || !exams::questionRow(questions, question).figure)
            throw std::invalid_argument("a figure is drawn for question " + std::to_string(question) + ", which shows none");
    }
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        const std::optional<exams::QuestionPicture> &figure = exams::questionRow(questions, q).figure;
        if (!figure)
            continue;
        // The recipes follow the order of the questions, whatever the order of drawings; of two
        // drawings for one question the first is used.
        const auto drawing = std::find_if(drawings.begin(), drawings.end(), [q](const auto &entry) { return entry.first == q; });
        if (drawing == drawings.end())
            throw std::invalid_argument(std::string(figure->asset.file) + ": question " + std::to_string(q) + "'s figure has no drawing");
        recipes.push_back(bitmapRecipe(figure->asset, drawing->second));
    }
}

void addOptionPictures(Recipes &recipes, exams::QuestionTable questions,
                       const std::function<OptionLook(int question, const exams::OptionPicture &)> &look)
{
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        for (const exams::OptionPicture &option : exams::questionRow(questions, q).options) {
            if (!option.asset.file)
                continue;
            // look is called now and its result stored, so the function need not outlive this
            // call.
            recipes.push_back(jpegRecipe(fileNameOf(option.asset), toQSize(option.asset.size),
                                         [size = toQSize(option.asset.size), markup = QString::fromUtf8(option.markup),
                                          look = look(q, option)] { return expressionPicture(size, look.ground, markup, look.band); }));
        }
    }
}

void addOptionPictures(Recipes &recipes, exams::QuestionTable questions, OptionLook look)
{
    addOptionPictures(recipes, questions, [look](int, const exams::OptionPicture &) { return look; });
}

} // namespace assetgen
