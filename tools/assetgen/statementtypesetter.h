#pragma once

#include "tools/assetgen/panel.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;

namespace assetgen {

// Sets a question statement in black bold Arabic, right-aligned, one line per "\n", with its
// mathematics laid out in two dimensions inside the right-to-left run. The markup:
//   {frac|numerator|denominator}   a stacked fraction
//   ^{exponent}                    a raised exponent after what precedes it (so to its left)
//   {sqrt|radicand}                a square root; {root|index|radicand} a root of higher index
//   {paren|content}                parentheses that grow with their content
//   _words_                        underlined words
// Every argument is markup itself. Throws std::invalid_argument on malformed markup.
class StatementTypesetter
{
public:
    explicit StatementTypesetter(const QString &markup);
    ~StatementTypesetter();
    StatementTypesetter(const StatementTypesetter &) = delete;
    StatementTypesetter &operator=(const StatementTypesetter &) = delete;

    // The largest font size, in pixels, at which the statement fits box.
    qreal fittingFontSize(QSizeF box) const;
    // The size of the laid-out statement at a font size.
    QSizeF size(qreal fontSize) const;
    // Draws the statement at the largest size that fits box (but no larger than maxFontSize),
    // right-aligned (or centred) and vertically centred; returns the font size used.
    qreal draw(QPainter &painter, const QRectF &box, qreal maxFontSize = 1e9,
               Qt::Alignment horizontal = Qt::AlignRight) const;

private:
    struct Line;
    std::vector<std::unique_ptr<Line>> m_lines;
};

// A statement picture: the panel (as a rule green with a double frame) and the statement
// filling it, at no more than maxFontSize pixels (so that short statements keep the size of
// long ones). Throws std::invalid_argument on malformed markup or when the statement would be
// set too small to read.
QImage statementPicture(QSize size, const QString &markup, const PanelStyle &panel = {},
                        qreal maxFontSize = 1e9);

// An answer's expression (its letter, parenthesis and a two-dimensional expression) in black,
// centred on a ground of its own colour, as large as fits with a margin; with a bandHeight,
// within a band of that height across the middle (for a picture taller than its button).
QImage expressionPicture(QSize size, QColor ground, const QString &markup, qreal bandHeight = 0);

} // namespace assetgen
