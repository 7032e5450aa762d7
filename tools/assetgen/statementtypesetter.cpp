/*
 * Sets statement markup as a tree of boxes and paints it into pictures. Parser turns each line
 * into a row, recursing into the contents of fractions, roots, exponents and parentheses. The tree
 * then works in two passes: layout measures the children and stores sizes and offsets for one font
 * size, and draw paints from these stored values, so a layout at the wanted size must come first.
 * StatementTypesetter lays the lines out repeatedly to find a size that fits, and once more at the
 * chosen size before it draws. The picture functions add the ground and margins and reject text
 * too small to read.
 */
#include "tools/assetgen/statementtypesetter.h"

#include "tools/assetgen/fontcheck.h"
#include "tools/assetgen/panel.h"

#include <QFont>
#include <QGlyphRun>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace assetgen {

// The threshold is info, so the debug message about each picture's font size appears only when
// logging rules enable it.
Q_LOGGING_CATEGORY(lcStatement, "assetgen.statement", QtInfoMsg)

namespace {

// Proportions of the em (the font's pixel size).
constexpr qreal kMathAxis = 0.30;       // height of the fraction bar and of the minus sign
constexpr qreal kRuleThickness = 0.055;
constexpr qreal kFractionScale = 0.82;
constexpr qreal kFractionGap = 0.10;
// At an em of 50 an exponent is set at 31 pixels and raised by 21.
constexpr qreal kExponentScale = 0.62;
constexpr qreal kExponentRaise = 0.42;
constexpr qreal kRootGap = 0.10;
constexpr qreal kLineGap = 0.18;
constexpr qreal kMinAscent = 0.62;      // so that a line of digits stands as high as a line of words
constexpr qreal kMinDescent = 0.22;
constexpr qreal kSmallestReadableFont = 14; // pixels

// Amiri, and the signs of relation that it lacks (such as "≠" and "≤") from DejaVu Sans.
QFont statementFont(qreal pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Amiri"), QStringLiteral("DejaVu Sans")});
    // Glyphs change size in whole pixels while rules and gaps follow the exact em: at 30.4 the
    // letters are set at 30 but the gaps are computed from 30.4. This is one reason why a measured
    // size cannot simply be scaled.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A piece of content standing on a baseline, with ascent and descent both counted as positive
// distances from it. Parents own their children and delete them through this type, hence the
// virtual destructor. Since layout is repeated at different sizes while a fit is sought, an
// implementation must not build on the values of an earlier call.
class Box
{
public:
    virtual ~Box() = default;
    // Lays the box out at a font size; sets width, ascent and descent (pixels, from the baseline).
    virtual void layout(qreal em) = 0;
    // Draws the box with the left end of its baseline at origin.
    virtual void draw(QPainter &painter, QPointF origin) const = 0;

    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
};

using BoxList = std::vector<std::unique_ptr<Box>>;

// Items follow each other from right to left, as the sentence runs.
class Row : public Box
{
public:
    explicit Row(BoxList items) : m_items(std::move(items)) {}

    void layout(qreal em) override
    {
        // The totals are accumulated over the items, so without this reset a second layout would
        // add to the width of the first.
        width = 0;
        ascent = 0;
        descent = 0;
        for (const auto &item : m_items) {
            item->layout(em);
            width += item->width;
            ascent = std::max(ascent, item->ascent);
            descent = std::max(descent, item->descent);
        }
    }

    void draw(QPainter &painter, QPointF origin) const override
    {
        // Starts at the right end and steps left by each item's width. Items of 30, 10 and 20 from
        // origin 0 start at 30, 20 and 0, all on the same baseline.
        qreal right = origin.x() + width;
        for (const auto &item : m_items) {
            right -= item->width;
            item->draw(painter, QPointF(right, origin.y()));
        }
    }

private:
    BoxList m_items;
};

// A run of text shaped by Qt in a right-to-left paragraph; the bidirectional algorithm orders the
// numbers and signs inside it.
class Text : public Box
{
public:
    Text(QString text, bool underline) : m_text(std::move(text)), m_underline(underline)
    {
        // Glyphs are checked once, when the markup is parsed; whether a font has a glyph does not
        // depend on the size, so any size will do here.
        requireGlyphs(statementFont(kSmallestReadableFont), m_text);
    }

    void layout(qreal em) override
    {
        m_em = em;
        // An Arabic letter mark before every run gives its numbers the same neighbourhood
        // wherever the run stands, so that "40%" and "و 75%" set their signs alike.
        m_layout = std::make_unique<QTextLayout>(QChar(0x061C) + m_text, statementFont(em));
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        // In a right-to-left paragraph AlignLeft alone would mean the right side. AlignAbsolute
        // keeps the text at the physical left of the very wide line set below, so its coordinates
        // stay small.
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        m_layout->setTextOption(option);
        m_layout->beginLayout();
        QTextLine line = m_layout->createLine();
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
        m_layout->endLayout();

        const QRectF natural = line.naturalTextRect();
        m_left = natural.left();
        width = natural.width();
        m_baseline = line.ascent();
        // The height is taken from the ink of the glyphs and not from the font's line metrics, so
        // stacked marks and deep letters get the room they need and plain text takes no more than
        // its own.
        QRectF ink;
        for (const QGlyphRun &run : m_layout->glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                ink = ink.united(font.boundingRect(glyphs[i]).translated(positions[i]));
        }
        // Layout coordinates run downwards. With the baseline at 60, ink from 20 to 75 gives an
        // ascent of 40 and a descent of 15; at an em of 50 the minimums are 31 and 11, so the ink
        // decides.
        ascent = std::max(kMinAscent * em, m_baseline - ink.top());
        descent = std::max(kMinDescent * em, ink.bottom() - m_baseline);
        // The underline starts 0.32 em below the baseline and is normally 0.05 em thick, so the
        // descent must reach past it or the line below could run into it.
        if (m_underline)
            descent = std::max(descent, underlineOffset() + 0.06 * em);
    }

    void draw(QPainter &painter, QPointF origin) const override
    {
        // QTextLayout draws from its top left corner and not from the baseline, so the baseline
        // and the left edge of the natural text are subtracted to bring both onto origin.
        m_layout->draw(&painter, QPointF(origin.x() - m_left, origin.y() - m_baseline));
        if (m_underline) {
            const qreal thickness = std::max(1.0, 0.05 * m_em);
            painter.fillRect(QRectF(origin.x(), origin.y() + underlineOffset(), width, thickness), Qt::black);
        }
    }

private:
    // Used by layout to reserve room and by draw to place the rule, so that the two agree.
    qreal underlineOffset() const { return 0.32 * m_em; }

    QString m_text;
    bool m_underline;
    // Null until the first layout and replaced by each later one, so draw paints the same glyphs
    // that were measured.
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_em = 0;
    qreal m_left = 0;
    qreal m_baseline = 0;
};

// Blanks between boxes; a run of several blanks stands for a wider gap, as between the two
// quantities of a comparison.
class Space : public Box
{
public:
    explicit Space(qsizetype blanks) : m_blanks(blanks) {}
    // One blank is 13 pixels wide at an em of 50, and three are 39. Ascent and descent stay 0, so
    // blanks do not affect the height of a row.
    void layout(qreal em) override { width = 0.26 * em * qreal(m_blanks); }
    void draw(QPainter &, QPointF) const override {}

private:
    qsizetype m_blanks;
};

// The lower limit keeps rules visible in small text: an em of 40 gives 2.2 pixels, while an em of
// 20 would give 1.1 and is raised to 1.2.
qreal ruleThickness(qreal em)
{
    return std::max(1.2, kRuleThickness * em);
}

class Fraction : public Box
{
public:
    Fraction(std::unique_ptr<Box> numerator, std::unique_ptr<Box> denominator)
        : m_numerator(std::move(numerator)), m_denominator(std::move(denominator))
    {
    }

    void layout(qreal em) override
    {
        m_em = em;
        m_numerator->layout(em * kFractionScale);
        m_denominator->layout(em * kFractionScale);
        const qreal pad = 0.12 * em;
        width = std::max(m_numerator->width, m_denominator->width) + 2 * pad;
        const qreal half = ruleThickness(em) / 2;
        // Both shifts leave kFractionGap between the bar's edge and the content. At an em of 100
        // the bar is 5.5 thick and centred 30 above the baseline: a numerator with descent 20
        // moves up by 30 + 2.75 + 10 + 20 = 62.75, and a denominator with ascent 55 moves down by
        // -30 + 2.75 + 10 + 55 = 37.75.
        m_numeratorShift = kMathAxis * em + half + kFractionGap * em + m_numerator->descent;
        m_denominatorShift = -kMathAxis * em + half + kFractionGap * em + m_denominator->ascent;
        ascent = m_numeratorShift + m_numerator->ascent;
        descent = m_denominatorShift + m_denominator->descent;
    }

    void draw(QPainter &painter, QPointF origin) const override
    {
        const qreal thickness = ruleThickness(m_em);
        // Half of the padding in layout, so the bar reaches 0.06 em past the wider part on both
        // sides and still keeps clear of the neighbouring boxes.
        const qreal inset = 0.06 * m_em;
        painter.fillRect(QRectF(origin.x() + inset, origin.y() - kMathAxis * m_em - thickness / 2,
                                width - 2 * inset, thickness),
                         Qt::black);
        m_numerator->draw(painter, QPointF(origin.x() + (width - m_numerator->width) / 2, origin.y() - m_numeratorShift));
        m_denominator->draw(painter, QPointF(origin.x() + (width - m_denominator->width) / 2, origin.y() + m_denominatorShift));
    }

private:
    std::unique_ptr<Box> m_numerator;
    std::unique_ptr<Box> m_denominator;
    qreal m_em = 0;
    qreal m_numeratorShift = 0;
    qreal m_denominatorShift = 0;
};

// A box of its own that follows its base in the row, and so stands to the left of it.
class Exponent : public Box
{
public:
    explicit Exponent(std::unique_ptr<Box> content) : m_content(std::move(content)) {}

    void layout(qreal em) override
    {
        m_content->layout(em * kExponentScale);
        m_raise = kExponentRaise * em;
        // The content is drawn from the left end, so this extra width falls at the right, between
        // the exponent and its base.
        width = m_content->width + 0.04 * em;
        ascent = m_raise + m_content->ascent;
        // Only content that reaches below the baseline after being raised adds to the descent:
        // with a raise of 21, a descent of 8 gives 0 and one of 30 gives 9.
        descent = std::max(0.0, m_content->descent - m_raise);
    }

    void draw(QPainter &painter, QPointF origin) const override
    {
        m_content->draw(painter, QPointF(origin.x(), origin.y() - m_raise));
    }

private:
    std::unique_ptr<Box> m_content;
    qreal m_raise = 0;
};

// The radical opens to the left, as the expression runs: its hook stands at the right and its bar
// reaches left over the radicand; a higher index sits over the hook.
class Root : public Box
{
public:
    Root(std::unique_ptr<Box> index, std::unique_ptr<Box> radicand)
        : m_index(std::move(index)), m_radicand(std::move(radicand))
    {
    }

    void layout(qreal em) override
    {
        m_em = em;
        m_radicand->layout(em);
        m_signWidth = 0.50 * em;
        m_pad = 0.08 * em;
        // The upper edge of the bar above the baseline. draw places the centre of the stroke half
        // a thickness lower, so that the ink stays within the ascent.
        m_top = m_radicand->ascent + kRootGap * em + ruleThickness(em);
        m_bottom = m_radicand->descent + 0.04 * em;
        width = m_pad + m_radicand->width + m_pad + m_signWidth;
        ascent = m_top;
        descent = m_bottom;
        // A square root has a null index and skips this part.
        if (m_index) {
            m_index->layout(em * 0.55);
            // The height of the hook's tick, on which the index rests. The factor 0.45 appears
            // again in draw and has to be the same there, or the index would float above the hook
            // or touch it.
            const qreal tickTop = m_top * 0.45;
            m_indexBaseline = tickTop + 0.10 * em + m_index->descent;
            ascent = std::max(ascent, m_indexBaseline + m_index->ascent);
            // The index may cover the right-hand 45 percent of the sign, and what is wider sticks
            // out to the right. At an em of 100 the sign is 50 wide, so an index of 30 adds 30 -
            // 22.5 = 7.5 to the width.
            m_indexExtra = std::max(0.0, m_index->width - m_signWidth * 0.45);
            width += m_indexExtra;
        }
    }

    void draw(QPainter &painter, QPointF origin) const override
    {
        const qreal thickness = ruleThickness(m_em);
        const qreal x0 = origin.x();
        const qreal y = origin.y();
        const qreal barRight = x0 + m_pad + m_radicand->width + m_pad;
        const qreal signRight = barRight + m_signWidth;
        const qreal top = y - m_top + thickness / 2;
        const qreal bottom = y + m_bottom;
        const qreal tickY = y - m_top * 0.45;

        QPainterPath sign;
        // The path runs from left to right: a short drop at the far end of the bar, the bar
        // itself, the long stroke down to the foot, up to the tick and a little down again. It is
        // one path, so that its corners are joined.
        sign.moveTo(x0, top + 0.12 * m_em);
        sign.lineTo(x0, top);
        sign.lineTo(barRight, top);
        sign.lineTo(barRight + m_signWidth * 0.45, bottom);
        sign.lineTo(barRight + m_signWidth * 0.78, tickY);
        sign.lineTo(signRight, tickY + 0.08 * m_em);
        painter.save();
        // With a brush set, drawPath would also fill the area enclosed by the open path.
        painter.setBrush(Qt::NoBrush);
        QPen pen(Qt::black, thickness);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawPath(sign);
        painter.restore();

        m_radicand->draw(painter, QPointF(x0 + m_pad, y));
        // With a wide index this puts its left edge 55 percent of the way across the sign, clear
        // of the long stroke; a narrow one ends flush with the sign's right edge.
        if (m_index)
            m_index->draw(painter, QPointF(signRight + m_indexExtra - m_index->width, y - m_indexBaseline));
    }

private:
    std::unique_ptr<Box> m_index;
    std::unique_ptr<Box> m_radicand;
    qreal m_em = 0;
    qreal m_signWidth = 0;
    qreal m_pad = 0;
    qreal m_top = 0;
    qreal m_bottom = 0;
    qreal m_indexBaseline = 0;
    qreal m_indexExtra = 0;
};

class Parentheses : public Box
{
public:
    explicit Parentheses(std::unique_ptr<Box> content) : m_content(std::move(content)) {}

    void layout(qreal em) override
    {
        m_em = em;
        m_content->layout(em);
        m_side = 0.30 * em;
        width = m_content->width + 2 * m_side;
        ascent = m_content->ascent + 0.06 * em;
        descent = m_content->descent + 0.06 * em;
    }

    void draw(QPainter &painter, QPointF origin) const override
    {
        const qreal top = origin.y() - ascent;
        const qreal bottom = origin.y() + descent;
        const qreal middle = (top + bottom) / 2;
        // A quadratic curve goes only halfway towards its control point. At an em of 100 the left
        // bracket has its ends at 25.5 and its control point at 2, so its belly reaches 13.75. For
        // the right bracket outer lies to the right of inner, which mirrors the curve.
        auto bracket = [&](qreal outer, qreal inner) {
            QPainterPath path;
            path.moveTo(inner, top);
            path.quadTo(outer, middle, inner, bottom);
            return path;
        };
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, ruleThickness(m_em) * 1.3, Qt::SolidLine, Qt::RoundCap));
        const qreal left = origin.x();
        const qreal right = origin.x() + width;
        painter.drawPath(bracket(left + 0.02 * m_em, left + m_side * 0.85));
        painter.drawPath(bracket(right - 0.02 * m_em, right - m_side * 0.85));
        painter.restore();
        m_content->draw(painter, QPointF(origin.x() + m_side, origin.y()));
    }

private:
    std::unique_ptr<Box> m_content;
    qreal m_em = 0;
    qreal m_side = 0;
};

