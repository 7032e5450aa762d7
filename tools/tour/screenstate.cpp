/*
 * Turns the live widgets of a run into JSON by reading them, without changing any. screensState
 * walks the screens by number and, for a loaded one, passes each child object to controlState,
 * which recognises the control's kind by cast and gathers its values through the small helpers for
 * pictures, fonts, colours and geometry. Children of no known kind come back as undefined and are
 * left out. The walk also keeps a running count of the buttons, which serves as the tab index of
 * those that store none.
 */
#include "screenstate.h"

#include "exam/platform/commandbutton.h"
#include "exam/platform/label.h"
#include "exam/platform/line.h"
#include "exam/platform/optionbutton.h"
#include "exam/platform/picturebox.h"
#include "exam/platform/screen.h"
#include "exam/platform/timer.h"
#include "exam/platform/twips.h"
#include "exam/screenmap.h"
#include "exam/screenregistry.h"

#include <QAbstractButton>
#include <QJsonArray>

namespace {

// Gives null when there is no picture. The asset name is not part of the picture: it is read from
// the owner's dynamic property of the given name, and is an empty string if that property is
// unset. The size is the picture's stored one, not the size it is drawn at.
QJsonValue pictureState(const QObject *owner, const char *property,
                        const std::optional<platform::Picture> &picture)
{
    if (!picture)
        return QJsonValue::Null;
    const QSize size = picture->storedSize();
    return QJsonObject{{"asset", owner->property(property).toString()},
                       {"format", picture->formatName()},
                       {"width", size.width()},
                       {"height", size.height()}};
}

QJsonObject fontState(const platform::FontSpec &font)
{
    return {{"face", QString::fromUtf8(font.face)},
            {"size", font.size},
            {"weight", font.weight},
            {"underline", font.underline},
            {"charset", font.charset}};
}

// An absent colour becomes null, which keeps "none set" apart from any real colour.
QJsonValue colorState(std::optional<platform::StoredColor> color)
{
    return color ? QJsonValue(platform::storedColorText(*color)) : QJsonValue(QJsonValue::Null);
}

// Prefers the twips kept in the "designGeometry" property, since going back from pixels can yield
// only whole multiples of kTwipsPerPixel. An unset property reads as a null rectangle, and then
// the widget's pixel geometry is scaled up instead.
void addGeometry(QJsonObject &state, const QWidget *widget)
{
    QRect twips = widget->property("designGeometry").toRect();
    if (twips.isNull()) {
        const QRect pixels = widget->geometry();
        twips = QRect(pixels.x() * platform::kTwipsPerPixel, pixels.y() * platform::kTwipsPerPixel,
                      pixels.width() * platform::kTwipsPerPixel,
                      pixels.height() * platform::kTwipsPerPixel);
    }
    state["left"] = twips.x();
    state["top"] = twips.y();
    state["width"] = twips.width();
    state["height"] = twips.height();
}

// Returns undefined for an object that is not a known control, which tells the caller to skip it.
// creationTabIndex is used only for a button without a tab index of its own.
QJsonValue controlState(const QObject *object, int creationTabIndex)
{
    QJsonObject state{{"name", object->objectName()}};
    // Handled ahead of the widget test, which drops every object that is not a QWidget. A timer
    // has no geometry or visibility to report.
    if (const auto *timer = qobject_cast<const platform::Timer *>(object)) {
        state["kind"] = "Timer";
        state["interval"] = timer->interval();
        return state;
    }
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget)
        return QJsonValue::Undefined;
    // isHidden() reports the control's own state. isVisible() would also be false for every
    // control of a screen that is not shown.
    state["visible"] = !widget->isHidden();
    if (const auto *label = qobject_cast<const platform::Label *>(widget)) {
        state["kind"] = "Label";
        addGeometry(state, widget);
        state["caption"] = label->caption();
        state["borderStyle"] = label->borderStyle();
        state["backStyle"] = label->backStyle();
        state["backColor"] = platform::storedColorText(label->backColor());
        state["foreColor"] = colorState(label->foreColor());
        state["font"] = fontState(label->fontSpec());
    } else if (const auto *option = qobject_cast<const platform::OptionButton *>(widget)) {
        state["kind"] = "OptionButton";
        addGeometry(state, widget);
        state["caption"] = option->caption();
        state["value"] = option->value();
        state["backColor"] = platform::storedColorText(option->backColor());
        state["foreColor"] = colorState(option->foreColor());
        state["flat"] = option->isFlatAppearance();
        state["font"] = fontState(option->fontSpec());
        state["picture"] = pictureState(option, "pictureAsset", option->picture());
    } else if (const auto *command = qobject_cast<const platform::CommandButton *>(widget)) {
        state["kind"] = "CommandButton";
        addGeometry(state, widget);
        state["caption"] = command->caption();
        state["font"] = fontState(command->fontSpec());
    } else if (const auto *box = qobject_cast<const platform::PictureBox *>(widget)) {
        state["kind"] = "PictureBox";
        addGeometry(state, widget);
        state["picture"] = pictureState(box, "pictureAsset", box->picture());
        state["stretch"] = true;
    } else if (const auto *line = qobject_cast<const platform::Line *>(widget)) {
        state["kind"] = "Line";
        // Width and height are signed differences between the ends, so that the direction of the
        // line survives: from (300, 100) to (120, 100) gives left 300, width -180 and height 0.
        const QLine ends = line->endpoints();
        state["left"] = ends.x1();
        state["top"] = ends.y1();
        state["width"] = ends.x2() - ends.x1();
        state["height"] = ends.y2() - ends.y1();
    } else {
        return QJsonValue::Undefined;
    }
    // Buttons take the focus: in the screen's focus order where it has one, else in the order
    // they were made.
    if (qobject_cast<const QAbstractButton *>(widget)) {
        // Validity is tested rather than the value, because 0 is a proper stored index.
        const QVariant stored = widget->property("tabIndex");
        state["tabIndex"] = stored.isValid() ? stored.toInt() : creationTabIndex;
    }
    return state;
}

} // namespace

