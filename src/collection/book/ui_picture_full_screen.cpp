/*
 * Shows a picture's layers with a badge for its kind, and closes in two steps: DestoryUI starts
 * the animation, and the OnClosed signal destroys the window.
 */
#include "collection/book/ui_picture_full_screen.h"

#include "core/player/collection.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "ui/interface_manager.h"
#include "ui/views/layered_picture.h"

namespace plumtail {

void Interface_Manager::OpenFullScreenPicture(const PictureLayers& layers,
                                              const std::string& kind) {
  Push<UI_Picture_FullScreen>("FullScreenPicture")->ShowPicture(layers, kind);
}

void UI_Picture_FullScreen::OnCreate() {
  OnTap(*this, "ButtonClose", [this] {
    // Further taps during the closing animation must not trigger it again.
    if (!isClose_) OnClick_Close();
  });
  Handle("OnClosed", [this] { Destroy(); });
}

void UI_Picture_FullScreen::ShowPicture(const PictureLayers& layers, std::string_view kind) {
  Find<LayeredPicture>("ImageLayers")->Layers = layers;
  // Each badge is set on or off, and a kind that matches none of the four shows no badge.
  Find("RareIcons")->SetActive(kind == kRarePicture);
  Find("FriendshipIcons")->SetActive(kind == kFriendshipPicture);
  Find("PuzzleIcons")->SetActive(kind == kPuzzlePicture);
  Find("EventPhotoIcons")->SetActive(kind == kEventPicture);
}

void UI_Picture_FullScreen::DestoryUI() {
  isClose_ = true;
  Owner().Require<Animator>()->Trigger("close");
}

}  // namespace plumtail