// Parses one row in a single pass, collecting plain characters in m_text until a command, an
// exponent or an underline mark turns them into boxes. Each argument gets a parser of its own
// through row, so an underline opened outside a command does not reach the text within it.
class Parser
{
public:
    static std::unique_ptr<Box> row(QStringView markup)
    {
        Parser parser;
        parser.parse(markup);
        // Text after the last command is still in the buffer at this point and would be lost
        // without this call.
        parser.flushText();
        return std::make_unique<Row>(std::move(parser.m_items));
    }

private:
    [[noreturn]] static void fail(const QString &what, QStringView markup)
    {
        throw std::invalid_argument(QStringLiteral("statement markup: %1 in \"%2\"").arg(what, markup.toString()).toStdString());
    }

    // The index one past the brace that closes the one at open.
    static qsizetype closingBrace(QStringView markup, qsizetype open)
    {
        // Expects an opening brace at open. In "{paren|{sqrt|2}}" the brace at index 14 only
        // lowers the depth from 2 to 1, and the one at 15 ends the search, so the result is 16.
        int depth = 0;
        for (qsizetype i = open; i < markup.size(); ++i) {
            if (markup[i] == u'{')
                ++depth;
            else if (markup[i] == u'}' && --depth == 0)
                return i + 1;
        }
        fail(QStringLiteral("unclosed brace"), markup);
    }

