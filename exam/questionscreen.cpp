/*
 * Builds the window of one question from the design and layout held in the registry's content, and
 * connects its buttons. The constructor makes the window first, then the title, pictures, button
 * labels, answers and navigation, and sets the focus order last. Pictures stand where the design
 * puts them, while the answer buttons, navigation buttons and button labels take their rectangles
 * from one precomputed QuestionLayout. Pressing an answer passes the question and answer numbers
 * to recordAnswer; the next and back buttons pass a target form and this screen's own form number
 * to navigate. Loading the screen and trying again share releaseAnswers.
 */
#include "exam/questionscreen.h"

#include "exam/answermarks.h"
#include "exam/controls.h"
#include "exam/navigation.h"
#include "exam/platform/commandbutton.h"
#include "exam/platform/label.h"
#include "exam/platform/optionbutton.h"
#include "exam/platform/picturebox.h"
#include "exam/platform/program.h"
#include "exam/questiontemplate.h"
#include "exam/screenregistry.h"

namespace exam {

namespace {

// The static cast is unchecked, so it relies on makeControl yielding a PictureBox for this kind.
platform::PictureBox *makePictureBox(platform::Screen &screen, const PictureBoxDesign &design,
                                     const ScreenRegistry &registry)
{
    return static_cast<platform::PictureBox *>(makeControl(
        screen,
        ControlDesign{.kind = ControlKind::PictureBox, .name = design.name, .rect = design.rect,
                      .picture = design.picture},
        registry));
}

// The labels above the navigation buttons, named as the template names them.
struct ButtonLabelNames {
    const char *next;
    const char *back;
    const char *retry;
};

// The numbering is not uniform: question 1 skips Label2, and from question 3 on each name moves up
// by one. Retry is thus Label3 on question 2 but Label4 on question 3.
ButtonLabelNames buttonLabelNames(int question)
{
    switch (question) {
    case 1:
        // The null name is never read: layoutQuestion gives question 1 no Back button and so no
        // backLabel, and addLabel returns on an empty rectangle first.
        return {"Label1", nullptr, "Label3"};
    case 2:
        return {"Label1", "Label2", "Label3"};
    default:
        return {"Label2", "Label3", "Label4"};
    }
}

} // namespace

// The quotes and spaces belong to the caption: question 3 gives ( " 3 " ).
QString questionCaption(int question)
{
    return QStringLiteral("( \" %1 \" )").arg(question);
}

// Questions count from 1, the content's arrays from 0, hence question - 1. The base class is
// initialised before m_question and m_registry, so the window's design is read through the
// parameters; design() can't be used yet. The registry is held by reference and must outlive the
// screen.
QuestionScreen::QuestionScreen(int question, ScreenRegistry &registry)
    : ScreenPart(makeWindow(questionFormNumber(question),
                            WindowDesign{.size = registry.content().questions[question - 1].size,
                                         .picture = registry.content().questions[question - 1].picture,
                                         .icon = registry.content().questions[question - 1].icon},
                            registry)),
      m_question(question), m_registry(registry)
{
    window().setCaption(questionCaption(question));
    addTitle();
    addPictures();
    const QuestionLayout &layout = laidOut();
    addButtonLabels(layout);
    addAnswers(layout);
    addNavigation(layout);
    // Must follow the steps above, because it looks the controls up by name.
    setFocusOrder();
}

void QuestionScreen::load()
{
    releaseAnswers();
}

const QuestionDesign &QuestionScreen::design() const
{
    return m_registry.content().questions[m_question - 1];
}

void QuestionScreen::addTitle()
{
    const QuestionStyle &style = m_registry.content().questionStyle;
    makeLabel(window(), ControlDesign{.name = design().titleName,
                                      .rect = {design().titleLeft, design().titleTop,
                                               titleWidth(m_question), kTitleHeight},
                                      .caption = titleCaption(m_question),
                                      .font = style.titleFont,
                                      .backStyle = 0,
                                      .foreColor = style.titleForeColor});
}

// The layout puts the answer buttons below the lower of these two pictures, so a changed picture
// rectangle needs the layouts generated again.
void QuestionScreen::addPictures()
{
    makePictureBox(window(), design().statement, m_registry);
    if (design().figure)
        makePictureBox(window(), *design().figure, m_registry);
}

const QuestionLayout &QuestionScreen::laidOut() const
{
    const ExamContent &content = m_registry.content();
    // Checked before indexing, since an empty or partial table would be read beyond its end.
    if (content.questionLayouts.size() != std::size_t(kQuestionCount))
        m_registry.program().fatal(QStringLiteral("%1 has no layout for its question screens")
                                       .arg(QString::fromUtf8(content.name)));
    return content.questionLayouts[m_question - 1];
}

void QuestionScreen::addButtonLabels(const QuestionLayout &layout)
{
    const std::optional<ButtonLabelsDesign> &labels = m_registry.content().questionStyle.buttonLabels;
    if (!labels)
        return;
    const ButtonLabelNames names = buttonLabelNames(m_question);
    auto addLabel = [&](const char *name, const char *caption, const std::optional<Rect> &rect) {
        if (!rect)
            return;
        makeLabel(window(), ControlDesign{.name = name, .rect = *rect, .caption = caption,
                                          .font = labels->font, .backStyle = 0,
                                          .foreColor = labels->foreColor});
    };
    // On the last question the labels are named result, Back, Try again: Label2, Label3, Label4.
    addLabel(names.next, m_question == kLastQuestion ? labels->result.caption : labels->next.caption,
             layout.nextLabel);
    addLabel(names.back, labels->back.caption, layout.backLabel);
    addLabel(names.retry, labels->retry.caption, layout.retryLabel);
}

void QuestionScreen::addAnswers(const QuestionLayout &layout)
{
    const QuestionStyle &style = m_registry.content().questionStyle;
    for (int k = 0; k < 4; ++k) {
        const AnswerDesign &answer = design().answers[k];
        const QString name = QStringLiteral("Option%1").arg(k + 1);
        auto *button = new platform::OptionButton(&window(), name);
        button->setObjectName(name);
        button->setCaption(QString::fromUtf8(answer.caption));
        // The same fallback as in answerWidths, which measures the caption in this font; if the
        // two differed, the button's width would no longer suit its caption.
        button->setFontSpec(answer.font.value_or(style.answerFont));
        button->setBackColor(answer.backColor.value_or(style.answerBackColor));
        // Unlike font and back colour, this has no fallback in the style: without a value the
        // button keeps its own default.
        if (answer.foreColor)
            button->setForeColor(*answer.foreColor);
        button->setFlatAppearance(answer.flat);
        if (answer.picture) {
            if (auto picture = m_registry.picture(answer.picture)) {
                button->setPicture(*picture);
                rememberAsset(button, "pictureAsset", answer.picture);
            }
        }
        placeControl(button, layout.answers[k]);
        // A copy counted from 1, so that Option1 records answer 1; the handler runs long after the
        // loop variable is gone.
        const int pressed = k + 1;
        QObject::connect(button, &platform::OptionButton::clicked, button,
                         [this, pressed] { recordAnswer(m_registry, m_question, pressed); });
        m_answers[k] = button;
    }
}

void QuestionScreen::addNavigation(const QuestionLayout &layout)
{
    const ExamContent &content = m_registry.content();
    const QuestionStyle &style = content.questionStyle;
    platform::Screen &screen = window();
    const int form = questionFormNumber(m_question);

    // Only caption and font are used here. The size was already merged from the same style and
    // override when the layout was computed.
    const NavButtonStyle next =
        navButton(m_question == kLastQuestion ? style.result : style.next, design().next);
    auto *nextButton = makeCommandButton(screen, "Command1", layout.next, next.caption, next.font);
    const int nextTarget = nextForm(m_question);
    // The message comes before the move to the next form. The handler keeps only the pointer, so
    // the text must live as long as the button.
    if (m_question == kLastQuestion && content.resultMessage) {
        const char *message = content.resultMessage;
        QObject::connect(nextButton, &platform::CommandButton::clicked, nextButton,
                         [this, nextTarget, form, message] {
                             m_registry.program().messageBox(QString::fromUtf8(message));
                             navigate(m_registry, nextTarget, form);
                         });
    } else {
        QObject::connect(nextButton, &platform::CommandButton::clicked, nextButton,
                         [this, nextTarget, form] { navigate(m_registry, nextTarget, form); });
    }
    // Empty on question 1, which therefore has no Command2; the retry button is still Command3.
    if (layout.back) {
        const NavButtonStyle back = navButton(style.back, design().back);
        auto *backButton = makeCommandButton(screen, "Command2", *layout.back, back.caption, back.font);
        const int backTarget = backForm(m_question);
        QObject::connect(backButton, &platform::CommandButton::clicked, backButton,
                         [this, backTarget, form] { navigate(m_registry, backTarget, form); });
    }
    const NavButtonStyle retry = navButton(style.retry, design().retry);
    auto *retryButton = makeCommandButton(screen, "Command3", layout.retry, retry.caption, retry.font);
    QObject::connect(retryButton, &platform::CommandButton::clicked, retryButton,
                     [this] { releaseAnswers(); });
}

void QuestionScreen::setFocusOrder()
{
    // A design's own order replaces the template's as a whole; the two are not merged.
    const std::span<const char *const> order =
        design().focusOrder.empty() ? templateFocusOrder(m_question) : design().focusOrder;
    QWidget *previous = nullptr;
    for (std::size_t index = 0; index < order.size(); ++index) {
        QWidget *widget = control(window(), order[index], m_registry.program());
        widget->setProperty("tabIndex", int(index));
        // Qt chains the tab order pair by pair, so the pairs must be set from first to last: A, B,
        // C gives A to B, then B to C.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            setFirstInFocus(widget);
        previous = widget;
    }
}

// Needs m_answers filled by addAnswers. It changes the buttons only and doesn't itself call
// recordAnswer.
void QuestionScreen::releaseAnswers()
{
    for (platform::OptionButton *button : m_answers)
        button->setValue(false);
}

} // namespace exam
