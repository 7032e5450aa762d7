// Long random runs of every deliverable through the real widgets, checked after each step against
// a small reference model of the exam written from the rules of the screens (their numbers from
// exam/screenmap.h): which screen is visible, which are loaded and in what order, the pressed
// answer of every question, the marks, the total label's text and visibility, and the blink
// phase and look of every blinking screen.
// Runs are seeded (EXAM_MODEL_SEED overrides the seed) and bounded by their number of steps; a
// run whose widgets part from the model is shrunk to a shorter sequence that still does and
// printed with its seed.

#include "examrun.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kStepsPerRun = 3000;
constexpr int kShrinkReplays = 300;

// "إبــــدأ" with four tatweels or "إبـــدأ" with three.
QString startWord(int tatweels)
{
    return QStringLiteral(u"\u0625\u0628") + QString(tatweels, QChar(0x0640)) +
        QStringLiteral(u"\u062F\u0623");
}

// --- The rules of the screens, per deliverable -------------------------------------------

enum class Property { Caption, Visible, BorderStyle };

struct Look {
    QString control;
    Property property;
    QString text;
    int value = 0;
};

// The looks of a blinking screen before its first tick, in phase 1 and in phase 2.
using BlinkLooks = std::array<std::vector<Look>, 3>;

struct Rules {
    QString totalLabel = QStringLiteral("Label125");
    // Load hides these on the result screen and the total button shows them again.
    QStringList hiddenUntilTotal;
    bool messageBeforeResult = false;
    std::map<int, BlinkLooks> blinks;
};

std::vector<Look> caption(const QString &text)
{
    return {{QStringLiteral("Command1"), Property::Caption, text}};
}

std::vector<Look> captionAndLegend(const QString &text, bool shown)
{
    return {{QStringLiteral("Command1"), Property::Caption, text},
            {QStringLiteral("Image2"), Property::Visible, {}, shown ? 1 : 0}};
}

BlinkLooks resultFrames(const QString &totalLabel, bool totalBlinks)
{
    BlinkLooks looks;
    for (int phase = 0; phase < 3; ++phase) {
        const int frame = phase == 1 ? 1 : 0;
        looks[phase] = {{QStringLiteral("Label1"), Property::BorderStyle, {}, frame},
                        {totalLabel, Property::BorderStyle, {}, totalBlinks ? frame : 0}};
    }
    return looks;
}

Rules rulesOf(const QString &name)
{
    const QString start = QStringLiteral("START");
    Rules rules;
    if (name == QLatin1String("Qorvane")) {
        rules.hiddenUntilTotal = {QStringLiteral("Label125")};
        rules.blinks[exam::kTitleForm] = {caption(start), caption(start), caption(startWord(4))};
        rules.blinks[exam::kResultForm] = resultFrames(rules.totalLabel, true);
    } else if (name == QLatin1String("Belmisk")) {
        rules.totalLabel = QStringLiteral("Label124");
        rules.hiddenUntilTotal = {QStringLiteral("Label124"), QStringLiteral("Image2")};
        rules.messageBeforeResult = true;
        rules.blinks[exam::kTitleForm] = {caption(start), caption(start), caption(startWord(4))};
        rules.blinks[exam::kIntro2Form] = {caption(start), caption(start), caption(startWord(4))};
        rules.blinks[exam::kResultForm] = resultFrames(rules.totalLabel, false);
    } else if (name == QLatin1String("Tandrel")) {
        rules.blinks[exam::kTitleForm] = {caption(QStringLiteral("Start")), caption(startWord(3)),
                                caption(start)};
        rules.blinks[exam::kIntro1Form] = {captionAndLegend(start, true), captionAndLegend(start, false),
                                 captionAndLegend(startWord(3), true)};
        rules.blinks[exam::kIntro2Form] = {captionAndLegend(start, true), captionAndLegend(start, false),
                                 captionAndLegend(startWord(4), true)};
        rules.blinks[exam::kResultForm] = resultFrames(rules.totalLabel, true);
    } else if (name == QLatin1String("Vospreth")) {
        rules.hiddenUntilTotal = {QStringLiteral("Label125")};
        rules.blinks[exam::kTitleForm] = {caption(start), caption(start), caption(startWord(4))};
        rules.blinks[exam::kIntro1Form] = {captionAndLegend(start, true), captionAndLegend(start, false),
                                 captionAndLegend(startWord(4), true)};
        rules.blinks[exam::kIntro2Form] = {captionAndLegend(start, true), captionAndLegend(start, true),
                                 captionAndLegend(start, false)};
        rules.blinks[exam::kResultForm] = resultFrames(rules.totalLabel, true);
    }
    return rules;
}

