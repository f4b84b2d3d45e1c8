/*
 * Presents a newly taken picture, posts it, reports it as taken and then shows what was found with
 * it. OpenPicture prepares the pending entry in MainSystem, and ShowPicture copies it and either
 * uploads new layers or goes on from an earlier post. Both ways meet in TakePicture, whose
 * successful answer books the picture locally and lets the window be closed. Closing shows the
 * bought item, then the picked-up one, and finally clears the pending entry and calls the handler.
 * Home and trip pictures share this path and part at isHomePicture.
 */
#include "collection/picture/picture_manager.h"

#include <algorithm>

#include "base/log.h"
#include "collection/picture/picture_composition.h"
#include "collection/trip/trip_rules.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/box.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_button.h"
#include "net/calls/ajax_trip.h"
#include "net/calls/ajax_update_game_data.h"
#include "ui/dialogs/ui_public_dialogue.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/views/layered_picture.h"

namespace plumtail {
namespace {

constexpr TextId kCaption{"7"};
constexpr TextId kTags{"8"};
constexpr TextId kSouvenirBought{"10"};
constexpr TextId kSouvenirTooDear{"11"};
constexpr TextId kFoundOnTheWay{"241"};

constexpr int kFriendshipKind = 3;
constexpr int kPuzzleKind = 4;
constexpr std::string_view kRareItem = "2";

// The count rises only when BookPicture runs, so a repeated attempt gets the same number and can
// find its earlier post. With 41 pictures booked, this is 42.
int NextPictureNumber() { return MainSystem::Instance().User.PictureTotalCount + 1; }

// The post that an interrupted attempt at this picture has left. A post of another picture under
// the same number (an interrupted home picture's, before a trip picture) is not reused: the feed
// would show one picture while the collection and the cats' goodwill booked another. A home
// picture is drawn anew at each attempt, so any post of that number is its own.
const SNSContentInfo* EarlierPost(const PictureData& data) {
  const MainSystem& main = MainSystem::Instance();
  const auto id = main.ContentIDListByIdx.find(NextPictureNumber());
  if (id == main.ContentIDListByIdx.end()) return nullptr;
  const SNSContentInfo* post = FindPost(id->second);
  // An index entry whose post cannot be found counts as no post, and the picture is composed anew.
  if (!post) return nullptr;
  const bool is_same = data.isHomePicture || PictureSaveId(post->PictureID) == data.PictureSaveID;
  return is_same ? post : nullptr;
}

// Lets the loop that asked for the picture go on without it.
void SkipPicture(const PictureData& data) {
  LogWarning("There is no picture with the save id \"{}\"", data.PictureSaveID);
  MainSystem& main = MainSystem::Instance();
  if (data.isHomePicture) return main.RefrashHomePictureWait();
  // Marked and counted as taken although nothing is booked, so neither the collection nor goodwill
  // changes. An index out of range throws.
  main.TravelingData.TakePictureState.at(data.PictureIndex) = true;
  ++main.TravelingData.TakePictureCount;
}

void BookPicture(const std::string& picture_id, const PictureCats& cats) {
  MainSystem& main = MainSystem::Instance();
  main.GetCollectionPicture(Enums::CollectionType::Picture, picture_id);
  for (const int32_t variant : cats.CatCollectionIds) {
    main.GetCollectionPicture(Enums::CollectionType::PictureCat,
                              CatCollectionEntry(picture_id, variant));
  }
  for (const CatGoodWill& cat : cats.CatGoodWillList) main.SetCatData(cat.CatId, cat.Point);
  // From here on NextPictureNumber means the following picture, so nothing that looks for this
  // one's post may run later.
  ++main.User.PictureTotalCount;
}

}  // namespace

void Interface_Manager::OpenPicture(Callback<> done) {
  // A picture must be pending: value() throws if there is none.
  std::optional<PictureData>& pending = MainSystem::Instance().RewardPictureList;
  if (const SNSContentInfo* post = EarlierPost(pending.value())) {
    // Written back to the shared entry, so that the lookup below and ShowPicture's copy both use
    // the picture that was really posted.
    pending->ContentID = post->PostID;
    pending->PictureSaveID = PictureSaveId(post->PictureID);
  }
  if (!Db().DB_PictureBySaveID.Find(pending->PictureSaveID)) {
    SkipPicture(*pending);
    // Cleared before the handler runs, so the handler does not meet the skipped picture again.
    pending.reset();
    return Call(done);
  }
  isLockBackKey = true;
  Push<Picture_Manager>("Picture")->ShowPicture(std::move(done));
}

void Picture_Manager::OnCreate() {
  OnTap(*this, "ButtonComplete", [this] { OnClick_Close(); });
  Find<Toggle>("AutoDelSlot")->OnChange([this](bool on) { OnClick_AutoDelete(on); });
}

void Picture_Manager::ShowPicture(Callback<> resultHandler) {
  resultHendlerGameManager_ = std::move(resultHandler);
  // A copy, so the window keeps its data whatever happens to the shared entry.
  data_ = MainSystem::Instance().RewardPictureList.value();
  picture_ = Db().DB_PictureBySaveID[data_.PictureSaveID];
  PlaySE("camera");
  ShowCaption();
  ShowRemoveItems();

  // A reference into the widget: what is assigned here is what is shown, and TakePicture reads the
  // cats from it.
  PictureLayers& layers = Find<LayeredPicture>("LayerGroups")->Layers;
  if (const SNSContentInfo* post = EarlierPost(data_)) {
    // The post exists already, so the upload is left out and the picture does not appear in the
    // feed twice.
    layers = LayersOfPost(post->LayerInfo);
    TakePicture();
  } else {
    layers = GeneratePicture(picture_["id"]);
    ConnectUploadSNSContent(layers);
  }
}

void Picture_Manager::ShowCaption() {
  // The frame colour is a setting per kind: a "rare" of 2 reads picture_frame_color2.
  Find<Box>("pictureFrame")
      ->SetFill(ToColor(SettingText(Format("picture_frame_color{0}", picture_["rare"]))));
  Find<Label>("PictureText")->SetText(Text(kCaption, picture_.Lines("text")));
  Find<Label>("PictureTags")->SetText(Text(kTags, picture_.Lines("text_tag")));
  Find<Label>("pictureNo")->SetText(Format("No.{0}", NextPictureNumber()));
}

void Picture_Manager::ShowRemoveItems() {
  const std::vector<Ref<Node>> icons = Find("RemoveItemIcons")->Children();
  // The shorter of the two lists sets the limit. An id without an item row leaves its icon alone,
  // and the text appears only if at least one item is found.
  for (size_t i = 0; i < std::min(icons.size(), data_.RemoveItemIDs.size()); ++i) {
    const Row* item = Db().DB_ItemByID.Find(data_.RemoveItemIDs[i]);
    if (!item) continue;
    icons[i]->Require<Image>()->SetSprite(MainSystem::Instance().SpriteIcons((*item)["sprite"]));
    icons[i]->SetActive(true);
    Find("RemoveItemText")->SetActive(true);
  }
}

void Picture_Manager::ConnectUploadSNSContent(const PictureLayers& layers) {
  Ajax_UpdateGameData::UploadSNSContent(data_.ContentID, data_.isHomePicture, data_.PictureSaveID,
                                        data_.PictureFileName, RepliesTo(picture_),
                                        LayersForPost(layers), Guard([this](bool ok) {
                                          // A picture is reported as taken only once its post is
                                          // stored, because a later attempt starts from that post.
                                          if (!ok) return RestartClient();
                                          TakePicture();
                                        }));
}

void Picture_Manager::TakePicture() {
  const PictureCats cats = PictureCats::In(Find<LayeredPicture>("LayerGroups")->Layers);
  // The window goes early only with its scene, and the login that follows loads the collection.
  const Callback<bool> on_answer = Guard([this, cats](bool ok) {
    if (!ok) return RestartClient();
    // Booked only after a good answer, so a failed call leaves the count as it was and the next
    // attempt keeps its number.
    BookPicture(picture_["id"], cats);
    if (data_.isHomePicture) MainSystem::Instance().RefrashHomePictureWait();
    ShowFX();
  });
  // A home picture is reported by its save id and draws no finds; a trip picture goes by its index
  // in the trip.
  if (data_.isHomePicture) {
    return Ajax_Trip::TakePictureHome(ToInt(data_.PictureSaveID), cats.CatGoodWillList,
                                      cats.CatCollectionIds, on_answer);
  }
  // Drawn before the call, which carries the results, and kept in the member so that closing the
  // window shows the same finds.
  finds_ = TripFinds::Draw(picture_);
  Ajax_Trip::TakePicture(data_.PictureIndex, cats.CatGoodWillList, cats.CatCollectionIds,
                         finds_.Bought(), finds_.PickupItem, finds_.Expense(), on_answer);
}

void Picture_Manager::ShowFX() {
  const int kind = picture_.Int("rare");
  Find("loadingIcon")->SetActive(false);
  // The button appears only after booking, so tapping it cannot interrupt the steps before.
  Find("ButtonComplete")->SetActive(true);
  Ui().OnCompletePicture();
  // Friendship and puzzle pictures do not offer automatic deletion.
  Find("AutoDelSlot")->SetActive(kind != kFriendshipKind && kind != kPuzzleKind);
  // The effects count from 0: kind 1 turns on FX_Rare0.
  Find(Format("FX_Rare{0}", kind - 1))->SetActive(true);
}

void Picture_Manager::OnClick_AutoDelete(bool set) {
  PlaySE("touch");
  MarkForAutoDelete(data_.ContentID, set);
}

// Starts the closing sequence and leaves the window alive, since its later steps still need
// finds_. Hiding the button keeps a second tap from starting the sequence again.
void Picture_Manager::DestoryUI() {
  Find("ButtonComplete")->SetActive(false);
  Find("AutoDelSlot")->SetActive(false);
  if (!finds_.BuyItem) return ShowPickupItemInfo();

  const Row& item = *finds_.BuyItem;
  if (finds_.BuyItemSuccess) PlaySE("get_item");
  // An item that was too dear is shown as well, with another text and without the sound.
  Ui().OpenResultItem(finds_.BuyItemSuccess ? Text(kSouvenirBought, item["name"], item["price"])
                                            : Text(kSouvenirTooDear, item["name"]),
                      MainSystem::Instance().SpriteIcons(item["sprite"]), item["rare"] == kRareItem,
                      Guard([this] { ShowPickupItemInfo(); }));
}

void Picture_Manager::ShowPickupItemInfo() {
  // An Id of 0 means that nothing was picked up.
  if (finds_.PickupItem.Id != 0) {
    PlaySE("get_item");
    const RoomItemInfo item(RoomItemType::ITEM, finds_.PickupItem.Id);
    // Kept off the window stack, so that it does not hold up the next picture.
    Instantiate<UI_Public_Dialogue>("SystemUI_ResultItemToast")
        ->ShowResultItemToast(Text(kFoundOnTheWay, item.ItemName, finds_.PickupItem.Count), item,
                              {});
  }
  OnCompleteResultItem();
}

void Picture_Manager::OnCompleteResultItem() {
  // The entry is emptied before the handler runs, so a next picture that the handler sets up is
  // not wiped out.
  MainSystem::Instance().RewardPictureList.reset();
  Destroy();
  Call(resultHendlerGameManager_);
}

void Picture_Manager::OnDestroy() {
  // While the whole stage is torn down, other components are not looked up. Otherwise the main
  // button may still be absent, hence the test.
  if (Stage::Get().IsTearingDown()) return;
  if (const Ref<UI_Main_Button> theUIMainBottom = FindInScene<UI_Main_Button>()) {
    theUIMainBottom->UpdateOpenPhotoInfo();
  }
}

}  // namespace plumtail