    // Splits at the bars outside nested braces: "frac|{sqrt|2}|3" gives "frac", "{sqrt|2}" and
    // "3". There is at least one part, even for empty input, so the caller can take the first
    // without a check. The parts are views into the markup, which must outlive them.
    static std::vector<QStringView> arguments(QStringView inside)
    {
        std::vector<QStringView> parts;
        int depth = 0;
        qsizetype start = 0;
        for (qsizetype i = 0; i < inside.size(); ++i) {
            if (inside[i] == u'{')
                ++depth;
            else if (inside[i] == u'}')
                --depth;
            else if (inside[i] == u'|' && depth == 0) {
                parts.push_back(inside.mid(start, i - start));
                start = i + 1;
            }
        }
        parts.push_back(inside.mid(start));
        return parts;
    }

    void parse(QStringView markup)
    {
        qsizetype i = 0;
        while (i < markup.size()) {
            const QChar c = markup[i];
            if (c == u'{') {
                const qsizetype end = closingBrace(markup, i);
                // The length leaves out both braces: "{sqrt|2}" at index 0 ends at 8, which gives
                // the 6 characters of "sqrt|2".
                command(markup.mid(i + 1, end - i - 2), markup);
                i = end;
            } else if (c == u'^') {
                if (i + 1 >= markup.size() || markup[i + 1] != u'{')
                    fail(QStringLiteral("\"^\" without \"{\""), markup);
                const qsizetype end = closingBrace(markup, i + 1);
                // The base has to be in the list before its exponent, or the two would change
                // places.
                flushText();
                m_items.push_back(std::make_unique<Exponent>(row(markup.mid(i + 2, end - i - 3))));
                i = end;
            } else if (c == u'_') {
                // The pending text is turned into a box before the switch, because flushText gives
                // it the underline state of that moment.
                flushText();
                m_underline = !m_underline;
                ++i;
            } else if (c == u'}' || c == u'|' || c == u'\n') {
                // Balanced braces and the bars between arguments are consumed with their command,
                // and lines are split before parsing, so any of these characters met here is out
                // of place.
                fail(QStringLiteral("stray \"%1\"").arg(c == u'\n' ? QStringLiteral("\\n") : QString(c)), markup);
            } else {
                m_text += c;
                ++i;
            }
        }
        if (m_underline)
            fail(QStringLiteral("unclosed underline"), markup);
    }

