#include "social/story/tutorial_overlay.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/sound/sound_system.h"
#include "engine/motion/animator.h"
#include "engine/scene/stage.h"
#include "engine/widgets/box.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "social/feed/followers.h"
#include "social/story/pointer_place.h"
#include "social/story/story_pages.h"
#include "ui/views/typing_text.h"

namespace plumtail {
namespace {

constexpr float kFocusSeconds = 0.5f;

// The player cannot scroll while the overlay is up.
void ScrollIntoView(const Node& target) {
  if (const auto view = target.GetAbove<ScrollView>()) view->Reveal(target);
}

void LayOver(Node& node, const Node& target) {
  node.SetSize(target.WorldBounds().Size());
  node.SetWorldPosition(target.WorldCenter());
}

// How far from a control the pointer may stand, whichever side it takes.
constexpr float kPointerRoom = 200;
// A control as small as this is one to press; a larger one is a row of a list, or a card.
constexpr float kControlSize = 160;
// A control's bounds hold a margin around what it shows.
constexpr float kControlMargin = 8;
// A box this much larger than the words that it holds is their ribbon, badge or tag.
constexpr float kSnugShare = 1.6f;

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

// What the player reads and presses in a label: its words, or the ribbon or badge around them.
Rect ReadArea(const Label& label) {
  const Node& node = label.Owner();
  const Ref<Node> parent = node.Parent();
  if (parent && parent->Get<Box>() &&
      Area(parent->WorldBounds()) <= kSnugShare * Area(node.WorldBounds())) {
    return parent->WorldBounds();
  }
  return WordsBounds(label);
}

// The places that the pointer could cover: the words on the screens and the small controls, but
// for those under a window that lies over them, and the tutorial's own box.
std::vector<Rect> CoveredAround(const Rect& area, const Node& target, const Node& overlay,
                                const Node& dialogue) {
  struct Seen {
    Rect rect;
    size_t order;  // In which it is drawn.
  };
  std::vector<Seen> seen;
  std::vector<Seen> covers;
  size_t order = 0;
  Stage::Get().Root().FindActive([&](Node& node) {
    ++order;
    if (node.IsInside(overlay) || node.WorldBounds().Intersection(area).IsEmpty()) return false;
    if (node.blocks_input) covers.push_back({node.WorldBounds(), order});
    const Rect bounds = node.WorldBounds();
    if (node.Get<Button>() && !node.IsInside(target) && !target.IsInside(node) &&
        glm::all(glm::lessThanEqual(bounds.Size(), Vec2(kControlSize)))) {
      seen.push_back({bounds.Grown(-kControlMargin), order});
    }
    const Ref<Label> label = node.Get<Label>();
    if (!label || label->GetText().empty()) return false;
    const Rect ink = ReadArea(*label);
    if (!ink.IsEmpty()) seen.push_back({ink, order});
    return false;
  });

  std::vector<Rect> shown;
  if (dialogue.IsActiveInScene()) shown.push_back(dialogue.WorldBounds());
  for (const Seen& place : seen) {
    const auto hides = [&](const Seen& cover) {
      return cover.order > place.order && cover.rect.Contains(place.rect.Center());
    };
    if (std::ranges::none_of(covers, hides)) shown.push_back(place.rect);
  }
  return shown;
}

// The frame lies over the control, and its pointer takes the side where it covers nothing.
void Surround(Node& frame, const Node& target, const Node& overlay, const Node& dialogue) {
  LayOver(frame, target);
  const Rect bounds = target.WorldBounds();
  Node& pointer = *frame.Find("Pointer");
  const Vec2 size = pointer.Find("PointerImage")->Size();
  const PointerPlace place = PlacePointer(
      bounds, size, CoveredAround(bounds.Grown(kPointerRoom), target, overlay, dialogue));
  pointer.SetPosition(place.offset);
  pointer.rotation = place.rotation;
  pointer.scale = Vec2(place.scale);
}

}  // namespace

void TutorialOverlay::OnCreate() {
  BackgrounPanel_ = Find("BackgrounPanel");
  dialoguePosition_ = Find("dialoguePosition");
  dialogueAnimator_ = dialoguePosition_->Require<Animator>();
  textDialogue_ = Find<TypingText>("textDialogue");
  buttonNextDialogue_ = Find("buttonNextDialogue");
  focusIcon_ = Find("focusIcon");
  markerIcon_ = Find("markerIcon");
  OnTap(*this, "buttonNextDialogue", [this] { OnClick_NextDialogue(); });
  OnTap(*this, "focusIcon", [this] { OnClick_Focus(); });
  Handle("OnCompleteDialogue", [this] { Finish(); });
}

void TutorialOverlay::FollowTargets() {
  if (focusTarget_) Surround(*focusIcon_, *focusTarget_, Owner(), *dialoguePosition_);
  if (marker_target_) Surround(*markerIcon_, *marker_target_, Owner(), *dialoguePosition_);

  const Ref<Node> lit = focusTarget_ ? focusTarget_ : marker_target_;
  Node& spotlight = *BackgrounPanel_->Find("Spotlight");
  BackgrounPanel_->Find("Veil")->SetActive(!lit);
  spotlight.SetActive(bool(lit));
  if (lit) LayOver(spotlight, *lit);
}

void TutorialOverlay::Clear() {
  BackgrounPanel_->SetActive(false);
  dialoguePosition_->SetActive(false);
  buttonNextDialogue_->SetActive(false);
  focusIcon_->SetActive(false);
  focusTarget_ = nullptr;
  isFocusTouch_ = true;
  FollowTargets();
}

void TutorialOverlay::Finish() {
  Clear();
  Call(std::exchange(done_, {}));
}

// --- The dialogue

void TutorialOverlay::TutorialDialogue(std::string_view key, Callback<> done) {
  done_ = std::move(done);
  tutoDialogue_ = RowsInLanguage("tutorial", "step", key);
  if (tutoDialogue_.empty()) {
    LogWarning("The tutorial lacks the dialogue \"{}\"", key);
    return Finish();
  }
  Find<Image>("Portrait")->SetSprite(ProfilePicture(MyCat()));
  BackgrounPanel_->SetActive(true);
  dialoguePosition_->SetActive(true);
  buttonNextDialogue_->SetActive(true);
  dialogueAnimator_->Trigger("open");
  nowPage_ = 0;
  ShowTutorialDialogue();
}

void TutorialOverlay::ShowTutorialDialogue() {
  Find("MoreMark")->SetActive(false);
  if (nowPage_ == tutoDialogue_.size()) {
    buttonNextDialogue_->SetActive(false);
    return dialogueAnimator_->Trigger("close");
  }
  const Row& page = tutoDialogue_[nowPage_];
  const std::string& place = page["pos_y"];
  if (place == "Top") dialoguePosition_->SetPosition(Find("topPosition")->Position());
  if (place == "Center") dialoguePosition_->SetPosition(Vec2(0));
  if (place == "Bottom") dialoguePosition_->SetPosition(Find("bottomPosition")->Position());
  Find<Label>("textName")->SetText(PageWords(page, "name"));
  textDialogue_->Type(PageWords(page, "text"), [this] { Find("MoreMark")->SetActive(true); });
}

void TutorialOverlay::OnClick_NextDialogue() {
  PlaySE("touch");
  if (textDialogue_->IsTyping()) return textDialogue_->Finish();
  ++nowPage_;
  ShowTutorialDialogue();
}

// --- The focus and the marker

void TutorialOverlay::ShowFocus(Ref<Node> target, Callback<> tapped) {
  done_ = std::move(tapped);
  focusTarget_ = target;
  if (target) {
    ScrollIntoView(*target);
  } else {
    focusIcon_->SetPosition(Vec2(0));
  }
  FollowTargets();
  BackgrounPanel_->SetActive(true);
  focusIcon_->SetActive(true);
  focusIcon_->scale = Vec2(0);
  ScaleTo(*focusIcon_, Vec2(1), {.seconds = kFocusSeconds, .ease = Ease::OutBack, .done = [this] {
                                   OnCompleteShowFocus();
                                 }});
}

void TutorialOverlay::OnClick_Focus() {
  if (isFocusTouch_) return;
  PlaySE("touch");
  Finish();
}

void TutorialOverlay::ShowMarker(Ref<Node> target) {
  marker_target_ = target;
  markerIcon_->SetActive(bool(target));
  if (target) ScrollIntoView(*target);
  FollowTargets();
}

void TutorialOverlay::HideMarker() { ShowMarker(nullptr); }

}  // namespace plumtail
