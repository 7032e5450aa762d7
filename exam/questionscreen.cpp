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

ButtonLabelNames buttonLabelNames(int question)
{
    switch (question) {
    case 1:
        return {"Label1", nullptr, "Label3"};
    case 2:
        return {"Label1", "Label2", "Label3"};
    default:
        return {"Label2", "Label3", "Label4"};
    }
}

} // namespace

QString questionCaption(int question)
{
    return QStringLiteral("( \" %1 \" )").arg(question);
}

QuestionScreen::QuestionScreen(int question, ScreenRegistry &registry)
    : ScreenPart(makeWindow(questionFormNumber(question),
                            WindowDesign{.size = registry.content().questions[question - 1].size,
                                         .picture = registry.content().questions[question - 1].picture,
                                         .icon = registry.content().questions[question - 1].icon},
                            registry))
{
    const ExamContent &content = registry.content();
    const QuestionDesign &design = content.questions[question - 1];
    const QuestionStyle &style = content.questionStyle;
    platform::Screen &screen = window();
    const int form = questionFormNumber(question);
    screen.setCaption(questionCaption(question));

    makeLabel(screen, ControlDesign{.name = design.titleName,
                                    .rect = {design.titleLeft, design.titleTop,
                                             titleWidth(question), kTitleHeight},
                                    .caption = titleCaption(question),
                                    .font = style.titleFont,
                                    .backStyle = 0,
                                    .foreColor = style.titleForeColor});
    makePictureBox(screen, design.statement, registry);
    if (design.figure)
        makePictureBox(screen, *design.figure, registry);

    if (content.questionLayouts.size() != std::size_t(kQuestionCount))
        registry.program().fatal(QStringLiteral("%1 has no layout for its question screens")
                                     .arg(QString::fromUtf8(content.name)));
    const QuestionLayout &layout = content.questionLayouts[question - 1];

    if (style.buttonLabels) {
        const ButtonLabelsDesign &labels = *style.buttonLabels;
        const ButtonLabelNames names = buttonLabelNames(question);
        auto addLabel = [&](const char *name, const char *caption, const std::optional<Rect> &rect) {
            if (!rect)
                return;
            makeLabel(screen, ControlDesign{.name = name, .rect = *rect, .caption = caption,
                                            .font = labels.font, .backStyle = 0,
                                            .foreColor = labels.foreColor});
        };
        // On the last question the labels are named result, Back, Try again: Label2, Label3,
        // Label4.
        addLabel(names.next, question == kLastQuestion ? labels.result.caption : labels.next.caption,
                 layout.nextLabel);
        addLabel(names.back, labels.back.caption, layout.backLabel);
        addLabel(names.retry, labels.retry.caption, layout.retryLabel);
    }

    for (int k = 0; k < 4; ++k) {
        const AnswerDesign &answer = design.answers[k];
        const QString name = QStringLiteral("Option%1").arg(k + 1);
        auto *button = new platform::OptionButton(&screen, name);
        button->setObjectName(name);
        button->setCaption(QString::fromUtf8(answer.caption));
        button->setFontSpec(answer.font.value_or(style.answerFont));
        button->setBackColor(answer.backColor.value_or(style.answerBackColor));
        if (answer.foreColor)
            button->setForeColor(*answer.foreColor);
        button->setFlatAppearance(answer.flat);
        if (answer.picture) {
            if (auto picture = registry.picture(answer.picture)) {
                button->setPicture(*picture);
                rememberAsset(button, "pictureAsset", answer.picture);
            }
        }
        placeControl(button, layout.answers[k]);
        const int pressed = k + 1;
        QObject::connect(button, &platform::OptionButton::clicked, button,
                         [&registry, question, pressed] { recordAnswer(registry, question, pressed); });
        m_answers[k] = button;
    }

    const NavButtonStyle next =
        navButton(question == kLastQuestion ? style.result : style.next, design.next);
    auto *nextButton = makeCommandButton(screen, "Command1", layout.next, next.caption, next.font);
    const int nextTarget = nextForm(question);
    if (question == kLastQuestion && content.resultMessage) {
        const char *message = content.resultMessage;
        QObject::connect(nextButton, &platform::CommandButton::clicked, nextButton,
                         [&registry, nextTarget, form, message] {
                             registry.program().messageBox(QString::fromUtf8(message));
                             navigate(registry, nextTarget, form);
                         });
    } else {
        QObject::connect(nextButton, &platform::CommandButton::clicked, nextButton,
                         [&registry, nextTarget, form] { navigate(registry, nextTarget, form); });
    }
    if (layout.back) {
        const NavButtonStyle back = navButton(style.back, design.back);
        auto *backButton = makeCommandButton(screen, "Command2", *layout.back, back.caption, back.font);
        const int backTarget = backForm(question);
        QObject::connect(backButton, &platform::CommandButton::clicked, backButton,
                         [&registry, backTarget, form] { navigate(registry, backTarget, form); });
    }
    const NavButtonStyle retry = navButton(style.retry, design.retry);
    auto *retryButton = makeCommandButton(screen, "Command3", layout.retry, retry.caption, retry.font);
    QObject::connect(retryButton, &platform::CommandButton::clicked, retryButton,
                     [this] { tryAgain(); });

    const std::span<const char *const> order =
        design.focusOrder.empty() ? templateFocusOrder(question) : design.focusOrder;
    QWidget *previous = nullptr;
    for (std::size_t index = 0; index < order.size(); ++index) {
        QWidget *widget = control(screen, order[index], registry.program());
        widget->setProperty("tabIndex", int(index));
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            setFirstInFocus(widget);
        previous = widget;
    }
}

void QuestionScreen::load()
{
    for (platform::OptionButton *button : m_answers)
        button->setValue(false);
}

void QuestionScreen::tryAgain()
{
    for (platform::OptionButton *button : m_answers)
        button->setValue(false);
}

} // namespace exam
