#pragma once

#include <string>

#include "core/player/feed.h"
#include "ui/views/picture_layer.h"
#include "ui/window.h"

namespace plumtail {

class Row;
class UI_SNS_ContentSlot;

// One post, opened from its tile: the picture with its words, its hearts and the cats' replies. It
// works from the post's record, since the feed may build its tiles anew at any time.
class UI_SNS_ContentView final : public Window {
 public:
  void ShowContents(const std::string& postID, Ref<UI_SNS_ContentSlot> tile);

 private:
  void OnCreate() override;
  void ShowReplies(SNSContentInfo& post);
  Routine KeepHeartsCurrent();
  void ShowHearts(const SNSContentInfo& post);

  void OnClick_HeartIcon();
  void OnHeartsCollected();
  void OnClick_DeleteContent();
  void DeletePost();
  void OnClick_AutoDelete(bool on);
  void OnClick_ShareSNS();
  void OnClick_FullScreenPicture();
  void OnClick_CollectionDetailView();

  const Row& Picture() const;
  const PictureLayers& Layers() const;
  // The tile that shows the post now; empty when the feed's page has none.
  Ref<UI_SNS_ContentSlot> Tile() const;

  std::string LoadContentID_;
  std::string LoadPictureID_;
  Ref<UI_SNS_ContentSlot> GetSlotObject_;
  Ref<Node> ContentHeartIcon_;
};

}  // namespace plumtail
