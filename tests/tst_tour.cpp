// tour as the reviews use it: steps through the real widgets, refused clicks, ticks, the close
// box, and the state it writes.

#include "exam/screenmap.h"
#include "exams/deliverables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TourRun {
    int status = -1;
    QJsonObject state;
};

TourRun runTour(const QString &deliverable, const QStringList &steps,
              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QTemporaryDir directory;
    const QString json = directory.filePath("state.json");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOUR_PROGRAM), QStringList{deliverable, "--json", json} + steps);
    process.waitForFinished(120000);
    TourRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QFile file(json);
    if (file.open(QIODevice::ReadOnly))
        run.state = QJsonDocument::fromJson(file.readAll()).object();
    return run;
}

QJsonObject screen(const TourRun &run, const QString &name)
{
    for (const QJsonValue &value : run.state["screens"].toArray()) {
        if (value["name"] == name)
            return value.toObject();
    }
    return {};
}

// Every screen reached by the start and Next buttons.
QStringList walkEveryScreen()
{
    auto start = [](int form) { return QStringLiteral("Form%1.Command1").arg(form); };
    QStringList steps{start(exam::kTitleForm), start(exam::kIntro1Form)};
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        steps << start(exam::questionFormNumber(q));
        if (q == exam::kSection1LastQuestion)
            steps << start(exam::kIntro2Form);
    }
    return steps;
}

QJsonObject control(const QJsonObject &screen, const QString &name)
{
    for (const QJsonValue &value : screen["controls"].toArray()) {
        if (value["name"] == name)
            return value.toObject();
    }
    return {};
}

} // namespace

class TourTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data()
    {
        QTest::addColumn<QString>("deliverable");
        for (const exams::Deliverable &deliverable : exams::kDeliverables)
            QTest::newRow(deliverable.name) << QString::fromUtf8(deliverable.name);
    }

    void steps()
    {
        QFETCH(QString, deliverable);
        // A click on an unloaded screen is refused and stops the run; what went before stays.
        TourRun refused = runTour(deliverable, {"Form1.Command1", "Form2.Option1", "Form34.Command1"});
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.state["deliverable"].toString(), deliverable);
        QCOMPARE(screen(refused, "Form34")["visible"].toBool(), true);
        QCOMPARE(screen(refused, "Form2")["loaded"].toBool(), false);
        QCOMPARE(screen(refused, "Form2").keys(), (QStringList{"loaded", "name"}));

        // Two ticks, an answer by key, the close box; nothing runs after the end.
        TourRun ended = runTour(deliverable, {"tick:2", "Form1.Command1", "Form34.Command1",
                                              "key:Form2.Option2:Space", "close:Form2", "tick"});
        QCOMPARE(ended.status, 0);
        QVERIFY(ended.state["ended"].toBool());
        const QJsonObject title = screen(ended, "Form1");
        QCOMPARE(title["visible"].toBool(), false);
        QCOMPARE(control(title, "Timer1")["interval"].toInt(), 500);
        const QJsonObject question1 = screen(ended, "Form2");
        QCOMPARE(control(question1, "Option2")["value"].toBool(), true);
        QCOMPARE(control(question1, "Option2")["kind"].toString(), QString("OptionButton"));
        QVERIFY(question1["picture"].isObject());
        QCOMPARE(question1["caption"].toString(), QString("( \" 1 \" )"));
        QVERIFY(screen(ended, "Form3")["loaded"].toBool());
        QCOMPARE(screen(ended, "Form3")["visible"].toBool(), false);
    }

    // The build fixes where every control stands: a run on a machine without the fonts that
    // draw the captions places every control of every screen as a normal run does.
    void placesDoNotDependOnTheFontsInstalled_data() { steps_data(); }
    void placesDoNotDependOnTheFontsInstalled()
    {
        QFETCH(QString, deliverable);
        QTemporaryDir directory;
        QFile config(directory.filePath("fonts.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                     "  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n  <selectfont><rejectfont>\n"
                     "    <pattern><patelt name=\"family\"><string>Amiri</string></patelt></pattern>\n"
                     "    <pattern><patelt name=\"family\"><string>Liberation Sans</string></patelt></pattern>\n"
                     "  </rejectfont></selectfont>\n</fontconfig>\n");
        config.close();
        // These walks check places, not leaks (the in-process suites do): under ASan the leak
        // check of this toolchain crashes at exit on the dynamic TLS of libjpeg, which the JPEG
        // plugin brings in when a walk reaches a screen with option pictures.
        QProcessEnvironment normalFonts = QProcessEnvironment::systemEnvironment();
        normalFonts.insert("ASAN_OPTIONS", "detect_leaks=0");
        QProcessEnvironment lacking = normalFonts;
        lacking.insert("FONTCONFIG_FILE", config.fileName());

        const TourRun normal = runTour(deliverable, walkEveryScreen(), normalFonts);
        const TourRun without = runTour(deliverable, walkEveryScreen(), lacking);
        QCOMPARE(normal.status, 0);
        QCOMPARE(without.status, 0);
        int compared = 0;
        for (const QJsonValue &shown : normal.state["screens"].toArray()) {
            const QJsonObject other = screen(without, shown["name"].toString());
            QVERIFY(shown["loaded"].toBool());
            for (const QJsonValue &placed : shown["controls"].toArray()) {
                const QJsonObject twin = control(other, placed["name"].toString());
                const QString where = shown["name"].toString() + u'.' + placed["name"].toString();
                for (const char *key : {"left", "top", "width", "height"})
                    QVERIFY2(twin[key] == placed[key], qPrintable(where + u' ' + QLatin1String(key)));
                ++compared;
            }
        }
        QVERIFY(compared > exam::kFormCount * 3);
    }

    // Ticks come from tick steps alone, however long a tour runs: a long walk back and forth,
    // far longer than a blink interval, ends as a short one does and the same in every run.
    void longTourIsRepeatable()
    {
        const QStringList start{"Form1.Command1", "Form34.Command1"};
        const QStringList backAndForth{"Form2.Command1", "Form4.Command2"};
        QStringList steps = start;
        while (steps.size() < 1500)
            steps += backAndForth;
        const TourRun first = runTour("Tandrel", steps);
        QCOMPARE(first.status, 0);
        const TourRun second = runTour("Tandrel", steps);
        QCOMPARE(second.status, 0);
        QCOMPARE(second.state, first.state);
        const TourRun shortTour = runTour("Tandrel", start + backAndForth);
        QCOMPARE(shortTour.status, 0);
        QCOMPARE(first.state, shortTour.state);
        // No tick step: the start button still reads as designed, before any blink phase.
        QCOMPARE(control(screen(first, "Form1"), "Command1")["caption"].toString(), QString("Start"));
    }
};

QTEST_MAIN(TourTest)
#include "tst_tour.moc"
