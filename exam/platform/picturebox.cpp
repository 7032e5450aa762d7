#include "exam/platform/picturebox.h"

#include "exam/platform/screen.h"

#include <QEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget *screen, const QString &name)
    : QWidget(screen)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnderButtons(this);
    // A box hidden by itself gets no hide event of its own when its screen hides.
    screen->installEventFilter(this);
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

bool PictureBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == parent() && m_picture)
        m_picture->release();
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
