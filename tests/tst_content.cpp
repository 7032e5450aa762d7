// Checks over every deliverable's content that a reader would miss: every caption fits its
// control at its font, every screen has its design size, the solution letters are the key,
// every screen is reached, every asset is there with its format and size.

#include "examrun.h"

#include "exam/questiontemplate.h"

#include "exam/platform/captionfit.h"
#include "exam/platform/fonts.h"
#include "exam/platform/glyphcoverage.h"
#include "exam/platform/picture.h"
#include "exam/platform/twips.h"

#include <cstring>
#include <set>
#include <string>

namespace {

// Loads every screen the way a student reaches them; returns the forms in the order shown.
QList<int> walkEverything(ExamRun &run)
{
    // The starting screen is taken before any click, since step() records what is visible after
    // one. A form may appear in the list more than once.
    QList<int> shown = run.visibleForms();
    auto step = [&](int form) {
        // The result of the click is ignored; a walk that gets stuck shows in the caller as a form
        // missing from the list or not loaded.
        run.click(form, "Command1");
        shown.append(run.visibleForms());
    };
    step(exam::kTitleForm);
    step(exam::kIntro1Form);
    for (int q = 1; q <= exam::kQuestionCount; ++q) {
        step(exam::questionFormNumber(q));
        // The second intro stands between the two sections and needs its own click before the next
        // question can be reached. The click on the last question brings up the result screen.
        if (q == exam::kSection1LastQuestion)
            step(exam::kIntro2Form);
    }
    return shown;
}

// Gives no value for widgets without a caption, such as picture boxes. captionOf() and fontOf()
// may be called just for widgets that get a value here, because their last line casts without a
// check.
std::optional<platform::CaptionKind> captionKind(const QWidget *widget)
{
    if (qobject_cast<const platform::OptionButton *>(widget))
        return platform::CaptionKind::OptionButton;
    if (qobject_cast<const platform::CommandButton *>(widget))
        return platform::CaptionKind::CommandButton;
    if (qobject_cast<const platform::Label *>(widget))
        return platform::CaptionKind::Label;
    return std::nullopt;
}

QString captionOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const platform::Label *>(widget))
        return label->caption();
    // Whatever passes captionKind() and is not a label is one of the two button classes, both
    // QAbstractButtons.
    return static_cast<const QAbstractButton *>(widget)->text();
}

platform::FontSpec fontOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const platform::Label *>(widget))
        return label->fontSpec();
    if (auto *option = qobject_cast<const platform::OptionButton *>(widget))
        return option->fontSpec();
    return static_cast<const platform::CommandButton *>(widget)->fontSpec();
}

// Returns the design size that the widget carries as a property, not its size in pixels, so
// rounding to pixels does not enter the measurement. A widget without the property would give 0 by
// 0.
QSize twipsOf(const QWidget *widget)
{
    const QRect design = widget->property("designGeometry").toRect();
    return design.size();
}

// Keeps pointers into the content's own property sets, so out must not outlive the ExamContent.
void collectBlinkCaptions(std::span<const exam::PropertySet> sets, int form,
                          QList<std::pair<int, const exam::PropertySet *>> &out)
{
    for (const exam::PropertySet &set : sets) {
        if (set.property == exam::Property::Caption)
            out.append({form, &set});
    }
}

// A caption as some screen shows it: where, its text, its font and its control.
struct ShownCaption {
    // where names the screen and control for the failure message; the other fields are the
    // arguments of measureCaption.
    QString where;
    QString text;
    platform::FontSpec font;
    QSize twips;
    platform::CaptionKind kind;
};

