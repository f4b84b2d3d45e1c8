#pragma once

#include <string_view>

#include "base/files.h"

namespace plumtail {

inline constexpr char kBundleExtension[] = ".vireo3d";

// Whether a name that came from outside may be a bundle in the data folder. None of the game's own
// files there has the bundles' extension, so such a name can never reach one.
inline bool IsBundleFileName(std::string_view name) {
  return IsPlainFileName(name) && name.ends_with(kBundleExtension);
}

}  // namespace plumtail
