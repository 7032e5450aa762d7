// What each program reports about itself through the start-up code the programs run: its name,
// version 1.00 and its desktop entry; its program icon is the icon of the screens its content
// names; and start-up leaves the screens that store no icon with the platform's default.

#include "examrun.h"

#include "exam/questiontemplate.h"

#include "exam/programmain.h"

#include <QApplication>
#include <QWindow>

#include <cstring>

namespace {

// The icon that a screen stores, by form number; nullptr for none.
const char *storedIcon(const exam::ExamContent &content, int form)
{
    switch (form) {
    case 1:
        return content.title.window.icon;
    case 3:
        return content.result.window.icon;
    case 23:
        return content.intro2.window.icon;
    case 34:
        return content.intro1.window.icon;
    }
    const int question = exam::questionOfForm(form);
    return content.questions[question - 1].icon;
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
        QTest::addRow("Qorvane") << "Qorvane" << QList<int>{2, 11, 15, 16, 17, 18, 19};
        QTest::addRow("Belmisk") << "Belmisk" << QList<int>{23};
        QTest::addRow("Tandrel") << "Tandrel" << QList<int>{23};
        QTest::addRow("Vospreth") << "Vospreth" << QList<int>{4, 5, 6, 7, 8, 9};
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

    // After start-up every screen's window shows its own stored icon, and a screen that stores
    // none shows no icon of the program's: the window system draws its default.
    void screensWithoutIconKeepTheDefault_data() { addDeliverableRows(); }
    void screensWithoutIconKeepTheDefault()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        exam::describeProgram(content);
        ExamRun run(content);
        for (int form = 1; form <= 34; ++form) {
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
