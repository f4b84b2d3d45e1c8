#pragma once

#include "engine/engine.h"

namespace plumtail {

// The whole game put together: the engine, with every component registered and every hook
// connected.
class Game {
 public:
  // Throws SetupError. The stage stays empty until Start.
  explicit Game(EngineOptions options);

  // Loads the first scene.
  void Start();

 private:
  Engine engine_;
};

}  // namespace plumtail
