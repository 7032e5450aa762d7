#pragma once

#include <QJsonObject>

namespace exam {
class ScreenRegistry;
}

// The state of a run's screens as JSON: every screen with its window values and, for
// a loaded one, its controls with their properties (geometry in design twips, colours as
// "&H00BBGGRR&", pictures by asset, format and natural size).
QJsonObject screensState(const exam::ScreenRegistry &registry);
