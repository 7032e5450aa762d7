/*
 * Turns a pressed answer button into a caption on the result screen, where the mark is held as
 * label text. The label is looked up by name for each write, so no pointer to it is kept between
 * presses.
 */
#include "exam/answermarks.h"

#include "exam/platform/conversions.h"
#include "exam/platform/label.h"
#include "exam/platform/program.h"
#include "exam/platform/screen.h"
#include "exam/screenmap.h"
#include "exam/screenregistry.h"

namespace exam {

namespace {

platform::Label *markLabel(ScreenRegistry &registry, int question)
{
    platform::Screen &result = registry.screen(kResultForm);
    const QString name = QStringLiteral("Label%1").arg(markLabelNumber(question));
    auto *label = result.findChild<platform::Label *>(name, Qt::FindDirectChildrenOnly);
    if (!label)
        registry.program().fatal(QStringLiteral("%1 has no mark label %2").arg(formName(kResultForm), name));
    return label;
}

} // namespace

void recordAnswer(ScreenRegistry &registry, int question, int button)
{
    markLabel(registry, question)->setCaption(QString());
    // Questions count from 1, the array from 0. With key 3, button 3 writes "1" and button 2
    // writes "0"; a later press overwrites the mark.
    const bool isKey = registry.content().questions[question - 1].key == button;
    markLabel(registry, question)->setCaption(platform::integerToText(isKey ? 1 : 0));
}

} // namespace exam
