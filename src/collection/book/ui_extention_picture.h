#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumtail {

class Row;

// The home screen's offer of one more picture, of a friend met on the running trip. It is rolled
// when the trip starts, announced a little later, and sold for stars until the trip ends.
class UI_ExtentionPicture final : public Component {
 public:
  // The announcement is still to be shown.
  bool isFxExtentionPicture = false;

  // Right after a trip has started: drops any older offer, and rolls for a new one.
  void CheckExtentionPicture();
  void ShowExtentionPictureFX();
  // Withdraws the offer, bought or not.
  void DestroyExtentionPicture();

  void OnClick_ExtentionPicture();

 private:
  void OnCreate() override;
  void OnStart() override;

  // Null without an offer.
  const Row* Offer() const;
  void DrawOffer();
  void SetAnnouncementPending(bool pending);
  void ShowButton();
  void OpenOffer();
  void OnOfferAnswer(bool accepted);
  void Purchase();
  void OnPurchased(bool ok);

  Ref<Node> buttonExtention_;
  Ref<Node> checkExtentionUse_;
  // Empty without an offer.
  std::string ResultExtentionPictureID_;
  bool isUpdateExtentionPicture_ = false;
};

}  // namespace plumtail
