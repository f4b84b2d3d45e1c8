/*
 * Shows one friendship picture and lets the player post it to the feed again for a price.
 * ShowCollectionDetail keeps the picture's id, price and layers, and ReUpload sends all three once
 * the player has agreed and can pay. The reply goes to a free function that takes off the loading
 * cover, tells the player the outcome and brings the top bar and the feed up to date.
 */
#include "collection/book/ui_collection_picture_extention_detail.h"

#include "collection/book/album_entry.h"
#include "collection/picture/picture_composition.h"
#include "collection/picture/picture_rewards.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_update_game_data.h"
#include "social/feed/sns_manager.h"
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
  // Layers without a sprite have to go first, since the loop reads the name of each sprite that is
  // left.
  std::erase_if(layers, [](const PictureLayer& layer) { return !layer.sprite; });
  for (PictureLayer& layer : layers) layer.name = layer.sprite->Name();
  return layers;
}

// Needs no window: it may have closed meanwhile.
void OnReUploaded(bool ok) {
  Ui().ShowLoading(false);
  if (!ok) return ShowAlert();
  PlaySE("get_item");
  Ui().OpenDialogue(Text(kPostedAgain));
  UI_Main_Top::Refresh();
  const auto feed = FindInScene<SNS_Manager>();
  // The feed is built again only while its screen is up.
  if (feed && Ui().isSNSScreen) feed->InitSNSPanel();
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
  // Nothing below is looked up for a picture that is not owned: the price, the texts and the
  // layers stay as they were.
  if (!is_owned) return;

  const Row& offer = Db().DB_ExtentionPictureByID[pictureID];
  // Layers that were handed in get new names here, before they are shown, so ReUpload later posts
  // them under those names. A thumbnail is used as it comes.
  ImageLayers_->Layers = layers.empty() ? Thumbnail(pictureID) : NamedAfterSprites(layers);
  // The number is what ReUpload sends and the label shows the same column, so the price shown and
  // the price sent agree.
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
                     // The order matters: the player's means are checked only after a yes, so that
                     // declining does not bring up an offer of the store.
                     if (yes && CanPayOrOfferStore("cash", reUploadPrice_)) ReUpload();
                   }));
}

void UI_Collection_PictureExtentionDetail::ReUpload() {
  const Row& picture = Db().DB_PictureByID[pictureID_];
  // The picture's own row names the table of replies, which is narrowed to the rows for this
  // picture before the choice is made.
  const SNS_Reply replies =
      RepliesAmong(RowsInLanguage(picture["reply_db"], "picture_id", pictureID_));
  // One new id serves twice, for the post and for its image file: a post called abc has the image
  // abc.jpg. Asking for a second id would part the two.
  const std::string post = NewPostId();
  Ui().ShowLoading(true);
  Ajax_UpdateGameData::ReUploadSNSContent(post, reUploadPrice_, picture["save_id"], post + ".jpg",
                                          replies, LayersForPost(ImageLayers_->Layers),
                                          OnReUploaded);
}

}  // namespace plumtail