// Lists every form number from 1 to kFormCount, so the array has the same length in every run; a
// screen that is not loaded has just its name and "loaded": false.
QJsonObject screensState(const exam::ScreenRegistry &registry)
{
    QJsonArray screens;
    for (int form = 1; form <= exam::kFormCount; ++form) {
        QJsonObject state{{"name", exam::formName(form)}, {"loaded", registry.isLoaded(form)}};
        if (platform::Screen *screen = registry.loadedScreen(form)) {
            platform::Screen &window = *screen;
            state["visible"] = window.isVisible();
            state["caption"] = window.caption();
            state["width"] = window.designSize().width();
            state["height"] = window.designSize().height();
            state["backColor"] = platform::storedColorText(window.backColor());
            state["picture"] = pictureState(&window, "pictureAsset", window.picture());
            state["icon"] = pictureState(&window, "iconAsset", window.icon());
            // This is the child that has, or would regain, the focus within this window, so it can
            // be set even while another window is active.
            QWidget *focus = window.focusWidget();
            state["focus"] = focus ? QJsonValue(focus->objectName()) : QJsonValue(QJsonValue::Null);
            QJsonArray controls;
            int tabIndex = 0;
            for (const QObject *child : window.children()) {
                const QJsonValue control = controlState(child, tabIndex);
                // Appending an undefined value to a QJsonArray would store a null, so it has to be
                // skipped here.
                if (control.isUndefined())
                    continue;
                // Only buttons carry the key, so only they advance the count: a label, a button, a
                // timer and a button offer the two buttons 0 and 1. A button with a stored index
                // advances it too.
                if (control.toObject().contains("tabIndex"))
                    ++tabIndex;
                controls.append(control);
            }
            state["controls"] = controls;
        }
        screens.append(state);
    }
    return {{"deliverable", QString::fromUtf8(registry.content().name)}, {"screens", screens}};
}
