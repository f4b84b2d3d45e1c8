/*
 * Draws one post's tile and keeps its heart badge current. SetContentData binds the tile to a post
 * and has to come first, because the other methods look the post up by ContentID. StartUpdateHeart
 * then shows a fixed count or starts Accrue, which reads the post again every second. Both end in
 * ShowHearts, which stores in ExpectedHeart the number that GetExpectedHeart later collects.
 */
#include "social/feed/ui_sns_content_slot.h"

#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/label.h"
#include "social/feed/post_hearts.h"
#include "social/feed/posts.h"
#include "social/feed/sns_manager.h"
#include "ui/views/layered_picture.h"

namespace plumtail {

// A "rare" of "3" looks for the node "Kind3". Nodes are switched on here but not off, so they have
// to start hidden.
bool ShowPictureKind(const Node& parent, const SNSContentInfo& post) {
  const Ref<Node> icon = parent.TryFind("Kind" + PictureOf(post)["rare"]);
  if (icon) icon->SetActive(true);
  return bool(icon);
}

void UI_SNS_ContentSlot::OnCreate() {
  ImageHeart = Find("ImageHeart");
  ImageDelete_ = Find("ImageDelete");
  imageNewReply_ = Find("imageNewReply");
  imageCheck_ = Find("imageCheck");
  CheckModeEnable(false, false);
}

void UI_SNS_ContentSlot::SetContentData(const std::string& postID) {
  Owner().name = ContentID = postID;
  const SNSContentInfo& post = *FindPost(postID);
  Find<LayeredPicture>("ImageLayers")->Layers = LayersOfPost(post.LayerInfo);
  ShowPictureKind(*Find("imageRareIcon"), post);
  imageNewReply_->SetActive(false);
}

void UI_SNS_ContentSlot::StartUpdateHeart(const SNSContentInfo& post) {
  // Stopped first, so that two loops don't write to the same badge.
  accrual_.Stop();
  const bool earns = Tuto_Manager::Instance().isCompleteTutorialForNewGame;
  const bool is_full = earns && HasGivenAllHearts(post);
  Find("imageHeartMax")->SetActive(is_full);
  if (earns && !is_full) {
    accrual_ = Accrue();
  } else {
    ShowHearts(OfferedHearts(post));
  }
}

// A post that is being deleted keeps its tile until the page is built again.
Routine UI_SNS_ContentSlot::Accrue() {
  // Looked up anew after each pause, as the post may be deleted meanwhile; the loop then ends by
  // itself.
  while (const SNSContentInfo* post = FindPost(ContentID)) {
    ShowHearts(EarnedHearts(*post));
    if (CheckGetHeart() && !isSelectMode_ && theSNSManager) theSNSManager->CheckHeartAllButton();
    co_await Seconds(1);
  }
}

void UI_SNS_ContentSlot::ShowHearts(int32_t count) {
  ExpectedHeart = count;
  ImageHeart->SetActive(count > 0);
  ImageHeart->Find<Label>("TextGetHeartCount")->SetText(std::to_string(count));
}

void UI_SNS_ContentSlot::InitReply() {
  const SNSContentInfo& post = *FindPost(ContentID);
  imageNewReply_->SetActive(post.ReplyList.isNew && HaveRepliesCome(post));
}

void UI_SNS_ContentSlot::CheckAutoDelete() {
  ImageDelete_->SetActive(IsMarkedForAutoDelete(ContentID));
}

void UI_SNS_ContentSlot::ShowContentDetail() { imageNewReply_->SetActive(false); }

void UI_SNS_ContentSlot::CheckModeEnable(bool isEnable, bool defaultCheck) {
  isSelectMode_ = isEnable;
  Find("buttonCheck")->SetActive(isEnable);
  imageCheck_->SetActive(defaultCheck);
  // Shrunk, not hidden, so that each comes back as it was.
  for (const Ref<Node>& mark : {ImageHeart, ImageDelete_, imageNewReply_}) {
    mark->scale = Vec2(isEnable ? 0 : 1);
  }
}

void UI_SNS_ContentSlot::OnClick_Check() {
  PlaySE("touch");
  // The mark's active state is itself the selection, which IsChecked() reads back.
  imageCheck_->SetActive(!IsChecked());
}

void UI_SNS_ContentSlot::GetExpectedHeart(Callback<bool> done) {
  auto restart = Guard([this] {
    // The post may have gone while the request ran, so it is looked up again.
    if (const SNSContentInfo* post = FindPost(ContentID)) StartUpdateHeart(*post);
  });
  CollectHearts(ContentID, ExpectedHeart, [restart, done](bool ok) mutable {
    if (ok) restart();
    Call(done, ok);
  });
}

}  // namespace plumtail