    void command(QStringView inside, QStringView markup)
    {
        std::vector<QStringView> args = arguments(inside);
        const QStringView name = args.front();
        args.erase(args.begin());
        // Text before the command must become a box before the command does, to keep the order of
        // the sentence.
        flushText();
        // The name and the number of arguments must both match, so "{frac|1}" is reported as an
        // unknown command with 1 argument count.
        if (name == u"frac" && args.size() == 2)
            m_items.push_back(std::make_unique<Fraction>(row(args[0]), row(args[1])));
        else if (name == u"sqrt" && args.size() == 1)
            m_items.push_back(std::make_unique<Root>(nullptr, row(args[0])));
        else if (name == u"root" && args.size() == 2)
            m_items.push_back(std::make_unique<Root>(row(args[0]), row(args[1])));
        else if (name == u"paren" && args.size() == 1)
            m_items.push_back(std::make_unique<Parentheses>(row(args[0])));
        else
            fail(QStringLiteral("unknown command {%1} with %2 arguments").arg(name.toString()).arg(args.size()), markup);
    }

    // Blanks at the ends of a run become spaces between the boxes.
    void flushText()
    {
        if (m_text.isEmpty())
            return;
        const QString trimmed = m_text.trimmed();
        if (trimmed.isEmpty()) {
            m_items.push_back(std::make_unique<Space>(m_text.size()));
        } else {
            // Only blanks precede the trimmed text, so its first occurrence gives their number.
            // The run " and  " becomes a space of one blank, the text "and" and a space of two;
            // blanks between words stay in the text.
            const qsizetype leading = m_text.indexOf(trimmed);
            const qsizetype trailing = m_text.size() - leading - trimmed.size();
            if (leading > 0)
                m_items.push_back(std::make_unique<Space>(leading));
            m_items.push_back(std::make_unique<Text>(trimmed, m_underline));
            if (trailing > 0)
                m_items.push_back(std::make_unique<Space>(trailing));
        }
        m_text.clear();
    }

