/*
 * Exercises the platform layer's widgets, colours, timers and program object through Qt Test. Most
 * appearance checks build a Screen in twips, render it or one button into an image and compare
 * single pixels; behaviour checks send real clicks and keys, and watch signals. Positions convert
 * at 15 twips to the pixel, so 1500 x 750 twips is 100 x 50 pixels. The tests build their own
 * screens, but the palette, window icon and style belong to the whole application, so a test that
 * changes one puts it back. The test that ends the program must stay last.
 */
#include "exam/platform/colors.h"
#include "exam/platform/commandbutton.h"
#include "exam/platform/fonts.h"
#include "exam/platform/label.h"
#include "exam/platform/line.h"
#include "exam/platform/optionbutton.h"
#include "exam/platform/picture.h"
#include "exam/platform/picturebox.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include "exam/platform/timer.h"
#include "tools/assetgen/writers/bmpwriter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using platform::OptionButton;
using platform::Screen;

namespace {

// A stored colour holds blue, green and red from the high byte to the low one: 0x0080FFFF is red
// FF, green FF, blue 80. A set top bit selects a system colour instead.
constexpr platform::StoredColor kMint = 0x00C0FFC0u;   // the screens' back colour
constexpr platform::StoredColor kYellow = 0x0080FFFFu; // the answer buttons' face

// Colours compared as the pixels hold them, whatever spec the palette keeps them in.
QColor rgb(const QColor &colour)
{
    // QColor's comparison also looks at the colour spec and at 16-bit components, so two colours
    // that give the same pixel can differ. Passing through the 8-bit QRgb value leaves plain
    // opaque RGB on both sides.
    return QColor(colour.rgb());
}

QColor rgb(platform::StoredColor stored)
{
    return rgb(platform::toQColor(stored));
}

// Sends the image through the BMP writer and Picture::fromData(), so tests that use it also depend
// on that encoding and decoding being exact to the pixel.
platform::Picture bmpPicture(const QImage &image)
{
    const std::optional<QByteArray> data = assetgen::BmpWriter::write(image, nullptr);
    Q_ASSERT(data);
    std::optional<platform::Picture> picture = platform::Picture::fromData(*data);
    Q_ASSERT(picture);
    return *picture;
}

// The application's style with the icons that a desktop's style puts on dialog buttons.
class ButtonIconStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // Overrides one hint and leaves the others to the wrapped style, so the icons on dialog
    // buttons are the one thing this style changes.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Format_RGB32 has no alpha channel, so the fill comes back from pixelColor() as an opaque colour
// that compares directly with a sample.
QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An answer button of 100 x 50 with a yellow face in the top-left corner of its screen.
OptionButton *answerButton(Screen &screen, const QString &name)
{
    // The screen is the button's QObject parent and deletes it; callers use the returned pointer
    // only while the screen lives.
    auto *option = new OptionButton(&screen, name);
    platform::placeInTwips(option, 0, 0, 1500, 750);
    option->setBackColor(kYellow);
    return option;
}

QImage grabbed(QWidget &widget)
{
    // grab() renders the widget with its children even if it was never shown, so tests of looks
    // can skip showScreen(). The fixed format makes samples independent of the pixmap's own
    // format.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A screen with the four answer buttons of a question, side by side.
struct QuestionFixture {
    Screen screen{u"Form2"_s, QSize(6000, 3000)};
    // Plain pointers, since the screen owns the buttons.
    std::array<OptionButton *, 4> options{};
    // Declared after the screen, so the spies are destroyed before the buttons they watch. Each
    // sits behind a pointer because a QSignalSpy can't be copied and needs its button when it is
    // made.
    std::array<std::unique_ptr<QSignalSpy>, 4> clicks;

    QuestionFixture()
    {
        for (int i = 0; i < 4; ++i) {
            options[i] = new OptionButton(&screen, u"Option%1"_s.arg(i + 1));
            // Lays the buttons from right to left: Option1 at 4500 twips (x 300), Option2 at 3000,
            // Option3 at 1500 and Option4 at 0. Each is 80 pixels wide with 20 between neighbours.
            // The arrow key rows in keysMoveTheFocus_data() rely on this direction.
            platform::placeInTwips(options[i], 4500 - i * 1500, 600, 1200, 615);
            clicks[i] = std::make_unique<QSignalSpy>(options[i], &QAbstractButton::clicked);
        }
        // Comes after the loop, so the window appears with its four buttons already in place.
        screen.showScreen();
    }
    // Gives one digit per button in the order Option1 to Option4, whatever their places on the
    // screen: with Option3 alone pressed the result is "0010".
    QString pressed() const
    {
        QString state;
        for (const OptionButton *option : options)
            state += option->value() ? u'1' : u'0';
        return state;
    }
    // Gives the number of clicked() signals per button, in the same order as pressed(). The
    // expected strings assume one digit each, so a row must click a button fewer than ten times.
    QString clickCounts() const
    {
        QString counts;
        for (const auto &spy : clicks)
            counts += QString::number(spy->count());
        return counts;
    }
};

// The keys of the option group's actions, pressed on a button that has the focus.
constexpr std::pair<char, Qt::Key> kActionKeys[] = {{'l', Qt::Key_Left}, {'r', Qt::Key_Right},
                                                    {'u', Qt::Key_Up},   {'d', Qt::Key_Down},
                                                    {'t', Qt::Key_Tab},  {'e', Qt::Key_Return}};

} // namespace

// Qt Test runs the private slots in the order they are declared. Where a slot has a partner named
// with _data, that one runs first and fills a table, and the slot then runs once per row, reading
// it with QFETCH. The type in QFETCH must be the column's type.
class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedColours_data()
    {
        QTest::addColumn<uint>("stored");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::addRow("mint") << uint(kMint) << QColor(0xC0, 0xFF, 0xC0) << u"&H00C0FFC0&"_s;
        QTest::addRow("dark blue") << 0x00400000u << QColor(0x00, 0x00, 0x40) << u"&H00400000&"_s;
        // Red and blue differ here, so a swapped byte order would show: 80 C0 FF must read as blue
        // 80, green C0, red FF. The mint row can't tell, as its red and blue are equal.
        QTest::addRow("orange") << 0x0080C0FFu << QColor(0xFF, 0xC0, 0x80) << u"&H0080C0FF&"_s;
        QTest::addRow("black") << 0u << QColor(0, 0, 0) << u"&H00000000&"_s;
        // The top bit marks a system colour, but this index is not a known one. The colour falls
        // back to black, while the text still keeps the stored value in full.
        QTest::addRow("unknown system colour") << 0x80000063u << QColor(0, 0, 0) << u"&H80000063&"_s;
    }
    void storedColours()
    {
        QFETCH(uint, stored);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        // Compared without rgb(), so for these values toQColor() must return a plain RGB colour,
        // not merely one that gives the same pixel.
        QCOMPARE(platform::toQColor(stored), colour);
        QCOMPARE(platform::storedColorText(stored), text);
    }

