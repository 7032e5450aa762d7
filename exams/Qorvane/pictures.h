#pragma once

#include "exams/assettables.h"

// Qorvane's pictures that no question shows, each with the size it is stored at: the content
// names them on its screens, pictures.cpp draws them at these sizes.
namespace exams {

// The title screen's design size, which the title art's lettering centres on.
constexpr exam::Size kTitleScreenSize{10620, 8550};

constexpr exam::AssetDesign kTitleArt{"title.wmf", {10833, 8313}};
// One paper texture in three crops, for screens whose backgrounds differ by a pixel.
constexpr exam::AssetDesign kBackground1{"background1.bmp", {837, 559}};
constexpr exam::AssetDesign kBackground2{"background2.bmp", {837, 560}};
constexpr exam::AssetDesign kBackground3{"background3.bmp", {838, 561}};
constexpr exam::AssetDesign kBanner1{"banner1.wmf", {9033, 2750}};
constexpr exam::AssetDesign kTarget{"target.wmf", {3417, 3600}};
constexpr exam::AssetDesign kBanner2{"banner2.wmf", {9204, 2947}};
constexpr exam::AssetDesign kLegend{"legend.bmp", {614, 124}};

constexpr exam::AssetDesign kPageIcon{"icon-page.ico", kIconSize};
constexpr exam::AssetDesign kCardIndexIcon{"icon-cardindex.ico", kIconSize};
constexpr exam::AssetDesign kPenIcon{"icon-pen.ico", kIconSize};
constexpr exam::AssetDesign kWritingIcon{"icon-writing.ico", kIconSize};
constexpr exam::AssetDesign kFolderIcon{"icon-folder.ico", kIconSize};
constexpr exam::AssetDesign kExclamationIcon{"icon-exclamation.ico", kIconSize};
constexpr exam::AssetDesign kAbcIcon{"icon-abc.ico", kIconSize};

constexpr exam::AssetDesign kScreenPictures[] = {
    kTitleArt, kBackground1, kBackground2, kBackground3, kBanner1, kTarget, kBanner2, kLegend,
    kPageIcon, kCardIndexIcon, kPenIcon, kWritingIcon, kFolderIcon, kExclamationIcon, kAbcIcon,
};

} // namespace exams
