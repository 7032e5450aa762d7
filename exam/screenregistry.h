#pragma once

#include "exam/content.h"
#include "exam/platform/picture.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Program;
class Screen;
class Timer;
} // namespace platform

namespace exam {

class ScreenPart;

// The screens of one exam run (exam/screenmap.h), each a single instance made on its first
// reference: the first access to FormN builds its window and controls from the content, loads
// its pictures, starts its blink timer and runs its Load, in that order, once per run. Screens
// are hidden, never destroyed, until the registry goes.
class ScreenRegistry
{
public:
    // Yields a picture asset by its file name. The program's loader takes it from the
    // deliverable's resources and ends the program on failure.
    using PictureLoader = std::function<std::optional<platform::Picture>(const char *file)>;

    ScreenRegistry(const ExamContent &content, platform::Program &program,
                   PictureLoader loader = {});
    ~ScreenRegistry();
    ScreenRegistry(const ScreenRegistry &) = delete;
    ScreenRegistry &operator=(const ScreenRegistry &) = delete;

    // The screen FormN (1..kFormCount), created and loaded on first use.
    platform::Screen &screen(int form);
    bool isLoaded(int form) const;
    // The screen FormN if it is loaded, else nullptr; loads nothing.
    platform::Screen *loadedScreen(int form) const;
    // Form numbers of the loaded screens, in the order they were loaded.
    const std::vector<int> &loadOrder() const { return m_loadOrder; }

    // Show (modeless) and Hide through the single instance.
    void show(int form);
    void hide(int form);

    // The blink timer and blink phase of a loaded screen that has one.
    platform::Timer *blinkTimer(int form) const;
    std::optional<qint16> blinkPhase(int form) const;

    const ExamContent &content() const { return m_content; }
    platform::Program &program() const { return m_program; }
    // A picture asset, decoded once per run and shared by every screen that shows it.
    std::optional<platform::Picture> picture(const char *file) const;

    // The program's loader: ":/<deliverable>/<file>", and Program::fatal naming the asset.
    static PictureLoader resourceLoader(const ExamContent &content, platform::Program &program);
    // A loader that leaves out what the resources lack (for runs without the assets).
    static PictureLoader optionalResourceLoader(const ExamContent &content);

private:
    const ExamContent &m_content;
    platform::Program &m_program;
    PictureLoader m_loader;
    std::map<int, std::unique_ptr<ScreenPart>> m_screens;
    std::vector<int> m_loadOrder;
    mutable std::map<std::string, std::optional<platform::Picture>> m_pictures;
};

QString formName(int form);

} // namespace exam
