/*
 * Fills the album of picture groups, with the player's counts set against the totals from the
 * tables. Each slot stands for one group and takes its state from the group's collected pictures,
 * so a group with none shows the lock. A tap opens the group's detail window with the layers that
 * the slot holds.
 */
#include "collection/book/ui_collection_picture.h"

#include <algorithm>

#include "collection/book/album_entry.h"
#include "collection/picture/picture_composition.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"
#include "ui/views/layered_picture.h"

namespace plumtail {

void Interface_Manager::OpenCollectionPicture() { Push("CollectionPicture"); }

void UI_Collection_Picture::ShowProgress() {
  MainSystem& game = MainSystem::Instance();
  Find<Label>("textOpenCount")
      ->SetText(Format("{0}/{1}", game.GetCollectionOpenCount(), Db().PictureCollectionMaxCount));
  Find<Label>("textOpenRareCount")
      ->SetText(Format("{0}/{1}", game.GetRarePictureCount(), Db().PictureCollectionRareMaxCount));
  Find<Label>("textMasterCount")->SetText(std::to_string(game.GetCollectionMasterCount()));
}

size_t UI_Collection_Picture::EntryCount() const { return Db().DB_PictureGroupID.size(); }

void UI_Collection_Picture::AddSlot(size_t entry, Node& list) {
  const std::string& group = Db().DB_PictureGroupID[entry];
  const auto slot = Instantiate<UI_Collection_Picture_Slot>("CollectionPictureSlot", list);
  // The name comes from the group's first picture in the table, collected or not, so a listed
  // group must have at least one row.
  slot->Owner().name = Db().DB_PictureByGroupID[group].front()["id"];
  slot->InitSlot(group);
}

void UI_Collection_Picture_Slot::InitSlot(const std::string& groupID) {
  const Rows collected = CollectedPictures(groupID);
  // Looks at collected pictures alone: a group with one plain and one rare picture gets the rare
  // mark once the rare one is collected.
  const auto has_kind = [&](std::string_view kind) {
    return std::ranges::any_of(collected, [&](const Row& row) { return row["rare"] == kind; });
  };
  const bool is_open = !collected.empty();
  Find("ImageRare")->SetActive(has_kind(kRarePicture));
  Find("ImageEvent")->SetActive(has_kind(kEventPicture));
  Find("ImageMaster")
      ->SetActive(is_open && MainSystem::Instance().PictureCollectionMasterGroupID(groupID));
  Find("ImageGrid")->SetActive(is_open);
  Find("ImageLock")->SetActive(!is_open);

  const auto picture = Find<LayeredPicture>("ImageLayers");
  if (is_open) picture->Layers = Thumbnail(collected.front()["id"]);
  // The id is captured by copy, as the parameter is a reference, and the layers are read at the
  // tap.
  Owner().Require<Button>()->OnTap([groupID, picture] {
    PlaySE("touch");
    Ui().OpenCollectionPictureDetail(groupID, picture->Layers);
  });
}

}  // namespace plumtail
