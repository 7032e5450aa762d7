#pragma once

#include "tools/assetgen/panel.h"
#include "tools/assetgen/writers/wmfwriter.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace assetgen {

// A statement picture as a metafile whose window is box, in units at unitsPerInch: the panel's
// gradient as horizontal bands of solid colour and its frame as rectangles, then each line as
// one text record in face, bold, with the Arabic character set, right-aligned, the lines
// centred as a block at the largest size that fits. Throws std::invalid_argument when the text
// would be too small to read or has a character outside the Arabic code page. A player scales
// text by the picture's vertical stretch alone, so shownAspect (the width-to-height stretch of
// the box the picture is shown in, over the picture's own) narrows the lines where it is below 1.
void drawStatementMetafile(WmfWriter &writer, QSize box, int unitsPerInch, const QStringList &lines,
                           const PanelStyle &panel, qreal shownAspect = 1,
                           const QString &face = QStringLiteral("Times New Roman"));

} // namespace assetgen
