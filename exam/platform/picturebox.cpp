/*
 * Draws one picture stretched over the whole box, offering it for work ahead when set and dropping
 * its kept pixels when hidden.
 */
#include "exam/platform/picturebox.h"

#include "exam/platform/screen.h"

#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget *screen, const QString &name)
    : QWidget(screen)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnderButtons(this);
}

void PictureBox::setPicture(const Picture &picture)
{
    m_picture = picture;
    // Give the box its geometry first: a metafile played for another size is played again in draw.
    m_picture->playAhead(QSizeF(size()), devicePixelRatioF());
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    m_picture->draw(painter, QRectF(rect()));
}

void PictureBox::hideEvent(QHideEvent *event)
{
    if (m_picture)
        m_picture->release();
    QWidget::hideEvent(event);
}

} // namespace platform
