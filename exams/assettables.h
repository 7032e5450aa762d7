#pragma once

#include "exam/content.h"
#include "exam/questiontemplate.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// The tables in which a deliverable states each picture once, for its content and its picture
// recipes alike: exams/<Name>/pictures.h (the pictures of the title, intro and result screens
// and the window icons) and exams/<Name>/questions.h (a row for each question: its screen, its
// pictures and what they show, its answers and its key). Qt-free, so that the content can read
// them. Each deliverable's tables are included by its content.cpp and pictures.cpp alone; they
// hold constants of internal linkage, as the four deliverables' tables name the same roles alike.
namespace exams {

// A window icon's largest image: the size its asset is stored at.
inline constexpr exam::Size kIconSize{32, 32};

namespace detail {

template <typename List>
inline constexpr std::size_t kListSize = std::extent_v<List>;
template <typename T, std::size_t N>
inline constexpr std::size_t kListSize<std::array<T, N>> = N;

} // namespace detail

// The assets of several lists in one, in their order.
template <typename... Lists>
constexpr auto joinAssets(const Lists &...lists)
{
    std::array<exam::AssetDesign, (detail::kListSize<Lists> + ...)> joined{};
    std::size_t next = 0;
    (
        [&] {
            for (const exam::AssetDesign &asset : lists)
                joined[next++] = asset;
        }(),
        ...);
    return joined;
}

// Whether no two assets have the same file name.
constexpr bool filesDistinct(std::span<const exam::AssetDesign> assets)
{
    for (std::size_t i = 0; i < assets.size(); ++i) {
        for (std::size_t j = i + 1; j < assets.size(); ++j) {
            if (std::string_view(assets[i].file) == std::string_view(assets[j].file))
                return false;
        }
    }
    return true;
}

// --- Questions --------------------------------------------------------------------------------

// A picture box of a question screen and the picture it shows: the statement, whose text the
// build sets (a bitmap's in StatementTypesetter's markup; a metafile's as lines separated by
// "\n"), or the figure, which the deliverable's pictures.cpp draws.
struct QuestionPicture {
    const char *box = "Image1";
    exam::Rect rect{};
    exam::AssetDesign asset{};
    const char *text = nullptr;
};

// An answer that its button shows as a picture: the asset and its markup.
struct OptionPicture {
    exam::AssetDesign asset{};
    const char *markup = nullptr;
};

// One question: its screen as the engine takes it, but for the pictures, which the row states
// beside it: the statement, the figure where there is one, and the answers shown as pictures (an
// option without an asset shows its button's caption).
struct QuestionRow {
    exam::QuestionDesign screen{};
    QuestionPicture statement{};
    std::optional<QuestionPicture> figure{};
    // Option1..Option4; a plain array, so that a row lists its four options in one brace.
    OptionPicture options[4]{};
};

using QuestionTable = std::span<const QuestionRow, exam::kQuestionCount>;

// The row of question q (1..30).
constexpr const QuestionRow &questionRow(QuestionTable rows, int question)
{
    return rows[std::size_t(question - 1)];
}

// A question's screen as the engine takes it: the row's screen showing the row's pictures.
constexpr exam::QuestionDesign questionDesign(const QuestionRow &row)
{
    exam::QuestionDesign design = row.screen;
    design.statement = {row.statement.box, row.statement.rect, row.statement.asset.file};
    if (row.figure)
        design.figure = exam::PictureBoxDesign{row.figure->box, row.figure->rect, row.figure->asset.file};
    for (std::size_t k = 0; k < 4; ++k) {
        if (row.options[k].asset.file)
            design.answers[k].picture = row.options[k].asset.file;
    }
    return design;
}

constexpr std::array<exam::QuestionDesign, exam::kQuestionCount> questionDesigns(QuestionTable rows)
{
    std::array<exam::QuestionDesign, exam::kQuestionCount> designs{};
    for (std::size_t q = 0; q < designs.size(); ++q)
        designs[q] = questionDesign(rows[q]);
    return designs;
}

// How many assets the questions show.
constexpr std::size_t questionAssetCount(QuestionTable rows)
{
    std::size_t count = 0;
    for (const QuestionRow &row : rows) {
        count += 1 + (row.figure ? 1 : 0);
        for (const OptionPicture &option : row.options)
            count += option.asset.file ? 1 : 0;
    }
    return count;
}

// Every asset the questions show: the statements in question order, then the figures, then the
// answers' pictures. kCount is questionAssetCount(rows).
template <std::size_t kCount>
constexpr std::array<exam::AssetDesign, kCount> questionAssets(QuestionTable rows)
{
    std::array<exam::AssetDesign, kCount> assets{};
    std::size_t next = 0;
    for (const QuestionRow &row : rows)
        assets[next++] = row.statement.asset;
    for (const QuestionRow &row : rows) {
        if (row.figure)
            assets[next++] = row.figure->asset;
    }
    for (const QuestionRow &row : rows) {
        for (const OptionPicture &option : row.options) {
            if (option.asset.file)
                assets[next++] = option.asset;
        }
    }
    return assets;
}

namespace detail {

// Whether file is "qNN-" and then role, NN being the question's number in two digits.
constexpr bool namedFor(const char *file, int question, std::string_view role)
{
    if (!file)
        return false;
    const std::string_view name(file);
    const char prefix[] = {'q', char('0' + question / 10), char('0' + question % 10), '-'};
    return name.size() == std::size(prefix) + role.size() && name.substr(0, std::size(prefix)) == std::string_view(prefix, std::size(prefix))
        && name.substr(std::size(prefix)) == role;
}

constexpr bool hasSize(const exam::AssetDesign &asset)
{
    return asset.size.width > 0 && asset.size.height > 0;
}

} // namespace detail

// Whether every picture of the rows is named after its question and role (qNN-statement.bmp or
// .wmf, qNN-figure.bmp, qNN-optionK.jpg) and has a size; a statement has its text, a figure none.
constexpr bool picturesNamedForTheirQuestions(QuestionTable rows)
{
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        const QuestionRow &row = questionRow(rows, q);
        const QuestionPicture &statement = row.statement;
        if (!(detail::namedFor(statement.asset.file, q, "statement.bmp") || detail::namedFor(statement.asset.file, q, "statement.wmf"))
            || !detail::hasSize(statement.asset) || !statement.text)
            return false;
        if (row.figure && (!detail::namedFor(row.figure->asset.file, q, "figure.bmp") || !detail::hasSize(row.figure->asset) || row.figure->text))
            return false;
        for (int k = 1; k <= 4; ++k) {
            const OptionPicture &option = row.options[std::size_t(k - 1)];
            const char role[] = {'o', 'p', 't', 'i', 'o', 'n', char('0' + k), '.', 'j', 'p', 'g'};
            if (option.asset.file
                && (!detail::namedFor(option.asset.file, q, std::string_view(role, std::size(role))) || !detail::hasSize(option.asset)
                    || !option.markup))
                return false;
        }
    }
    return true;
}

