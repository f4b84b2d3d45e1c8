#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// Lets the mailman come and go on the home map, and marks him while he has a free piece.
class Mailman_Manager final : public Component {
 public:
  // Works out again whether he has any reason to come.
  void CheckMailmanEnable();

  void OnClick_OpenMailman();

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine ComeAndGo();

  Ref<Node> mailmanOnMap_;
  Ref<Node> mailmanAlert_;
  bool isCondition_ = false;
};

}  // namespace plumtail
