#include "exam/platform/screen.h"

#include "exam/platform/commandbutton.h"
#include "exam/platform/label.h"
#include "exam/platform/optionbutton.h"
#include "exam/platform/twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace platform {

Screen::Screen(const QString &name, QSize designTwips)
    : m_designTwips(designTwips)
{
    setObjectName(name);
    m_optionGroup.setExclusive(true);
    resize(twipsToPixels(designTwips));
    // A stored null icon stands for the window system's default: without it the widget would
    // take up the program's own icon, once a program sets one for its windows.
    setWindowIcon(QIcon());
}

void Screen::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QString Screen::caption() const
{
    return windowTitle();
}

void Screen::setBackColor(StoredColor color)
{
    m_backColor = color;
    update();
}

void Screen::setPicture(const Picture &picture)
{
    m_picture = picture;
    m_picture->playAhead(QSizeF(picture.naturalSize()), devicePixelRatioF());
    update();
}

void Screen::setIcon(const Picture &icon)
{
    m_icon = icon;
    setWindowIcon(icon.toIcon());
}

void Screen::showScreen()
{
    const bool first = !m_shownBefore;
    m_shownBefore = true;
    if (first)
        centreOnDesktop();
    show();
    // The frame is known once the window is shown: centre the whole window, frame and all.
    if (first)
        centreOnDesktop();
    raise();
    activateWindow();
}

void Screen::centreOnDesktop()
{
    const QScreen *desktop = QGuiApplication::primaryScreen();
    if (!desktop)
        return;
    QRect window(QPoint(0, 0), frameGeometry().size());
    window.moveCenter(desktop->availableGeometry().center());
    move(window.topLeft());
}

void Screen::hideScreen()
{
    hide();
    // A hidden screen keeps its controls and their state, but not its window system window and
    // the backing store behind it (a full-window image each): the next showing makes new ones
    // at the same place and draws the screen afresh.
    destroy();
}

void Screen::layOutCaptions()
{
    for (Label *label : findChildren<Label *>(Qt::FindDirectChildrenOnly))
        label->layOutCaption();
    for (CommandButton *button : findChildren<CommandButton *>(Qt::FindDirectChildrenOnly))
        button->layOutCaption();
    for (OptionButton *button : findChildren<OptionButton *>(Qt::FindDirectChildrenOnly))
        button->layOutCaption();
}

void Screen::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(m_backColor));
    if (m_picture)
        m_picture->draw(painter, QRectF(QPointF(0, 0), QSizeF(m_picture->naturalSize())));
}

void Screen::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Q_EMIT closeBoxPressed();
}

void placeInTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left, top, width, height));
}

void stackUnderButtons(QWidget *control)
{
    const QWidget *screen = control->parentWidget();
    if (!screen)
        return;
    // Children are listed bottom to top: the first button found is the lowest one.
    for (QObject *child : screen->children()) {
        auto *button = qobject_cast<QAbstractButton *>(child);
        if (button && button != control) {
            control->stackUnder(button);
            return;
        }
    }
}

} // namespace platform
