#pragma once

#include "exam/platform/colors.h"
#include "exam/platform/picture.h"

#include <QButtonGroup>
#include <QWidget>

#include <optional>

namespace platform {

// A top-level window of the exam: its client area is the design size (twips), it shows a
// caption, a background colour and a background picture at natural size from the top-left
// corner (cut off beyond the client area, the colour where the picture is smaller), and an
// icon (the platform's default where none is set). Created hidden; resizing moves nothing.
class Screen : public QWidget
{
    Q_OBJECT

public:
    Screen(const QString &name, QSize designTwips);

    QSize designSize() const { return m_designTwips; }

    void setCaption(const QString &caption);
    QString caption() const;
    void setBackColor(StoredColor color);
    StoredColor backColor() const { return m_backColor; }
    void setPicture(const Picture &picture);
    const std::optional<Picture> &picture() const { return m_picture; }
    void setIcon(const Picture &icon);
    const std::optional<Picture> &icon() const { return m_icon; }

    // Show, modeless: makes the screen visible and active and returns at once. The first
    // showing centres the window on the desktop; later showings leave it where it was.
    void showScreen();
    // Whether the screen has been shown once (a first showing is still to come where not).
    bool hasBeenShown() const { return m_shownBefore; }
    // Hide: the screen becomes invisible and keeps every control's state; its window system
    // window and backing store are released until it is shown again.
    void hideScreen();
    // Lays out the captions of its labels and buttons ahead of the first showing: a screen
    // loaded hidden does that work then, instead of when it is shown.
    void layOutCaptions();

    // The exclusive group that the screen's option buttons join.
    QButtonGroup *optionGroup() { return &m_optionGroup; }

Q_SIGNALS:
    // The close box was pressed. The window stays as it is; the program decides.
    void closeBoxPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnDesktop();

    QSize m_designTwips;
    StoredColor m_backColor = 0x00C0C0C0u;
    std::optional<Picture> m_picture;
    std::optional<Picture> m_icon;
    QButtonGroup m_optionGroup;
    bool m_shownBefore = false;
};

// Places a control of a screen at its design position and size, in twips.
void placeInTwips(QWidget *control, int left, int top, int width, int height);

// Stacks a new label, picture box or line under every button of its screen and above the
// controls made before it: buttons lie above everything else where they overlap.
void stackUnderButtons(QWidget *control);

} // namespace platform
