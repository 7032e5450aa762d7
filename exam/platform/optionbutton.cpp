#include "exam/platform/optionbutton.h"

#include "exam/platform/captionlayout.h"
#include "exam/platform/fonts.h"
#include "exam/platform/screen.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

namespace {

// The low bits are an index into the system colour table that toQColor reads: 0x14 is 20, the
// button highlight. The palette is consulted at paint time, not here.
constexpr StoredColor kButtonHighlight = 0x80000014u;
constexpr StoredColor kButtonShadow = 0x80000010u;
constexpr StoredColor kDarkShadow = 0x80000015u;
constexpr StoredColor kLightEdge = 0x80000016u;
constexpr StoredColor kWindowFrame = 0x80000006u;

// One-pixel lines along the top and left (first colour) and the bottom and right (second).
void drawEdge(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    // The top and left lines stop one pixel short, leaving the top-right and bottom-left corners
    // to the second colour. At a width of 10 the top line covers columns 0 to 8 and the right line
    // column 9.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

} // namespace

OptionButton::OptionButton(Screen *screen, const QString &name)
    : QPushButton(screen)
    , m_screen(screen)
{
    setObjectName(name);
    setCheckable(true);
    setFont(toQFont(m_fontSpec));
    screen->optionGroup()->addButton(this);
    raise();
}

// Goes through setChecked, which sends toggled but not clicked, so a value set from code does not
// pass for a click.
void OptionButton::setValue(bool pressed)
{
    if (pressed == isChecked())
        return;
    QButtonGroup *group = m_screen->optionGroup();
    // The pressed button of an exclusive group refuses to be released on its own.
    const bool exclusive = group->exclusive();
    // Pressing keeps the group exclusive, so that the group releases the button pressed before;
    // only a release switches it off, and the old setting is put back straight after.
    group->setExclusive(pressed && exclusive);
    setChecked(pressed);
    group->setExclusive(exclusive);
}

void OptionButton::setBackColor(StoredColor color)
{
    m_backColor = color;
    update();
}

void OptionButton::setForeColor(StoredColor color)
{
    m_foreColor = color;
    update();
}

void OptionButton::setFontSpec(const FontSpec &spec)
{
    m_fontSpec = spec;
    setFont(toQFont(spec));
    update();
}

void OptionButton::setPicture(const Picture &picture)
{
    m_picture = picture;
    update();
}

void OptionButton::setFlatAppearance(bool flat)
{
    m_flat = flat;
    update();
}

void OptionButton::layOutCaption()
{
    keepCaptionLayout(CaptionKind::OptionButton, size(), text(), font(), this, m_captionLayout);
}

void OptionButton::showEvent(QShowEvent *event)
{
    layOutCaption();
    QPushButton::showEvent(event);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    // Qt leaves a button group one Tab stop, the button that took the focus last; every
    // answer button keeps its own place in the screen's focus order.
    for (QAbstractButton *button : m_screen->optionGroup()->buttons())
        button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus));
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // In an exclusive group Qt presses the button that an arrow key moves to from a pressed
        // one; here the arrow moves the focus alone, as in a group that is not exclusive.
        QButtonGroup *group = m_screen->optionGroup();
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        QPushButton::keyPressEvent(event);
        group->setExclusive(exclusive);
        return;
    }
    default:
        QPushButton::keyPressEvent(event);
    }
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect();
    const bool sunken = isChecked() || isDown();
    painter.fillRect(face, toQColor(m_backColor));

    if (m_flat) {
        painter.setPen(Qt::NoPen);
        drawEdge(painter, face, toQColor(kWindowFrame), toQColor(kWindowFrame));
        if (sunken)
            drawEdge(painter, face.adjusted(1, 1, -1, -1), toQColor(kButtonShadow), toQColor(m_backColor));
    } else if (sunken) {
        drawEdge(painter, face, toQColor(kDarkShadow), toQColor(kButtonHighlight));
        drawEdge(painter, face.adjusted(1, 1, -1, -1), toQColor(kButtonShadow), toQColor(kLightEdge));
    } else {
        drawEdge(painter, face, toQColor(kLightEdge), toQColor(kDarkShadow));
        drawEdge(painter, face.adjusted(1, 1, -1, -1), toQColor(kButtonHighlight), toQColor(kButtonShadow));
    }

    // A pressed face shows its content one pixel down and to the right, as pressed buttons do.
    const QRect content = sunken ? face.translated(1, 1) : face;
    if (m_picture) {
        // The picture lies inside the frame, cut off where it is larger than the face there,
        // so that the frame shows the button raised or sunken whatever the picture's size.
        const int frame = m_flat && !sunken ? 1 : 2;
        painter.save();
        painter.setClipRect(face.adjusted(frame, frame, -frame, -frame));
        QRectF target(QPointF(0, 0), QSizeF(m_picture->naturalSize()));
        target.moveCenter(QRectF(content).center());
        m_picture->draw(painter, target);
        painter.restore();
    }
    painter.setFont(font());
    painter.setPen(m_foreColor ? toQColor(*m_foreColor) : palette().color(QPalette::ButtonText));
    drawCaption(painter, CaptionKind::OptionButton, content, text(), m_captionLayout);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = content.adjusted(4, 4, -4, -4);
        focus.backgroundColor = toQColor(m_backColor);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace platform
