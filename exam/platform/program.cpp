/*
 * Ending the program stops the timers and hides every window before leaving the event loop, while
 * a fatal failure exits the process on the spot.
 */
#include "exam/platform/program.h"

#include "exam/platform/timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include <cstdlib>

namespace platform {

Program::Program(QString name)
    : m_name(std::move(name))
{
}

Program::~Program() = default;

void Program::messageBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_name, text, QMessageBox::Ok);
    // A desktop's style puts an icon on every dialog button; this box shows no icon anywhere.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void Program::end()
{
    m_ended = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Hidden windows are listed too, so the timers of screens not showing stop as well.
    for (QWidget *window : windows) {
        const QList<Timer *> timers = window->findChildren<Timer *>();
        for (Timer *timer : timers)
            timer->stop();
        window->hide();
    }
    // Only tells the event loop to return; end() itself still returns to its caller.
    QCoreApplication::exit(0);
}

void Program::fatal(const QString &message)
{
    QMessageBox::critical(nullptr, m_name, message);
    std::exit(EXIT_FAILURE);
}

} // namespace platform
