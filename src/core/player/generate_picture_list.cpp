/*
 * Draws the pictures of a trip, or a single home picture, by weight from a ticket's pool. For a
 * trip, the pool is first narrowed to pictures whose condition, unlock item and needed items are
 * met, and each one plans which two items it would use. Plans are made independently against the
 * full bag, so the draw checks them again against a second list that shrinks as pictures are
 * accepted. The two item lists are members that the matching and drawing steps overwrite, so the
 * order of those steps matters.
 */
#include "core/player/generate_picture_list.h"

#include <algorithm>

#include "base/text.h"
#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/data/weighted_draw.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/player/tuto_manager.h"
#include "core/save/plain_store.h"
#include "engine/chance.h"

namespace plumtail {
namespace {

using Items = GeneratePictureList::Items;

constexpr char kNoItem[] = "0";
// Each picture takes two, so a trip without items brings four pictures at most.
constexpr size_t kEmptyPlaces = 8;
// Rejected draws also count as attempts, so the loop ends even when the remaining candidates can
// no longer be accepted.
constexpr int kMostAttempts = 1001;

// Someone with two pieces of item 5 gets eight "0" entries followed by "5", "5". With the items
// switched off, only the "0" entries remain.
Items PackedItems() {
  Items items(kEmptyPlaces, kNoItem);
  if (Load::LoadBool(kDontUseItemsKey)) return items;
  for (const Row& item : Db().DB_ItemByIndex) {
    const int32_t owned = MainSystem::Instance().ItemCount(item.Int("id"));
    // A negative count is raised to zero, since insert would take it as a huge unsigned number of
    // copies.
    items.insert(items.end(), std::max(owned, 0), item["id"]);
  }
  return items;
}

bool TakeOne(Items& items, const std::string& id) {
  const auto found = std::ranges::find(items, id);
  if (found == items.end()) return false;
  items.erase(found);
  return true;
}

// Every picture that the pool brings in, with its "total_prob".
Rows PoolPictures(std::string_view ticket_pic_key) {
  Rows pictures;
  for (const Row& group : TranslatedRows("ticket_pic", "ticket_pic_key", ticket_pic_key)) {
    for (Row& picture : TranslatedRows("picture", "picture_key", group["picture_key"])) {
      // The chance of the group multiplies that of the picture: 30 in a group of 200 weighs 6000.
      // One factor is widened first so that the product does not overflow 32 bits.
      picture.Set("total_prob", std::to_string(int64_t{picture.Int("prob")} * group.Int("prob")));
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

// A "-" means that the picture needs no unlocking item.
bool IsUnlocked(const Row& picture) {
  return picture["unlock_item_id"] == "-" ||
         MainSystem::Instance().ItemCount(picture.Int("unlock_item_id")) != 0;
}

void Number(Row& picture, size_t index) {
  picture.Set("index", std::to_string(index));
  picture.Set("save_id", PictureSaveId(picture["id"]));
}

}  // namespace

std::map<int32_t, Row> GeneratePictureList::GetPictureList(int32_t picCount,
                                                           std::string_view ticketPicKey) {
  const Items items = PackedItems();
  const Tuto_Manager& tutorial = Tuto_Manager::Instance();
  if (!tutorial.isCompleteTutorialForNewGame) return {{0, TutorialPicture(items, "1001_01_1")}};
  if (tutorial.isTutorialForFilmeIng) {
    return {{0, TutorialPicture(items, "1002_01_2")}, {1, TutorialPicture(items, "2001_01_2")}};
  }

  Rows candidates = TripCandidates(items, ticketPicKey);
  // Refilled for this draw, because UseUpItems takes pieces out of it for each accepted picture.
  backupPackageItemsList_ = items;
  std::map<int32_t, Row> pictures;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    if (std::ssize(pictures) >= picCount || !HasWeight(candidates, "total_prob")) break;
    const auto drawn = candidates.begin() + MainSystem::Get_ProbIndex(candidates, "total_prob");
    const int32_t idx = drawn->Int("idx");
    // The idx is tested first, so a picture whose place is taken uses up no items. A rejected
    // candidate stays in the pool and may be drawn again.
    if (pictures.contains(idx) || !UseUpItems(*drawn)) continue;
    pictures.emplace(idx, std::move(*drawn));
    // The row has been moved out, so it must leave the list before the next draw reads the
    // weights.
    candidates.erase(drawn);
  }
  return pictures;
}

// Only the weights decide here: conditions, unlocking and items play no part.
std::string GeneratePictureList::GetPictureList(std::string_view ticketPicKey) {
  const Rows pictures = PoolPictures(ticketPicKey);
  if (!HasWeight(pictures, "total_prob")) return "";
  return PictureSaveId(MainSystem::Get_ProbValue(pictures, "id", "total_prob"));
}

Row GeneratePictureList::TutorialPicture(const Items& items, std::string_view pictureID) {
  Row picture = Db().DB_PictureByID[pictureID];
  // The answer is ignored, so the fixed picture comes even if its items are not at hand; the item
  // it lacks is then left empty.
  MatchItems(picture, items);
  Number(picture, 0);
  return picture;
}

Rows GeneratePictureList::TripCandidates(const Items& items, std::string_view ticketPicKey) {
  Rows candidates;
  for (Row& picture : PoolPictures(ticketPicKey)) {
    const bool is_due = ConditionManager::CheckCondition(picture);
    if (!is_due || !IsUnlocked(picture) || !MatchItems(picture, items)) continue;
    Number(picture, candidates.size());
    candidates.push_back(std::move(picture));
  }
  return candidates;
}

// Each picture plans with all the items, so two may count on the same piece.
bool GeneratePictureList::MatchItems(Row& picture, const Items& items) {
  // Both picks draw on this one list, so the second sees what the first left. A picture that needs
  // item 5 twice fails when only one piece is packed.
  tempPackageItemsList_ = items;
  picture.Set("remove_item_id1", CheckPackageItemWithItemList(picture["item_id1"]));
  picture.Set("remove_item_id2", CheckPackageItemWithItemList(picture["item_id2"]));
  return !picture["remove_item_id1"].empty() && !picture["remove_item_id2"].empty();
}

// Takes both of the picture's items, or neither.
bool GeneratePictureList::UseUpItems(const Row& picture) {
  if (!TakeOne(backupPackageItemsList_, picture["remove_item_id1"])) return false;
  if (TakeOne(backupPackageItemsList_, picture["remove_item_id2"])) return true;
  // Without this, a picture rejected for its second item would still cost the first. Its new
  // position at the end does not matter, as TakeOne searches by value.
  backupPackageItemsList_.push_back(picture["remove_item_id1"]);
  return false;
}

std::string GeneratePictureList::CheckPackageItemWithItemList(std::string_view item_id) {
  Items options = Split(item_id, ',');
  std::erase_if(options,
                [&](const std::string& id) { return !SearchItemID(id, tempPackageItemsList_); });
  if (options.empty()) return "";
  const std::string chosen = RandomElement(options);
  // "0" is not used up while planning, so empty places are limited only when UseUpItems takes them
  // from the other list.
  if (chosen != kNoItem) TakeOne(tempPackageItemsList_, chosen);
  return chosen;
}

bool GeneratePictureList::SearchItemID(std::string_view itemID, const Items& packageItems) {
  return itemID == kNoItem || std::ranges::find(packageItems, itemID) != packageItems.end();
}

}  // namespace plumtail
