#include "exam/platform/commandbutton.h"

#include "exam/platform/fonts.h"

namespace platform {

CommandButton::CommandButton(QWidget *screen, const QString &name)
    : QPushButton(screen)
{
    setObjectName(name);
    setFont(toQFont(m_fontSpec));
    raise();
}

void CommandButton::setFontSpec(const FontSpec &spec)
{
    m_fontSpec = spec;
    setFont(toQFont(spec));
}

} // namespace platform
