#include "ui/effects/fx_manager.h"

#include <algorithm>

#include "engine/chance.h"
#include "engine/layout/layouts.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"

namespace plumtail {

FX_manager& FX_manager::Instance() {
  if (!instance_) Instantiate("FlyingEffects");
  return *instance_;
}

void FX_manager::OnCreate() {
  instance_ = *this;
  fx_Heart_.effects = Find("fx_Heart")->Children();
  fx_Cash_.effects = Find("fx_Cash")->Children();
  layer_ = Owner().layer;
  window_layer_ = Layouts::Get().ThemeLayer("window");
}

// A window or a dialog that opens while hearts are on their way covers them, as it covers all that
// was there before it: the flights go just under the lowest of those that came since they set off.
// What comes under the windows, such as a helper made on first use, leaves them where they are.
void FX_manager::OnFrame() {
  Node& flights = Owner();
  const auto flying = [](const Pool& pool) {
    return std::ranges::any_of(pool.effects,
                               [](const Ref<Node>& effect) { return effect->IsActive(); });
  };
  if (!flying(fx_Heart_) && !flying(fx_Cash_)) return;
  // The stage draws the top of the scene by layer, and within a layer in order.
  const auto place = [](const Node& node) { return std::pair(node.layer, node.SiblingIndex()); };
  Ref<Node> lowest;
  for (const Ref<Node>& node : Stage::Get().Root().Children()) {
    if (&*node == &flights || !node->IsActive() || node->layer < window_layer_ ||
        place(*node) > place(flights) || std::ranges::find(shown_, node) != shown_.end()) {
      continue;
    }
    if (!lowest || place(*node) < place(*lowest)) lowest = node;
  }
  if (!lowest) return;
  flights.layer = lowest->layer;
  const int under = lowest->SiblingIndex();
  flights.SetSiblingIndex(flights.SiblingIndex() < under ? under - 1 : under);
}

void FX_manager::Fly(Pool& pool, Vec2 start, Vec2 target, int count) {
  // Beyond one round of the pool, each further effect would only replace one of this same burst.
  const int flights = std::min<int>(count, pool.effects.size());
  if (flights > 0) {
    pool.index = (pool.index + count - flights) % pool.effects.size();
    Node& top = Stage::Get().Root();
    shown_.clear();
    Stage::ForEachActiveChild(top, [this](Node& node) { shown_.push_back(node); });
    Owner().layer = layer_;
    Owner().SetSiblingIndex(static_cast<int>(top.Children().size()));
  }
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