// --- Actions ------------------------------------------------------------------------------

enum class Kind { Click, Space, Arrow, Tab, Tick, CloseBox };

struct Action {
    Kind kind = Kind::Tick;
    QString button;
    // The arrow key of an Arrow; Qt::Key_Backtab for a Tab that is Shift+Tab.
    int key = 0;

    bool operator==(const Action &) const = default;
};

QString keyName(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return QStringLiteral("Left");
    case Qt::Key_Right:
        return QStringLiteral("Right");
    case Qt::Key_Up:
        return QStringLiteral("Up");
    case Qt::Key_Down:
        return QStringLiteral("Down");
    case Qt::Key_Backtab:
        return QStringLiteral("Shift+Tab");
    }
    return QStringLiteral("Tab");
}

QString describe(const Action &action)
{
    switch (action.kind) {
    case Kind::Click:
        return QStringLiteral("click ") + action.button;
    case Kind::Space:
        return QStringLiteral("Space on ") + action.button;
    case Kind::Arrow:
        return keyName(action.key) + QStringLiteral(" on ") + action.button;
    case Kind::Tab:
        return keyName(action.key);
    case Kind::Tick:
        return QStringLiteral("tick");
    case Kind::CloseBox:
        return QStringLiteral("close box");
    }
    return {};
}

// A rule the model can be told to get wrong, to show that the comparison finds it.
enum class Mutation { None, BackFromTenToNine };

// --- The reference model ------------------------------------------------------------------

class ExamModel
{
public:
    ExamModel(const exam::ExamContent &content, Mutation mutation)
        : m_rules(rulesOf(QString::fromUtf8(content.name))),
          m_mutation(mutation)
    {
        for (int q = 1; q <= exam::kQuestionCount; ++q)
            m_keys[q] = content.questions[q - 1].key;
        load(exam::kTitleForm);
        visible = exam::kTitleForm;
    }

    // The buttons a screen has, by name.
    static QStringList buttonsOf(int form)
    {
        if (form == exam::kResultForm)
            return {"Command1", "Command2", "Command3"};
        if (!exam::questionOfForm(form))
            return {"Command1"};
        QStringList buttons = {"Option1", "Option2", "Option3", "Option4", "Command1", "Command3"};
        if (form != exam::questionFormNumber(1))
            buttons.append("Command2");
        return buttons;
    }

    void apply(const Action &action)
    {
        if (ended)
            return;
        switch (action.kind) {
        case Kind::Tick:
            for (int form : loadOrder) {
                if (m_rules.blinks.contains(form))
                    phase[form] = phase[form] == 2 ? 1 : phase[form] + 1;
            }
            return;
        case Kind::CloseBox:
            end();
            return;
        case Kind::Space:
            if (!exam::questionOfForm(visible) || !action.button.startsWith(QLatin1String("Option")))
                return;
            press(action.button);
            return;
        case Kind::Arrow:
        case Kind::Tab:
            // Focus alone presses nothing: the keys that move the focus change nothing here.
            return;
        case Kind::Click:
            if (buttonsOf(visible).contains(action.button))
                click(action.button);
            return;
        }
    }

    const Rules &rules() const { return m_rules; }

