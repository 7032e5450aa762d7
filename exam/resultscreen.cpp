/*
 * Builds the result screen from the registry's content and adds up the marks on request. The
 * constructor makes the controls and then the blink; load() later applies the content's load-time
 * settings. Table cells are tied to their questions by label number alone: addTableRow() names a
 * mark label through markLabelNumber(), and total() finds it again through the same function and
 * reads its caption as a number. The marks therefore live in the captions, and this class holds no
 * copy of them.
 */
#include "exam/resultscreen.h"

#include "exam/blink.h"
#include "exam/controls.h"
#include "exam/navigation.h"
#include "exam/platform/commandbutton.h"
#include "exam/platform/conversions.h"
#include "exam/platform/label.h"
#include "exam/platform/line.h"
#include "exam/platform/program.h"
#include "exam/questiontemplate.h"
#include "exam/screenmap.h"
#include "exam/screenregistry.h"

#include <cfenv>

namespace exam {

namespace {

constexpr StoredColor kHeadingCellColor = 0x00C0FFFFu;
constexpr FontSpec kHeadingFont{
    .face = "Arabic Transparent", .size = 20.25, .weight = 700, .underline = true, .charset = 178};
constexpr FontSpec kNumberFont{.face = "MS Sans Serif", .size = 9.75, .weight = 700, .charset = 178};
// Used for question 1's number in the right half; its number in the left half has kNumberFont like
// the rest.
constexpr FontSpec kFirstNumberFont{.face = "Arial", .size = 9.75, .weight = 700, .charset = 178};
constexpr FontSpec kValueFont{
    .face = "Arabic Transparent", .size = 14.25, .weight = 700, .charset = 178};
constexpr FontSpec kRetryExitFont{
    .face = "Arabic Typesetting", .size = 20.25, .weight = 700, .charset = 0};

// A value cell begins 960 to the left of its number and is 855 wide, which leaves a gap of 105,
// the same as between two rows (480 - 375). The next group of ten starts 1920 further left, room
// for one number and one value.
constexpr int kRowTop = 1440;
constexpr int kRowStep = 480;
constexpr int kCellHeight = 375;
constexpr int kNumberWidth = 735;
constexpr int kValueWidth = 855;
constexpr int kValueOffset = 960;
constexpr int kColumnStep = 1920;
constexpr int kRightNumberX = 10920;
constexpr int kLeftNumberX = 4920;

QByteArray labelName(int number)
{
    return "Label" + QByteArray::number(number);
}

} // namespace

// The base takes the registry parameter because m_registry is initialised after the base.
ResultScreen::ResultScreen(ScreenRegistry &registry)
    : ScreenPart(makeWindow(kResultForm, registry.content().result.window, registry)),
      m_registry(registry)
{
    for (const ControlDesign &control : registry.content().result.furtherControls)
        makeControl(window(), control, registry);
    addHeadings();
    for (int q = 1; q <= kQuestionCount; ++q)
        addTableRow(q);
    addTotalAndButtons();
    // Made last because its phases set properties of controls by name, such as Label1's border in
    // the Belmisk content.
    setBlink(std::make_unique<Blink>(window(), registry.content().result.blink, registry.program()));
}

void ResultScreen::addHeadings()
{
    const ResultDesign &design = m_registry.content().result;
    platform::Screen &screen = window();
    makeLabel(screen, {.name = "Label1", .rect = {2640, 120, 5535, 615},
                       .caption = "إجـــابات الأســئلة", .font = kHeadingFont,
                       .backColor = design.headingBackColor});
    // The half headings share the table's outer edges: Label2 runs from 6120 to 11655, where the
    // rightmost number cell ends (10920 + 735), and Label3 from 120 to 5655.
    makeLabel(screen, {.name = "Label2", .rect = {6120, 840, 5535, 495},
                       .caption = "الحلــــــول الصحيحة", .font = design.halfHeadingFont,
                       .backColor = kHeadingCellColor});
    makeLabel(screen, {.name = "Label3", .rect = {120, 840, 5535, 495},
                       .caption = "الإجـــابات الفعلية بالدرجــات", .font = design.halfHeadingFont,
                       .backColor = kHeadingCellColor});
    // The divider stands between the halves: the left one ends at 5655, the right one begins at
    // 6120. It reaches below the last row, which ends at 1440 + 9 * 480 + 375 = 6135.
    auto *line = new platform::Line(&screen, QStringLiteral("Line1"));
    line->setObjectName(QStringLiteral("Line1"));
    line->setEndpoints(5880, 840, 5880, 6360);
    line->setBorderWidth(5);
}

void ResultScreen::addTableRow(int q)
{
    const ExamContent &content = m_registry.content();
    const ResultDesign &design = content.result;
    platform::Screen &screen = window();
    // Question 21 gives group 2 and row 0: top 1440, right number at 10920 - 3840 = 7080, left
    // number at 1080. Three groups fill the width; a fourth would put the left number at -840.
    const int group = (q - 1) / 10;
    const int top = kRowTop + kRowStep * ((q - 1) % 10);
    const int rightX = kRightNumberX - kColumnStep * group;
    const int leftX = kLeftNumberX - kColumnStep * group;
    const QByteArray number = QByteArray::number(q);
    // The label designs below take bare pointers into these arrays, so they are named locals that
    // live until the last makeLabel() call. Question 21 gets Label24, Label64, Label94 and
    // Label105.
    const QByteArray rightName = labelName(rightNumberLabel(q));
    const QByteArray letterName = labelName(solutionLetterLabel(q));
    const QByteArray leftName = labelName(leftNumberLabel(q));
    const QByteArray markName = labelName(markLabelNumber(q));
    makeLabel(screen, {.name = rightName.constData(),
                       .rect = {rightX, top, kNumberWidth, kCellHeight},
                       .caption = number.constData(),
                       .font = q == 1 ? kFirstNumberFont : kNumberFont,
                       .backColor = kHeadingCellColor});
    // The key counts from 1, so key 3 picks index 2, the third letter. A key outside 1..4 would
    // read past the array; keysValid() is the check for that.
    makeLabel(screen, {.name = letterName.constData(),
                       .rect = {rightX - kValueOffset, top, kValueWidth, kCellHeight},
                       .caption = kAnswerLetters[content.questions[q - 1].key - 1],
                       .font = kValueFont,
                       .backColor = design.valueCellColor});
    makeLabel(screen, {.name = leftName.constData(),
                       .rect = {leftX, top, kNumberWidth, kCellHeight},
                       .caption = number.constData(),
                       .font = kNumberFont,
                       .backColor = kHeadingCellColor});
    // No caption is set here; total() later reads whatever this label shows.
    makeLabel(screen, {.name = markName.constData(),
                       .rect = {leftX - kValueOffset, top, kValueWidth, kCellHeight},
                       .font = kValueFont,
                       .backColor = design.valueCellColor});
}

void ResultScreen::addTotalAndButtons()
{
    const ResultDesign &design = m_registry.content().result;
    platform::Screen &screen = window();
    makeControl(screen, design.totalLabel, m_registry);
    auto *totalButton = makeCommandButton(screen, design.totalButton.name, design.totalButton.rect,
                                          design.totalButton.caption, design.totalButton.font);
    auto *retry = makeCommandButton(screen, "Command2",
                                    {design.retryLeft, design.retryTop, 2055, 735},
                                    "أعــــــد المحاولة", kRetryExitFont);
    auto *exit = makeCommandButton(screen, "Command3", {design.exitLeft, design.exitTop, 2055, 735},
                                   "خـــــــــــروج", kRetryExitFont);
    // The button is also the context object, so the connection ends when the button is destroyed.
    QObject::connect(totalButton, &platform::CommandButton::clicked, totalButton,
                     [this] { total(); });
    QObject::connect(retry, &platform::CommandButton::clicked, retry,
                     [this] { navigate(m_registry, kTitleForm, kResultForm); });
    QObject::connect(exit, &platform::CommandButton::clicked, exit,
                     [this] { m_registry.program().end(); });
}

void ResultScreen::load()
{
    for (const PropertySet &set : m_registry.content().result.onLoad)
        applyProperty(window(), set, m_registry.program());
}

void ResultScreen::total()
{
    const ResultDesign &design = m_registry.content().result;
    platform::Program &program = m_registry.program();
    for (const PropertySet &set : design.onTotal)
        applyProperty(window(), set, program);

    // Floating-point flags are sticky: clearing them first keeps earlier arithmetic from being
    // blamed on this sum, and one test after the loop covers all the additions.
    std::feclearexcept(FE_ALL_EXCEPT);
    double sum = 0;
    for (int q = 1; q <= kQuestionCount; ++q) {
        // The static cast relies on addTableRow() having made this name with makeLabel(). The
        // temporary name lives until control() returns.
        auto *mark = static_cast<platform::Label *>(
            control(window(), labelName(markLabelNumber(q)).constData(), program));
        sum += platform::textToNumber(mark->caption());
    }
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
        program.fatal(QStringLiteral("%1: floating-point fault in the total").arg(formName(kResultForm)));

    // Unlike the mark labels, this control's kind comes from the content, so its type is checked
    // at run time.
    auto *totalLabel = qobject_cast<platform::Label *>(
        control(window(), design.totalLabel.name, program));
    if (!totalLabel)
        program.fatal(QStringLiteral("%1.%2 is not a label").arg(formName(kResultForm), design.totalLabel.name));
    totalLabel->setCaption(platform::doubleToText(sum));
}

} // namespace exam
