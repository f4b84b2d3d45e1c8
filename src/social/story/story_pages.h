#pragma once

#include <string>
#include <string_view>

#include "core/data/row.h"

// What stories and tutorial dialogues share: a table with one page to a row.
namespace plumtail {

// The rows whose `column` is `key`: those of the player's language, or else the base table's.
Rows FindPages(std::string_view table, std::string_view column, std::string_view key);

// A page's cell as it is shown, with its line breaks and the name of the player's cat.
std::string PageWords(const Row& page, std::string_view column);

}  // namespace plumtail
