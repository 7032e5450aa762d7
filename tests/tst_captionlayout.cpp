/*
 * Draws each caption through a layout kept from an earlier painting and again from nothing, and
 * requires the two images to be equal pixel for pixel. The image tests paint into a QImage
 * prepared by drawn(): a first drawCaption call fills an optional CaptionLayout, and a second call
 * gets it back under changed conditions. The last test works with real widgets held in Control,
 * and paints one of them before changing it, so that whatever it keeps from painting exists by
 * then. In all three the order of painting, changing and painting again is the thing tested, so it
 * must stay as it is.
 */
#include "exam/platform/captionlayout.h"
#include "exam/platform/commandbutton.h"
#include "exam/platform/fonts.h"
#include "exam/platform/label.h"
#include "exam/platform/optionbutton.h"
#include "exam/platform/screen.h"

#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using platform::CaptionKind;
using platform::FontSpec;

namespace {

// kTitle is the underlined spec of the four, which brings the underline into the image
// comparisons. Designated initialisers have to follow the order in which FontSpec declares its
// fields.
constexpr FontSpec kTitle{.face = "Arial", .size = 15.75, .weight = 700, .underline = true, .charset = 178};
constexpr FontSpec kAnswer{.face = "Arial", .size = 18, .weight = 700, .underline = false, .charset = 178};
constexpr FontSpec kText{.face = "Arial", .size = 12, .weight = 400, .underline = false, .charset = 178};
constexpr FontSpec kLatin{.face = "MS Sans Serif", .size = 12, .weight = 700, .underline = false, .charset = 0};

// dots per metre for a number of logical dots per inch, as QImage keeps its resolution
int dotsPerMetre(int dpi)
{
    // An inch is 0.0254 metres and QImage takes whole dots per metre, so 96 becomes 3779.53 and is
    // stored as 3780; 144 becomes 5669 and 192 becomes 7559.
    return qRound(dpi / 0.0254);
}

// The size is in logical pixels and is multiplied by the ratio, each side rounded: 93 by 61 at a
// ratio of 1.5 gives an image of 140 by 92. The callback keeps drawing in logical coordinates.
QImage drawn(QSize logical, int dpi, qreal devicePixelRatio, const QFont &font, const QColor &pen,
             const std::function<void(QPainter &)> &draw)
{
    QImage image(logical * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // Ratio and resolution are set before the painter is opened, because QPainter takes its scale
    // from the device when it begins and setFont resolves the font for the device's dots per inch.
    image.setDotsPerMeterX(dotsPerMetre(dpi));
    image.setDotsPerMeterY(dotsPerMetre(dpi));
    // A new QImage holds uninitialised memory; without the fill two equal drawings could differ in
    // their background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(pen);
    draw(painter);
    return image;
}

// Each value is one way to alter a control between two paintings; the apply lambda in
// controlRedrawsAfterAChange turns it into a call.
enum class Change { Caption, Font, Underline, WidgetFont, Size, Press };

// A label, an option button or a command button alone on a screen of its own.
struct Control {
    // The screen is the parent of the control and deletes it, so widget is a plain pointer that
    // must not be deleted or used after the screen is gone.
    std::unique_ptr<platform::Screen> screen = std::make_unique<platform::Screen>(u"Form2"_s, QSize(6000, 3000));
    QWidget *widget = nullptr;

    explicit Control(CaptionKind kind)
    {
        if (kind == CaptionKind::Label) {
            auto *label = new platform::Label(screen.get(), u"Label2"_s);
            label->setBackColor(0x00C0FFC0u);
            widget = label;
        } else if (kind == CaptionKind::OptionButton) {
            auto *option = new platform::OptionButton(screen.get(), u"Option1"_s);
            option->setBackColor(0x00C0FFFFu);
            widget = option;
        } else {
            widget = new platform::CommandButton(screen.get(), u"Command1"_s);
        }
    }
    // The classes are tried in turn. The last cast is used without a null check, which holds
    // because the constructor builds one of these three types and nothing else.
    void setCaption(const QString &caption)
    {
        if (auto *label = qobject_cast<platform::Label *>(widget))
            label->setCaption(caption);
        else if (auto *option = qobject_cast<platform::OptionButton *>(widget))
            option->setCaption(caption);
        else
            qobject_cast<platform::CommandButton *>(widget)->setCaption(caption);
    }
    // Goes through the control's own setFontSpec, in contrast to Change::WidgetFont, which calls
    // QWidget::setFont directly.
    void setFontSpec(const FontSpec &spec)
    {
        if (auto *label = qobject_cast<platform::Label *>(widget))
            label->setFontSpec(spec);
        else if (auto *option = qobject_cast<platform::OptionButton *>(widget))
            option->setFontSpec(spec);
        else
            qobject_cast<platform::CommandButton *>(widget)->setFontSpec(spec);
    }
    // grab() renders the widget without showing it on a monitor, so each call is a painting of its
    // own and the first one fills whatever the control keeps.
    QImage shown() { return widget->grab().toImage(); }
};

} // namespace

class TestCaptionLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A kept layout drawn again, in another pen colour and where the control has moved to (a
    // pressed button's face), draws exactly what a fresh drawCaption draws there.
    void keptLayoutDrawsAsAFreshOne_data()
    {
        // The column names and types must match the QFETCH lines of the test; QtTest finds a
        // mismatch when it runs, not when it compiles.
        QTest::addColumn<CaptionKind>("kind");
        QTest::addColumn<QRect>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<qreal>("devicePixelRatio");
        QTest::addColumn<QPoint>("movedBy");
        const QRect title(0, 0, 129, 33);
        const QRect answer(0, 0, 73, 41);
        const QFont titleFont = platform::toQFont(kTitle);
        const QFont answerFont = platform::toQFont(kAnswer);
        const QFont underlinedLatin = platform::toQFont({.face = "MS Sans Serif", .size = 12, .underline = true});
        const QString firstTitle = u"الســــؤال الأول"_s;
        QTest::addRow("title with tatweels")
            << CaptionKind::Label << title << firstTitle << titleFont << 1.0 << QPoint();
        QTest::addRow("title at twice the pixels")
            << CaptionKind::Label << title << firstTitle << titleFont << 2.0 << QPoint();
        QTest::addRow("answer with digits")
            << CaptionKind::OptionButton << answer << u"أ)  12 سم"_s << answerFont << 1.0 << QPoint();
        // The layout is made at the origin and drawn one pixel right and down. isFor is given a
        // size and no position, so this move has to find the layout still valid.
        QTest::addRow("pressed answer")
            << CaptionKind::OptionButton << answer << u"ب)  9"_s << answerFont << 1.0 << QPoint(1, 1);
        // At this ratio one logical pixel of movement is 1.5 device pixels, so a position rounded
        // in the kept layout but not in the fresh drawing would show here.
        QTest::addRow("pressed answer at one and a half")
            << CaptionKind::OptionButton << answer << u"ج) 15"_s << answerFont << 1.5 << QPoint(1, 1);
        QTest::addRow("own line breaks") << CaptionKind::Label << QRect(0, 0, 300, 120)
                                         << u"(أ) الكمية الأولى\r\n(ب) الكمية الثانية\n(ج) متساويتان"_s
                                         << platform::toQFont(kText) << 1.0 << QPoint();
        QTest::addRow("wrapped at blanks") << CaptionKind::Label << QRect(0, 0, 100, 120)
                                           << u"الحلــــــول الصحيحة للأسئلة"_s << answerFont << 1.0 << QPoint();
        QTest::addRow("left to right") << CaptionKind::Label << QRect(0, 0, 200, 40) << u"Total: 30 (of 30)"_s
                                       << platform::toQFont(kLatin) << 1.0 << QPoint();
        // The control starts away from the origin, so a layout that stored absolute positions, or
        // lost the offset, would differ.
        QTest::addRow("underlined left to right")
            << CaptionKind::Label << QRect(5, 7, 200, 40) << u"Page 2"_s << underlinedLatin << 1.0 << QPoint();
        // Even an empty caption has to leave a layout behind, because the test requires kept to be
        // filled for every row.
        QTest::addRow("empty") << CaptionKind::Label << title << QString() << titleFont << 1.0 << QPoint();

        // A command button's fresh drawing is the painter's own centred text.
        const QRect face(0, 0, 97, 41);
        const QFont buttonFont = platform::toQFont({.face = "MS Sans Serif", .size = 12, .weight = 700, .charset = 178});
        QTest::addRow("next button") << CaptionKind::CommandButton << face << u"التالي >>"_s << buttonFont << 1.0
                                     << QPoint();
        // Angle brackets have no direction of their own and are mirrored in right-to-left text, so
        // their place and shape depend on the direction the layout chooses.
        QTest::addRow("pressed back button")
            << CaptionKind::CommandButton << face << u"<< السابق"_s << buttonFont << 1.0 << QPoint(1, 1);
        QTest::addRow("retry at twice the pixels")
            << CaptionKind::CommandButton << face << u"أعد المحاولة"_s << buttonFont << 2.0 << QPoint();
        QTest::addRow("start at one and a half")
            << CaptionKind::CommandButton << QRect(0, 0, 185, 97) << u"إبــــدأ"_s << platform::toQFont(kTitle)
            << 1.5 << QPoint(1, 1);
        QTest::addRow("underlined button")
            << CaptionKind::CommandButton << face << u"التالي >>"_s << platform::toQFont(kTitle) << 1.0 << QPoint();
        QTest::addRow("latin button") << CaptionKind::CommandButton << face << u"START"_s << platform::toQFont(kLatin)
                                      << 1.0 << QPoint();
        QTest::addRow("trailing blanks")
            << CaptionKind::CommandButton << face << u"  النتيجة  "_s << buttonFont << 1.0 << QPoint();
        // Qt can read an ampersand in button text as a shortcut mark, so both paths have to agree
        // on whether it is drawn.
        QTest::addRow("ampersand") << CaptionKind::CommandButton << face << u"Q&A"_s << buttonFont << 1.0 << QPoint();
        QTest::addRow("two lines") << CaptionKind::CommandButton << QRect(0, 0, 97, 60) << u"أعد\nالمحاولة"_s
                                   << buttonFont << 1.0 << QPoint();
        QTest::addRow("wider than the face")
            << CaptionKind::CommandButton << QRect(0, 0, 40, 20) << u"أعد المحاولة"_s << buttonFont << 1.0 << QPoint();
        QTest::addRow("empty button") << CaptionKind::CommandButton << face << QString() << buttonFont << 1.0
                                      << QPoint();
    }
    void keptLayoutDrawsAsAFreshOne()
    {
        QFETCH(CaptionKind, kind);
        QFETCH(QRect, control);
        QFETCH(QString, caption);
        QFETCH(QFont, font);
        QFETCH(qreal, devicePixelRatio);
        QFETCH(QPoint, movedBy);
        // Leaves a margin for the move and for text that overflows: a control of 200 by 40 at (5,
        // 7) gets a canvas of 230 by 74, and ends at 205 by 47.
        const QSize canvas = control.size() + QSize(2 * control.left() + 20, 2 * control.top() + 20);
        std::optional<platform::CaptionLayout> kept;
        // The image is thrown away; the call is there to fill kept. Its red pen differs from the
        // later dark red, so a colour stored in the layout would show.
        drawn(canvas, 96, devicePixelRatio, font, Qt::red,
              [&](QPainter &painter) { platform::drawCaption(painter, kind, control, caption, kept); });
        QVERIFY(kept);
        const QRect moved = control.translated(movedBy);
        const QImage again = drawn(canvas, 96, devicePixelRatio, font, QColor(0x80, 0, 0), [&](QPainter &painter) {
            // Asked before drawCaption, which may replace a layout that does not match and so hide
            // the mismatch. A failing QVERIFY leaves the lambda, not the test; the failure is
            // recorded all the same.
            QVERIFY(kept->isFor(kind, moved.size(), caption, painter.font(), painter.device()));
            platform::drawCaption(painter, kind, moved, caption, kept);
        });
        const QImage fresh = drawn(canvas, 96, devicePixelRatio, font, QColor(0x80, 0, 0), [&](QPainter &painter) {
            platform::drawCaption(painter, kind, moved, caption);
        });
        QCOMPARE(again, fresh);
    }

    // A layout kept from one paint device is not used on a device of another resolution (the
    // screen moved to another monitor); the caption is laid out again for it.
    void keptLayoutFollowsTheResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<qreal>("devicePixelRatio");
        QTest::addColumn<bool>("sameLayout");
        QTest::addRow("same device") << 96 << 1.0 << true;
        // The title font of 15.75 points is 21 pixels high at 96 dots per inch and 42 at 192, so
        // the kept glyph positions cannot serve.
        QTest::addRow("twice the dots per inch") << 192 << 1.0 << false;
        QTest::addRow("one and a half dots per inch") << 144 << 1.0 << false;
        // The dots per inch stay at 96 here, so the layout must compare the device pixel ratio as
        // well.
        QTest::addRow("twice the device pixels") << 96 << 2.0 << false;
    }
    void keptLayoutFollowsTheResolution()
    {
        QFETCH(int, dpi);
        QFETCH(qreal, devicePixelRatio);
        QFETCH(bool, sameLayout);
        const QRect control(0, 0, 129, 33);
        const QString caption = u"الســــؤال الأول"_s;
        const QFont font = platform::toQFont(kTitle);
        std::optional<platform::CaptionLayout> kept;
        drawn(control.size(), 96, 1.0, font, Qt::black,
              [&](QPainter &painter) { platform::drawCaption(painter, CaptionKind::Label, control, caption, kept); });
        const QImage again = drawn(control.size(), dpi, devicePixelRatio, font, Qt::black, [&](QPainter &painter) {
            const bool same =
                kept->isFor(CaptionKind::Label, control.size(), caption, painter.font(), painter.device());
            QCOMPARE(same, sameLayout);
            platform::drawCaption(painter, CaptionKind::Label, control, caption, kept);
        });
        const QImage fresh = drawn(control.size(), dpi, devicePixelRatio, font, Qt::black, [&](QPainter &painter) {
            platform::drawCaption(painter, CaptionKind::Label, control, caption);
        });
        // Must hold whether kept was used again or replaced, so the rows that expect a new layout
        // also prove that it was made for the new device.
        QCOMPARE(again, fresh);
    }

