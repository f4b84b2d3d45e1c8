#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/chance.h"

namespace plumtail {

// One of the entries that qualify, at random; any entry when none does.
template <typename Entry, typename Test>
Entry DrawAmong(const std::vector<Entry>& entries, Test qualifies) {
  std::vector<Entry> qualified;
  std::ranges::copy_if(entries, std::back_inserter(qualified), qualifies);
  return RandomElement(qualified.empty() ? entries : qualified);
}

}  // namespace plumtail
