/*
 * Hands Qt an argument vector holding one name and runs its event loop.
 */
#include "exam/platform/application.h"

#include <QApplication>

namespace platform {

// Name, vector and count are declared before m_application, so they are initialised when
// QApplication receives them.
Application::Application(const char *programName)
    : m_name(programName), m_arguments{m_name.data(), nullptr},
      m_application(std::make_unique<QApplication>(m_argumentCount, m_arguments))
{
}

Application::~Application() = default;

int Application::exec()
{
    return QApplication::exec();
}

} // namespace platform
