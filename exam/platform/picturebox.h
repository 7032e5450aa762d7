#pragma once

#include "exam/platform/picture.h"

#include <QWidget>

#include <optional>

namespace platform {

// A picture box with Stretch on: its picture is scaled to fill the box. Hidden, with its screen
// or by itself, it lets go of the pixels its picture keeps for drawing.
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
    void hideEvent(QHideEvent *event) override;

private:
    std::optional<Picture> m_picture;
};

} // namespace platform