    // A control painted once and then changed shows what a control built with the new values
    // shows, pixel for pixel: its kept caption never outlives what it was laid out for.
    void controlRedrawsAfterAChange_data()
    {
        QTest::addColumn<CaptionKind>("kind");
        QTest::addColumn<Change>("change");
        // std::pair deduces const char * from each literal, which gives the three pairs one type
        // although the names differ in length.
        for (const auto &[kind, name] :
             {std::pair{CaptionKind::Label, "label"}, std::pair{CaptionKind::OptionButton, "option button"},
              std::pair{CaptionKind::CommandButton, "command button"}}) {
            QTest::addRow("%s caption", name) << kind << Change::Caption;
            QTest::addRow("%s font", name) << kind << Change::Font;
            QTest::addRow("%s underline", name) << kind << Change::Underline;
            QTest::addRow("%s widget font", name) << kind << Change::WidgetFont;
            QTest::addRow("%s size", name) << kind << Change::Size;
        }
        QTest::addRow("option button pressed") << CaptionKind::OptionButton << Change::Press;
        QTest::addRow("command button held down") << CaptionKind::CommandButton << Change::Press;
    }
    void controlRedrawsAfterAChange()
    {
        QFETCH(CaptionKind, kind);
        QFETCH(Change, change);
        const auto build = [](Control &control) {
            platform::placeInTwips(control.widget, 0, 0, 1500, 615);
            control.setFontSpec(kAnswer);
            control.setCaption(u"أ)  12 سم"_s);
        };
        const auto apply = [change](Control &control) {
            switch (change) {
            case Change::Caption:
                control.setCaption(u"ب)  9 سم"_s);
                break;
            case Change::Font:
                control.setFontSpec({.face = "Arial", .size = 14.25, .weight = 700, .charset = 178});
                break;
            case Change::Underline:
                // Apart from the underline this equals kAnswer, so the glyphs and their places
                // stay the same and the underline alone has to cause the redraw.
                control.setFontSpec({.face = "Arial", .size = 18, .weight = 700, .underline = true, .charset = 178});
                break;
            case Change::WidgetFont:
                // Bypasses setFontSpec, so a control that dropped its layout just in its own
                // setters would still show the old text.
                control.widget->setFont(platform::toQFont(kText));
                break;
            case Change::Size:
                platform::placeInTwips(control.widget, 0, 0, 900, 900);
                break;
            case Change::Press:
                // A click leaves the option button chosen after the release, but a command button
                // springs back, so that one is held down with setDown.
                if (qobject_cast<platform::OptionButton *>(control.widget))
                    QTest::mouseClick(control.widget, Qt::LeftButton);
                else
                    qobject_cast<QAbstractButton *>(control.widget)->setDown(true);
                break;
            }
        };

        Control changed(kind);
        build(changed);
        const QImage before = changed.shown();
        apply(changed);
        const QImage after = changed.shown();

        // The fresh control gets the same calls but is not painted between build and apply, so it
        // has no earlier layout to fall back on.
        Control fresh(kind);
        build(fresh);
        apply(fresh);
        // Without this a change that alters nothing visible would let the comparison below pass
        // and prove nothing.
        QVERIFY(after != before);
        QCOMPARE(after, fresh.shown());
    }
};

QTEST_MAIN(TestCaptionLayout)
#include "tst_captionlayout.moc"
