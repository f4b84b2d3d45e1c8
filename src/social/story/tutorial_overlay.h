#pragma once

#include <string_view>

#include "core/data/row.h"
#include "engine/scene/component.h"

namespace plumtail {

class Animator;
class TypingText;

// What a tutorial shows over the real screens: the cat's words, a focus that must be tapped, and a
// marker that only points. While it is up, no tap reaches the screens beneath.
class TutorialOverlay final : public Component {
 public:
  // Puts the dialogue and the focus away. The marker stays.
  void Clear();

  // `done` runs once the last page has been read and the box has closed.
  void TutorialDialogue(std::string_view key, Callback<> done);
  // The tap is not passed on to the target. Without a target the focus stands in the middle, so
  // that the tutorial can still go on.
  void ShowFocus(Ref<Node> target, Callback<> tapped);
  void ShowMarker(Ref<Node> target);
  void HideMarker();

 private:
  void OnCreate() override;
  void OnFrame() override { FollowTargets(); }

  void FollowTargets();
  void ShowTutorialDialogue();
  void OnClick_NextDialogue();
  void OnCompleteShowFocus() { isFocusTouch_ = false; }
  void OnClick_Focus();
  void Finish();

  Ref<Node> BackgrounPanel_;
  Ref<Node> dialoguePosition_;
  Ref<Animator> dialogueAnimator_;
  Ref<TypingText> textDialogue_;
  Ref<Node> buttonNextDialogue_;
  Ref<Node> focusIcon_;
  Ref<Node> markerIcon_;

  Callback<> done_;
  Rows tutoDialogue_;
  size_t nowPage_ = 0;
  Ref<Node> focusTarget_;
  Ref<Node> marker_target_;
  // Taps on the focus are ignored.
  bool isFocusTouch_ = true;
};

}  // namespace plumtail