    void systemColoursFollowThePalette_data()
    {
        QTest::addColumn<uint>("stored");
        // Group and role travel as plain ints and are cast back to the QPalette enums when the
        // marker is set.
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addRow("window text") << 0x80000008u << int(QPalette::Active) << int(QPalette::Text);
        QTest::addRow("window") << 0x80000005u << int(QPalette::Active) << int(QPalette::Base);
        QTest::addRow("button face") << 0x8000000Fu << int(QPalette::Active) << int(QPalette::Button);
        QTest::addRow("button text") << 0x80000012u << int(QPalette::Active) << int(QPalette::ButtonText);
        // The one row that reads the Disabled group: the inactive caption shares the Highlight
        // role with the highlight row below and differs from it by group alone.
        QTest::addRow("inactive caption") << 0x80000003u << int(QPalette::Disabled) << int(QPalette::Highlight);
        QTest::addRow("highlight") << 0x8000000Du << int(QPalette::Active) << int(QPalette::Highlight);
        QTest::addRow("info background") << 0x80000018u << int(QPalette::Active) << int(QPalette::ToolTipBase);
    }
    void systemColoursFollowThePalette()
    {
        QFETCH(uint, stored);
        QFETCH(int, group);
        QFETCH(int, role);
        // The palette is shared by the whole application, so it is kept here to be put back before
        // the test can return.
        const QPalette before = QApplication::palette();
        QPalette palette = before;
        // An unusual colour, so that a match points to the one palette entry just changed and not
        // to a default that happens to agree.
        const QColor marker(12, 34, 56);
        palette.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role), marker);
        QApplication::setPalette(palette);
        const QColor colour = platform::toQColor(stored);
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the marker in the palette for later tests.
        QApplication::setPalette(before);
        QCOMPARE(colour, marker);
    }

    // Actions: "cN" clicks OptionN, "vN" sets its Value to False, "sN" presses Space on it
    // while it has the focus, "fN" gives it the focus alone, "lN", "rN", "uN" and "dN" press
    // the Left, Right, Up and Down arrow keys on it while it has the focus, "tN" presses Tab
    // and "eN" Return on it. The screen is the active window, where keys go.
    void optionGroup_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("clicks");
        QTest::addRow("nothing pressed at first") << u""_s << u"0000"_s << u"0000"_s;
        QTest::addRow("press one") << u"c2"_s << u"0100"_s << u"0100"_s;
        QTest::addRow("press another releases the first") << u"c2 c4"_s << u"0001"_s << u"0101"_s;
        // Setting the value to False from code releases the button without a clicked() signal, so
        // the count stays at the single click of c3.
        QTest::addRow("value false releases without click") << u"c3 v3"_s << u"0000"_s << u"0010"_s;
        QTest::addRow("release all") << u"c1 v1 v2 v3 v4"_s << u"0000"_s << u"1000"_s;
        QTest::addRow("release all with none pressed") << u"v1 v2 v3 v4"_s << u"0000"_s << u"0000"_s;
        // Clearing a button that isn't pressed must leave the group alone: Option1 stays down
        // after v2.
        QTest::addRow("value false on another keeps the pressed") << u"c1 v2"_s << u"1000"_s << u"1000"_s;
        // A click on the button that is already down still counts as a click, giving "2000", but
        // it doesn't release the button.
        QTest::addRow("pressing the pressed keeps it") << u"c1 c1"_s << u"1000"_s << u"2000"_s;
        QTest::addRow("press after release") << u"c1 v1 c1"_s << u"1000"_s << u"2000"_s;
        QTest::addRow("space presses") << u"s3"_s << u"0010"_s << u"0010"_s;
        QTest::addRow("focus alone presses nothing") << u"f1 f2"_s << u"0000"_s << u"0000"_s;
        QTest::addRow("arrows press nothing") << u"l1 l2 r4 r3 u2 d3"_s << u"0000"_s << u"0000"_s;
        QTest::addRow("arrows from the pressed keep it") << u"c2 l2 r2 u2 d2"_s << u"0100"_s << u"0100"_s;
        // After c2 the state is 0100. The arrow presses nothing, then Space on Option3 moves the
        // press there, giving 0010 with one click each on Option2 and Option3. Where the arrow
        // itself takes the focus is checked in keysMoveTheFocus().
        QTest::addRow("arrow then space presses the next") << u"c2 l2 s3"_s << u"0010"_s << u"0110"_s;
        QTest::addRow("tab presses nothing") << u"c2 t2 t3 t1"_s << u"0100"_s << u"0100"_s;
        QTest::addRow("return presses nothing") << u"e3 c1 e2"_s << u"1000"_s << u"1000"_s;
    }
    void optionGroup()
    {
        QFETCH(QString, actions);
        QFETCH(QString, pressed);
        QFETCH(QString, clicks);
        QuestionFixture question;
        // Qt gives keyboard focus only within the active window, so without this wait setFocus()
        // might not take effect before the keys are sent.
        QVERIFY(QTest::qWaitForWindowActive(&question.screen));
        // Actions are separated by blanks; skipping empty parts keeps action[0] from being read on
        // an empty string.
        for (const QString &action : actions.split(u' ', Qt::SkipEmptyParts)) {
            // Actions count buttons from 1 and the array from 0, so "c3" reaches options[2].
            OptionButton *option = question.options[action.mid(1).toInt() - 1];
            switch (action[0].unicode()) {
            case 'c':
                QTest::mouseClick(option, Qt::LeftButton);
                break;
            // Goes through the setter a program would use, not through an input event.
            case 'v':
                option->setValue(false);
                break;
            case 's':
                // Focus is set first because Space is meant for the focused button, and an earlier
                // action may have left the focus elsewhere.
                option->setFocus();
                QTest::keyClick(option, Qt::Key_Space);
                break;
            case 'f':
                option->setFocus();
                break;
            default: {
                // The remaining letters are looked up in kActionKeys, so 'l' yields Qt::Key_Left.
                // A letter missing from the table fails the row and names the action, so a new
                // action needs an entry there or a case above.
                const auto key = std::find_if(std::begin(kActionKeys), std::end(kActionKeys),
                                              [&](const auto &entry) { return action[0] == QLatin1Char(entry.first); });
                QVERIFY2(key != std::end(kActionKeys), qPrintable(action));
                option->setFocus();
                QTest::keyClick(option, key->second);
            }
            }
        }
        // State and counts are compared once, after the whole sequence, so a row describes the end
        // result and not the steps between.
        QCOMPARE(question.pressed(), pressed);
        QCOMPARE(question.clickCounts(), clicks);
    }

    // On the active screen every option button of the group is a Tab stop of its own, whether
    // one is pressed or not; the arrow keys move the focus to the neighbouring button of the
    // group. The fixture's buttons lie from Option1 on the right to Option4 on the left.
    void keysMoveTheFocus_data()
    {
        QTest::addColumn<QString>("pressedFirst");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        // Each key is tried with no button pressed and with Option2 pressed, and the expected
        // focus is the same both times. A pressed button must therefore not take the others out of
        // the Tab chain, as an exclusive group in Qt otherwise may.
        for (const QString &pressedFirst : {u""_s, u"Option2"_s}) {
            const char *state = pressedFirst.isEmpty() ? "none pressed" : "Option2 pressed";
            // Tab follows the option numbers, which on this screen means moving from right to
            // left.
            QTest::addRow("%s, Tab from Option1", state) << pressedFirst << 1 << int(Qt::Key_Tab) << u"Option2"_s;
            QTest::addRow("%s, Tab from Option2", state) << pressedFirst << 2 << int(Qt::Key_Tab) << u"Option3"_s;
            // The four buttons are the only stops on the screen, so going past Option4 comes back
            // to Option1, and Shift+Tab from Option1 goes to Option4.
            QTest::addRow("%s, Tab from Option4 wraps", state) << pressedFirst << 4 << int(Qt::Key_Tab) << u"Option1"_s;
            QTest::addRow("%s, Shift+Tab from Option3", state) << pressedFirst << 3 << int(Qt::Key_Backtab) << u"Option2"_s;
            QTest::addRow("%s, Shift+Tab from Option1 wraps", state) << pressedFirst << 1 << int(Qt::Key_Backtab) << u"Option4"_s;
            // Arrows follow the places on the screen and not the numbers: Option3 at x 100 lies to
            // the left of Option2 at x 200, so Left raises the number and Right lowers it.
            QTest::addRow("%s, Left from Option2", state) << pressedFirst << 2 << int(Qt::Key_Left) << u"Option3"_s;
            QTest::addRow("%s, Right from Option2", state) << pressedFirst << 2 << int(Qt::Key_Right) << u"Option1"_s;
        }
    }
    void keysMoveTheFocus()
    {
        QFETCH(QString, pressedFirst);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(QString, focused);
        QuestionFixture question;
        QVERIFY(QTest::qWaitForWindowActive(&question.screen));
        // The click finds its button by object name, the name given to the constructor. It may
        // also move the focus, so the starting button gets the focus afterwards.
        if (!pressedFirst.isEmpty())
            QTest::mouseClick(question.screen.findChild<OptionButton *>(pressedFirst), Qt::LeftButton);
        // Taken after the optional click, so it is "0000" or "0100" and serves as the state that
        // the key must not change.
        const QString before = question.pressed();
        OptionButton *start = question.options[from - 1];
        start->setFocus();
        // Confirms the starting point; otherwise a focus that never arrived would look like a
        // wrong move by the key.
        QCOMPARE(QApplication::focusWidget(), start);
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so the modifier goes along with
        // that key alone.
        QTest::keyClick(start, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // focusWidget() is null when nothing has the focus, so this check must precede the call to
        // objectName().
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(question.pressed(), before);
    }

    // Hiding and showing again must not reset the group: options[2] is Option3, hence "0010" after
    // the round trip.
    void hiddenScreenKeepsItsPressedButton()
    {
        QuestionFixture question;
        QTest::mouseClick(question.options[2], Qt::LeftButton);
        question.screen.hideScreen();
        QVERIFY(!question.screen.isVisible());
        question.screen.showScreen();
        QVERIFY(question.screen.isVisible());
        QCOMPARE(question.pressed(), u"0010"_s);
    }

    void clientAreaIsTheDesignSize_data()
    {
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QSize>("pixels");
        // At 15 twips to the pixel, 11880 / 15 = 792 and 8355 / 15 = 557. The other rows divide
        // without a remainder too, for example 11715 / 15 = 781 and 7245 / 15 = 483.
        QTest::addRow("result screen") << QSize(11880, 8355) << QSize(792, 557);
        QTest::addRow("smallest question") << QSize(6660, 4755) << QSize(444, 317);
        QTest::addRow("odd twips round") << QSize(11715, 7245) << QSize(781, 483);
    }
    void clientAreaIsTheDesignSize()
    {
        QFETCH(QSize, twips);
        QFETCH(QSize, pixels);
        Screen screen(u"Form3"_s, twips);
        screen.showScreen();
        QCOMPARE(screen.size(), pixels);
        // The design size stays in twips as it was given, even after the window has taken its size
        // in pixels.
        QCOMPARE(screen.designSize(), twips);
    }

    void centredAtFirstShowingOnly()
    {
        Screen screen(u"Form1"_s, QSize(6000, 4500));
        screen.setCaption(u"( \" 7 \" )"_s);
        screen.showScreen();
        QCOMPARE(screen.windowTitle(), u"( \" 7 \" )"_s);
        // The available geometry leaves out areas such as task bars, and the window is measured
        // with its frame, so it is the whole window that has to be centred.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel of slack allows for halving odd and even sizes.
        QVERIFY(qAbs(screen.frameGeometry().center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(screen.frameGeometry().center().y() - available.center().y()) <= 1);

        screen.move(available.topLeft() + QPoint(10, 20));
        // The position is read back instead of assumed, since the window system may place the
        // window slightly off the requested point.
        const QPoint moved = screen.pos();
        screen.hideScreen();
        screen.showScreen();
        // A second showing keeps the place the window was moved to; centring again would undo the
        // user's move.
        QCOMPARE(screen.pos(), moved);
    }

    void closeBoxLeavesTheScreenToTheProgram()
    {
        Screen screen(u"Form5"_s, QSize(3000, 3000));
        QSignalSpy pressed(&screen, &Screen::closeBoxPressed);
        screen.showScreen();
        // close() returns false when the widget refuses the close event. The screen then stays up
        // and reports the attempt once through closeBoxPressed, leaving the decision to whoever
        // listens.
        QVERIFY(!screen.close());
        QVERIFY(screen.isVisible());
        QCOMPARE(pressed.count(), 1);
    }

    void iconlessScreenKeepsTheDefaultIcon()
    {
        const QIcon before = QApplication::windowIcon();
        Screen early(u"Form3"_s, QSize(3000, 3000));
        early.showScreen();
        // Set between the two showings, so one screen without an icon is shown before the
        // application has this icon and the other after it.
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(filled(QSize(16, 16), Qt::red))));
        Screen late(u"Form3"_s, QSize(3000, 3000));
        late.showScreen();
        Screen withIcon(u"Form2"_s, QSize(3000, 3000));
        withIcon.setIcon(bmpPicture(filled(QSize(16, 16), Qt::blue)));
        withIcon.showScreen();
        // The icons are read while the red application icon is still in force. A widget without
        // its own icon normally reports the application's, so a null result here shows that the
        // screen doesn't take it over; after the restore below, that would go unnoticed.
        const QIcon early_icon = early.windowIcon();
        const QIcon late_icon = late.windowIcon();
        const QImage own = withIcon.windowIcon().pixmap(16, 16).toImage();
        QApplication::setWindowIcon(before);
        QVERIFY(early_icon.isNull());
        QVERIFY(late_icon.isNull());
        QVERIFY(!own.isNull());
        QCOMPARE(own.pixelColor(8, 8), QColor(Qt::blue));
    }

    // The screen is 200 x 100 pixels; its picture stands at the top-left corner at its own size.
    void backgroundAtNaturalSize_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("showsPicture");
        QTest::addRow("smaller: picture corner") << QSize(120, 60) << QPoint(0, 0) << true;
        // A picture of 120 x 60 ends at pixel (119, 59). This row and the next two stand on either
        // side of that edge.
        QTest::addRow("smaller: picture edge") << QSize(120, 60) << QPoint(119, 59) << true;
        QTest::addRow("smaller: colour right of it") << QSize(120, 60) << QPoint(120, 10) << false;
        QTest::addRow("smaller: colour below it") << QSize(120, 60) << QPoint(10, 60) << false;
        // Unscaled, the pixel at (199, 99) holds red 199 and green 99. Scaled to fit, the same
        // place would show roughly the picture's far corner, with red 399 % 256 = 143 and green
        // 299 % 256 = 43.
        QTest::addRow("larger: cut off, not scaled") << QSize(400, 300) << QPoint(199, 99) << true;
    }
    void backgroundAtNaturalSize()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QPoint, at);
        QFETCH(bool, showsPicture);
        // Every pixel of the picture tells where it came from, so scaling would show.
        QImage image(pictureSize, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, 200));
        }
        Screen screen(u"Form4"_s, QSize(3000, 1500));
        screen.setBackColor(kMint);
        screen.setPicture(bmpPicture(image));
        const QImage shown = grabbed(screen);
        // The screen was never shown, so it must have its 200 x 100 pixels from construction on.
        QCOMPARE(shown.size(), QSize(200, 100));
        QCOMPARE(shown.pixelColor(at), showsPicture ? image.pixelColor(at) : rgb(kMint));
    }

    // Samples of a 100 x 40 label on a mint screen: a corner (the frame where there is one),
    // and a pixel inside, away from the caption.
    void labelBackAndBorder_data()
    {
        QTest::addColumn<int>("backStyle");
        QTest::addColumn<int>("borderStyle");
        QTest::addColumn<QColor>("corner");
        QTest::addColumn<QColor>("inside");
        const QColor frame = rgb(0x80000006u);
        const QColor blue = rgb(0x00FF0000u);
        QTest::addRow("transparent") << 0 << 0 << rgb(kMint) << rgb(kMint);
        // The frame is drawn even where the back is transparent, so the two styles act
        // independently.
        QTest::addRow("transparent with frame") << 0 << 1 << frame << rgb(kMint);
        QTest::addRow("opaque") << 1 << 0 << blue << blue;
        QTest::addRow("opaque with frame") << 1 << 1 << frame << blue;
    }
    void labelBackAndBorder()
    {
        QFETCH(int, backStyle);
        QFETCH(int, borderStyle);
        QFETCH(QColor, corner);
        QFETCH(QColor, inside);
        Screen screen(u"Form3"_s, QSize(3000, 1500));
        screen.setBackColor(kMint);
        auto *label = new platform::Label(&screen, u"Label1"_s);
        platform::placeInTwips(label, 300, 300, 1500, 600);
        label->setCaption(u"إجـــابات"_s);
        // The blue is stored in every row, so the transparent rows also prove that the back colour
        // is ignored while the back style is 0.
        label->setBackColor(0x00FF0000u);
        label->setBackStyle(backStyle);
        label->setBorderStyle(borderStyle);
        const QImage shown = grabbed(screen);
        // 300 twips are 20 pixels, so the label covers x 20 to 119 and y 20 to 59 on the screen.
        const QPoint origin(20, 20);
        // Three corners and a point halfway down the left edge, so a frame that leaves out a side
        // or stops short of a corner is caught.
        for (const QPoint &p : {QPoint(0, 0), QPoint(99, 39), QPoint(99, 0), QPoint(0, 20)})
            QCOMPARE(shown.pixelColor(origin + p), corner);
        QCOMPARE(shown.pixelColor(origin + QPoint(3, 36)), inside);
        QCOMPARE(shown.pixelColor(origin + QPoint(96, 3)), inside);
        // One pixel outside the label's corner must still be mint: neither frame nor back may
        // spill over.
        QCOMPARE(shown.pixelColor(QPoint(19, 19)), rgb(kMint));
    }

    // The caption stands centred from the top of its label, in the label's fore colour, or the
    // platform's label text colour where none is stored.
    void labelCaptionFromTheTop_data()
    {
        QTest::addColumn<bool>("storesForeColor");
        QTest::addRow("fore colour") << true;
        QTest::addRow("default text colour") << false;
    }
    void labelCaptionFromTheTop()
    {
        QFETCH(bool, storesForeColor);
        Screen screen(u"Form2"_s, QSize(4500, 3000));
        screen.setBackColor(kMint);
        auto *label = new platform::Label(&screen, u"Label5"_s);
        platform::placeInTwips(label, 0, 0, 4500, 3000);
        label->setBackStyle(0);
        label->setFontSpec({.face = "Arial", .size = 15.75, .weight = 700, .underline = true, .charset = 178});
        label->setCaption(u"الســــؤال الثلاثــــون"_s);
        if (storesForeColor)
            label->setForeColor(0x00000080u);
        // With no stored colour the label's own palette supplies the text colour, so the expected
        // value is read from there instead of being fixed here.
        const QColor text = storesForeColor ? rgb(0x00000080u) : rgb(label->palette().color(QPalette::WindowText));
        const QImage shown = grabbed(screen);
        // Grows into the smallest rectangle around the pixels that have exactly the text colour.
        // Smoothed edge pixels are blends and don't count, so the rectangle can be slightly
        // smaller than the letters.
        QRect ink;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) == text)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!ink.isEmpty());
        // The label is 200 pixels high, so a caption centred vertically would lie near row 100.
        // Ending above row 40 also means that it kept to a single line.
        QVERIFY2(ink.top() < 10 && ink.bottom() < 40, qPrintable(u"ink rows %1 to %2"_s.arg(ink.top()).arg(ink.bottom())));
        // The label is 300 pixels wide, so its middle is at x 150. The slack covers the uneven
        // space around the outer letters.
        QVERIFY(qAbs(ink.center().x() - 150) <= 3);
    }

    // A caption wider than its label wraps at its blanks onto further lines; its own line
    // breaks start new lines too.
    void labelWrapsAtBlanks_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("lines");
        const QString heading = u"الحلــــــول الصحيحة"_s;
        QTest::addRow("wide enough") << heading << 4500 << 1;
        // 1500 twips give 100 pixels, too few for both words. The caption has a single blank, so
        // it breaks there into two lines.
        QTest::addRow("too narrow") << heading << 1500 << 2;
        // "\r\n" counts as one break and not two, so two breaks give three lines; an additional
        // blank line must not appear.
        QTest::addRow("own line breaks") << u"(أ) الكمية الأولى\r\n(ب) الكمية الثانية\n(ج) متساويتان"_s << 4500 << 3;
    }
    void labelWrapsAtBlanks()
    {
        QFETCH(QString, caption);
        QFETCH(int, widthTwips);
        QFETCH(int, lines);
        Screen screen(u"Form3"_s, QSize(4500, 3000));
        screen.setBackColor(kMint);
        auto *label = new platform::Label(&screen, u"Label2"_s);
        platform::placeInTwips(label, 0, 0, widthTwips, 3000);
        label->setBackStyle(0);
        // The underline stays off, as a rule standing clear of the letters would be counted as a
        // band of its own.
        label->setFontSpec({.face = "Arial", .size = 18, .weight = 700, .underline = false, .charset = 178});
        label->setCaption(caption);
        const QImage shown = grabbed(screen);
        // Count the bands of rows that hold ink.
        int bands = 0;
        bool inBand = false;
        for (int y = 0; y < shown.height(); ++y) {
            bool inked = false;
            // Stops at the first dark pixel of the row. Mint has a grey value of 223, so a limit
            // of 100 separates the dark text from the background with plenty of room.
            for (int x = 0; x < shown.width() && !inked; ++x)
                inked = qGray(shown.pixel(x, y)) < 100;
            // Counts only the step from an empty row to an inked one: the rows empty, ink, ink,
            // empty, ink make two bands.
            bands += inked && !inBand;
            inBand = inked;
        }
        QCOMPARE(bands, lines);
    }

    void labelsTakeNoClicks()
    {
        Screen screen(u"Form3"_s, QSize(3000, 3000));
        auto *button = new platform::CommandButton(&screen, u"Command1"_s);
        platform::placeInTwips(button, 300, 300, 1500, 600);
        auto *label = new platform::Label(&screen, u"Label2"_s);
        // Covers the whole screen and is made after the button, so the button is found below only
        // because the label is passed over.
        platform::placeInTwips(label, 0, 0, 3000, 3000);
        auto *box = new platform::PictureBox(&screen, u"Image1"_s);
        platform::placeInTwips(box, 0, 1500, 3000, 1500);
        auto *line = new platform::Line(&screen, u"Line1"_s);
        line->setEndpoints(0, 2250, 3000, 2250);
        // childAt() skips widgets that are transparent to the mouse. The button covers x 20 to 119
        // and y 20 to 59, and a null result elsewhere means that a click would reach the screen
        // itself.
        QCOMPARE(screen.childAt(40, 30), button);
        QCOMPARE(screen.childAt(150, 20), nullptr);
        // At y 150 the label, the picture box and the line lie over one another, as 2250 / 15 =
        // 150. At y 120, in the next check, only the label and the box do.
        QCOMPARE(screen.childAt(100, 150), nullptr);
        QCOMPARE(screen.childAt(100, 120), nullptr);
    }

    // Buttons lie above labels, picture boxes and lines whatever the order they were made in;
    // the others keep the order they were made in.
    void buttonsLieAboveTheRest()
    {
        Screen screen(u"Form3"_s, QSize(3000, 3000));
        auto *option = new OptionButton(&screen, u"Option1"_s);
        auto *command = new platform::CommandButton(&screen, u"Command1"_s);
        auto *picture = new platform::PictureBox(&screen, u"Image2"_s);
        auto *label = new platform::Label(&screen, u"Label124"_s);
        auto *line = new platform::Line(&screen, u"Line1"_s);
        // Qt keeps child widgets in stacking order, the lowest first, so a smaller index means
        // lying further down. The two buttons were made first, so plain creation order would fail
        // the last two checks.
        const QObjectList order = screen.children();
        const auto at = [&order](QObject *o) { return order.indexOf(o); };
        QVERIFY(at(picture) < at(label));
        QVERIFY(at(label) < at(line));
        QVERIFY(at(line) < at(option));
        QVERIFY(at(line) < at(command));
    }

    void commandButtonCaptionAndFont()
    {
        Screen screen(u"Form4"_s, QSize(3000, 3000));
        // Lives on the stack with the screen as its parent. Being declared after the screen, it is
        // destroyed first and leaves the parent's list, so the screen doesn't delete it a second
        // time.
        platform::CommandButton button(&screen, u"Command2"_s);
        button.setCaption(u"<< السابق"_s);
        const platform::FontSpec font{.face = "MS Sans Serif", .size = 9.75, .weight = 400, .underline = false, .charset = 178};
        button.setFontSpec(font);
        QCOMPARE(button.caption(), u"<< السابق"_s);
        // Read as a fraction because pointSize() gives whole points and would hide a rounded 9.75.
        QCOMPARE(button.font().pointSizeF(), 9.75);
        QCOMPARE(button.font(), platform::toQFont(font));
        QVERIFY(button.shortcut().isEmpty());
    }


    // A command button reads left to right whatever its letters, so the arrows of "التالي >>"
    // stay at its right end and point right; a right-to-left line would move and mirror them.
    void commandButtonReadsLeftToRight_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addRow("next") << u"التالي >>"_s;
        QTest::addRow("back") << u"<< السابق"_s;
    }
    void commandButtonReadsLeftToRight()
    {
        QFETCH(QString, caption);
        Screen screen(u"Form4"_s, QSize(4500, 1500));
        platform::CommandButton button(&screen, u"Command1"_s);
        button.setFontSpec({.face = "Arial", .size = 20, .weight = 400, .underline = false, .charset = 178});
        button.resize(300, 50);
        // Grabbed before the caption is set, to give an empty button on which the expected text
        // can be drawn.
        const QImage bare = button.grab().toImage();
        button.setCaption(caption);
        const QImage drawn = button.grab().toImage();

        // Draws the caption over the bare button in a forced direction. The images are compared
        // pixel for pixel, so font, pen, rectangle and flags here must agree with the button's own
        // painting; a change of its text margins has to be made here too.
        const auto written = [&](Qt::TextFlag direction) {
            QImage image = bare;
            QPainter painter(&image);
            painter.setFont(button.font());
            painter.setPen(button.palette().color(QPalette::ButtonText));
            painter.drawText(QRect(4, 2, 292, 46), Qt::AlignCenter | Qt::TextDontClip | direction, caption);
            return image;
        };
        QCOMPARE(drawn, written(Qt::TextForceLeftToRight));
        // Shows that direction makes a visible difference for this caption; if both came out
        // alike, the check above would prove nothing.
        QVERIFY(drawn != written(Qt::TextForceRightToLeft));
    }
    // Samples of a 100 x 50 option button: the face inside, the top-left and bottom-right edges.
    void optionButtonLook_data()
    {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");
        const QColor frame = rgb(0x80000006u);
        // Raised and sunken swap sides: the colour at the bottom right of a raised button appears
        // at the top left of a sunken one.
        QTest::addRow("raised") << false << false << rgb(0x80000016u) << rgb(0x80000015u);
        QTest::addRow("sunken while selected") << false << true << rgb(0x80000015u) << rgb(0x80000014u);
        QTest::addRow("flat") << true << false << frame << frame;
        // A flat button has the same frame in both states, so its edges don't reveal the
        // selection; the test reads value() for that.
        QTest::addRow("flat selected") << true << true << frame << frame;
    }
    void optionButtonLook()
    {
        QFETCH(bool, flat);
        QFETCH(bool, pressed);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        Screen screen(u"Form13"_s, QSize(3000, 1500));
        OptionButton *option = answerButton(screen, u"Option4"_s);
        option->setFlatAppearance(flat);
        option->setForeColor(platform::kWindowText);
        option->setCaption(u"د)  5/14"_s);
        if (pressed)
            QTest::mouseClick(option, Qt::LeftButton);
        QCOMPARE(option->value(), pressed);
        const QImage shown = grabbed(*option);
        QCOMPARE(shown.pixelColor(0, 0), topLeft);
        QCOMPARE(shown.pixelColor(99, 49), bottomRight);
        // Low on the left of the face, clear of the frame and of the centred caption.
        QCOMPARE(shown.pixelColor(10, 44), rgb(kYellow));
        // The caption shows on the face in its fore colour, window text.
        int textPixels = 0;
        // Leaves out three pixels along each edge so that dark frame lines aren't counted as text.
        // The yellow face has a grey value of about 235, far above the limit of 64.
        for (int y = 3; y < 47; ++y) {
            for (int x = 3; x < 97; ++x)
                textPixels += qGray(shown.pixel(x, y)) < 64;
        }
        QVERIFY(textPixels > 20);
    }

    void optionPictureCentredAtNaturalSize()
    {
        Screen screen(u"Form12"_s, QSize(3000, 1500));
        OptionButton *option = answerButton(screen, u"Option2"_s);
        option->setPicture(bmpPicture(filled(QSize(20, 10), Qt::red)));
        const QImage shown = grabbed(*option);
        // The face is 100 x 50: the picture covers x 40..59, y 20..29.
        QCOMPARE(shown.pixelColor(40, 20), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(59, 29), QColor(Qt::red));
        // The four points that follow lie one pixel beyond each side of the picture, so a shift or
        // a stretch by a single pixel would fail.
        QCOMPARE(shown.pixelColor(39, 25), rgb(kYellow));
        QCOMPARE(shown.pixelColor(60, 25), rgb(kYellow));
        QCOMPARE(shown.pixelColor(50, 19), rgb(kYellow));
        QCOMPARE(shown.pixelColor(50, 30), rgb(kYellow));
    }

    // A picture larger than the face is cut off inside the frame: the frame, raised or sunken,
    // shows all round, and the picture fills the face inside it, centred.
    void optionPictureInsideTheFrame_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("outerTopLeft");
        QTest::addColumn<QColor>("innerTopLeft");
        QTest::addColumn<QColor>("outerBottomRight");
        QTest::addColumn<QColor>("innerBottomRight");
        QTest::addRow("raised") << false << rgb(0x80000016u) << rgb(0x80000014u) << rgb(0x80000015u)
                                << rgb(0x80000010u);
        // Each colour moves to the opposite side, but outer and inner don't map alike: the raised
        // top-left pair reappears at the bottom right in reverse, while the raised bottom-right
        // pair keeps its outer and inner places at the top left.
        QTest::addRow("sunken") << true << rgb(0x80000015u) << rgb(0x80000010u) << rgb(0x80000014u)
                                << rgb(0x80000016u);
    }
    void optionPictureInsideTheFrame()
    {
        QFETCH(bool, pressed);
        QFETCH(QColor, outerTopLeft);
        QFETCH(QColor, innerTopLeft);
        QFETCH(QColor, outerBottomRight);
        QFETCH(QColor, innerBottomRight);
        Screen screen(u"Form8"_s, QSize(3000, 1500));
        OptionButton *option = answerButton(screen, u"Option1"_s);
        // 120 x 70 on a face of 100 x 50: red with a blue square of 2 x 2 at its middle, so
        // that the part shown tells where the picture lies.
        QImage image = filled(QSize(120, 70), Qt::red);
        // The temporary painter ends with this statement, so the drawing is complete before the
        // image is encoded.
        QPainter(&image).fillRect(QRect(59, 34, 2, 2), Qt::blue);
        option->setPicture(bmpPicture(image));
        if (pressed)
            QTest::mouseClick(option, Qt::LeftButton);
        QCOMPARE(option->value(), pressed);
        const QImage shown = grabbed(*option);
        // The frame is two pixels deep: columns 0 and 1 on the left, 99 and 98 on the right.
        // Sampling away from the corners avoids the pixels where two sides meet.
        for (int along : {10, 25, 40}) {
            QCOMPARE(shown.pixelColor(0, along), outerTopLeft);
            QCOMPARE(shown.pixelColor(1, along), innerTopLeft);
            QCOMPARE(shown.pixelColor(99, along), outerBottomRight);
            QCOMPARE(shown.pixelColor(98, along), innerBottomRight);
        }
        for (int along : {10, 50, 90}) {
            QCOMPARE(shown.pixelColor(along, 0), outerTopLeft);
            QCOMPARE(shown.pixelColor(along, 1), innerTopLeft);
            QCOMPARE(shown.pixelColor(along, 49), outerBottomRight);
            QCOMPARE(shown.pixelColor(along, 48), innerBottomRight);
        }
        // Inside the frame the picture covers the face to its edges, its middle on the face's
        // middle (one pixel down and to the right while pressed).
        const int shift = pressed ? 1 : 0;
        // These are the first pixels inside the frame. The picture overhangs the face by 10 pixels
        // on each side, so even the shift by one while pressed uncovers no yellow.
        for (const QPoint corner : {QPoint(2, 2), QPoint(97, 2), QPoint(2, 47), QPoint(97, 47)})
            QCOMPARE(shown.pixelColor(corner), QColor(Qt::red));
        // The picture starts at (100 - 120) / 2 = -10 and (50 - 70) / 2 = -10, so the square at
        // (59, 34) lands on (49, 24). Pressed, it lands on (50, 25).
        QCOMPARE(shown.pixelColor(49 + shift, 24 + shift), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(50 + shift, 25 + shift), QColor(Qt::blue));
        // Red just beyond both ends of the square's diagonal pins its place; a wrong offset would
        // bring blue here or red onto the points above.
        QCOMPARE(shown.pixelColor(48 + shift, 23 + shift), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(51 + shift, 26 + shift), QColor(Qt::red));
    }

    void pictureBoxStretches()
    {
        Screen screen(u"Form34"_s, QSize(3000, 1500));
        auto *box = new platform::PictureBox(&screen, u"Image1"_s);
        platform::placeInTwips(box, 0, 0, 3000, 1500);
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < 10; ++y)
            for (int x = 5; x < 10; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        box->setPicture(bmpPicture(image));
        const QImage shown = grabbed(screen);
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::blue));
        // Stretched from 10 x 10 to 200 x 100, the change of colour at column 5 falls at x 100.
        // The samples at 70 and 130 stay 30 pixels clear of it, so smoothing at the seam can't
        // affect them.
        QCOMPARE(shown.pixelColor(70, 50), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(130, 50), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(199, 99), QColor(Qt::red));
    }

    // A blink hides and shows a picture box twice a second: it keeps its pixels while its
    // screen is shown, and the screen's hiding lets them go, whether the box shows then or not.
    void pictureBoxKeepsPixelsWhileItsScreenIsShown_data()
    {
        QTest::addColumn<bool>("boxShownAtHide");
        QTest::addRow("box shown") << true;
        QTest::addRow("box hidden") << false;
    }
    void pictureBoxKeepsPixelsWhileItsScreenIsShown()
    {
        QFETCH(bool, boxShownAtHide);
        Screen screen(u"Form34"_s, QSize(3000, 1500));
        auto *box = new platform::PictureBox(&screen, u"Image2"_s);
        platform::placeInTwips(box, 0, 0, 3000, 1500);
        box->setPicture(bmpPicture(filled(QSize(10, 10), Qt::blue)));
        const platform::Picture &picture = *box->picture();
        screen.showScreen();
        // Two rounds, so that a box which has been hidden once is also seen to paint again from
        // its kept pixels.
        for (int blink = 0; blink < 2; ++blink) {
            // Grabbing makes the box paint, which comes before the question whether its picture
            // keeps pixels.
            QCOMPARE(grabbed(screen).pixelColor(100, 50), QColor(Qt::blue));
            QVERIFY(picture.keepsPixels());
            box->hide();
            QVERIFY(picture.keepsPixels());
            QCOMPARE(grabbed(screen).pixelColor(100, 50), rgb(screen.backColor()));
            box->show();
        }
        // Paints once more after the last round, so pixels are in use right up to the screen's
        // hiding.
        grabbed(screen);
        box->setVisible(boxShownAtHide);
        screen.hideScreen();
        // Also holds for the box that was already hidden, so the release must follow from the
        // screen's hiding and can't depend on the box itself going out of sight.
        QVERIFY(!picture.keepsPixels());
        box->show();
        screen.showScreen();
        // The picture must be able to produce its pixels again after letting them go.
        QCOMPARE(grabbed(screen).pixelColor(100, 50), QColor(Qt::blue));
        QVERIFY(picture.keepsPixels());
    }

    void lineCoversItsSegment()
    {
        Screen screen(u"Form3"_s, QSize(11880, 8355));
        screen.setBackColor(kMint);
        auto *line = new platform::Line(&screen, u"Line1"_s);
        line->setEndpoints(5880, 840, 5880, 6360);
        // The width is set after the end points, so the widget must still have room for the
        // thicker stroke.
        line->setBorderWidth(5);
        QCOMPARE(line->borderWidth(), 5);
        // The end points are 5880 / 15 = 392 across and 840 / 15 = 56 to 6360 / 15 = 424 down.
        QVERIFY(line->geometry().contains(392, 56));
        QVERIFY(line->geometry().contains(392, 424));
        const QImage shown = grabbed(screen);
        const QColor ink = rgb(platform::kWindowText);
        // Five pixels around the middle at 392 are columns 390 to 394. The checks after the loop
        // stand a little outside them, where smoothing can't reach.
        for (int x = 390; x <= 394; ++x)
            QCOMPARE(shown.pixelColor(x, 200), ink);
        QCOMPARE(shown.pixelColor(397, 200), rgb(kMint));
        QCOMPARE(shown.pixelColor(387, 200), rgb(kMint));
        QCOMPARE(shown.pixelColor(392, 40), rgb(kMint));
    }

    void timerTicks()
    {
        // A plain QObject is enough as the timer's owner; it needs no Screen.
        QObject screen;
        platform::Timer timer(&screen, u"Timer1"_s);
        QSignalSpy ticks(&timer, &platform::Timer::tick);
        timer.setInterval(500);
        QCOMPARE(timer.interval(), 500);
        // Ticks at once although the timer isn't running, which lets a test or a program drive it
        // without waiting.
        timer.fire();
        QCOMPARE(ticks.count(), 1);
        timer.start();
        QVERIFY(timer.isRunning());
        timer.stop();
        QVERIFY(!timer.isRunning());
        // No events are processed between start() and stop(), so the count still stands at the one
        // tick from fire().
        QCOMPARE(ticks.count(), 1);
    }

    // Started at an interval of 0, a timer on the clock ticks as soon as events are processed;
    // one driven by hand runs all the same and ticks only when fired.
    void timerDrive_data()
    {
        QTest::addColumn<platform::Timer::Drive>("drive");
        QTest::addColumn<int>("clockTicks");
        QTest::addRow("clock") << platform::Timer::Drive::Clock << 1;
        QTest::addRow("hand") << platform::Timer::Drive::Hand << 0;
    }
    void timerDrive()
    {
        QFETCH(platform::Timer::Drive, drive);
        QFETCH(int, clockTicks);
        QObject screen;
        platform::Timer timer(&screen, u"Timer1"_s, drive);
        QSignalSpy ticks(&timer, &platform::Timer::tick);
        timer.setInterval(0);
        timer.start();
        QVERIFY(timer.isRunning());
        // An interval of 0 is due at once, so a single pass over the events delivers the clock's
        // tick. The counts run 1, 2, 2 for the clock and 0, 1, 1 for the hand.
        QCoreApplication::processEvents();
        QCOMPARE(ticks.count(), clockTicks);
        timer.fire();
        QCOMPARE(ticks.count(), clockTicks + 1);
        timer.stop();
        QVERIFY(!timer.isRunning());
        QCoreApplication::processEvents();
        QCOMPARE(ticks.count(), clockTicks + 1);
    }

    // Under a desktop's window manager the style puts icons on dialog buttons, as the second
    // row's style does; the box's OK button shows none all the same.
    void messageBoxHasOkOnlyAndNoIcon_data()
    {
        QTest::addColumn<bool>("buttonsHaveIcons");
        QTest::addRow("plain style") << false;
        QTest::addRow("style with button icons") << true;
    }
    void messageBoxHasOkOnlyAndNoIcon()
    {
        QFETCH(bool, buttonsHaveIcons);
        // Kept as a name and not as a pointer, because setStyle() takes ownership of the new style
        // and deletes the one before it.
        const QString styleName = QApplication::style()->name();
        if (buttonsHaveIcons)
            QApplication::setStyle(new ButtonIconStyle(styleName));
        // Restores the style on every way out, including the early return of a failed check.
        const auto restoreStyle = qScopeGuard([&] {
            if (buttonsHaveIcons)
                QApplication::setStyle(styleName);
        });
        platform::Program program(u"Belmisk"_s);
        QString title, text;
        // No QMessageBox icon has the value -1, so the comparison fails if the callback never
        // filled it in.
        int icon = -1;
        bool iconPixmapIsNull = false;
        bool okIconIsNull = false;
        QList<QAbstractButton *> buttons;
        // messageBox() runs its own event loop until the box is closed, so this must be queued
        // beforehand. It fires inside that loop, copies what the box shows into the locals and
        // clicks OK, which lets the call below return.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            iconPixmapIsNull = box->iconPixmap().isNull();
            buttons = box->buttons();
            okIconIsNull = box->button(QMessageBox::Ok)->icon().isNull();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        program.messageBox(u"أجب عن الأسئلة"_s);
        QCOMPARE(title, u"Belmisk"_s);
        QCOMPARE(text, u"أجب عن الأسئلة"_s);
        QCOMPARE(icon, int(QMessageBox::NoIcon));
        QVERIFY(iconPixmapIsNull);
        // After the box has closed, only the number of buttons is used; the pointers in the list
        // aren't followed.
        QCOMPARE(buttons.size(), 1);
        QVERIFY(okIconIsNull);
    }

    void fatalShowsTheErrorAndFails()
    {
        // A fatal error ends its process, so it is provoked in a separate program, whose exit code
        // and output can then be examined.
        QProcess child;
        // Passes on the platform plugin of this run, so the child opens its box the same way, also
        // where there is no display.
        child.start(QStringLiteral(PLATFORM_FATAL_CHILD), {u"-platform"_s, QGuiApplication::platformName()});
        QVERIFY(child.waitForFinished(20000));
        // Separates a deliberate exit from a crash; the exit code means something only in the
        // first case.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), EXIT_FAILURE);
        // The child prints one line with the icon's number, the count of buttons, the title and
        // the text. Trimming drops the line end, which differs between platforms.
        QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(),
                 u"icon %1 buttons 1 title Vospreth text Form3 has no control Label125"_s.arg(int(QMessageBox::Critical)));
    }

    // Last: once the program has ended, no event loop runs again in this process.
    void endHidesEveryScreenAndStopsEveryTimer()
    {
        Screen first(u"Form1"_s, QSize(3000, 3000));
        Screen result(u"Form3"_s, QSize(3000, 3000));
        auto *blink = new platform::Timer(&first, u"Timer1"_s);
        auto *resultBlink = new platform::Timer(&result, u"Timer1"_s);
        blink->setInterval(500);
        blink->start();
        resultBlink->setInterval(500);
        resultBlink->start();
        first.showScreen();
        result.showScreen();
        // Receives only its title and is told of neither the screens nor the timers, so end() has
        // to find them on its own, wherever they were made.
        platform::Program program(u"Qorvane"_s);
        QVERIFY(!program.hasEnded());
        program.end();
        QVERIFY(program.hasEnded());
        QVERIFY(!first.isVisible());
        QVERIFY(!result.isVisible());
        // Both timers are checked because each belongs to a different screen.
        QVERIFY(!blink->isRunning());
        QVERIFY(!resultBlink->isRunning());
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the slots above. The moc file
// has to be included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