// Every caption the screens show: those of every control once every screen is loaded, those
// that blink in, and the marks and the largest total on the result screen. A QtTest check:
// the caller returns when the test has failed.
void collectShownCaptions(ExamRun &run, QList<ShownCaption> &captions)
{
    const exam::ExamContent &content = run.content();
    // Has to come first: the loop below uses loadedScreen() for every form without a null check,
    // and that needs all of them loaded.
    walkEverything(run);
    auto add = [&](const QString &where, const QString &text, const QWidget *widget) {
        // Blank texts are dropped, since they have nothing to measure or draw. The dereference of
        // captionKind() relies on callers passing captioned controls.
        if (!text.trimmed().isEmpty())
            captions.append({where, text, fontOf(widget), twipsOf(widget), *captionKind(widget)});
    };
    for (int form = 1; form <= exam::kFormCount; ++form) {
        platform::Screen *screen = run.registry().loadedScreen(form);
        // Looks at the direct children of the screen, and not at widgets nested deeper.
        for (const QObject *child : screen->children()) {
            auto *widget = qobject_cast<const QWidget *>(child);
            if (widget && captionKind(widget))
                add(screen->objectName() + "." + widget->objectName(), captionOf(widget), widget);
        }
    }
    QList<std::pair<int, const exam::PropertySet *>> blinking;
    // blink is optional, and a screen that does not blink adds nothing. Captions that a timer sets
    // later are not on the controls after the walk, so they are read from the content.
    if (content.title.blink)
        collectBlinkCaptions(content.title.blink->phase2, exam::kTitleForm, blinking);
    if (content.intro1.blink)
        collectBlinkCaptions(content.intro1.blink->phase2, exam::kIntro1Form, blinking);
    if (content.intro2.blink)
        collectBlinkCaptions(content.intro2.blink->phase2, exam::kIntro2Form, blinking);
    if (content.title.blink)
        collectBlinkCaptions(content.title.blink->phase1, exam::kTitleForm, blinking);
    for (const auto &[form, set] : blinking) {
        const QWidget *widget = run.control(form, set->control);
        // A control name that the screen does not have ends this helper but not the test, so
        // callers check currentTestFailed() before they use the list.
        QVERIFY(widget);
        // The new text is measured in the font and size that the control has now, since the set
        // contributes its text alone.
        add(QStringLiteral("Form%1.%2 blinking").arg(form).arg(set->control), QString::fromUtf8(set->text), widget);
    }
    for (int question = 1; question <= exam::kQuestionCount; ++question) {
        const QWidget *mark = run.control(exam::kResultForm, qPrintable(QStringLiteral("Label%1").arg(exam::markLabelNumber(question))));
        // The walk answers no question, so both possible marks are measured for each of the 30
        // questions, which adds 60 captions.
        for (const char *value : {"0", "1"})
            add(QStringLiteral("Form3 mark of question %1").arg(question), QString::fromLatin1(value), mark);
    }
    add(QStringLiteral("Form3 total"), QStringLiteral("30"), run.control(exam::kResultForm, content.result.totalLabel.name));
}

// The frame of a button's rendering, its outer two pixels, side by side: "top", "bottom",
// "left" and "right" with the pixels of that side where two renderings are alike (the corners,
// where two sides meet, left out). Empty where they differ all round.
QStringList framesAlike(const QImage &released, const QImage &pressed)
{
    // Both images must have the same size, because one pair of coordinates reads them both. For a
    // button of 100 by 41 the top band is 96 by 2 at (2, 0), 192 pixels, and the left band is 2 by
    // 37 at (0, 2), 74 pixels.
    constexpr int kFrame = 2;
    const int width = released.width();
    const int height = released.height();
    QStringList alike;
    auto side = [&](const char *name, QRect band) {
        int same = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            // QRect's right() and bottom() are the last column and row inside the band, hence the
            // comparison with <=. Each equal pixel adds one to the count.
            for (int x = band.left(); x <= band.right(); ++x)
                same += released.pixel(x, y) == pressed.pixel(x, y);
        }
        // One equal pixel is enough to report the side, for example as "left 5 of 74".
        if (same)
            alike.append(QStringLiteral("%1 %2 of %3").arg(QLatin1String(name)).arg(same).arg(band.width() * band.height()));
    };
    side("top", QRect(kFrame, 0, width - 2 * kFrame, kFrame));
    side("bottom", QRect(kFrame, height - kFrame, width - 2 * kFrame, kFrame));
    side("left", QRect(0, kFrame, kFrame, height - 2 * kFrame));
    side("right", QRect(width - kFrame, kFrame, kFrame, height - 2 * kFrame));
    return alike;
}