    BoxList m_items;
    QString m_text;
    bool m_underline = false;
};

} // namespace

struct StatementTypesetter::Line {
    std::unique_ptr<Box> row;
};

StatementTypesetter::StatementTypesetter(const QString &markup)
{
    // Lines are parsed separately, so neither a brace nor an underline can continue across a line
    // break. Empty markup still splits into one empty line and is rejected below, so a constructed
    // typesetter has at least one line, on which the count of gaps in size relies.
    const QStringList lines = markup.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            throw std::invalid_argument(QStringLiteral("statement markup: empty line in \"%1\"").arg(markup).toStdString());
        m_lines.push_back(std::make_unique<Line>(Line{Parser::row(line)}));
    }
}

// Defaulted here, where Line is a complete type, as the owning pointers need in order to delete
// the lines.
StatementTypesetter::~StatementTypesetter() = default;

// Although const, this lays out the boxes that the lines point to, so the latest call decides the
// size at which they would be drawn.
QSizeF StatementTypesetter::size(qreal fontSize) const
{
    qreal width = 0;
    qreal height = 0;
    for (const auto &line : m_lines) {
        line->row->layout(fontSize);
        width = std::max(width, line->row->width);
        height += line->row->ascent + line->row->descent;
    }
    // The gaps lie only between lines: three lines at 50 pixels add two gaps of 9.
    height += kLineGap * fontSize * qreal(m_lines.size() - 1);
    return {width, height};
}

