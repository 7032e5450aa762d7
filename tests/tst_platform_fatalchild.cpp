// Run by tst_platform: a program that meets a fatal failure. It tells on its standard output
// what the error box showed, closes the box with its button, and ends as fatal ends it.
#include "exam/platform/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::Program program(QStringLiteral("Vospreth"));
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            std::exit(3);
        std::printf("icon %d buttons %d title %s text %s\n", int(box->icon()), int(box->buttons().size()),
                    qPrintable(box->windowTitle()), qPrintable(box->text()));
        std::fflush(stdout);
        box->buttons().first()->click();
    });
    program.fatal(QStringLiteral("Form3 has no control Label125"));
}
