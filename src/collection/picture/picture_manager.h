#pragma once

#include "collection/picture/picture_rewards.h"
#include "core/data/row.h"
#include "core/player/trip.h"
#include "ui/views/picture_layer.h"
#include "ui/window.h"

namespace plumtail {

// The window in which MainSystem's RewardPictureList is taken. The picture is first posted to the
// feed and then acquired, which books it and its cats. Should the game end in between, the next
// attempt finds the post and acquires what that shows.
class Picture_Manager final : public Window {
 public:
  // The completion runs once the window has closed and its rewards have been announced.
  void ShowPicture(Callback<> resultHandler);
  void OnClick_AutoDelete(bool set);
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void ShowCaption();
  void ShowRemoveItems();
  void ConnectUploadSNSContent(const PictureLayers& layers);
  void TakePicture();
  void ShowFX();
  void ShowPickupItemInfo();
  void OnCompleteResultItem();

  Callback<> resultHendlerGameManager_;
  PictureData data_;
  Row picture_;
  TripFinds finds_;
};

}  // namespace plumtail
