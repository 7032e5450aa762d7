#pragma once

#include "exam/platform/captionlayout.h"
#include "exam/platform/colors.h"
#include "exam/platform/fontspec.h"

#include <QWidget>

#include <optional>

namespace platform {

// A label: its caption centred horizontally from the top, wrapped at blanks where it is
// wider than the label; transparent (back style 0) or filled with its back colour; no border
// (border style 0) or a fixed single frame (1).
class Label : public QWidget
{
    Q_OBJECT

public:
    Label(QWidget *screen, const QString &name);
    // Lays the caption out for the control's present size and font, as it will be drawn.
    void layOutCaption();

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    StoredColor backColor() const { return m_backColor; }
    void setBackColor(StoredColor color);
    // Where none is set, the platform's default label text colour.
    std::optional<StoredColor> foreColor() const { return m_foreColor; }
    void setForeColor(StoredColor color);
    const FontSpec &fontSpec() const { return m_fontSpec; }
    void setFontSpec(const FontSpec &spec);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_caption;
    int m_backStyle = 1;
    StoredColor m_backColor = 0x8000000Fu;
    std::optional<StoredColor> m_foreColor;
    FontSpec m_fontSpec;
    std::optional<CaptionLayout> m_captionLayout;
    int m_borderStyle = 0;
};

} // namespace platform