qreal StatementTypesetter::fittingFontSize(QSizeF box) const
{
    // One layout at 100 gives the first estimate: a probe of 1000 by 300 for a box of 600 by 120
    // allows 60 by width and 40 by height, so the search starts at 40.
    constexpr qreal kProbe = 100;
    const QSizeF probe = size(kProbe);
    qreal fontSize = kProbe * std::min(box.width() / probe.width(), box.height() / probe.height());
    // Shaping does not scale exactly; step down until it fits at the size it is drawn.
    while (fontSize > 1) {
        const QSizeF laid = size(fontSize);
        if (laid.width() <= box.width() && laid.height() <= box.height())
            break;
        // A miss takes off 2 percent, as from 40 to 39.2. The search stops at 1 or below even if
        // the text still does not fit; the picture functions reject such a size.
        fontSize *= 0.98;
    }
    return fontSize;
}

qreal StatementTypesetter::draw(QPainter &painter, const QRectF &box, qreal maxFontSize, Qt::Alignment horizontal) const
{
    const qreal fontSize = std::min(maxFontSize, fittingFontSize(box.size()));
    // Needed even after a successful search, because maxFontSize may be smaller than the size last
    // laid out, and the rows draw from their stored measures.
    const QSizeF laid = size(fontSize);
    qreal y = box.top() + (box.height() - laid.height()) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    for (const auto &line : m_lines) {
        const Box &row = *line->row;
        // y is the top of the line until the ascent takes it to the baseline. With ascents of 30,
        // descents of 10 and gaps of 9, the baselines lie 30 and 79 below the top of the block.
        y += row.ascent;
        // Any alignment without AlignHCenter sets the line against the right edge.
        const qreal left = horizontal & Qt::AlignHCenter ? box.center().x() - row.width / 2 : box.right() - row.width;
        row.draw(painter, QPointF(left, y));
        y += row.descent + kLineGap * fontSize;
    }
    painter.restore();
    return fontSize;
}

