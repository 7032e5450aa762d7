/*
 * Makes the screens of a run on demand and keeps them in one map by form number. screen() is the
 * single place that builds one; show() and hide() go through it and so may build a screen too,
 * while the const lookups report on what is already there. Pictures have a cache of their own,
 * filled through the loader chosen at construction.
 */
#include "exam/screenregistry.h"

#include "exam/blink.h"
#include "exam/plainscreen.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include "exam/questionscreen.h"
#include "exam/resultscreen.h"
#include "exam/screenmap.h"

#include <algorithm>

namespace exam {

QString formName(int form)
{
    return QStringLiteral("Form%1").arg(form);
}

// Content and program are kept by reference and must outlive the registry. An empty loader selects
// resourceLoader().
ScreenRegistry::ScreenRegistry(const ExamContent &content, platform::Program &program,
                               PictureLoader loader)
    : m_content(content), m_program(program),
      m_loader(loader ? std::move(loader) : resourceLoader(content, program))
{
}

// Defined here because destroying the map's unique_ptrs needs the complete ScreenPart, which the
// header only declares.
ScreenRegistry::~ScreenRegistry() = default;

platform::Screen &ScreenRegistry::screen(int form)
{
    if (auto found = m_screens.find(form); found != m_screens.end())
        return found->second->window();
    // Without this check Form35 would fall through to the last branch below and be built as the
    // second intro.
    if (form < 1 || form > kFormCount)
        m_program.fatal(QStringLiteral("there is no screen Form%1").arg(form));

    std::unique_ptr<ScreenPart> part;
    // Zero means no question: Form24 gives 21, while Form3 and Form23 give 0 and go on to the
    // other branches.
    if (const int question = questionOfForm(form))
        part = std::make_unique<QuestionScreen>(question, *this);
    else if (form == kResultForm)
        part = std::make_unique<ResultScreen>(*this);
    else
        part = std::make_unique<PlainScreen>(form,
                                             form == kTitleForm    ? m_content.title
                                             : form == kIntro1Form ? m_content.intro1
                                                                   : m_content.intro2,
                                             *this);
    // Stored before load() runs, so a reference to this form from there finds the instance instead
    // of building a second one. The reference stays valid if further screens are added.
    ScreenPart &loaded = *m_screens.emplace(form, std::move(part)).first->second;
    m_loadOrder.push_back(form);
    if (loaded.blink())
        loaded.blink()->start();
    loaded.load();
    // Comes after load(), which may still change properties of the controls.
    loaded.window().layOutCaptions();
    return loaded.window();
}

bool ScreenRegistry::isLoaded(int form) const
{
    return m_screens.contains(form);
}

platform::Screen *ScreenRegistry::loadedScreen(int form) const
{
    auto found = m_screens.find(form);
    return found == m_screens.end() ? nullptr : &found->second->window();
}

void ScreenRegistry::show(int form)
{
    platform::Screen &window = screen(form);
    // Read before showScreen(), after which the window counts as shown. Later showings do not set
    // the focus here.
    const bool first = !window.hasBeenShown();
    window.showScreen();
    if (first) {
        if (QWidget *focus = m_screens.at(form)->firstInFocus())
            focus->setFocus(Qt::OtherFocusReason);
    }
}

void ScreenRegistry::hide(int form)
{
    screen(form).hideScreen();
}

platform::Timer *ScreenRegistry::blinkTimer(int form) const
{
    auto found = m_screens.find(form);
    if (found == m_screens.end() || !found->second->blink())
        return nullptr;
    return &found->second->blink()->timer();
}

std::optional<qint16> ScreenRegistry::blinkPhase(int form) const
{
    auto found = m_screens.find(form);
    if (found == m_screens.end() || !found->second->blink())
        return std::nullopt;
    return found->second->blink()->phase();
}

std::optional<platform::Picture> ScreenRegistry::picture(const char *file) const
{
    // Keyed by the name's text, not its pointer. An empty result is cached too, so a picture that
    // an optional loader lacks is not tried again.
    auto found = m_pictures.find(file);
    if (found == m_pictures.end())
        found = m_pictures.emplace(file, m_loader(file)).first;
    return found->second;
}

ScreenRegistry::PictureLoader ScreenRegistry::resourceLoader(const ExamContent &content,
                                                             platform::Program &program)
{
    const QString prefix = QStringLiteral(":/%1/").arg(QString::fromUtf8(content.name));
    // The prefix is captured by value because the loader outlives this call; the program is
    // captured by reference and must outlive the loader.
    return [prefix, &program](const char *file) -> std::optional<platform::Picture> {
        QString error;
        auto picture = platform::Picture::load(prefix + QString::fromUtf8(file), &error);
        if (!picture)
            program.fatal(QStringLiteral("cannot load the picture asset %1: %2")
                              .arg(QString::fromUtf8(file), error));
        return picture;
    };
}

ScreenRegistry::PictureLoader ScreenRegistry::optionalResourceLoader(const ExamContent &content)
{
    const QString prefix = QStringLiteral(":/%1/").arg(QString::fromUtf8(content.name));
    return [prefix](const char *file) {
        return platform::Picture::load(prefix + QString::fromUtf8(file));
    };
}

} // namespace exam
