/*
 * Makes recipes for statement and answer pictures, with files named by question number. Nothing is
 * drawn while the recipes are made. Each drawing function holds its own copies of the text, size
 * and style, so the caller's tables and strings need not outlive the call.
 */
#include "tools/assetgen/questionpictures.h"

#include "tools/assetgen/statementmetafile.h"
#include "tools/assetgen/statementtypesetter.h"

namespace assetgen {

QString questionFile(int question, const char *role)
{
    // The number goes in first, so a %1 inside role survives for the caller to fill: question 3
    // with "option%1.jpg" gives "q03-option%1.jpg", and option 2 then makes it "q03-option2.jpg".
    return QStringLiteral("q%1-%2").arg(question, 2, 10, QLatin1Char('0')).arg(QLatin1String(role));
}

void addStatementPictures(Recipes &recipes, std::span<const StatementPicture> statements, const PanelStyle &panel,
                          qreal maxFontSize)
{
    for (const StatementPicture &statement : statements) {
        recipes.push_back(bitmapRecipe(questionFile(statement.question, "statement.bmp"), statement.size,
                                       [size = statement.size, markup = QString::fromUtf8(statement.markup), panel,
                                        maxFontSize] { return statementPicture(size, markup, panel, maxFontSize); }));
    }
}

Recipe statementMetafileRecipe(int question, QSize box, const char *lines, const PanelStyle &panel, qreal shownAspect)
{
    // The recipe and the drawing must use the same units per inch. Splitting keeps empty parts, so
    // two separators in a row give an empty line.
    return wmfRecipe(questionFile(question, "statement.wmf"), box, kTwipsPerInch,
                     [box, lines = QString::fromUtf8(lines).split(QLatin1Char('\n')), panel, shownAspect](WmfWriter &writer) {
                         drawStatementMetafile(writer, box, kTwipsPerInch, lines, panel, shownAspect);
                     });
}

void addOptionPictures(Recipes &recipes, std::span<const OptionPicture> options,
                       const std::function<OptionLook(const OptionPicture &)> &look)
{
    for (const OptionPicture &option : options) {
        // look is called here, once for each option, and only its result is captured.
        recipes.push_back(jpegRecipe(questionFile(option.question, "option%1.jpg").arg(option.option), option.size,
                                     [size = option.size, markup = QString::fromUtf8(option.markup), look = look(option)] {
                                         return expressionPicture(size, look.ground, markup, look.band);
                                     }));
    }
}

void addOptionPictures(Recipes &recipes, std::span<const OptionPicture> options, OptionLook look)
{
    // The lambda converts to std::function but not to OptionLook, so this reaches the other
    // overload instead of calling itself.
    addOptionPictures(recipes, options, [look](const OptionPicture &) { return look; });
}

} // namespace assetgen
