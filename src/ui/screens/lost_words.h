#pragma once

#include <string_view>

#include "platform/assets/content_name.h"

/// The two banners of a lost level, and the words that their prefabs have the letters for.
/// Russian has prefabs of its own, named with the suffix.
namespace lost_banners {

constexpr std::string_view kRussianSuffix = "_ru";

inline const PrefabName kScrapped{"lost/scrapped"};
constexpr std::string_view kScrappedWord = "SCRAPPED";
constexpr std::string_view kScrappedWordRussian = "СПИСАН";

inline const PrefabName kCaught{"lost/caught"};
constexpr std::string_view kCaughtWord = "CAUGHT";
constexpr std::string_view kCaughtWordRussian = "ПОЙМАН";

}  // namespace lost_banners
