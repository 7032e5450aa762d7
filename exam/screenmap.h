#pragma once

// The screen map that every exam shares: which screen FormN shows what, and how the result
// screen names the labels of its table. Everything else takes these numbers from here.
//
//   Form1            title screen
//   Form34           intro of section 1 (questions 1..20)
//   Form2, Form4..22 questions 1..20
//   Form23           intro of section 2 (questions 21..30)
//   Form24..33       questions 21..30
//   Form3            result screen
namespace exam {

inline constexpr int kQuestionCount = 30;
inline constexpr int kLastQuestion = kQuestionCount;
// Section 1 ends with this question; the intro of section 2 comes next.
inline constexpr int kSection1LastQuestion = 20;
inline constexpr int kSection2FirstQuestion = kSection1LastQuestion + 1;

// The screens Form1..Form34.
inline constexpr int kFormCount = 34;
inline constexpr int kTitleForm = 1;
inline constexpr int kResultForm = 3;
inline constexpr int kIntro1Form = 34;
inline constexpr int kIntro2Form = 23;

// The screen of question q (1..30).
constexpr int questionFormNumber(int question)
{
    return question == 1 ? 2 : question <= kSection1LastQuestion ? question + 2 : question + 3;
}

// The question shown by FormN, 0 for the title, intro and result screens.
constexpr int questionOfForm(int form)
{
    return form == 2 ? 1 : form >= 4 && form <= 22 ? form - 2 : form >= 24 && form <= 33 ? form - 3 : 0;
}

// --- The result screen's table ------------------------------------------------------------
// Label1..Label3 are its headings. The right half lists the correct solutions: each question's
// number and solution letter. The left half lists the marks: each question's number and mark.

// The number of question q in the right half: Label4..33.
constexpr int rightNumberLabel(int question)
{
    return 3 + question;
}

// The solution letter of question q: Label44..73.
constexpr int solutionLetterLabel(int question)
{
    return 43 + question;
}

// The number of question q in the left half: Label34..43, Label84..93, Label94, Label106..114.
constexpr int leftNumberLabel(int question)
{
    return question <= 10 ? 33 + question : question <= 21 ? 73 + question : 84 + question;
}

// The mark label of question q: Label74..83, Label95..104, Label105, Label115..123.
constexpr int markLabelNumber(int question)
{
    return question <= 10 ? 73 + question : question <= 21 ? 84 + question : 93 + question;
}

} // namespace exam
