// What each program reports about itself through the start-up code the programs run: its name,
// version 1.00 and its desktop entry; its program icon is the icon of the screens its content
// names; start-up leaves the screens that store no icon with the platform's default; and each
// built program takes no command line, Qt's options included.

#include "examrun.h"

#include "exam/questiontemplate.h"

#include "exam/programmain.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The icon that a screen stores, by form number; nullptr for none.
const char *storedIcon(const exam::ExamContent &content, int form)
{
    switch (form) {
    case exam::kTitleForm:
        return content.title.window.icon;
    case exam::kResultForm:
        return content.result.window.icon;
    case exam::kIntro2Form:
        return content.intro2.window.icon;
    case exam::kIntro1Form:
        return content.intro1.window.icon;
    }
    const int question = exam::questionOfForm(form);
    return content.questions[question - 1].icon;
}

// Starts the built program of a deliverable with the arguments, offscreen, with the probe that
// reports its start and ends it; returns the probe's report, or what went wrong.
QJsonObject startProgram(const QString &name, const QStringList &arguments, QString *failure)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_PLUGIN_PATH"_s, QStringLiteral(PROBE_PLUGIN_PATH));
    environment.insert(u"QT_QPA_GENERIC_PLUGINS"_s, u"examprobe"_s);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM_DIR "/") + name, arguments);
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        *failure = u"%1 %2 did not start and end as the probe ends it: %3"_s.arg(
            name, arguments.join(u' '), QString::fromLocal8Bit(program.readAllStandardError()));
        return {};
    }
    QJsonParseError error;
    const QJsonDocument report = QJsonDocument::fromJson(program.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError)
        *failure = u"no report from the probe: "_s + error.errorString();
    return report.object();
}

} // namespace

class InstallProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void describesItself_data() { addDeliverableRows(); }
    void describesItself()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        exam::describeProgram(content);
        QCOMPARE(QCoreApplication::applicationName(), QString::fromUtf8(content.name));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
        QCOMPARE(QGuiApplication::desktopFileName(), QString::fromUtf8(content.name));
        // A window without an icon of its own would show an application-wide one.
        QVERIFY(QApplication::windowIcon().isNull());
    }

    // The program icon is the window icon of the screens named for it.
    void programIconIsTheNamedScreens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("forms");
        auto questionForms = [](std::initializer_list<int> questions) {
            QList<int> forms;
            for (int question : questions)
                forms.append(exam::questionFormNumber(question));
            return forms;
        };
        QTest::addRow("Qorvane") << "Qorvane" << questionForms({1, 9, 13, 14, 15, 16, 17});
        QTest::addRow("Belmisk") << "Belmisk" << QList<int>{exam::kIntro2Form};
        QTest::addRow("Tandrel") << "Tandrel" << QList<int>{exam::kIntro2Form};
        QTest::addRow("Vospreth") << "Vospreth" << questionForms({2, 3, 4, 5, 6, 7});
    }
    void programIconIsTheNamedScreens()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, forms);
        const exams::Deliverable *deliverable = exams::findDeliverable(name.toStdString());
        QVERIFY(deliverable);
        const exam::ExamContent &content = deliverable->content();
        QVERIFY(content.programIcon);
        for (int form : forms) {
            const char *icon = storedIcon(content, form);
            QVERIFY2(icon && std::strcmp(icon, content.programIcon) == 0,
                     qPrintable(QStringLiteral("Form%1 stores %2, the program icon is %3")
                                    .arg(form)
                                    .arg(icon ? icon : "no icon", content.programIcon)));
        }
    }

    // Qt's own options on the command line change nothing: the program starts as it does
    // without them, on the platform that QT_QPA_PLATFORM names, with no style sheet from a file,
    // its own style and window title, and its screens laid out left to right.
    void ignoresTheCommandLine_data() { addDeliverableRows(); }
    void ignoresTheCommandLine()
    {
        QFETCH(int, deliverable);
        const QString name = QString::fromUtf8(deliverableContent(deliverable).name);
        QTemporaryDir directory;
        const QString styleSheet = directory.filePath(u"style.qss"_s);
        QFile file(styleSheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("* { color: red; background: blue }");
        file.close();

        QString failure;
        const QJsonObject plain = startProgram(name, {}, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(plain["arguments"].toArray(), QJsonArray{name});
        QCOMPARE(plain["platform"].toString(), u"offscreen"_s);
        QCOMPARE(plain["rightToLeft"].toBool(), false);
        QCOMPARE(plain["styleSheet"].toString(), QString());
        QCOMPARE(plain["windows"].toArray().size(), 1);
        QCOMPARE(plain["windows"][0]["name"].toString(), u"Form1"_s);

        const QStringList arguments{u"-stylesheet"_s, styleSheet, u"-reverse"_s, u"-style"_s, u"windows"_s,
                                    u"-qwindowtitle"_s, u"Other"_s, u"-qwindowgeometry"_s, u"100x100+0+0"_s,
                                    u"-platform"_s, u"no-such-platform"_s, u"extra"_s};
        const QJsonObject withArguments = startProgram(name, arguments, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(withArguments, plain);
    }

    // After start-up every screen's window shows its own stored icon, and a screen that stores
    // none shows no icon of the program's: the window system draws its default.
    void screensWithoutIconKeepTheDefault_data() { addDeliverableRows(); }
    void screensWithoutIconKeepTheDefault()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        exam::describeProgram(content);
        ExamRun run(content);
        for (int form = 1; form <= exam::kFormCount; ++form) {
            platform::Screen &screen = run.registry().screen(form);
            screen.showScreen();
            QVERIFY(screen.windowHandle());
            const bool stores = storedIcon(content, form) != nullptr;
            QVERIFY2(screen.windowHandle()->icon().isNull() != stores,
                     qPrintable(exam::formName(form)));
            screen.hideScreen();
        }
    }
};

QTEST_MAIN(InstallProgramTest)
#include "tst_install_program.moc"
