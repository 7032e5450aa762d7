#include "exam/questionlayout.h"

#include "exam/screenmap.h"

#include <algorithm>

namespace exam {

namespace {

constexpr int kMinAnswerWidth = 1095;
constexpr int kMaxAnswerWidth = 3255;
constexpr int kMinAnswerGap = 345;
constexpr int kMaxAnswerGap = 1185;
// A button's frame, and the room around a caption or picture inside it.
constexpr int kButtonFrame = 120;
constexpr int kButtonAir = 120;
constexpr int kSideMargin = 360;
constexpr int kMinSideMargin = 60;
constexpr int kAnswersBelowPictures = 345;
constexpr int kMinAnswersBelowPictures = 225;
constexpr int kGridRowGap = 345;
constexpr int kBottomMargin = 240;
constexpr int kMinBottomMargin = 75;
// Between the answer buttons and the navigation row (or the top of its labels).
constexpr int kRowClearance = 240;
constexpr int kLabelClearance = 120;
// Between the navigation row and the result button below it.
constexpr int kResultBelowRow = 240;
constexpr int kResultBelowLabelledRow = 120;
constexpr int kPixel = 15;

// Design widths run in steps of 120 twips plus one pixel: 1095, 1215, ..., 3255.
int designWidth(int needed)
{
    // Rounds up to the next step: 1095 gives (1080 + 119) / 120 = 9 steps and stays 1095, while
    // 1100 gives 10 steps and becomes 1215.
    const int steps = (std::max(needed - kPixel, 0) + 119) / 120;
    return steps * 120 + kPixel;
}

int floorToPixel(int twips)
{
    // Integer division drops the remainder, so 1100 becomes 1095. It truncates toward zero, so a
    // negative position, possible when a row is wider than the screen, moves right instead: -20
    // becomes -15.
    return twips / kPixel * kPixel;
}

int bottomOf(const Rect &rect)
{
    return rect.top + rect.height;
}

bool isGrid(const QuestionDesign &design)
{
    return design.arrangement == Arrangement::Grid;
}

// The answer buttons' widths, Option1 to Option4, and where their row stands across the screen.
struct AnswerRow {
    std::array<int, 4> widths{};
    int gap = 0;
    int left = 0;
    int right = 0;
};

// One width for all four, from the widest caption or picture; where the screen is too narrow
// for that, the widest width that fits while every caption still shows, else each button the
// width of its own caption.
std::array<int, 4> answerWidths(const QuestionDesign &design, const QuestionStyle &style,
                                const ContentWidth &contentWidth)
{
    const bool grid = isGrid(design);
    const int columns = grid ? 2 : 4;
    std::array<int, 4> content{};
    std::array<int, 4> needed{};
    for (int k = 0; k < 4; ++k) {
        const AnswerDesign &answer = design.answers[k];
        content[k] = contentWidth(answer, answer.font.value_or(style.answerFont)) + kButtonFrame;
        needed[k] = std::clamp(designWidth(content[k] + kButtonAir), kMinAnswerWidth, kMaxAnswerWidth);
    }
    const int available = design.size.width - 2 * kMinSideMargin;
    const int widest = *std::max_element(needed.begin(), needed.end());
    const int widestContent = *std::max_element(content.begin(), content.end());
    const int squeezed = std::max(kMinAnswerWidth,
                                  floorToPixel((available - (columns - 1) * kMinAnswerGap) / columns));
    std::array<int, 4> widths;
    widths.fill(std::min(widest, squeezed));
    if (!grid && widest > squeezed && widestContent > squeezed) {
        widths = needed;
        const int total = widths[0] + widths[1] + widths[2] + widths[3] + 3 * kMinAnswerGap;
        if (total > available)
            widths.fill(squeezed);
    }
    return widths;
}

// The buttons centred, as far apart as the side margins leave room for within the gap's bounds.
AnswerRow answerRow(const QuestionDesign &design, const QuestionStyle &style,
                    const ContentWidth &contentWidth)
{
    const int screenWidth = design.size.width;
    const bool grid = isGrid(design);
    const int columns = grid ? 2 : 4;
    AnswerRow row;
    row.widths = answerWidths(design, style, contentWidth);
    const std::array<int, 4> &widths = row.widths;
    const int columnWidths = grid ? widths[0] + widths[1] : widths[0] + widths[1] + widths[2] + widths[3];
    row.gap = std::clamp(floorToPixel((screenWidth - 2 * kSideMargin - columnWidths) / (columns - 1)),
                         kMinAnswerGap, kMaxAnswerGap);
    const int rowWidth = columnWidths + (columns - 1) * row.gap;
    row.left = floorToPixel((screenWidth - rowWidth) / 2);
    row.right = row.left + rowWidth;
    return row;
}

// The navigation buttons of one screen as it draws them, and the height of their row.
struct NavigationRow {
    NavButtonStyle next; // the result button on the last question, below the row
    NavButtonStyle back;
    NavButtonStyle retry;
    bool hasBack = false;
    int height = 0;
};

NavigationRow navigationRow(int question, const QuestionDesign &design, const QuestionStyle &style)
{
    NavigationRow row;
    row.next = navButton(question == kLastQuestion ? style.result : style.next, design.next);
    row.back = navButton(style.back, design.back);
    row.retry = navButton(style.retry, design.retry);
    row.hasBack = question != 1;
    row.height = std::max(row.retry.height, question == kLastQuestion ? row.back.height : row.next.height);
    if (row.hasBack)
        row.height = std::max(row.height, row.back.height);
    return row;
}

// How far each button label's top lies above its button's top.
int labelOffsetOf(const QuestionDesign &design, const QuestionStyle &style)
{
    const std::optional<ButtonLabelsDesign> &labels = style.buttonLabels;
    return labels ? (design.buttonLabelOffset ? design.buttonLabelOffset : labels->offset) : 0;
}

int resultBelowRow(const QuestionStyle &style)
{
    return style.buttonLabels ? kResultBelowLabelledRow : kResultBelowRow;
}

// The tops of the answer buttons and of the navigation row.
struct RowTops {
    int answers = 0;
    int navigation = 0;
};

// The lowest button stands kBottomMargin above the bottom; where the answer buttons would meet
// the row (or its labels), the margins shrink within their bounds.
RowTops rowTops(int question, const QuestionDesign &design, const QuestionStyle &style,
                const NavigationRow &navigation, int labelOffset)
{
    int lowestPicture = bottomOf(design.statement.rect);
    if (design.figure)
        lowestPicture = std::max(lowestPicture, bottomOf(design.figure->rect));
    const int topHeight = design.answerHeight;
    const int bottomHeight = design.bottomRowHeight ? design.bottomRowHeight : topHeight;
    const int answersHeight = isGrid(design) ? topHeight + kGridRowGap + bottomHeight : topHeight;

    int bottomMargin = kBottomMargin;
    int answersGap = kAnswersBelowPictures;
    const int clearance = style.buttonLabels ? labelOffset + kLabelClearance : kRowClearance;
    const int belowRow = question == kLastQuestion ? resultBelowRow(style) + navigation.next.height : 0;
    auto navigationTop = [&] {
        return design.size.height - bottomMargin - belowRow - navigation.height;
    };
    auto deficit = [&] {
        return lowestPicture + answersGap + answersHeight + clearance - navigationTop();
    };
    if (deficit() > 0)
        bottomMargin -= std::min(deficit(), kBottomMargin - kMinBottomMargin);
    if (deficit() > 0)
        answersGap -= std::min(deficit(), kAnswersBelowPictures - kMinAnswersBelowPictures);
    return {lowestPicture + answersGap, navigationTop()};
}

// In a row Option1 rightmost to Option4 leftmost; in a grid Option1 and Option3 at the right,
// Option2 and Option4 at the left.
void placeAnswers(QuestionLayout &layout, const QuestionDesign &design, const AnswerRow &row, int top)
{
    const std::array<int, 4> &widths = row.widths;
    const int topHeight = design.answerHeight;
    const int bottomHeight = design.bottomRowHeight ? design.bottomRowHeight : topHeight;
    for (int k = 0; k < 4; ++k) {
        if (isGrid(design)) {
            const bool right = k % 2 == 0;
            const bool upper = k < 2;
            layout.answers[k] = {right ? row.right - widths[k] : row.left,
                                 upper ? top : top + topHeight + kGridRowGap, widths[k],
                                 upper ? topHeight : bottomHeight};
        } else {
            int left = row.right;
            for (int j = 0; j <= k; ++j)
                left -= widths[j] + (j ? row.gap : 0);
            layout.answers[k] = {left, top, widths[k], topHeight};
        }
    }
}

// Next at the right, Back in the middle, Try again at the left, over the width of the answer
// buttons; on the last question Back at the right and the result button alone below the row.
void placeNavigation(QuestionLayout &layout, int question, const QuestionDesign &design,
                     const QuestionStyle &style, const AnswerRow &answers,
                     const NavigationRow &navigation, int top)
{
    const std::optional<ButtonLabelsDesign> &labels = style.buttonLabels;
    const NavButtonStyle &next = navigation.next;
    const NavButtonStyle &back = navigation.back;
    const NavButtonStyle &retry = navigation.retry;
    // Keep the outer buttons' labels inside the screen.
    auto overhang = [&](const ButtonLabelStyle &label, int buttonWidth, int labelWidthOverride) {
        const int labelWidth = labelWidthOverride ? labelWidthOverride : label.width;
        return labels ? std::max(0, (labelWidth - buttonWidth + 1) / 2) : 0;
    };
    const int leftOverhang = labels ? overhang(labels->retry, retry.width, design.retryLabelWidth) : 0;
    const int rightOverhang =
        labels ? (question == kLastQuestion ? overhang(labels->back, back.width, 0)
                                            : overhang(labels->next, next.width, 0))
               : 0;
    const int left = std::max(answers.left, kMinSideMargin + leftOverhang);
    const int right = std::min(answers.right, design.size.width - kMinSideMargin - rightOverhang);
    const int centre = (left + right) / 2;

    layout.retry = {left, top, retry.width, retry.height};
    if (question == kLastQuestion) {
        layout.back = Rect{right - back.width, top, back.width, back.height};
        layout.next = {floorToPixel(centre - next.width / 2), top + navigation.height + resultBelowRow(style),
                       next.width, next.height};
    } else {
        layout.next = {right - next.width, top, next.width, next.height};
        if (navigation.hasBack)
            layout.back = Rect{floorToPixel(centre - back.width / 2), top, back.width, back.height};
    }
}

// Each button label centred over its button, its top the offset above the button's top.
void placeButtonLabels(QuestionLayout &layout, int question, const QuestionDesign &design,
                       const ButtonLabelsDesign &labels, int offset)
{
    auto labelOver = [&](const Rect &button, int labelWidth) {
        return Rect{button.left - (labelWidth - button.width) / 2, button.top - offset, labelWidth,
                    labels.height};
    };
    layout.nextLabel =
        labelOver(layout.next, question == kLastQuestion ? labels.result.width : labels.next.width);
    if (layout.back)
        layout.backLabel = labelOver(*layout.back, labels.back.width);
    layout.retryLabel =
        labelOver(layout.retry, design.retryLabelWidth ? design.retryLabelWidth : labels.retry.width);
}

} // namespace

NavButtonStyle navButton(const NavButtonStyle &style, const NavOverride &override)
{
    // Works on a copy, so the shared style stays as it is for other screens. A null caption and a
    // zero width or height mean "keep the style's value"; the font is optional and is tested by
    // presence.
    NavButtonStyle button = style;
    if (override.caption)
        button.caption = override.caption;
    if (override.width)
        button.width = override.width;
    if (override.height)
        button.height = override.height;
    if (override.font)
        button.font = *override.font;
    return button;
}

QuestionLayout layoutQuestion(int question, const QuestionDesign &design,
                              const QuestionStyle &style, const ContentWidth &contentWidth)
{
    const AnswerRow answers = answerRow(design, style, contentWidth);
    const NavigationRow navigation = navigationRow(question, design, style);
    const int labelOffset = labelOffsetOf(design, style);
    const RowTops tops = rowTops(question, design, style, navigation, labelOffset);

    QuestionLayout layout;
    placeAnswers(layout, design, answers, tops.answers);
    placeNavigation(layout, question, design, style, answers, navigation, tops.navigation);
    if (style.buttonLabels)
        placeButtonLabels(layout, question, design, *style.buttonLabels, labelOffset);
    return layout;
}

} // namespace exam
