/*
 * Answers two lookups by question number, counted from 1: the Arabic title caption and the order
 * in which the screen's controls take the focus. Both return views of constant tables that live as
 * long as the program, so a caller may keep the pointer or span. The focus orders are lists of
 * control names, shared by the questions that have the same order.
 */
#include "exam/questiontemplate.h"

namespace exam {

namespace {

// Entry 0 belongs to question 1. The fixed size rejects a thirty-first caption at compile time,
// but a missing one would only leave a null pointer at the end.
constexpr const char *kTitleCaptions[kQuestionCount] = {
    "الســــؤال الأول",
    "الســــؤال الثاني",
    "الســــؤال الثالث",
    "الســــؤال الرابع",
    "الســــؤال الخامس",
    "الســــؤال السادس",
    "الســــؤال السابع",
    "الســــؤال الثامن",
    "الســــؤال التاســع",
    "الســــؤال العاشــر",
    "الســــؤال الحادى عشر",
    "الســــؤال الثانى عشر",
    "الســــؤال الثالث عشر",
    "الســــؤال الرابع عشر",
    "الســــؤال الخامس عشر",
    "الســــؤال السادس عشر",
    "الســــؤال السابع عشر",
    "الســــؤال الثامن عشر",
    "الســــؤال التاسع عشر",
    "الســــؤال العشرون",
    "الســــؤال الحادي و العشرون",
    "الســــؤال الثاني و العشرون",
    "الســــؤال الثالث و العشرون",
    "الســــؤال الرابع و العشرون",
    "الســــؤال الخامس و العشرون",
    "الســــؤال السادس و العشرون",
    "الســــؤال السابع و العشرون",
    "الســــؤال الثامن و العشرون",
    "الســــؤال التاسع و العشرون",
    "الســــؤال الثلاثــــون",
};

constexpr const char *kAnswersRetryBackNext[] = {"Option1", "Option2", "Option3", "Option4",
                                                 "Command3", "Command2", "Command1"};
constexpr const char *kAnswersNextBackRetry[] = {"Option1", "Option2", "Option3", "Option4",
                                                 "Command1", "Command2", "Command3"};
// Six names instead of seven: this order is for question 1, which has no Command2.
constexpr const char *kAnswersNextRetry[] = {"Option1", "Option2", "Option3", "Option4",
                                             "Command1", "Command3"};
constexpr const char *kLowerAnswersFirst[] = {"Option3", "Option4", "Command3", "Command2",
                                              "Command1", "Option1", "Option2"};
constexpr const char *kNavigationFirst[] = {"Command1", "Command2", "Command3", "Option1",
                                            "Option2", "Option3", "Option4"};
constexpr const char *kNavigationFirstAnswersLeftToRight[] = {
    "Command1", "Command2", "Command3", "Option4", "Option3", "Option2", "Option1"};
constexpr const char *kNavigationFirstAnswersPaired[] = {
    "Command1", "Command2", "Command3", "Option2", "Option1", "Option4", "Option3"};
constexpr const char *kRetryFirst[] = {"Command3", "Command2", "Command1", "Option1",
                                       "Option2", "Option3", "Option4"};
constexpr const char *kRetryFirstAnswersLeftToRight[] = {
    "Command3", "Command2", "Command1", "Option4", "Option3", "Option2", "Option1"};

} // namespace

const char *titleCaption(int question)
{
    // The index is not checked, so question must be 1 to 30; question 30 reads entry 29.
    return kTitleCaptions[question - 1];
}

std::span<const char *const> templateFocusOrder(int question)
{
    // Each array converts to a span of its own length, 6 for question 1 and 7 for the others.
    // Questions without a case, such as 5, 19 and 30, get the default order.
    switch (question) {
    case 1:
        return kAnswersNextRetry;
    case 2:
        return kRetryFirst;
    case 3:
    case 9:
    case 10:
        return kAnswersNextBackRetry;
    case 4:
        return kRetryFirstAnswersLeftToRight;
    case 6:
    case 8:
    case 18:
        return kNavigationFirst;
    case 15:
        return kLowerAnswersFirst;
    case 16:
    case 17:
    case 20:
    case 21:
    case 22:
        return kNavigationFirstAnswersLeftToRight;
    case 23:
        return kNavigationFirstAnswersPaired;
    default:
        return kAnswersRetryBackNext;
    }
}

} // namespace exam