    int visible = 0;
    bool ended = false;
    std::vector<int> loadOrder;
    std::map<int, int> pressed; // question -> 1..4 for the loaded question screens, 0 for none
    std::map<int, QString> marks;
    std::map<int, int> phase; // loaded blinking screen -> blink phase
    QString totalText;
    std::map<QString, bool> resultShown; // the total label, and what Load hides and the total shows
    int messages = 0;

private:
    void load(int form)
    {
        if (std::find(loadOrder.begin(), loadOrder.end(), form) != loadOrder.end())
            return;
        loadOrder.push_back(form);
        if (m_rules.blinks.contains(form))
            phase[form] = 0;
        if (const int q = exam::questionOfForm(form))
            pressed[q] = 0;
        if (form == exam::kResultForm) {
            for (int q = 1; q <= exam::kQuestionCount; ++q)
                marks[q] = QString();
            resultShown[m_rules.totalLabel] = true;
            for (const QString &control : m_rules.hiddenUntilTotal)
                resultShown[control] = false;
        }
    }

    void navigate(int target)
    {
        load(target);
        visible = target;
    }

    void end()
    {
        ended = true;
        visible = 0;
    }

    void press(const QString &button)
    {
        const int q = exam::questionOfForm(visible);
        const int k = button.mid(6).toInt();
        pressed[q] = k;
        load(exam::kResultForm);
        marks[q] = k == m_keys[q] ? QStringLiteral("1") : QStringLiteral("0");
    }

    void click(const QString &button)
    {
        if (visible == exam::kResultForm) {
            if (button == QLatin1String("Command1")) {
                for (const QString &control : m_rules.hiddenUntilTotal)
                    resultShown[control] = true;
                int sum = 0;
                for (const auto &[q, mark] : marks)
                    sum += mark == QLatin1String("1") ? 1 : 0;
                totalText = QString::number(sum);
            } else if (button == QLatin1String("Command2")) {
                navigate(exam::kTitleForm);
            } else {
                end();
            }
            return;
        }
        const int q = exam::questionOfForm(visible);
        if (!q) {
            navigate(visible == exam::kTitleForm    ? exam::kIntro1Form
                     : visible == exam::kIntro1Form ? exam::questionFormNumber(1)
                                                    : exam::questionFormNumber(exam::kSection2FirstQuestion));
            return;
        }
        if (button.startsWith(QLatin1String("Option"))) {
            press(button);
        } else if (button == QLatin1String("Command3")) {
            // Try again releases all four answer buttons on every question, question 4 too.
            pressed[q] = 0;
        } else if (button == QLatin1String("Command1")) {
            if (q == exam::kLastQuestion) {
                if (m_rules.messageBeforeResult)
                    ++messages;
                navigate(exam::kResultForm);
            } else {
                navigate(q == exam::kSection1LastQuestion ? exam::kIntro2Form : exam::questionFormNumber(q + 1));
            }
        } else {
            int back = q == 10 ? 7 : q - 1;
            if (q == 10 && m_mutation == Mutation::BackFromTenToNine)
                back = 9;
            navigate(exam::questionFormNumber(back));
        }
    }

    Rules m_rules;
    Mutation m_mutation;
    std::map<int, int> m_keys;
};

// --- The driver: the same actions on the real widgets --------------------------------------

// Keys go to the active window, and Qt's focus rules for button groups act only there. The
// screen is made active at once rather than by the event loop, which would also deliver the
// blink timers' own ticks between the run's steps.
void activate(platform::Screen *screen)
{
    if (!screen->isActiveWindow())
        QApplication::setActiveWindow(screen);
    if (!screen->isActiveWindow())
        qFatal("%s did not become the active window", qPrintable(screen->objectName()));
}

