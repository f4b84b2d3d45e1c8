#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace plumtail {

// The language in which the tables are written; the others are overlays on it.
inline constexpr std::string_view kBaseLanguage = "Korean";

inline constexpr std::array<std::string_view, 4> kLanguages = {kBaseLanguage, "Chinese", "Japanese",
                                                               "English"};

constexpr bool IsLanguage(std::string_view name) {
  return std::ranges::find(kLanguages, name) != kLanguages.end();
}

}  // namespace plumtail
