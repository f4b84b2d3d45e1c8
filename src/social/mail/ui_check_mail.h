#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// The badge on the mail button: the server holds mail that the player has not seen.
class UICheckMail final : public Component {
 public:
  void ShowNewIcon(bool show) { Find("alertIcon")->SetActive(show); }

 private:
  void OnCreate() override { ShowNewIcon(false); }
};

}  // namespace plumtail
