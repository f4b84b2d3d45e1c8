/*
 * Puts what ShownNickname() returns in place of "[name]" in a page's cell.
 */
#include "social/story/story_pages.h"

#include "base/text.h"
#include "ui/nickname.h"

namespace plumtail {

std::string PageWords(const Row& page, std::string_view column) {
  return Replace(page.Lines(column), "[name]", ShownNickname());
}

}  // namespace plumtail
