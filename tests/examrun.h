#pragma once

// One exam run for the tests: a program that records its message boxes and its end, and
// helpers that click through the real widgets.

#include "exam/exam.h"
#include "exam/platform/commandbutton.h"
#include "exam/platform/label.h"
#include "exam/platform/optionbutton.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include "exam/platform/timer.h"
#include "exam/screenmap.h"
#include "exams/deliverables.h"

#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

class RecordingProgram : public platform::Program
{
public:
    using Program::Program;

    void messageBox(const QString &text) override
    {
        // The screen behind the box is what the student sees until OK.
        visibleAtMessage = visibleForms ? visibleForms() : QList<int>();
        messages.append(text);
    }
    [[noreturn]] void fatal(const QString &message) override
    {
        qFatal("fatal platform failure: %s", qPrintable(message));
    }

    QStringList messages;
    QList<int> visibleAtMessage;
    std::function<QList<int>()> visibleForms;
};

// The blink design of a title, intro or result screen, nothing where the screen does not blink.
inline const exam::BlinkDesign *blinkOf(const exam::ExamContent &content, int form)
{
    switch (form) {
    case exam::kTitleForm:
        return content.title.blink ? &*content.title.blink : nullptr;
    case exam::kIntro1Form:
        return content.intro1.blink ? &*content.intro1.blink : nullptr;
    case exam::kIntro2Form:
        return content.intro2.blink ? &*content.intro2.blink : nullptr;
    case exam::kResultForm:
        return &content.result.blink;
    }
    return nullptr;
}

class ExamRun
{
public:
    explicit ExamRun(const exam::ExamContent &content)
        : program(QString::fromUtf8(content.name)),
          exam(content, program, exam::ScreenRegistry::optionalResourceLoader(content))
    {
        program.visibleForms = [this] { return visibleForms(); };
        exam.start();
    }

    exam::ScreenRegistry &registry() { return exam.registry(); }
    const exam::ExamContent &content() { return registry().content(); }

    QList<int> visibleForms()
    {
        QList<int> forms;
        for (int form = 1; form <= exam::kFormCount; ++form) {
            if (auto *screen = registry().loadedScreen(form); screen && screen->isVisible())
                forms.append(form);
        }
        return forms;
    }

    template<typename T = QWidget>
    T *control(int form, const char *name)
    {
        platform::Screen *screen = registry().loadedScreen(form);
        return screen ? screen->findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }

    // A student's click: only on a control of a shown screen.
    bool click(int form, const char *name)
    {
        auto *button = control<QAbstractButton>(form, name);
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    QString mark(int question)
    {
        auto *label = control<platform::Label>(
            exam::kResultForm, qPrintable(QStringLiteral("Label%1").arg(exam::markLabelNumber(question))));
        return label ? label->caption() : QStringLiteral("<no result screen>");
    }

    // From the title screen to question q's screen by start and Next buttons.
    bool goToQuestion(int question)
    {
        if (!click(exam::kTitleForm, "Command1") || !click(exam::kIntro1Form, "Command1"))
            return false;
        for (int q = 1; q < question; ++q) {
            if (!click(exam::questionFormNumber(q), "Command1"))
                return false;
            if (q == exam::kSection1LastQuestion && !click(exam::kIntro2Form, "Command1"))
                return false;
        }
        return true;
    }

    RecordingProgram program;
    exam::Exam exam;
};

// Every deliverable as a row of a data-driven test.
inline void addDeliverableRows()
{
    QTest::addColumn<int>("deliverable");
    for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i)
        QTest::newRow(exams::kDeliverables[i].name) << i;
}

inline const exam::ExamContent &deliverableContent(int index)
{
    return exams::kDeliverables[index].content();
}
