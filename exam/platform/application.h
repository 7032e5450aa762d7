#pragma once

#include <QByteArray>

#include <memory>

class QApplication;

namespace platform {

// The application object of a program, made before any screen. A program takes no command
// line, none of Qt's options either (-style, -stylesheet FILE, -reverse, -platform, ...), and
// reads no file: Qt is given the program's name alone. QT_QPA_PLATFORM still chooses the
// platform, as for any Qt program.
class Application
{
public:
    explicit Application(const char *programName);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // Runs the event loop until the program ends; returns its exit status.
    int exec();

private:
    // Qt keeps the argument count and vector for the application's lifetime.
    QByteArray m_name;
    char *m_arguments[2];
    int m_argumentCount = 1;
    std::unique_ptr<QApplication> m_application;
};

} // namespace platform
