#include "social/story/story_pages.h"

#include "base/format.h"
#include "base/text.h"
#include "core/data/tables.h"
#include "core/main_system.h"

namespace plumtail {

Rows FindPages(std::string_view table, std::string_view column, std::string_view key) {
  const std::string translation = Format("{0}_{1}", table, MainSystem::Instance().Lang);
  Rows pages = Tables().FindData(translation, column, key);
  return pages.empty() ? Tables().FindData(table, column, key) : pages;
}

std::string PageWords(const Row& page, std::string_view column) {
  return Replace(page.Lines(column), "[name]", MainSystem::Instance().User.NickName);
}

}  // namespace plumtail
