#pragma once

#include "exam/platform/captionlayout.h"
#include "exam/platform/colors.h"
#include "exam/platform/fontspec.h"
#include "exam/platform/picture.h"

#include <QPushButton>

#include <optional>

namespace platform {

class Screen;

// A graphical option button: a push button that stays pressed while selected. The option
// buttons of one screen form one exclusive group (pressing one releases the others); all of
// them can be unpressed. Its Click is QAbstractButton::clicked, raised by a press only: a
// click or Space. Each button of the group has its own place in the screen's Tab order; the
// arrow keys move the focus within the group. Focus alone presses nothing.
class OptionButton : public QPushButton
{
    Q_OBJECT

public:
    OptionButton(Screen *screen, const QString &name);
    // Lays the caption out for the control's present size and font, as it will be drawn.
    void layOutCaption();

    bool value() const { return isChecked(); }
    // Value = false releases the button without a Click; Value = true is never set by the
    // program's own code.
    void setValue(bool pressed);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    StoredColor backColor() const { return m_backColor; }
    void setBackColor(StoredColor color);
    std::optional<StoredColor> foreColor() const { return m_foreColor; }
    void setForeColor(StoredColor color);
    const FontSpec &fontSpec() const { return m_fontSpec; }
    void setFontSpec(const FontSpec &spec);
    // Drawn centred on the face at its natural size, inside the frame: where it is larger than
    // the face, it is cut off there.
    void setPicture(const Picture &picture);
    const std::optional<Picture> &picture() const { return m_picture; }
    // The flat appearance: drawn without the raised three-dimensional edge.
    bool isFlatAppearance() const { return m_flat; }
    void setFlatAppearance(bool flat);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Screen *m_screen;
    StoredColor m_backColor = 0x8000000Fu;
    std::optional<StoredColor> m_foreColor;
    FontSpec m_fontSpec;
    std::optional<CaptionLayout> m_captionLayout;
    std::optional<Picture> m_picture;
    bool m_flat = false;
};

} // namespace platform
