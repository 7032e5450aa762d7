// Loaded into a built program by Qt as a generic plugin (QT_QPA_GENERIC_PLUGINS=examprobe), so
// that a test sees the program as it starts: once its event loop runs, the probe prints what the
// application took from the command line and ends the program.

#include <QApplication>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

QJsonObject startState()
{
    QJsonArray windows;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        windows.append(QJsonObject{{"name", window->objectName()},
                                   {"title", window->windowTitle()},
                                   {"size", QStringLiteral("%1x%2").arg(window->width()).arg(window->height())},
                                   {"rightToLeft", window->isRightToLeft()}});
    }
    return {{"arguments", QJsonArray::fromStringList(QCoreApplication::arguments())},
            {"platform", QGuiApplication::platformName()},
            {"rightToLeft", QGuiApplication::isRightToLeft()},
            {"style", QApplication::style()->name()},
            {"styleSheet", qApp->styleSheet()},
            {"windows", windows}};
}

} // namespace

class ProgramProbe : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "programprobe.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        // Created while the application starts; the program shows its first screen before its
        // event loop runs this.
        QTimer::singleShot(0, qApp, [] {
            std::printf("%s\n", QJsonDocument(startState()).toJson(QJsonDocument::Compact).constData());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return new QObject;
    }
};

#include "programprobe.moc"
