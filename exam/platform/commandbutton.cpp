/*
 * Draws a push button in two steps: the style paints it without text, then drawCaption adds the
 * caption from the layout kept in m_captionLayout. showEvent prepares that layout, and painting
 * lays out anew only when caption, size, font or resolution differ.
 */
#include "exam/platform/commandbutton.h"

#include "exam/platform/captionlayout.h"
#include "exam/platform/fonts.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

CommandButton::CommandButton(QWidget *screen, const QString &name)
    : QPushButton(screen)
{
    setObjectName(name);
    setFont(toQFont(m_fontSpec));
    raise();
}

void CommandButton::setFontSpec(const FontSpec &spec)
{
    m_fontSpec = spec;
    setFont(toQFont(spec));
}

void CommandButton::layOutCaption()
{
    keepCaptionLayout(CaptionKind::CommandButton, size(), text(), font(), this, m_captionLayout);
}

void CommandButton::showEvent(QShowEvent *event)
{
    layOutCaption();
    QPushButton::showEvent(event);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Taken before the option's text is cleared, as the caption is still to be drawn.
    const QString caption = option.text;
    // Left to the style, an Arabic caption would take a right-to-left line and move its arrows.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Pressing moves the rectangle but keeps its size, so the kept layout still matches and is
    // only drawn at another origin.
    QRect face = rect();
    if (isDown())
        face.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    drawCaption(painter, CaptionKind::CommandButton, face, caption, m_captionLayout);
}

} // namespace platform
