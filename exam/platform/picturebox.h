#pragma once

#include "exam/platform/picture.h"

#include <QWidget>

#include <optional>

namespace platform {

// A picture box with Stretch on: its picture is scaled to fill the box. It keeps the pixels its
// picture keeps for drawing while its screen is shown, hidden by itself or not, since a blink
// shows it again half a second later; its screen's hiding lets them go.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(QWidget *screen, const QString &name);

    // A metafile starts playing for the box's present size (see Picture::playAhead).
    void setPicture(const Picture &picture);
    const std::optional<Picture> &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<Picture> m_picture;
};

} // namespace platform
