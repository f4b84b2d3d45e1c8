#include "main/game.h"

#include "core/components.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

void RegisterComponents(Layouts& layouts) { RegisterCoreComponents(layouts); }

// The few calls that go up the folder order.
void ConnectHooks() {}

}  // namespace

Game::Game(EngineOptions options) : engine_(std::move(options)) {
  RegisterComponents(Layouts::Get());
  ConnectHooks();
}

void Game::Start() { Stage::Get().LoadScene("Setting"); }

}  // namespace plumtail