QImage statementPicture(QSize size, const QString &markup, const PanelStyle &panel, qreal maxFontSize)
{
    const StatementTypesetter typesetter(markup);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int frame = drawPanel(painter, image.rect(), panel);
    // The margins start inside the frame. A picture of 600 by 240 with a frame of 5 gets margins
    // of 20 and 15, which leaves 560 by 210 for the text.
    const int marginX = frame + std::max(8, size.width() / 40);
    const int marginY = frame + std::max(3, size.height() / 24);
    const QRectF box = QRectF(image.rect()).adjusted(marginX, marginY, -marginX, -marginY);
    const qreal fontSize = typesetter.draw(painter, box, maxFontSize);
    qCDebug(lcStatement, "%dx%d set at %.1f px: %s", size.width(), size.height(), fontSize, qPrintable(markup));
    // The size is known only once the text has been drawn, so the check comes last and the
    // finished picture is dropped. A maxFontSize below the limit fails here as well.
    if (fontSize < kSmallestReadableFont)
        throw std::invalid_argument(QStringLiteral("the statement would be set at %1 px, too small to read").arg(fontSize, 0, 'f', 1).toStdString());
    return image;
}

} // namespace assetgen

namespace assetgen {

QImage expressionPicture(QSize size, QColor ground, const QString &markup, qreal bandHeight)
{
    const StatementTypesetter typesetter(markup);
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    const qreal margin = std::max(3.0, size.height() * 0.08);
    QRectF box = QRectF(image.rect()).adjusted(margin, margin, -margin, -margin);
    // The band is centred in what the margins leave: at a height of 100 the margins of 8 leave 84,
    // and a band of 40 takes 22 off the top and bottom. A band of 0, or one at least as high as
    // the box, changes nothing.
    if (bandHeight > 0 && bandHeight < box.height())
        box.adjust(0, (box.height() - bandHeight) / 2, 0, -(box.height() - bandHeight) / 2);
    // The limit of 1e9 is in effect none, so the box alone decides the size.
    const qreal fontSize = typesetter.draw(painter, box, 1e9, Qt::AlignHCenter);
    if (fontSize < kSmallestReadableFont)
        throw std::invalid_argument(QStringLiteral("the expression would be set at %1 px, too small to read").arg(fontSize, 0, 'f', 1).toStdString());
    return image;
}

} // namespace assetgen
