#pragma once

#include "exam/platform/captionlayout.h"
#include "exam/platform/fontspec.h"

#include <QPushButton>

namespace platform {

// A standard push button; its Click is QAbstractButton::clicked. The style draws its face and
// focus; its caption is drawn left to right, as the designed control drew it.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(QWidget *screen, const QString &name);
    // Lays the caption out for the control's present size and font, as it will be drawn.
    void layOutCaption();

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    const FontSpec &fontSpec() const { return m_fontSpec; }
    void setFontSpec(const FontSpec &spec);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    FontSpec m_fontSpec;
    std::optional<CaptionLayout> m_captionLayout;
};

} // namespace platform
