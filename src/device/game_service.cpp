#include "device/game_service.h"

#include "engine/os/bridge.h"

namespace plumtail {

void InstallGameService() {
  Bridge& bridge = Bridge::Get();
  bridge.Serve("GameService", "IsSignedIn", [](const Bridge::Arguments&) { return false; });
  bridge.Serve("GameService", "CurrentPlayer", [](const Bridge::Arguments&) { return ""; });
}

}  // namespace plumtail
