/*
 * Decides what counts as collected: a single entry by the tester flag or the player's collection,
 * and a group by putting each of its pictures through that same test, keeping table order.
 */
#include "collection/book/album_entry.h"

#include <algorithm>

#include "core/data/lookups.h"
#include "core/main_system.h"

namespace plumtail {

bool IsInAlbum(std::string_view id, Enums::CollectionType type) {
  const MainSystem& game = MainSystem::Instance();
  return game.isAllContents || game.CheckCollectionPicture(type, id);
}

Rows CollectedPictures(std::string_view group_id) {
  Rows collected;
  if (const Rows* group = Db().DB_PictureByGroupID.Find(group_id)) {
    std::ranges::copy_if(*group, std::back_inserter(collected),
                         [](const Row& picture) { return IsInAlbum(picture["id"]); });
  }
  return collected;
}

}  // namespace plumtail
