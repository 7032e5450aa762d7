#pragma once

#include "exam/platform/fontspec.h"

#include <QPushButton>

namespace platform {

// A standard push button; its Click is QAbstractButton::clicked.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(QWidget *screen, const QString &name);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    const FontSpec &fontSpec() const { return m_fontSpec; }
    void setFontSpec(const FontSpec &spec);

private:
    FontSpec m_fontSpec;
};

} // namespace platform
