#include "collection/book/ui_collection_picture_extention_detail.h"

#include "collection/book/album_entry.h"
#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_update_game_data.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/views/layered_picture.h"

namespace plumtail {
namespace {

constexpr TextId kWithCat{"215"};
constexpr TextId kAskToPostAgain{"207"};
constexpr TextId kPostedAgain{"208"};

// A post's cat layer is also named after the cat that it counted for. Posting it again must not.
PictureLayers NamedAfterSprites(PictureLayers layers) {
  std::erase_if(layers, [](const PictureLayer& layer) { return !layer.sprite; });
  for (PictureLayer& layer : layers) layer.name = layer.sprite->Name();
  return layers;
}

// The game's clock moves in whole seconds, so two posts can be made at the same moment.
std::string FreePostId() {
  const auto& posts = MainSystem::Instance().ContentListDataInfo;
  DateTime time = Now();
  while (posts.contains(ToDateTime2String(time))) time = time.AddMilliseconds(1);
  return ToDateTime2String(time);
}

SNS_Reply RepliesTo(const Row& picture) {
  const Rows rows = Tables().FindData(picture["reply_db"], "picture_id", picture["id"]);
  SNS_Reply replies{.isNew = !rows.empty()};
  for (const Row& row : rows) {
    const Row& reply = Db().DB_ReplyBySaveID[row["s_id"]];
    if (!ConditionManager::CheckCondition(reply)) continue;
    if (reply["prior_reply_id"] == "-" ||
        std::ranges::count(replies.replyList, reply.Int("prior_reply_id"))) {
      replies.replyList.push_back(row.Int("s_id"));
    }
  }
  return replies;
}

// Needs no window: it may have closed meanwhile.
void OnReUploaded(bool ok) {
  Ui().ShowLoading(false);
  if (!ok) return ShowAlert();
  PlaySE("get_item");
  Ui().OpenDialogue(Text(kPostedAgain));
  UI_Main_Top::Refresh();
}

}  // namespace

void Interface_Manager::OpenCollectionPictureExtentionDetail(const std::string& pictureID,
                                                             const PictureLayers& layers) {
  Push<UI_Collection_PictureExtentionDetail>("CollectionPictureExtentionDetail")
      ->ShowCollectionDetail(pictureID, layers);
}

void UI_Collection_PictureExtentionDetail::OnCreate() {
  ImageLayers_ = Find<LayeredPicture>("ImageLayers");
  OnTap(*this, "ButtonFullScreen", [this] { OnClick_Detail(); });
  OnTap(*this, "ButtonReUpload", [this] { OnClick_ReUpload(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Collection_PictureExtentionDetail::ShowCollectionDetail(const std::string& pictureID,
                                                                const PictureLayers& layers) {
  pictureID_ = pictureID;
  const bool is_owned = IsInAlbum(pictureID);
  Find("ImageGrid")->SetActive(is_owned);
  Find("ImageLock")->SetActive(!is_owned);
  Find("getPanel")->SetActive(is_owned);
  Find("notGetPanel")->SetActive(!is_owned);
  if (!is_owned) return;

  const Row& offer = Db().DB_ExtentionPictureByID[pictureID];
  ImageLayers_->Layers = layers.empty() ? Thumbnail(pictureID) : NamedAfterSprites(layers);
  reUploadPrice_ = offer.Int("upload_price_value");
  Find<Image>("reUploadPriceIcon")->SetSprite(MainSystem::Instance().SpriteIcons("cash"));
  Find<Label>("reUploadPrice")->SetText(offer["upload_price_value"]);
  Find<Label>("textWithCat")->SetText(Text(kWithCat, Db().DB_CatByID[offer["cat_id"]]["name"]));
  Find<Label>("textTitle")->SetText(offer.Lines("text"));
}

void UI_Collection_PictureExtentionDetail::OnClick_Detail() {
  PlaySE("touch");
  Ui().OpenFullScreenPicture(ImageLayers_->Layers, std::string(kFriendshipPicture));
}

void UI_Collection_PictureExtentionDetail::OnClick_ReUpload() {
  Ui().OpenConfirm(Text(kAskToPostAgain), Guard([this](bool yes) {
                     if (yes && CanPayOrOfferStore("cash", reUploadPrice_)) ReUpload();
                   }));
}

void UI_Collection_PictureExtentionDetail::ReUpload() {
  const Row& picture = Db().DB_PictureByID[pictureID_];
  const SNS_Reply replies = RepliesTo(picture);
  const std::string post = FreePostId();
  Ui().ShowLoading(true);
  Ajax_UpdateGameData::ReUploadSNSContent(post, reUploadPrice_, picture["save_id"], post + ".jpg",
                                          replies, LayersForPost(ImageLayers_->Layers),
                                          OnReUploaded);
}

}  // namespace plumtail
