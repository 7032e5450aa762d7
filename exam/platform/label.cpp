#include "exam/platform/label.h"

#include "exam/platform/captionlayout.h"
#include "exam/platform/fonts.h"
#include "exam/platform/screen.h"

#include <QPainter>

namespace platform {

namespace {

// The fixed single frame: one logical pixel wide, in the window frame colour.
constexpr StoredColor kFrameColor = 0x80000006u;

void drawFrame(QPainter &painter, const QRect &rect, const QColor &color)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

} // namespace

Label::Label(QWidget *screen, const QString &name)
    : QWidget(screen)
{
    setObjectName(name);
    // No label handles the mouse: a click goes to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(toQFont(m_fontSpec));
    stackUnderButtons(this);
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A caption written on a loaded screen (a mark on the hidden result screen) is laid out as
    // it is written, not all together at the screen's showing.
    if (m_captionLayout)
        layOutCaption();
    update();
}

void Label::setBackStyle(int style)
{
    m_backStyle = style;
    update();
}

void Label::setBackColor(StoredColor color)
{
    m_backColor = color;
    update();
}

void Label::setForeColor(StoredColor color)
{
    m_foreColor = color;
    update();
}

void Label::setFontSpec(const FontSpec &spec)
{
    m_fontSpec = spec;
    setFont(toQFont(spec));
    update();
}

void Label::setBorderStyle(int style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    update();
}

void Label::layOutCaption()
{
    keepCaptionLayout(CaptionKind::Label, size(), m_caption, font(), this, m_captionLayout);
}

void Label::showEvent(QShowEvent *event)
{
    layOutCaption();
    QWidget::showEvent(event);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_backStyle != 0)
        painter.fillRect(rect(), toQColor(m_backColor));
    painter.setFont(font());
    painter.setPen(m_foreColor ? toQColor(*m_foreColor) : palette().color(QPalette::WindowText));
    drawCaption(painter, CaptionKind::Label, rect(), m_caption, m_captionLayout);
    if (m_borderStyle == 1)
        drawFrame(painter, rect(), toQColor(kFrameColor));
}

} // namespace platform
