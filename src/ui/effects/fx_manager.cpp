#include "ui/effects/fx_manager.h"

#include "engine/chance.h"
#include "engine/layout/layouts.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/input.h"

namespace plumtail {

FX_manager& FX_manager::Instance() {
  if (!instance_) Instantiate("FlyingEffects");
  return *instance_;
}

void FX_manager::OnCreate() {
  instance_ = *this;
  fx_Heart_.effects = Find("fx_Heart")->Children();
  fx_Cash_.effects = Find("fx_Cash")->Children();
}

void FX_manager::Fly(Pool& pool, Vec2 start, Vec2 target, int count) {
  // Beyond one round of the pool, each further effect would only replace one of this same burst.
  const int flights = std::min<int>(count, pool.effects.size());
  if (flights > 0) pool.index = (pool.index + count - flights) % pool.effects.size();
  for (int i = 0; i < flights; ++i) {
    const Ref<Node> effect = pool.effects[pool.index];
    pool.index = (pool.index + 1) % pool.effects.size();
    const Vec2 scatter{RandomFloat(-100, 100), RandomFloat(-20, 20)};
    effect->SetActive(true);
    effect->SetWorldPosition(count == 1 ? start : start + scatter);
    MoveToWorld(*effect, target,
                {.seconds = RandomFloat(0.8f, 1.2f), .ease = Ease::InOutQuart, .done = [effect] {
                   effect->SetActive(false);
                 }});
  }
}

void TouchFxManager::OnCreate() {
  Owner().KeepAcrossScenes();
  effect_ = Find<SkeletonView>("Burst");
}

void TouchFxManager::OnFrame() {
  if (Input::Get().WasPressed()) {
    Node& node = effect_->Owner();
    node.rotation = std::fmod(node.rotation + RandomInt(0, 360), 360.f);
    node.SetWorldPosition(Input::Get().Pointer());
    effect_->Play("animation", false);
  }
  effect_->SetActive(effect_->IsPlaying());
}

}  // namespace plumtail
