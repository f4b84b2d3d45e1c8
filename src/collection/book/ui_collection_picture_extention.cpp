/*
 * Lists the friendship pictures, narrowed to one cat at a time. Once the collection is loaded,
 * each cat gets a toggle, and picking one refills setList_, from which the shared paging takes its
 * count and its slots. The list therefore has to be refilled before a page is built.
 */
#include "collection/book/ui_collection_picture_extention.h"

#include "collection/book/album_entry.h"
#include "collection/picture/picture_composition.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"
#include "ui/views/layered_picture.h"

namespace plumtail {
namespace {

// The cat whose pictures are listed first and whose toggle starts switched on.
constexpr char kPlayersCat[] = "1";

}  // namespace

void Interface_Manager::OpenCollectionPictureExtention() { Push("CollectionPictureExtention"); }

void UI_Collection_PictureExtention::ShowProgress() {
  Find<Label>("textOpenCount")
      ->SetText(Format("{0}/{1}", MainSystem::Instance().GetCollectionOpenCountForExtention(),
                       Db().DB_ExtentPictureCollectionByIndex.size()));
}

void UI_Collection_PictureExtention::OnCollectionLoaded() {
  for (const Row& cat : Db().DB_CatByIndex) {
    const auto button = Instantiate<Toggle>("CatButton", *Find("ListCateButtons"));
    button->Owner().name = cat["id"];
    button->Find<Image>("Icon")->SetSprite(
        MainSystem::Instance().SpriteCats(cat["profile_sprite"]));
    // Set before the handler is attached, so that the starting state does not play the touch sound
    // or build a page.
    button->SetOn(cat["id"] == kPlayersCat);
    button->OnChange([this, id = cat["id"]](bool on) {
      if (on) OnClick_ChangeCategory(id);
    });
  }
  // No page is built here, because AlbumWindow shows page 0 as soon as this returns.
  ListCat(kPlayersCat);
}

void UI_Collection_PictureExtention::OnClick_ChangeCategory(const std::string& catID) {
  PlaySE("touch");
  ListCat(catID);
  // Back to the first page, as the new list may have fewer pages than the old one.
  ShowPage(0);
}

void UI_Collection_PictureExtention::ListCat(std::string_view cat_id) {
  // Starts from the full list and drops the other cats' pictures. Of 12 pictures, 3 with cat 2,
  // asking for cat 2 leaves 3; a cat with none would leave 0 and gets all 12 back.
  setList_ = Db().DB_ExtentPictureCollectionByIndex;
  std::erase_if(setList_, [&](const Row& picture) {
    return Db().DB_ExtentionPictureByID[picture["id"]]["cat_id"] != cat_id;
  });
  if (setList_.empty()) setList_ = Db().DB_ExtentPictureCollectionByIndex;
}

void UI_Collection_PictureExtention::AddSlot(size_t entry, Node& list) {
  const auto slot =
      Instantiate<UI_Collection_PictureExtention_Slot>("CollectionPictureExtentionSlot", list);
  slot->Owner().name = setList_[entry]["id"];
  slot->InitSlot(setList_[entry]["id"]);
}

void UI_Collection_PictureExtention_Slot::InitSlot(const std::string& pictureID) {
  const bool is_owned = IsInAlbum(pictureID);
  Find("ImageGrid")->SetActive(is_owned);
  Find("ImageLock")->SetActive(!is_owned);

  const auto picture = Find<LayeredPicture>("ImageLayers");
  if (is_owned) picture->Layers = Thumbnail(pictureID);
  Owner().Require<Button>()->OnTap([pictureID, picture] {
    PlaySE("touch");
    Ui().OpenCollectionPictureExtentionDetail(pictureID, picture->Layers);
  });
}

}  // namespace plumtail
