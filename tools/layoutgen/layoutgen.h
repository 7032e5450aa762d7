#pragma once

#include "exam/content.h"
#include "exam/questionlayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// The build-time layout of a deliverable's question screens: the answer captions are measured in
// the fonts the face table gives them, the rule of exam/questionlayout.h places every button
// and button label, and the places are written as C++ that the deliverable's program compiles.
namespace layoutgen {

// The width in twips that an answer button's caption (at its font) or picture needs, frame
// excluded: the caption's advance, or its ink where glyphs reach beyond it.
exam::ContentWidth measuredContentWidth(const exam::ExamContent &design);

// Every answer caption that its font would not draw whole from its own fonts, one message each
// naming the question, the button, the font and the first character.
QStringList captionGaps(const exam::ExamContent &design);

// The question screens of the design, laid out.
std::vector<exam::QuestionLayout> layOut(const exam::ExamContent &design);

// C++ defining exams::<function>(): the design of exams::<function>Design() with these layouts.
QByteArray layoutSource(const exam::ExamContent &design, const QString &function,
                        std::span<const exam::QuestionLayout> layouts);

// The generator's main: layoutgen --out FILE. Fails, naming each caption, when a caption's
// fonts do not draw it whole.
int run(int argc, char **argv, const exam::ExamContent &design, const char *function);

} // namespace layoutgen
