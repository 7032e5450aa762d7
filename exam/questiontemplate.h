#pragma once

#include "exam/content.h"
#include "exam/screenmap.h"

#include <array>
#include <span>

// The question-screen template that every deliverable shares, and helpers that let a
// deliverable write its questions down as short rows.
namespace exam {

// The title label's caption of question q: "الســــؤال " and the ordinal.
const char *titleCaption(int question);

// The title label's width of question q; its height is kTitleHeight.
constexpr int titleWidth(int question)
{
    return question <= 10 ? 1935
         : question <= 20 ? 2655
         : question <= 24 ? 3015
         : question == 25 ? 3255
         : question <= 29 ? 3135
                          : 2535;
}
inline constexpr int kTitleHeight = 495;

// The template's focus order of question q, first to last (question 1 has no Command2).
std::span<const char *const> templateFocusOrder(int question);

// Focus orders that single screens of some deliverables store instead of the template's.
inline constexpr const char *kFocusAnswersRetryNextBack[] = {
    "Option1", "Option2", "Option3", "Option4", "Command3", "Command1", "Command2"};
inline constexpr const char *kFocusNavigationAnswersSwapped[] = {
    "Command1", "Command2", "Command3", "Option1", "Option2", "Option4", "Option3"};

// The answer letters أ ب ج د of Option1..Option4.
inline constexpr std::array<const char *, 4> kAnswerLetters = {"أ", "ب", "ج", "د"};

// Four answer buttons with these captions and the deliverable's values.
constexpr std::array<AnswerDesign, 4> captions(const char *a, const char *b, const char *c,
                                               const char *d)
{
    return {AnswerDesign{.caption = a}, AnswerDesign{.caption = b}, AnswerDesign{.caption = c},
            AnswerDesign{.caption = d}};
}

// The comparison problems' buttons: "(أ)", "(ب)", "(ج)", "(د)".
constexpr std::array<AnswerDesign, 4> comparisonCaptions()
{
    return captions("(أ)", "(ب)", "(ج)", "(د)");
}

// The buttons with the same override on all four.
constexpr std::array<AnswerDesign, 4> withFont(std::array<AnswerDesign, 4> answers,
                                               const FontSpec &font)
{
    for (AnswerDesign &answer : answers)
        answer.font = font;
    return answers;
}

constexpr std::array<AnswerDesign, 4> withBackColor(std::array<AnswerDesign, 4> answers,
                                                    StoredColor color)
{
    for (AnswerDesign &answer : answers)
        answer.backColor = color;
    return answers;
}

// The flat button of question 11 (Option4) and of question 16 (Option2), as every deliverable
// has them: flat appearance and the window-text colour.
constexpr AnswerDesign flat(AnswerDesign answer)
{
    answer.flat = true;
    answer.foreColor = platform::kWindowText;
    return answer;
}

// Checks that a deliverable states with static_assert.
constexpr bool keysValid(std::span<const QuestionDesign, kQuestionCount> questions)
{
    for (const QuestionDesign &question : questions) {
        if (question.key < 1 || question.key > 4)
            return false;
    }
    return true;
}

} // namespace exam
