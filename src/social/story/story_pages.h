#pragma once

#include <string>
#include <string_view>

#include "core/data/row.h"

// What stories and tutorial dialogues share: a table with one page to a row.
namespace plumtail {

// A page's cell as it is shown, with its line breaks and the name of the player's cat.
std::string PageWords(const Row& page, std::string_view column);

}  // namespace plumtail
