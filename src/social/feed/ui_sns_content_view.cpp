/*
 * Shows one post in full and carries out what the player does with it. ShowContents stores the ids
 * and fills the window, then KeepHeartsCurrent refreshes the hearts once a second. The handlers
 * find the post again by LoadContentID_ instead of keeping a pointer, since it can be deleted
 * while the window is open. Changes to hearts or to the auto-delete mark are passed on to the tile
 * that Tile() finds, and a deletion has the feed build its page again.
 */
#include "social/feed/ui_sns_content_view.h"

#include "base/log.h"
#include "collection/book/ui_logo_image_controll.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/hud/ui_main_top.h"
#include "social/feed/post_hearts.h"
#include "social/feed/posts.h"
#include "social/feed/sns_manager.h"
#include "social/feed/ui_sns_content_slot.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/views/layered_picture.h"

namespace plumtail {
namespace {

constexpr TextId kCaption{"7"};
constexpr TextId kTags{"8"};
constexpr TextId kHeartsCollected{"36"};
constexpr TextId kReply{"37"};
constexpr TextId kDeleteQuestion{"83"};
constexpr TextId kRepost{"209"};
constexpr TextId kSpecialWarning{"216"};

constexpr std::string_view kFriendshipPicture = "3";

}  // namespace

void Interface_Manager::OpenSNSContentView(const std::string& contentID,
                                           Ref<UI_SNS_ContentSlot> tile) {
  Push<UI_SNS_ContentView>("SNSContentViewPanel")->ShowContents(contentID, tile);
}

void UI_SNS_ContentView::OnCreate() {
  ContentHeartIcon_ = Find("ContentHeartIcon");
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  OnTap(*this, "ContentHeartIcon", [this] { OnClick_HeartIcon(); });
  OnTap(*this, "ButtonDelete", [this] { OnClick_DeleteContent(); });
  OnTap(*this, "ButtonShare", [this] { OnClick_ShareSNS(); });
  OnTap(*this, "ButtonFullScreen", [this] { OnClick_FullScreenPicture(); });
  OnTap(*this, "buttonCollection", [this] { OnClick_CollectionDetailView(); });
  Find<Toggle>("toggleAutoDelete")->OnChange([this](bool on) { OnClick_AutoDelete(on); });
}

// The post has to exist, as the lookup isn't checked here.
void UI_SNS_ContentView::ShowContents(const std::string& postID, Ref<UI_SNS_ContentSlot> tile) {
  SNSContentInfo& post = *FindPost(postID);
  LoadContentID_ = postID;
  LoadPictureID_ = post.PictureID;
  GetSlotObject_ = tile;

  // Picture() reads LoadPictureID_, so the ids have to be stored before this.
  const Row& picture = Picture();
  Find("buttonCollection")->SetActive(picture.Bool("collection_book"));
  Find<UI_LogoImageControll>("PartnerLogo")->InitLogoImage(LoadPictureID_);
  Node& typeIcon = *Find("typeIcon");
  typeIcon.SetActive(ShowPictureKind(typeIcon, post));
  Find<LayeredPicture>("ImageLayers")->Layers = LayersOfPost(post.LayerInfo);
  // A negative PostNo stands for a repost, which gets a fixed text; zero and above are shown as a
  // number.
  Find<Label>("pictureIDX")->SetText(post.PostNo < 0 ? Text(kRepost) : PostNumber(post));
  ShowReplies(post);
  Find<Label>("ContentText")
      ->SetText(Text(kCaption, picture.Lines("text")) + "\n" +
                Text(kTags, picture.Lines("text_tag")));
  Find<Toggle>("toggleAutoDelete")->SetOn(IsMarkedForAutoDelete(postID));
  KeepHeartsCurrent();
}

// Replies that aren't due yet are neither listed nor marked as read, so they can still be news at
// a later opening.
void UI_SNS_ContentView::ShowReplies(SNSContentInfo& post) {
  if (!AreRepliesDue(post)) return;
  Node& list = Find<ScrollView>("ReplyList")->Content();
  for (const int32_t id : post.ReplyList.replyList) {
    const Row* reply = Db().DB_ReplyBySaveID.Find(id);
    if (!reply) {
      LogWarning("the post {} has the unknown reply {}", post.PostID, id);
      // One unknown id costs its own line and not the rest of the list.
      continue;
    }
    const std::string& writer = (*reply)["writer_sprite"];
    const Ref<Node> slot = Instantiate("ReplySlot", list);
    slot->Find<Label>("Text_Reply")
        ->SetText(Text(kReply, Db().GetNpcName(writer), reply->Lines("text")));
    slot->Find<Image>("Image")->SetSprite(MainSystem::Instance().SpriteCats(writer));
  }
  // Judged by the slots that were built, so a post whose replies are all unknown counts as having
  // none.
  Find("textNoReplies")->SetActive(list.Children().empty());
  MarkRepliesRead(post);
}

Routine UI_SNS_ContentView::KeepHeartsCurrent() {
  // No pointer to the post is held over the pause. Once the post is deleted the lookup fails and
  // the loop ends.
  while (const SNSContentInfo* post = FindPost(LoadContentID_)) {
    ShowHearts(*post);
    co_await Seconds(1);
  }
}

void UI_SNS_ContentView::ShowHearts(const SNSContentInfo& post) {
  const bool is_full = HasGivenAllHearts(post);
  Find("LikerMaxIcons")->SetActive(is_full);
  // The toggle and the full mark exclude each other: a post that has given all its hearts no
  // longer offers auto-delete.
  Find("toggleAutoDelete")->SetActive(!is_full);
  Find<Label>("LikerCount")->SetText(Text(kHeartsCollected, post.GetHeartCount));

  const int32_t ready = OfferedHearts(post);
  ContentHeartIcon_->SetActive(ready > 0);
  Find<Label>("TextHeartCount")->SetText(std::to_string(ready));
}

void UI_SNS_ContentView::OnClick_HeartIcon() {
  const SNSContentInfo* post = FindPost(LoadContentID_);
  if (!post) return;
  Ui().ShowLoading(true);
  auto show = Guard([this] { OnHeartsCollected(); });
  // The amount is worked out at the tap, so it may be newer than the number shown. A failure
  // restarts the client; on success the loading cover and the top bar are dealt with even if this
  // window has closed, and only the rest is guarded.
  CollectHearts(LoadContentID_, OfferedHearts(*post), [show](bool ok) mutable {
    if (!ok) return RestartClient();
    Ui().ShowLoading(false);
    UI_Main_Top::Refresh();
    show();
  });
}

void UI_SNS_ContentView::OnHeartsCollected() {
  // The sound and the flying hearts come before the lookup, so they play even when the post has
  // gone meanwhile.
  PlaySE("get_heart");
  UI_Main_Top::FlyHearts(ContentHeartIcon_->WorldCenter());
  const SNSContentInfo* post = FindPost(LoadContentID_);
  if (!post) return;
  ShowHearts(*post);
  if (const auto tile = Tile()) {
    // The tile keeps a count of its own, so it is restarted too, before the manager checks its
    // button.
    tile->StartUpdateHeart(*post);
    tile->theSNSManager->CheckHeartAllButton();
  }
}

void UI_SNS_ContentView::OnClick_DeleteContent() {
  const SNSContentInfo* post = FindPost(LoadContentID_);
  if (!post) return;
  // A picture that isn't a normal one puts an extra warning in front of the question.
  const std::string warning = IsNormalPicture(*post) ? "" : Text(kSpecialWarning);
  Ui().OpenConfirm(warning + Text(kDeleteQuestion), Guard([this](bool yes) {
                     if (yes) DeletePost();
                   }));
}

void UI_SNS_ContentView::DeletePost() {
  DeletePosts({LoadContentID_}, [close = Guard([this] { OnClick_Close(); })]() mutable {
    // The view closes first, because the new page may open a question of its own.
    close();
    if (const auto feed = FindInScene<SNS_Manager>()) feed->InitSNSPanel();
  });
}

void UI_SNS_ContentView::OnClick_AutoDelete(bool on) {
  PlaySE("touch");
  // Stored before the tile is told, because CheckAutoDelete reads the mark back.
  MarkForAutoDelete(LoadContentID_, on);
  if (const auto tile = Tile()) tile->CheckAutoDelete();
}

void UI_SNS_ContentView::OnClick_ShareSNS() {
  PlaySE("touch");
  Ui().OpenShareSNS(Find<Label>("ContentText")->GetText(), Layers(), Picture()["rare"]);
}

void UI_SNS_ContentView::OnClick_FullScreenPicture() {
  PlaySE("touch");
  Ui().OpenFullScreenPicture(Layers(), Picture()["rare"]);
}

void UI_SNS_ContentView::OnClick_CollectionDetailView() {
  PlaySE("touch");
  // A friendship picture opens a page for itself, by its own id and layers; the other kinds open
  // the page of their group.
  if (Picture()["rare"] == kFriendshipPicture) {
    Ui().OpenCollectionPictureExtentionDetail(LoadPictureID_, Layers());
  } else {
    Ui().OpenCollectionPictureDetail(Picture()["group_id"], {});
  }
}

const Row& UI_SNS_ContentView::Picture() const { return Db().DB_PictureByID[LoadPictureID_]; }

const PictureLayers& UI_SNS_ContentView::Layers() const {
  return Find<LayeredPicture>("ImageLayers")->Layers;
}

Ref<UI_SNS_ContentSlot> UI_SNS_ContentView::Tile() const {
  // The tile that opened the window may have been destroyed when the feed rebuilt its page. The
  // feed is then searched by post id, which finds a new tile if the page still has one.
  if (GetSlotObject_ && !GetSlotObject_->Owner().IsDestroyed()) return GetSlotObject_;
  const auto feed = FindInScene<SNS_Manager>();
  return feed ? feed->FindTile(LoadContentID_) : nullptr;
}

}  // namespace plumtail
