#pragma once

#include "exams/assettables.h"

// Vospreth's pictures that no question shows, each with the size it is stored at: the content
// names them on its screens, pictures.cpp draws them at these sizes.
namespace exams {

constexpr exam::AssetDesign kTitleArt{"title.wmf", {10833, 8313}};
// One striped texture is the background of every screen but the title screen.
constexpr exam::AssetDesign kBackground{"background.bmp", {835, 560}};
constexpr exam::AssetDesign kBanner1{"banner1.wmf", {9033, 2750}};
constexpr exam::AssetDesign kTarget{"target.wmf", {3417, 3600}};
constexpr exam::AssetDesign kBanner2{"banner2.wmf", {8503, 2563}};
constexpr exam::AssetDesign kLegend{"legend.bmp", {467, 96}};

constexpr exam::AssetDesign kTickIcon{"icon-tick.ico", kIconSize};
constexpr exam::AssetDesign kTrayIcon{"icon-tray.ico", kIconSize};
constexpr exam::AssetDesign kAbcIcon{"icon-abc.ico", kIconSize};
constexpr exam::AssetDesign kExclamationIcon{"icon-exclamation.ico", kIconSize};

constexpr exam::AssetDesign kScreenPictures[] = {
    kTitleArt, kBackground, kBanner1, kTarget, kBanner2, kLegend,
    kTickIcon, kTrayIcon, kAbcIcon, kExclamationIcon,
};

} // namespace exams