// Whether the rows' screens leave every picture to the row, so that none is named twice, and
// every answer shown as a picture has no caption.
constexpr bool picturesStatedOnce(QuestionTable rows)
{
    for (const QuestionRow &row : rows) {
        if (row.screen.statement.picture || row.screen.figure)
            return false;
        for (std::size_t k = 0; k < 4; ++k) {
            const exam::AnswerDesign &answer = row.screen.answers[k];
            if (answer.picture || (row.options[k].asset.file && *answer.caption != '\0'))
                return false;
        }
    }
    return true;
}

// What the content takes from a deliverable's tables, checked when it is built: the questions'
// screens from the question table (exams/<Name>/questions.h) and every asset, the screens'
// pictures (exams/<Name>/pictures.h) and then the questions'.
template <const auto &kRows, const auto &kScreenPictures>
struct ContentTables {
    static_assert(std::size(kRows) == exam::kQuestionCount, "a question table has a row for each of the thirty questions");
    static_assert(picturesNamedForTheirQuestions(kRows), "a picture misnamed for its question, or without its size or text");
    static_assert(picturesStatedOnce(kRows), "a picture named in a row's screen, or an answer picture with a caption");
    static constexpr std::array<exam::QuestionDesign, exam::kQuestionCount> kQuestionDesigns = questionDesigns(kRows);
    static_assert(exam::keysValid(kQuestionDesigns), "a key outside 1 to 4");
    static constexpr auto kAssets = joinAssets(kScreenPictures, questionAssets<questionAssetCount(kRows)>(kRows));
    static_assert(filesDistinct(kAssets), "two assets of one name");
};

} // namespace exams
