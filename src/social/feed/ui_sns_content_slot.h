#pragma once

#include <string>

#include "core/player/feed.h"
#include "engine/scene/component.h"

namespace plumtail {

class SNS_Manager;

// One post's tile in the feed: its picture, its marks, and the hearts that it has ready.
class UI_SNS_ContentSlot final : public Component {
 public:
  Ref<SNS_Manager> theSNSManager;
  // The heart badge.
  Ref<Node> ImageHeart;
  // Also the name of the tile's node.
  std::string ContentID;
  int32_t ExpectedHeart = 0;

  void SetContentData(const std::string& postID);
  // Shows the post's hearts, and keeps them up to date until it has given them all.
  void StartUpdateHeart(const SNSContentInfo& post);
  void InitReply();
  void CheckAutoDelete();
  // The post is being opened, so its replies are no longer news.
  void ShowContentDetail();

  void CheckModeEnable(bool isEnable, bool defaultCheck);
  void OnClick_Check();
  bool IsChecked() const { return imageCheck_->IsActive(); }

  bool CheckGetHeart() const { return ExpectedHeart > 0; }
  // Collects ExpectedHeart. `done` runs even when the tile has gone meanwhile.
  void GetExpectedHeart(Callback<bool> done);

 private:
  void OnCreate() override;
  Routine Accrue();
  void ShowHearts(int32_t count);

  Ref<Node> ImageDelete_;
  Ref<Node> imageNewReply_;
  Ref<Node> imageCheck_;
  Routine accrual_;
  bool isSelectMode_ = false;
};

// Below `parent`, shows the node "Kind2" to "Kind5" that goes with a special picture's "rare".
// False when there is none.
bool ShowPictureKind(const Node& parent, const SNSContentInfo& post);

}  // namespace plumtail
