#pragma once

#include <string>

#include "ui/window.h"

namespace plumtail {

class Row;

// The cats that follow the player's feed. Closing it goes back to the feed.
class UI_SNS_CatList final : public Window {
 public:
  void ShowFollowers();
  void DestoryUI() override;

 private:
  void OnCreate() override;
};

// One follower, with a way to its stories.
class UI_SNS_CatListSlot final : public Component {
 public:
  void Show(const Row& catData);

 private:
  void OnCreate() override;
  void OnClick_EventList();

  std::string cat_id_;
};

}  // namespace plumtail
