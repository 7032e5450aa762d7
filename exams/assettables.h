#pragma once

#include "exam/content.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

// The tables in which a deliverable states each picture once, for its content and its picture
// recipes alike: exams/<Name>/pictures.h (the pictures of the title, intro and result screens
// and the window icons). Qt-free, so that the content can read them. Each deliverable's tables
// are included by its content.cpp and pictures.cpp alone; they hold constants of internal
// linkage, as the four deliverables' tables name the same roles alike.
namespace exams {

// A window icon's largest image: the size its asset is stored at.
inline constexpr exam::Size kIconSize{32, 32};

namespace detail {

template <typename List>
inline constexpr std::size_t kListSize = std::extent_v<List>;
template <typename T, std::size_t N>
inline constexpr std::size_t kListSize<std::array<T, N>> = N;

} // namespace detail

// The assets of several lists in one, in their order.
template <typename... Lists>
constexpr auto joinAssets(const Lists &...lists)
{
    std::array<exam::AssetDesign, (detail::kListSize<Lists> + ...)> joined{};
    std::size_t next = 0;
    (
        [&] {
            for (const exam::AssetDesign &asset : lists)
                joined[next++] = asset;
        }(),
        ...);
    return joined;
}

// Whether no two assets have the same file name.
constexpr bool filesDistinct(std::span<const exam::AssetDesign> assets)
{
    for (std::size_t i = 0; i < assets.size(); ++i) {
        for (std::size_t j = i + 1; j < assets.size(); ++j) {
            if (std::string_view(assets[i].file) == std::string_view(assets[j].file))
                return false;
        }
    }
    return true;
}

} // namespace exams
