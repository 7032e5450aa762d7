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
constexpr int kMinRowClearance = 120;
constexpr int kLabelClearance = 120;
// Between the navigation row and the result button below it.
constexpr int kResultBelowRow = 240;
constexpr int kResultBelowLabelledRow = 120;
constexpr int kPixel = 15;

// Design widths run in steps of 120 twips plus one pixel: 1095, 1215, ..., 3255.
int designWidth(int needed)
{
    const int steps = (std::max(needed - kPixel, 0) + 119) / 120;
    return steps * 120 + kPixel;
}

int floorToPixel(int twips)
{
    return twips / kPixel * kPixel;
}

int bottomOf(const Rect &rect)
{
    return rect.top + rect.height;
}

} // namespace

NavButtonStyle navButton(const NavButtonStyle &style, const NavOverride &override)
{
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
    const int screenWidth = design.size.width;
    const int screenHeight = design.size.height;
    const bool grid = design.arrangement == Arrangement::Grid;
    const int columns = grid ? 2 : 4;

    // One width for all four, from the widest caption or picture; where the screen is too
    // narrow for that, the widest width that fits while every caption still shows, else each
    // button the width of its own caption.
    std::array<int, 4> content{};
    std::array<int, 4> needed{};
    for (int k = 0; k < 4; ++k) {
        const AnswerDesign &answer = design.answers[k];
        content[k] = contentWidth(answer, answer.font.value_or(style.answerFont)) + kButtonFrame;
        needed[k] = std::clamp(designWidth(content[k] + kButtonAir), kMinAnswerWidth, kMaxAnswerWidth);
    }
    const int available = screenWidth - 2 * kMinSideMargin;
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
    auto columnWidths = [&] {
        return grid ? widths[0] + widths[1] : widths[0] + widths[1] + widths[2] + widths[3];
    };
    const int gap = std::clamp(
        floorToPixel((screenWidth - 2 * kSideMargin - columnWidths()) / (columns - 1)),
        kMinAnswerGap, kMaxAnswerGap);
    const int rowWidth = columnWidths() + (columns - 1) * gap;
    const int rowLeft = floorToPixel((screenWidth - rowWidth) / 2);
    const int rowRight = rowLeft + rowWidth;

    int lowestPicture = bottomOf(design.statement.rect);
    if (design.figure)
        lowestPicture = std::max(lowestPicture, bottomOf(design.figure->rect));
    const int topHeight = design.answerHeight;
    const int bottomHeight = design.bottomRowHeight ? design.bottomRowHeight : topHeight;
    const int answersHeight = grid ? topHeight + kGridRowGap + bottomHeight : topHeight;

    const NavButtonStyle next =
        navButton(question == kLastQuestion ? style.result : style.next, design.next);
    const NavButtonStyle back = navButton(style.back, design.back);
    const NavButtonStyle retry = navButton(style.retry, design.retry);
    const bool hasBack = question != 1;
    int rowHeight = std::max(retry.height, question == kLastQuestion ? back.height : next.height);
    if (hasBack)
        rowHeight = std::max(rowHeight, back.height);

    const std::optional<ButtonLabelsDesign> &labels = style.buttonLabels;
    const int labelOffset =
        labels ? (design.buttonLabelOffset ? design.buttonLabelOffset : labels->offset) : 0;

    // The lowest button stands kBottomMargin above the bottom; where the answer buttons would
    // meet the row (or its labels), the margins shrink within their bounds.
    int bottomMargin = kBottomMargin;
    int answersGap = kAnswersBelowPictures;
    const int minClearance = labels ? labelOffset : kMinRowClearance;
    int clearance = labels ? labelOffset + kLabelClearance : kRowClearance;
    const int resultBelowRow = labels ? kResultBelowLabelledRow : kResultBelowRow;
    const int belowRow = question == kLastQuestion ? resultBelowRow + next.height : 0;
    auto deficit = [&] {
        const int rowTop = screenHeight - bottomMargin - belowRow - rowHeight;
        return lowestPicture + answersGap + answersHeight + clearance - rowTop;
    };
    if (deficit() > 0)
        bottomMargin -= std::min(deficit(), kBottomMargin - kMinBottomMargin);
    if (deficit() > 0)
        answersGap -= std::min(deficit(), kAnswersBelowPictures - kMinAnswersBelowPictures);
    if (deficit() > 0)
        clearance -= std::min(deficit(), clearance - minClearance);

    QuestionLayout layout;
    const int answersTop = lowestPicture + answersGap;
    for (int k = 0; k < 4; ++k) {
        if (grid) {
            const bool right = k % 2 == 0;
            const bool top = k < 2;
            layout.answers[k] = {right ? rowRight - widths[k] : rowLeft,
                                 top ? answersTop : answersTop + topHeight + kGridRowGap, widths[k],
                                 top ? topHeight : bottomHeight};
        } else {
            int left = rowRight;
            for (int j = 0; j <= k; ++j)
                left -= widths[j] + (j ? gap : 0);
            layout.answers[k] = {left, answersTop, widths[k], topHeight};
        }
    }

    const int rowTop = screenHeight - bottomMargin - belowRow - rowHeight;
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
    const int navLeft = std::max(rowLeft, kMinSideMargin + leftOverhang);
    const int navRight = std::min(rowRight, screenWidth - kMinSideMargin - rightOverhang);
    const int navCentre = (navLeft + navRight) / 2;

    layout.retry = {navLeft, rowTop, retry.width, retry.height};
    if (question == kLastQuestion) {
        layout.back = Rect{navRight - back.width, rowTop, back.width, back.height};
        layout.next = {floorToPixel(navCentre - next.width / 2), rowTop + rowHeight + resultBelowRow,
                       next.width, next.height};
    } else {
        layout.next = {navRight - next.width, rowTop, next.width, next.height};
        if (hasBack)
            layout.back = Rect{floorToPixel(navCentre - back.width / 2), rowTop, back.width,
                               back.height};
    }

    if (labels) {
        auto labelOver = [&](const Rect &button, int labelWidth) {
            return Rect{button.left - (labelWidth - button.width) / 2, button.top - labelOffset,
                        labelWidth, labels->height};
        };
        layout.nextLabel = labelOver(layout.next, question == kLastQuestion ? labels->result.width
                                                                 : labels->next.width);
        if (layout.back)
            layout.backLabel = labelOver(*layout.back, labels->back.width);
        layout.retryLabel = labelOver(
            layout.retry, design.retryLabelWidth ? design.retryLabelWidth : labels->retry.width);
    }
    return layout;
}

} // namespace exam
