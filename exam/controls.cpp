/*
 * Builds windows and their controls from the constant design structures, and later changes those
 * controls by name. Each maker sets the object name as well as the look, because the lookup that
 * property sets go through searches the screen's direct children by that name. Design positions
 * and the names of pictures actually set are also kept as dynamic properties on the widgets. A
 * control must therefore exist on its screen before a property set that names it is applied.
 */
#include "exam/controls.h"

#include "exam/platform/commandbutton.h"
#include "exam/platform/label.h"
#include "exam/platform/picturebox.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include "exam/screenregistry.h"

#include <QObject>

namespace exam {

void placeControl(QWidget *control, const Rect &rect)
{
    platform::placeInTwips(control, rect.left, rect.top, rect.width, rect.height);
    // The rectangle is kept in twips as designed, so it can be read back without converting from
    // the widget's pixels.
    control->setProperty("designGeometry", QRect(rect.left, rect.top, rect.width, rect.height));
}

// Callers do this only after the picture was found and set, so an object without the property
// shows no asset.
void rememberAsset(QObject *object, const char *property, const char *file)
{
    object->setProperty(property, QString::fromUtf8(file));
}

// The caller owns the window, which has no controls yet. A picture or icon that the registry does
// not return is skipped, and the window is still built.
std::unique_ptr<platform::Screen> makeWindow(int form, const WindowDesign &design,
                                             const ScreenRegistry &registry)
{
    auto window = std::make_unique<platform::Screen>(
        formName(form), QSize(design.size.width, design.size.height));
    window->setObjectName(formName(form));
    window->setCaption(QString::fromUtf8(design.caption));
    window->setBackColor(design.backColor);
    if (design.picture) {
        if (auto picture = registry.picture(design.picture)) {
            window->setPicture(*picture);
            rememberAsset(window.get(), "pictureAsset", design.picture);
        }
    }
    if (design.icon) {
        if (auto icon = registry.picture(design.icon)) {
            window->setIcon(*icon);
            rememberAsset(window.get(), "iconAsset", design.icon);
        }
    }
    platform::Program *program = &registry.program();
    // The lambda holds the program's pointer, not the registry, so the program must outlive the
    // window. With the window as context, the connection ends when the window is destroyed.
    QObject::connect(window.get(), &platform::Screen::closeBoxPressed, window.get(),
                     [program] { program->end(); });
    return window;
}

platform::Label *makeLabel(platform::Screen &screen, const ControlDesign &design)
{
    auto *label = new platform::Label(&screen, QString::fromUtf8(design.name));
    label->setObjectName(QString::fromUtf8(design.name));
    label->setCaption(QString::fromUtf8(design.caption));
    label->setFontSpec(design.font);
    label->setBackStyle(design.backStyle);
    // An absent colour leaves the label's own default in place; a stored 0 is a value and is set.
    if (design.backColor)
        label->setBackColor(*design.backColor);
    if (design.foreColor)
        label->setForeColor(*design.foreColor);
    placeControl(label, design.rect);
    return label;
}

platform::CommandButton *makeCommandButton(platform::Screen &screen, const char *name,
                                           const Rect &rect, const char *caption,
                                           const FontSpec &font)
{
    auto *button = new platform::CommandButton(&screen, QString::fromUtf8(name));
    button->setObjectName(QString::fromUtf8(name));
    button->setCaption(QString::fromUtf8(caption));
    button->setFontSpec(font);
    placeControl(button, rect);
    return button;
}

// Labels and buttons go through their own makers; a picture box is built here because it needs the
// registry for its asset.
QWidget *makeControl(platform::Screen &screen, const ControlDesign &design,
                     const ScreenRegistry &registry)
{
    switch (design.kind) {
    case ControlKind::Label:
        return makeLabel(screen, design);
    case ControlKind::CommandButton:
        return makeCommandButton(screen, design.name, design.rect, design.caption, design.font);
    case ControlKind::PictureBox: {
        auto *box = new platform::PictureBox(&screen, QString::fromUtf8(design.name));
        box->setObjectName(QString::fromUtf8(design.name));
        // Placed first: a picture starts playing for the box's size as soon as it is set.
        placeControl(box, design.rect);
        if (design.picture) {
            if (auto picture = registry.picture(design.picture)) {
                box->setPicture(*picture);
                rememberAsset(box, "pictureAsset", design.picture);
            }
        }
        return box;
    }
    }
    // Reached only if kind holds a value outside the enumeration.
    return nullptr;
}

QWidget *control(platform::Screen &screen, const char *name, platform::Program &program)
{
    // Only direct children count, so a widget nested inside a control is not found even if its
    // name matches.
    auto *widget = screen.findChild<QWidget *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (!widget)
        program.fatal(QStringLiteral("%1 has no control %2")
                          .arg(screen.objectName(), QString::fromUtf8(name)));
    return widget;
}

// Visible works on any widget, Caption on command buttons and labels, BorderStyle on labels alone.
// Other pairings, such as BorderStyle on a command button, break out of the switch and reach the
// fatal call at the end.
void applyProperty(platform::Screen &screen, const PropertySet &set, platform::Program &program)
{
    QWidget *widget = control(screen, set.control, program);
    switch (set.property) {
    case Property::Visible:
        widget->setVisible(set.value != 0);
        return;
    case Property::Caption:
        if (auto *button = qobject_cast<platform::CommandButton *>(widget)) {
            button->setCaption(QString::fromUtf8(set.text));
            return;
        }
        if (auto *label = qobject_cast<platform::Label *>(widget)) {
            label->setCaption(QString::fromUtf8(set.text));
            return;
        }
        break;
    case Property::BorderStyle:
        if (auto *label = qobject_cast<platform::Label *>(widget)) {
            label->setBorderStyle(set.value);
            return;
        }
        break;
    }
    program.fatal(QStringLiteral("%1.%2 has no such property")
                      .arg(screen.objectName(), QString::fromUtf8(set.control)));
}

} // namespace exam
