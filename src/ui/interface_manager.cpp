/*
 * Tracks the open windows in a stack, newest last, and decides what a press of the back key does.
 * OnFrame takes the key when nothing holds it back, and OnBackKey then closes the top window,
 * closes the feed or offers to quit. Windows may be destroyed without leaving the stack, so its
 * entries are filtered with IsGone before they are counted or closed.
 */
#include "ui/interface_manager.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

constexpr TextId kQuitQuestion{"88"};
constexpr TextId kQuit{"89"};
constexpr TextId kToTitle{"90"};
constexpr TextId kCancel{"3"};

constexpr double kBackKeyRest = 0.5;

bool IsGone(const Ref<Window>& window) { return !window || window->Owner().IsDestroyed(); }

// Tutorials and stories cannot be left half-way.
bool IsPlayerBeingLed() {
  const Tuto_Manager& tutorial = Tuto_Manager::Instance();
  return Stage::Get().SceneName() == "Game" &&
         (!tutorial.isCompleteTutorialForNewGame || tutorial.isTutorialForFilmeIng ||
          tutorial.isTutorialForMyRoomIng || MainSystem::Instance().isNowRunEvent);
}

}  // namespace

Interface_Manager& Interface_Manager::Instance() {
  // Relies on Instantiate() running OnCreate, which sets instance_ before it is dereferenced.
  if (!instance_) Instantiate("Interface");
  return *instance_;
}

void Interface_Manager::OnCreate() {
  // A second copy destroys itself, so the first keeps its stack and flags.
  if (instance_) return Destroy();
  instance_ = *this;
  Owner().KeepAcrossScenes();
  UI_Loading_ = Find("UI_Loading");
}

void Interface_Manager::ShowLoading(bool show) { UI_Loading_->SetActive(show); }

bool Interface_Manager::isShowLoading() const { return UI_Loading_->IsActive(); }

bool Interface_Manager::isInterfaceOnScreen() const {
  return isSNSScreen || isLockBackKey || isShowLoading() || !OpenWindows().empty();
}

// Tolerates one open window while isRoomEdit is set and none otherwise. Unlike
// isInterfaceOnScreen, it ignores the loading cover.
bool Interface_Manager::isDestroyAds() const {
  return !isSNSScreen && !isLockBackKey && OpenWindows().size() <= (isRoomEdit ? 1u : 0u);
}

std::vector<Ref<Window>> Interface_Manager::OpenWindows() const {
  std::vector<Ref<Window>> windows = stack_;
  std::erase_if(windows, IsGone);
  return windows;
}

void Interface_Manager::CloseWindowStep(bool callDestory) {
  std::erase_if(stack_, IsGone);
  if (stack_.empty()) return;
  // Taken off the stack before DestoryUI, whose answer callback may push a new window; popping
  // afterwards would remove that one instead. With callDestory false the window is only forgotten,
  // not torn down.
  const Ref<Window> top = stack_.back();
  stack_.pop_back();
  if (callDestory) top->DestoryUI();
}

void Interface_Manager::ResetWindowStep() {
  // DestoryUI is not called here, so no dialog answers because of a reset.
  stack_.clear();
  isLockBackKey = isSNSScreen = isRoomEdit = false;
  ShowLoading(false);
}

void Interface_Manager::PushWindowExternal(Window& window) {
  std::erase_if(stack_, IsGone);
  // Removing an earlier entry keeps a window on the stack once, and moves a reused one to the top.
  RemoveWindow(window);
  stack_.push_back(window);
  // A window that is reused must also come back in front of those opened since.
  window.Owner().SetSiblingIndex(INT_MAX);
}

bool Interface_Manager::RemoveWindow(const Window& window) {
  return std::erase_if(stack_, [&](const Ref<Window>& open) { return open && &*open == &window; }) >
         0;
}

Callback<> Interface_Manager::LockBackKey() {
  // A flag and not a count: if two windows lock, the first completion unlocks for both.
  isLockBackKey = true;
  return Guard([this] { OnCompleteUnlockBackKey(); });
}

// TakeBackKey() is tested last, so a press is not taken during the rest, a lock or a tutorial.
void Interface_Manager::OnFrame() {
  // A locked key is left for the window that locked it, which may read it itself.
  if (isBackKey_ || isLockBackKey || IsPlayerBeingLed() || !Input::Get().TakeBackKey()) return;
  isBackKey_ = true;
  After(kBackKeyRest, [this] { isBackKey_ = false; });
  OnBackKey();
}

// With the cover up the quit dialog is offered even if windows are open, since the cover blocks
// them but not dialogs. The feed is closed only when there is neither a cover nor a window.
void Interface_Manager::OnBackKey() {
  if (!OpenWindows().empty() && !isShowLoading()) {
    PlaySE("cancel");
    CloseWindowStep(true);
  } else if (!isSNSScreen || isShowLoading()) {
    OpenQuitDialog();
  } else {
    PlaySE("cancel");
    Call(close_feed);
  }
}

void Interface_Manager::OpenQuitDialog() {
  const std::string& scene = Stage::Get().SceneName();
  // Needed because under the cover a further press comes here again instead of closing the dialog,
  // and would stack a second one.
  const bool isQuitWindow = !IsGone(quitWindow_);
  if (isQuitWindow || (scene != "Game" && scene != "Title")) return;
  OpenSelectButtons(Text(kQuitQuestion), {Text(kQuit), Text(kToTitle), Text(kCancel)},
                    Guard([this](const std::string& label) { OnQuitAnswer(label); }), 2);
  // OpenSelectButtons has just pushed the dialog, so it is the last entry.
  quitWindow_ = stack_.back();
}

// Answers are compared by label text, so the three texts must differ. The cancel label, index 2,
// matches neither branch and changes nothing.
void Interface_Manager::OnQuitAnswer(const std::string& label) {
  if (label == Text(kQuit)) {
    Engine::Get().Quit();
  } else if (label == Text(kToTitle)) {
    ShowLoading(false);
    MainSystem::Instance().LoadScene("Update");
  }
}

}  // namespace plumtail
