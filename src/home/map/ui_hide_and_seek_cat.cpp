/*
 * Draws which friend hides on the map and keeps that cat's look going. SetHideAndSeek stores the
 * drawn row in nowCatData before SetRandomAnimation reads the skeleton name from it, so the draw
 * has to come before the look.
 */
#include "home/map/ui_hide_and_seek_cat.h"

#include "core/data/lookups.h"
#include "core/data/weighted_draw.h"
#include "core/main_system.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/stage.h"
#include "home/map/event_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kEventFactor{"hide_event_value"};
constexpr char kWeightColumn[] = "hide_prob";
constexpr int kPlainWeight = 10;
constexpr IntRange kRestartSeconds{6, 9};

}  // namespace

void ShowMapFigure(SkeletonView& view, const std::string& name) {
  view.SetSkeleton(MainSystem::Instance().HideAndSeekSkeletonData(name));
  // The stand-in for a missing skeleton lacks the animation, and sits still.
  if (view.HasAnimation(name)) view.Play(name);
}

Rows UI_HideAndSeekCat::Candidates() {
  const Ref<Event_Manager> events = FindInScene<Event_Manager>();
  Rows catDB;
  for (const Row& cat : Db().DB_CatByIndex) {
    if (cat["hide_and_seek"] != "1") continue;
    // With a factor of 2.5 a cat with a story weighs lround(10 * 2.5) = 25 against 10 for a plain
    // one.
    const float factor = events->CheckCatEvent(cat["id"]) ? SettingFloat(kEventFactor) : 1;
    catDB.emplace_back(cat).Set(kWeightColumn, std::to_string(std::lround(kPlainWeight * factor)));
  }
  return catDB;
}

bool UI_HideAndSeekCat::SetHideAndSeek() {
  const Rows catDB = Candidates();
  if (!HasWeight(catDB, kWeightColumn)) return false;
  nowCatData = Db().DB_CatByID[MainSystem::Get_ProbValue(catDB, "id", kWeightColumn)];
  SetRandomAnimation();
  return true;
}

void UI_HideAndSeekCat::SetRandomAnimation() {
  // Each run books the next, so stopping the pending one first keeps a single chain.
  StopAnimation();
  ShowMapFigure(*Find<SkeletonView>("spineFriendCat"), nowCatData["hide_sprite"]);
  resetTimer_ = After(kRestartSeconds.Draw(), [this] { SetRandomAnimation(); });
}

}  // namespace plumtail
