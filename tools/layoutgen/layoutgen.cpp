/*
 * Turns an exam design into a C++ source file holding the position of each question's controls, so
 * the layout is fixed at build time. The entry point first checks that the captions' fonts cover
 * their text, then measures and lays out the questions, then prints the results as a constant
 * table with an accessor function. Widths come from a callback handed to the layout code, which is
 * how font metrics and picture sizes reach it. The file is written only once every earlier step
 * has succeeded.
 */
#include "tools/layoutgen/layoutgen.h"

#include "exam/platform/fonts.h"
#include "exam/platform/glyphcoverage.h"
#include "exam/platform/twips.h"

#include <QCommandLineParser>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace layoutgen {

namespace {

// An answer's own font wins over the question style's. The result is a reference, so what it
// refers to must outlive its use.
const exam::FontSpec &answerFont(const exam::ExamContent &design, const exam::AnswerDesign &answer)
{
    return answer.font ? *answer.font : design.questionStyle.answerFont;
}

// Gives a bare brace list, such as {10, 20, 300, 40}, for places where the field's type is already
// known.
QByteArray rect(const exam::Rect &r)
{
    return QByteArray("{") + QByteArray::number(r.left) + ", " + QByteArray::number(r.top) + ", " +
           QByteArray::number(r.width) + ", " + QByteArray::number(r.height) + "}";
}

// An optional needs the type spelled out, as in Rect{10, 20, 300, 40}; the using declaration that
// layoutSource writes makes that short name resolve.
QByteArray optionalRect(const std::optional<exam::Rect> &r)
{
    return r ? "Rect" + rect(*r) : QByteArray("std::nullopt");
}

} // namespace

// The returned function holds design by reference, so design must outlive it. Widths are in twips.
exam::ContentWidth measuredContentWidth(const exam::ExamContent &design)
{
    return [&design](const exam::AnswerDesign &answer, const exam::FontSpec &font) {
        if (answer.picture) {
            // A picture answer takes its width from the first asset with the same file name,
            // compared by text and not by pointer; with no match the width is 0.
            for (const exam::AssetDesign &asset : design.assets) {
                if (std::strcmp(asset.file, answer.picture) == 0)
                    return asset.size.width * platform::kTwipsPerPixel;
            }
            return 0;
        }
        const QFontMetricsF metrics(platform::toQFont(font));
        const QString caption = QString::fromUtf8(answer.caption);
        // Ink can reach past the advance width, as with slanted letters, so the wider of the two
        // counts.
        const double pixels =
            std::max(metrics.horizontalAdvance(caption), metrics.tightBoundingRect(caption).width());
        // Rounds up to a whole pixel before converting: 41.2 pixels become 42 times
        // kTwipsPerPixel, so the caption is never given less than it measured.
        return int(std::ceil(pixels)) * platform::kTwipsPerPixel;
    };
}

QStringList captionGaps(const exam::ExamContent &design)
{
    QStringList gaps;
    for (std::size_t q = 0; q < design.questions.size(); ++q) {
        for (int k = 0; k < 4; ++k) {
            const exam::AnswerDesign &answer = design.questions[q].answers[k];
            const auto gap = platform::firstGlyphGap(platform::toQFont(answerFont(design, answer)),
                                                     QString::fromUtf8(answer.caption));
            // Numbers are shown from one: q = 0 and k = 2 read as question 1, Option3.
            if (gap)
                gaps << QStringLiteral("question %1, Option%2: %3").arg(q + 1).arg(k + 1).arg(gap->message());
        }
    }
    return gaps;
}

std::vector<exam::QuestionLayout> layOut(const exam::ExamContent &design)
{
    const exam::ContentWidth width = measuredContentWidth(design);
    std::vector<exam::QuestionLayout> layouts;
    for (std::size_t q = 0; q < design.questions.size(); ++q)
        layouts.push_back(exam::layoutQuestion(int(q) + 1, design.questions[q], design.questionStyle, width));
    return layouts;
}

// The function name does double duty: for "sample" the text defines sample() and calls
// sampleDesign(), so both must be declared by the included content.h. Table entries follow the
// order of layouts.
QByteArray layoutSource(const exam::ExamContent &design, const QString &function,
                        std::span<const exam::QuestionLayout> layouts)
{
    const QByteArray name = design.name;
    const QByteArray accessor = function.toUtf8();
    QByteArray text = "// " + name + "'s question screens as the build lays them out: written by tools/layoutgen\n"
                      "// from the design, not to be edited.\n\n"
                      "#include \"exams/" + name + "/content.h\"\n\n"
                      "namespace exams {\n\nnamespace {\n\nusing exam::Rect;\n\n"
                      "constexpr exam::QuestionLayout kLayouts[] = {\n";
    for (std::size_t q = 0; q < layouts.size(); ++q) {
        const exam::QuestionLayout &l = layouts[q];
        text += "    // Question " + QByteArray::number(qulonglong(q + 1)) + "\n";
        text += "    {.answers = {{" + rect(l.answers[0]) + ", " + rect(l.answers[1]) + ", " + rect(l.answers[2]) +
                ", " + rect(l.answers[3]) + "}},\n";
        // Designated initializers must follow the struct's declaration order, so these lines can't
        // be reordered freely.
        text += "     .next = " + rect(l.next) + ",\n";
        text += "     .back = " + optionalRect(l.back) + ",\n";
        text += "     .retry = " + rect(l.retry) + ",\n";
        text += "     .nextLabel = " + optionalRect(l.nextLabel) + ",\n";
        text += "     .backLabel = " + optionalRect(l.backLabel) + ",\n";
        text += "     .retryLabel = " + optionalRect(l.retryLabel) + "},\n";
    }
    text += "};\n\n} // namespace\n\n"
            "const exam::ExamContent &" + accessor + "()\n{\n"
            "    static const exam::ExamContent content = [] {\n"
            "        exam::ExamContent laidOut = " + accessor + "Design();\n"
            "        laidOut.questionLayouts = kLayouts;\n"
            "        return laidOut;\n"
            "    }();\n"
            "    return content;\n}\n\n} // namespace exams\n";
    return text;
}

int run(int argc, char **argv, const exam::ExamContent &design, const char *function)
{
    // Font metrics need a live QGuiApplication, so this comes before any measuring.
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The C++ file to write."),
                                       QStringLiteral("file"));
    parser.addOption(outOption);
    parser.addHelpOption();
    parser.process(application);
    if (!parser.isSet(outOption)) {
        std::fprintf(stderr, "layoutgen: --out is required\n");
        return 2;
    }
    // A caption drawn in part from other fonts would be measured, and shown, otherwise on
    // another machine.
    const QStringList gaps = captionGaps(design);
    // Prints every gap before stopping, so one run shows them all.
    for (const QString &gap : gaps)
        std::fprintf(stderr, "layoutgen: %s: %s\n", design.name, qPrintable(gap));
    if (!gaps.isEmpty())
        return 1;

    const std::vector<exam::QuestionLayout> layouts = layOut(design);
    const QByteArray source = layoutSource(design, QString::fromLatin1(function), layouts);
    // QSaveFile replaces the target only at commit, so a failed open or short write leaves an
    // existing file as it was.
    QSaveFile file(parser.value(outOption));
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.commit()) {
        std::fprintf(stderr, "layoutgen: cannot write %s: %s\n", qPrintable(parser.value(outOption)),
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}

} // namespace layoutgen