// A key pressed on the widget that has the focus, as the keyboard does.
void pressOnFocused(platform::Screen *screen, int key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : screen, Qt::Key(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

void drive(ExamRun &run, const Action &action)
{
    if (action.kind == Kind::Tick) {
        for (int form : run.registry().loadOrder()) {
            if (platform::Timer *timer = run.registry().blinkTimer(form);
                timer && timer->isRunning())
                timer->fire();
        }
        return;
    }
    const QList<int> visible = run.visibleForms();
    if (visible.size() != 1)
        return;
    const int form = visible.first();
    platform::Screen *screen = run.registry().loadedScreen(form);
    switch (action.kind) {
    case Kind::Click:
        run.click(form, qPrintable(action.button));
        return;
    case Kind::Space:
    case Kind::Arrow:
        if (auto *button = run.control<platform::OptionButton>(form, qPrintable(action.button));
            button && button->isVisible()) {
            activate(screen);
            button->setFocus();
            pressOnFocused(screen, action.kind == Kind::Space ? Qt::Key_Space : action.key);
        }
        return;
    case Kind::Tab:
        activate(screen);
        pressOnFocused(screen, action.key);
        return;
    case Kind::CloseBox:
        run.registry().loadedScreen(form)->close();
        return;
    case Kind::Tick:
        return;
    }
}

// The first difference between the model and the widgets, empty where there is none.
QString difference(ExamRun &run, const ExamModel &model)
{
    const QList<int> expectedVisible = model.ended ? QList<int>{} : QList<int>{model.visible};
    const QList<int> visible = run.visibleForms();
    if (visible != expectedVisible)
        return QStringLiteral("visible screens %1, the model has %2")
            .arg(QDebug::toString(visible), QDebug::toString(expectedVisible));
    if (run.program.hasEnded() != model.ended)
        return QStringLiteral("program ended: %1, the model: %2")
            .arg(run.program.hasEnded())
            .arg(model.ended);
    if (run.registry().loadOrder() != model.loadOrder)
        return QStringLiteral("loaded screens %1, the model has %2")
            .arg(QDebug::toString(run.registry().loadOrder()), QDebug::toString(model.loadOrder));
    if (run.program.messages.size() != model.messages)
        return QStringLiteral("%1 message boxes, the model has %2")
            .arg(run.program.messages.size())
            .arg(model.messages);

    if (!model.ended) {
        QStringList buttons;
        for (auto *button : run.registry()
                                .loadedScreen(model.visible)
                                ->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            buttons.append(button->objectName());
        buttons.sort();
        QStringList expected = ExamModel::buttonsOf(model.visible);
        expected.sort();
        if (buttons != expected)
            return QStringLiteral("Form%1 has the buttons %2, the model %3")
                .arg(model.visible)
                .arg(buttons.join(','), expected.join(','));
    }

    for (const auto &[q, k] : model.pressed) {
        for (int option = 1; option <= 4; ++option) {
            const QByteArray name = "Option" + QByteArray::number(option);
            auto *button = run.control<platform::OptionButton>(exam::questionFormNumber(q), name.constData());
            if (!button || button->value() != (k == option))
                return QStringLiteral("question %1: %2 is %3, the model has %4 pressed")
                    .arg(q)
                    .arg(QString::fromLatin1(name),
                         button && button->value() ? QStringLiteral("pressed")
                                                   : QStringLiteral("released"),
                         k ? QStringLiteral("Option%1").arg(k) : QStringLiteral("none"));
        }
    }

    if (!model.marks.empty()) {
        for (const auto &[q, mark] : model.marks) {
            if (run.mark(q) != mark)
                return QStringLiteral("mark of question %1 is \"%2\", the model has \"%3\"")
                    .arg(q)
                    .arg(run.mark(q), mark);
        }
        auto *total = run.control<platform::Label>(exam::kResultForm, qPrintable(model.rules().totalLabel));
        if (!total || total->caption() != model.totalText)
            return QStringLiteral("total \"%1\", the model has \"%2\"")
                .arg(total ? total->caption() : QStringLiteral("<none>"), model.totalText);
        for (const auto &[control, shown] : model.resultShown) {
            QWidget *widget = run.control(exam::kResultForm, qPrintable(control));
            if (!widget || widget->isHidden() == shown)
                return QStringLiteral("Form3.%1 shown: %2, the model: %3")
                    .arg(control)
                    .arg(widget && !widget->isHidden())
                    .arg(shown);
        }
    }

    for (int form : model.loadOrder) {
        platform::Timer *timer = run.registry().blinkTimer(form);
        const auto blink = model.rules().blinks.find(form);
        if (blink == model.rules().blinks.end()) {
            if (timer)
                return QStringLiteral("Form%1 has a blink timer, the model none").arg(form);
            continue;
        }
        if (!timer || timer->isRunning() == model.ended)
            return QStringLiteral("Form%1's blink timer running: %2, the model: %3")
                .arg(form)
                .arg(timer && timer->isRunning())
                .arg(!model.ended);
        const int phase = model.phase.at(form);
        if (run.registry().blinkPhase(form) != qint16(phase))
            return QStringLiteral("Form%1 blink phase %2, the model has %3")
                .arg(form)
                .arg(*run.registry().blinkPhase(form))
                .arg(phase);
        for (const Look &look : blink->second[phase]) {
            QWidget *widget = run.control(form, qPrintable(look.control));
            QString actual;
            QString expected;
            switch (look.property) {
            case Property::Caption:
                if (auto *button = qobject_cast<platform::CommandButton *>(widget))
                    actual = button->caption();
                expected = look.text;
                break;
            case Property::Visible:
                actual = QString::number(widget && !widget->isHidden());
                expected = QString::number(look.value);
                break;
            case Property::BorderStyle:
                if (auto *label = qobject_cast<platform::Label *>(widget))
                    actual = QString::number(label->borderStyle());
                expected = QString::number(look.value);
                break;
            }
            if (actual != expected)
                return QStringLiteral("Form%1.%2 in blink phase %3 is \"%4\", the model has \"%5\"")
                    .arg(form)
                    .arg(look.control)
                    .arg(phase)
                    .arg(actual, expected);
        }
    }
    return {};
}

// --- Runs, replays and shrinking ------------------------------------------------------------

struct Failure {
    int step = -1; // index of the action after which the widgets part from the model
    QString what;
    int programStart = 0; // index of the first action of the program that part
};

// Runs the actions from a fresh program; a terminal action (exit, close box) ends that program
// and the next action starts a fresh one. trace, if given, receives each action's screen.
std::optional<Failure> replay(const exam::ExamContent &content, Mutation mutation,
                              const std::vector<Action> &actions, QStringList *trace = nullptr)
{
    auto run = std::make_unique<ExamRun>(content);
    auto model = std::make_unique<ExamModel>(content, mutation);
    int programStart = 0;
    for (int i = 0; i < int(actions.size()); ++i) {
        if (model->ended) {
            run.reset();
            run = std::make_unique<ExamRun>(content);
            model = std::make_unique<ExamModel>(content, mutation);
            programStart = i;
        }
        if (trace)
            trace->append(QStringLiteral("%1: %2 on Form%3")
                              .arg(i)
                              .arg(describe(actions[i]))
                              .arg(model->visible));
        drive(*run, actions[i]);
        model->apply(actions[i]);
        if (QString what = difference(*run, *model); !what.isEmpty())
            return Failure{i, what, programStart};
    }
    return std::nullopt;
}

// Small deterministic generator, the same sequence for a seed everywhere.
class Random
{
public:
    explicit Random(quint64 seed) : m_state(seed) { }
    quint64 next()
    {
        // splitmix64
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * 0x1.0p-53; }

private:
    quint64 m_state;
};

// How often the driver picks a button of the visible screen: Next and the start buttons most,
// so that runs reach the result screen; exit rarely, as it ends the run.
double weightOf(int form, const QString &button)
{
    if (form == exam::kResultForm)
        return button == QLatin1String("Command1") ? 3
            : button == QLatin1String("Command2")  ? 2
                                                   : 0.15;
    if (button == QLatin1String("Command1"))
        return 5;
    if (button == QLatin1String("Command2"))
        return 1.5;
    return 1;
}

// Picks the next action from the real widgets of the visible screen.
Action nextAction(ExamRun &run, Random &random)
{
    const double roll = random.unit();
    if (roll < 0.25)
        return {Kind::Tick, {}};
    const QList<int> visible = run.visibleForms();
    if (visible.size() != 1)
        return {Kind::Tick, {}};
    const int form = visible.first();
    if (roll < 0.253)
        return {Kind::CloseBox, {}};
    QList<QAbstractButton *> buttons;
    for (auto *button : run.registry().loadedScreen(form)->findChildren<QAbstractButton *>(
             Qt::FindDirectChildrenOnly)) {
        if (button->isVisible())
            buttons.append(button);
    }
    if (buttons.isEmpty())
        return {Kind::Tick, {}};
    // Findings come back in creation order; sort them so a seed does not depend on it.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
        return a->objectName() < b->objectName();
    });
    if (roll < 0.32 && exam::questionOfForm(form)) {
        const QByteArray name = "Option" + QByteArray::number(int(random.next() % 4) + 1);
        return {Kind::Space, QString::fromLatin1(name)};
    }
    if (roll < 0.36 && exam::questionOfForm(form)) {
        const QByteArray name = "Option" + QByteArray::number(int(random.next() % 4) + 1);
        const int arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        return {Kind::Arrow, QString::fromLatin1(name), arrows[random.next() % 4]};
    }
    if (roll < 0.39)
        return {Kind::Tab, {}, random.next() % 2 ? Qt::Key_Tab : Qt::Key_Backtab};
    double total = 0;
    for (QAbstractButton *button : buttons)
        total += weightOf(form, button->objectName());
    double pick = random.unit() * total;
    for (QAbstractButton *button : buttons) {
        pick -= weightOf(form, button->objectName());
        if (pick < 0)
            return {Kind::Click, button->objectName()};
    }
    return {Kind::Click, buttons.last()->objectName()};
}

struct RandomRun {
    std::vector<Action> actions;
    std::optional<Failure> failure;
    int programs = 1;
    int resultScreens = 0;
};

// A random run of up to steps actions, compared with the model after each.
RandomRun randomRun(const exam::ExamContent &content, Mutation mutation, quint64 seed, int steps)
{
    Random random(seed);
    RandomRun result;
    auto run = std::make_unique<ExamRun>(content);
    auto model = std::make_unique<ExamModel>(content, mutation);
    for (int i = 0; i < steps; ++i) {
        if (model->ended) {
            run.reset();
            run = std::make_unique<ExamRun>(content);
            model = std::make_unique<ExamModel>(content, mutation);
            ++result.programs;
        }
        const Action action = nextAction(*run, random);
        result.actions.push_back(action);
        const int before = model->visible;
        drive(*run, action);
        model->apply(action);
        if (model->visible == exam::kResultForm && before != exam::kResultForm)
            ++result.resultScreens;
        if (QString what = difference(*run, *model); !what.isEmpty()) {
            result.failure = Failure{i, what};
            return result;
        }
    }
    return result;
}

// Drops actions while the sequence still fails, within a bounded number of replays: first
// everything after the failure and before the program that failed, then every action of one
// kind at once, then ever smaller chunks (delta debugging) down to single actions.
std::vector<Action> shrink(const exam::ExamContent &content, Mutation mutation,
                           std::vector<Action> actions)
{
    int replays = 0;
    auto keepIfFailing = [&](std::vector<Action> candidate) {
        ++replays;
        const auto failure = replay(content, mutation, candidate);
        if (!failure)
            return false;
        candidate.resize(failure->step + 1);
        candidate.erase(candidate.begin(), candidate.begin() + failure->programStart);
        actions = std::move(candidate);
        return true;
    };
    if (!keepIfFailing(actions))
        return actions;
    for (Kind kind : {Kind::Tick, Kind::Space, Kind::Arrow, Kind::Tab, Kind::CloseBox}) {
        std::vector<Action> candidate;
        std::copy_if(actions.begin(), actions.end(), std::back_inserter(candidate),
                     [kind](const Action &action) { return action.kind != kind; });
        if (candidate.size() < actions.size())
            keepIfFailing(std::move(candidate));
    }
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1);
         replays < kShrinkReplays;) {
        bool dropped = false;
        for (std::size_t start = 0; start < actions.size() && replays < kShrinkReplays;) {
            std::vector<Action> candidate(actions.begin(), actions.begin() + start);
            candidate.insert(candidate.end(),
                             actions.begin() + std::min(actions.size(), start + chunk),
                             actions.end());
            // Small chunks are tried at every offset: a Back and the Next that undoes it only
            // go together.
            if (keepIfFailing(std::move(candidate)))
                dropped = true;
            else
                start += chunk <= 4 ? 1 : chunk;
        }
        if (!dropped) {
            if (chunk == 1)
                break;
            chunk /= 2;
        }
    }
    return actions;
}