// Qt calls the format "jpeg", so "jpg" is translated and other extensions pass unchanged:
// "a.b.gif" gives "gif". The comparison is case-sensitive.
QString extensionFormat(const char *file)
{
    const QString name = QString::fromUtf8(file);
    const QString extension = name.section(QLatin1Char('.'), -1);
    return extension == QLatin1String("jpg") ? QStringLiteral("jpeg") : extension;
}

} // namespace

// Most tests run once per deliverable, and the asset test once per asset. Every test that walks an
// exam builds its own ExamRun, so no answers or loaded screens pass from one row to the next.
class ContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyScreenReachedAtItsDesignSize_data() { addDeliverableRows(); }
    void everyScreenReachedAtItsDesignSize()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        const QList<int> shown = walkEverything(run);
        // The set drops forms that were visible after more than one click, so its size is the
        // number of different screens reached.
        const std::set<int> reached(shown.begin(), shown.end());
        QCOMPARE(int(reached.size()), exam::kFormCount);
        for (int form = 1; form <= exam::kFormCount; ++form) {
            platform::Screen *screen = run.registry().loadedScreen(form);
            QVERIFY(screen);
            const QSize design = screen->designSize();
            // Two separate checks: here the window's pixels against the screen's own design size,
            // and at the end of the loop that design size against the content.
            QCOMPARE(screen->size(), platform::twipsToPixels(design));
            QSize expected;
            if (form == exam::kTitleForm)
                expected = {content.title.window.size.width, content.title.window.size.height};
            else if (form == exam::kIntro1Form)
                expected = {content.intro1.window.size.width, content.intro1.window.size.height};
            else if (form == exam::kIntro2Form)
                expected = {content.intro2.window.size.width, content.intro2.window.size.height};
            else if (form == exam::kResultForm)
                expected = {content.result.window.size.width, content.result.window.size.height};
            else {
                // The forms not named above are the question screens. Questions count from 1 and
                // the array from 0, hence the subtraction; question 7 must have the caption ( " 7
                // " ).
                const int question = exam::questionOfForm(form);
                expected = {content.questions[question - 1].size.width,
                            content.questions[question - 1].size.height};
                QCOMPARE(screen->caption(), QStringLiteral("( \" %1 \" )").arg(question));
            }
            QCOMPARE(design, expected);
        }
    }

    void everyCaptionFits_data() { addDeliverableRows(); }
    void everyCaptionFits()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        QList<ShownCaption> captions;
        collectShownCaptions(run, captions);
        // A QVERIFY that fails in the helper returns from the helper alone, and the list may then
        // be incomplete.
        if (QTest::currentTestFailed())
            return;
        QStringList failures;
        int checked = 0;
        for (const ShownCaption &caption : captions) {
            ++checked;
            const platform::CaptionFit fit =
                platform::measureCaption(caption.text, caption.font, caption.twips, caption.kind);
            // Failures are collected instead of stopping at the first, so one run lists every
            // caption that has to be changed.
            if (!fit.fits())
                failures.append(caption.where + QStringLiteral(" \"") + caption.text +
                                QStringLiteral("\" width %1 height %2 ink inside %3")
                                    .arg(fit.widthRatio, 0, 'f', 2)
                                    .arg(fit.heightRatio, 0, 'f', 2)
                                    .arg(fit.inkInside));
        }
        // An option picture is as wide as its button at most (its height is the design's: some
        // pictures are taller than the face and are cut off inside the frame).
        for (int form = 1; form <= exam::kFormCount; ++form) {
            for (const auto *option : run.registry().loadedScreen(form)->findChildren<const platform::OptionButton *>()) {
                if (!option->picture())
                    continue;
                ++checked;
                // The button's width is converted from twips because the picture's natural width
                // is compared in pixels. Equal widths pass.
                const int button = platform::twipsToPixels(twipsOf(option).width());
                const int picture = option->picture()->naturalSize().width();
                if (picture > button)
                    failures.append(QStringLiteral("Form%1.%2 picture %3 wide on a button of %4")
                                        .arg(form)
                                        .arg(option->objectName())
                                        .arg(picture)
                                        .arg(button));
            }
        }
        // Guards against a pass that measured next to nothing, for instance when the screens come
        // up without their controls.
        QVERIFY(checked > 150);
        // The list is printed before the final check, since a failing QVERIFY2 leaves the
        // function.
        for (const QString &failure : failures)
            qWarning("does not fit: %s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 captions do not fit").arg(failures.size())));
    }

    // The fonts that the face table names are installed and draw every caption whole, so that
    // no caption takes a glyph from whatever other font a machine has.
    void everyCaptionDrawsFromItsFaceSubstitutes_data() { addDeliverableRows(); }
    void everyCaptionDrawsFromItsFaceSubstitutes()
    {
        QFETCH(int, deliverable);
        ExamRun run(deliverableContent(deliverable));
        QList<ShownCaption> captions;
        collectShownCaptions(run, captions);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(captions.size() > 150);
        QStringList failures;
        for (const ShownCaption &caption : captions) {
            // firstGlyphGap gives a value when some character cannot be drawn as required, and
            // reports the first gap, so a caption adds one line at most however many glyphs it
            // lacks.
            if (const auto gap = platform::firstGlyphGap(platform::toQFont(caption.font), caption.text))
                failures.append(caption.where + QStringLiteral(": ") + gap->message());
        }
        for (const QString &failure : failures)
            qWarning("%s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 captions draw from other fonts").arg(failures.size())));
    }

    // A press shows on every answer button that shows an option picture: the frame, raised when
    // released and sunken when pressed, shows on all four sides whatever the picture's size.
    void everyPictureButtonShowsItsPress_data() { addDeliverableRows(); }
    void everyPictureButtonShowsItsPress()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        // Starts at question 1 and goes on with Command1, so every question screen is visible when
        // its buttons are clicked.
        QVERIFY(run.goToQuestion(1));
        QStringList failures;
        int checked = 0;
        int designed = 0;
        for (int q = 1; q <= exam::kQuestionCount; ++q) {
            const int form = exam::questionFormNumber(q);
            for (int option = 1; option <= 4; ++option) {
                const QByteArray name = "Option" + QByteArray::number(option);
                auto *button = run.control<platform::OptionButton>(form, name.constData());
                QVERIFY(button);
                // Counted from the content before the button is looked at, so a picture that is
                // designed but absent from the button is still counted.
                designed += content.questions[q - 1].answers[option - 1].picture != nullptr;
                if (!button->picture())
                    continue;
                ++checked;
                // The released image must be taken before the click, as the option stays chosen
                // afterwards. Choosing an earlier option of the same question does not press this
                // one.
                const QImage released = button->grab().toImage();
                QVERIFY(run.click(form, name.constData()));
                QVERIFY(button->value());
                const QImage pressed = button->grab().toImage();
                // framesAlike reads both images at the same coordinates and would leave the
                // smaller one if the sizes differed.
                QCOMPARE(pressed.size(), released.size());
                if (const QStringList alike = framesAlike(released, pressed); !alike.isEmpty())
                    failures.append(QStringLiteral("Form%1.%2 (picture %3 x %4 on %5 x %6): alike on %7")
                                        .arg(form)
                                        .arg(QString::fromLatin1(name))
                                        .arg(button->picture()->naturalSize().width())
                                        .arg(button->picture()->naturalSize().height())
                                        .arg(button->width())
                                        .arg(button->height())
                                        .arg(alike.join(QStringLiteral(", "))));
            }
            QVERIFY(run.click(form, "Command1"));
            if (q == exam::kSection1LastQuestion)
                QVERIFY(run.click(exam::kIntro2Form, "Command1"));
        }
        QVERIFY(checked > 0);
        // The loop skips buttons without a picture; this comparison is what exposes one that
        // should have had a picture and did not get it.
        QCOMPARE(checked, designed);
        for (const QString &failure : failures)
            qWarning("a press does not show: %s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 picture buttons").arg(failures.size()).arg(checked)));
    }

    void solutionLettersAreTheKey_data() { addDeliverableRows(); }
    void solutionLettersAreTheKey()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        ExamRun run(content);
        // No question is answered on the way, so the letters on the result screen must come from
        // the content and not from the student's choices.
        QVERIFY(run.goToQuestion(exam::kLastQuestion));
        QVERIFY(run.click(exam::questionFormNumber(exam::kLastQuestion), "Command1"));
        const QStringList letters = {"أ", "ب", "ج", "د"};
        for (int q = 1; q <= exam::kQuestionCount; ++q) {
            auto *label = run.control<platform::Label>(
                exam::kResultForm, qPrintable(QStringLiteral("Label%1").arg(exam::solutionLetterLabel(q))));
            QVERIFY(label);
            // Keys run from 1 to 4 and the list from 0, so a key of 3 expects letters[2], the
            // third letter.
            QCOMPARE(label->caption(), letters[content.questions[q - 1].key - 1]);
        }
    }

    void everyAssetNamedIsListed_data() { addDeliverableRows(); }
    void everyAssetNamedIsListed()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        // Holds std::string so that names are compared by their text; two equal names in the
        // content may be different pointers.
        std::set<std::string> listed;
        // insert() reports false in second for a name already present, so a file listed twice
        // fails here.
        for (const exam::AssetDesign &asset : content.assets)
            QVERIFY2(listed.insert(asset.file).second, asset.file);
        QStringList missing;
        auto need = [&](const char *file) {
            // A null name means that the design has no picture or icon there, which is allowed.
            // The check runs in one direction: a listed file that nothing names is not reported.
            if (file && !listed.contains(file))
                missing.append(QString::fromUtf8(file));
        };
        for (const exam::PlainScreenDesign *screen : {&content.title, &content.intro1, &content.intro2}) {
            need(screen->window.picture);
            need(screen->window.icon);
            for (const exam::ControlDesign &control : screen->controls)
                need(control.picture);
        }
        need(content.result.window.picture);
        need(content.result.window.icon);
        for (const exam::ControlDesign &control : content.result.furtherControls)
            need(control.picture);
        need(content.programIcon);
        for (const exam::QuestionDesign &question : content.questions) {
            need(question.picture);
            need(question.icon);
            need(question.statement.picture);
            // need() accepts null, so the rule that every question has a statement picture needs
            // its own check.
            QVERIFY(question.statement.picture);
            // The figure is optional and may be dereferenced just when it is present.
            if (question.figure)
                need(question.figure->picture);
            for (const exam::AnswerDesign &answer : question.answers)
                need(answer.picture);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }

    // Needs the deliverable's generated assets.
    void everyAssetHasItsFormatAndSize_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        // Each asset gets a row of its own, tagged with deliverable and file, so one bad file does
        // not hide the others and can be run alone by its tag.
        for (int i = 0; i < int(std::size(exams::kDeliverables)); ++i) {
            for (const exam::AssetDesign &asset : exams::kDeliverables[i].content().assets)
                QTest::addRow("%s-%s", exams::kDeliverables[i].name, asset.file)
                    << i << QString::fromUtf8(asset.file) << QSize(asset.size.width, asset.size.height);
        }
    }
    void everyAssetHasItsFormatAndSize()
    {
        QFETCH(int, deliverable);
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const exam::ExamContent &content = deliverableContent(deliverable);
        QString error;
        // The path is a Qt resource path made of the content's name and the file. The two-argument
        // arg() fills both places in one pass, so a percent sign in the name is not taken for a
        // placeholder.
        const auto picture = platform::Picture::load(
            QStringLiteral(":/%1/%2").arg(QString::fromUtf8(content.name), file), &error);
        QVERIFY2(picture, qPrintable(error));
        // Compares the format that the loaded picture reports with the one its extension promises,
        // so a file saved under the wrong extension fails.
        QCOMPARE(picture->formatName(), extensionFormat(file.toUtf8().constData()));
        QCOMPARE(picture->storedSize(), size);
    }
};

// The class has Q_OBJECT in a source file, so its moc output must be included here, after the
// class is complete.
QTEST_MAIN(ContentTest)
#include "tst_content.moc"
