#pragma once

#include "exams/assettables.h"

// Belmisk's pictures that no question shows, each with the size it is stored at: the content
// names them on its screens, pictures.cpp draws them at these sizes.
namespace exams {

constexpr exam::AssetDesign kTitleArt{"title.wmf", {10833, 8313}};
// One paper texture, large enough for the widest screen, serves all screens but the title.
constexpr exam::AssetDesign kBackground{"background.bmp", {834, 559}};
constexpr exam::AssetDesign kBanner1{"banner1.wmf", {9033, 2750}};
constexpr exam::AssetDesign kTarget{"target.wmf", {3417, 3600}};
constexpr exam::AssetDesign kBanner2{"banner2.wmf", {9204, 2945}};
constexpr exam::AssetDesign kLegend{"legend.bmp", {463, 96}};
// The clip-art behind the result screen's total.
constexpr exam::AssetDesign kClipart{"clipart.wmf", {2775, 2175}};

constexpr exam::AssetDesign kPagesIcon{"icon-pages.ico", kIconSize};
constexpr exam::AssetDesign kAbcIcon{"icon-abc.ico", kIconSize};
constexpr exam::AssetDesign kQuestionIcon{"icon-question.ico", kIconSize};
constexpr exam::AssetDesign kPencilIcon{"icon-pencil.ico", kIconSize};
constexpr exam::AssetDesign kFolderIcon{"icon-folder.ico", kIconSize};

constexpr exam::AssetDesign kScreenPictures[] = {
    kTitleArt, kBackground, kBanner1, kTarget, kBanner2, kLegend, kClipart,
    kPagesIcon, kAbcIcon, kQuestionIcon, kPencilIcon, kFolderIcon,
};

} // namespace exams
