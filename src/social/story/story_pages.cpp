#include "social/story/story_pages.h"

#include "base/text.h"
#include "core/main_system.h"

namespace plumtail {

std::string PageWords(const Row& page, std::string_view column) {
  return Replace(page.Lines(column), "[name]", MainSystem::Instance().User.NickName);
}

}  // namespace plumtail