QString report(const exam::ExamContent &content, Mutation mutation, quint64 seed,
               const RandomRun &run)
{
    const std::vector<Action> shrunk = shrink(content, mutation, run.actions);
    QStringList trace;
    const auto failure = replay(content, mutation, shrunk, &trace);
    return QStringLiteral(
               "%1, seed %2: after step %3 of the run: %4\nshrunk to %5 steps (%6):\n  %7")
        .arg(QString::fromUtf8(content.name))
        .arg(seed)
        .arg(run.failure->step)
        .arg(run.failure->what)
        .arg(shrunk.size())
        .arg(failure ? failure->what : QStringLiteral("no longer fails"))
        .arg(trace.join(QStringLiteral("\n  ")));
}

QtMessageHandler g_testHandler = nullptr;

// Every showing of a screen raises it, which the offscreen platform answers with a warning;
// thousands of showings would drown the test's own messages.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    g_testHandler(type, context, message);
}

quint64 seedFor(int deliverable)
{
    const QString given =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("EXAM_MODEL_SEED"));
    if (!given.isEmpty())
        return given.toULongLong();
    return 20261221u + quint64(deliverable);
}

} // namespace

class ModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { g_testHandler = qInstallMessageHandler(dropRaiseWarnings); }

    void randomRunsFollowTheModel_data() { addDeliverableRows(); }
    void randomRunsFollowTheModel()
    {
        QFETCH(int, deliverable);
        const exam::ExamContent &content = deliverableContent(deliverable);
        QVERIFY2(!rulesOf(QString::fromUtf8(content.name)).blinks.empty(),
                 "the model has no rules for it");
        const quint64 seed = seedFor(deliverable);
        const RandomRun run = randomRun(content, Mutation::None, seed, kStepsPerRun);
        qInfo("%s: seed %llu, %d steps, %d programs, the result screen reached %d times",
              content.name, static_cast<unsigned long long>(seed), int(run.actions.size()),
              run.programs, run.resultScreens);
        if (run.failure)
            QFAIL(qPrintable(report(content, Mutation::None, seed, run)));
        // The run went where the model's rules matter: through the result screen and a restart.
        QVERIFY(run.resultScreens >= 3);
        QVERIFY(run.programs >= 2);
    }

    // A model with one rule wrong is caught, and the failing run shrinks to a part of itself
    // that still fails with the wrong rule, passes with the right ones and ends in the Back on
    // question 10. How short it gets within the bounded replays depends on the run (the seed);
    // never shorter than the path that shows it: from the title screen to question 10 and Back.
    void aWrongRuleIsFoundAndShrunk()
    {
        const exam::ExamContent &content = deliverableContent(0);
        const quint64 seed = seedFor(0);
        const RandomRun run = randomRun(content, Mutation::BackFromTenToNine, seed, kStepsPerRun);
        QVERIFY(run.failure);
        QCOMPARE(int(run.actions.size()), run.failure->step + 1);
        const std::vector<Action> shrunk =
            shrink(content, Mutation::BackFromTenToNine, run.actions);
        qInfo("seed %llu: the failing run of %d steps shrank to %d",
              static_cast<unsigned long long>(seed), int(run.actions.size()), int(shrunk.size()));
        QVERIFY(replay(content, Mutation::BackFromTenToNine, shrunk));
        QVERIFY(!replay(content, Mutation::None, shrunk));
        // The failing run's own actions, in their order, and no more of them.
        QVERIFY(shrunk.size() <= run.actions.size());
        auto next = run.actions.begin();
        for (const Action &action : shrunk) {
            next = std::find(next, run.actions.end(), action);
            QVERIFY2(next != run.actions.end(), qPrintable(describe(action)));
            ++next;
        }
        // Start, start, Next on questions 1 to 9, Back on question 10 at the least.
        QVERIFY(shrunk.size() >= 12);
        QCOMPARE(shrunk.back().kind, Kind::Click);
        QCOMPARE(shrunk.back().button, QStringLiteral("Command2"));
    }
};

QTEST_MAIN(ModelTest)
#include "tst_model.moc"
