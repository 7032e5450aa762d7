#pragma once

#include "exams/assettables.h"

// Tandrel's pictures that no question shows, each with the size it is stored at: the content
// names them on its screens, pictures.cpp draws them at these sizes.
namespace exams {

constexpr exam::AssetDesign kTitleArt{"title.wmf", {10833, 8313}};
// One damask in two crops, for screens whose backgrounds differ by three pixels in height.
constexpr exam::AssetDesign kBackground1{"background1.bmp", {833, 567}};
constexpr exam::AssetDesign kBackground2{"background2.bmp", {833, 570}};
constexpr exam::AssetDesign kBanner1{"banner1.wmf", {8503, 2563}};
constexpr exam::AssetDesign kTarget{"target.wmf", {3417, 3600}};
constexpr exam::AssetDesign kBanner2{"banner2.wmf", {8503, 2563}};
constexpr exam::AssetDesign kLegend{"legend.bmp", {467, 96}};

constexpr exam::AssetDesign kNotepadIcon{"icon-notepad.ico", kIconSize};
constexpr exam::AssetDesign kPencilIcon{"icon-pencil.ico", kIconSize};
constexpr exam::AssetDesign kAbcIcon{"icon-abc.ico", kIconSize};
constexpr exam::AssetDesign kQuestionIcon{"icon-question.ico", kIconSize};
constexpr exam::AssetDesign kFolderIcon{"icon-folder.ico", kIconSize};

constexpr exam::AssetDesign kScreenPictures[] = {
    kTitleArt, kBackground1, kBackground2, kBanner1, kTarget, kBanner2, kLegend,
    kNotepadIcon, kPencilIcon, kAbcIcon, kQuestionIcon, kFolderIcon,
};

} // namespace exams
