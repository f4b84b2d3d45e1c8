#pragma once

#include "engine/scene/component.h"

// The two scenes that run once in a process.
namespace plumtail {

// Gives MainSystem the build's settings, the saved identity and the saved options.
class Scene_Setting final : public Component {
 private:
  void OnStart() override;
  static void LoadStartScene();
};

// Picks a language, and makes the texts that are needed before any download.
class Scene_Start final : public Component {
 private:
  void OnStart() override;
};

}  // namespace plumtail
