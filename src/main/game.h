#pragma once

#include <optional>

#include "engine/engine.h"
#include "server/local_server.h"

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
  // Starts the local server if the settings leave an address empty, and fills in its own.
  EngineOptions WithServer(EngineOptions options);

  std::optional<LocalServer> server_;
  Engine engine_;
};

}  // namespace plumtail
