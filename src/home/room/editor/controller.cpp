/*
 * Carries the selected piece over the grid and hands the player's choice to the callbacks that
 * RoomEditor_Manager sets. SetTarget opens this controller, BeginDrag and EndDrag switch between
 * following the pointer and resting beside the piece, and ClearTarget closes it. While the piece
 * is dragged only its position changes; tile_ is settled when the drag ends, and the ok button
 * shows whether the piece fits there.
 */
#include "home/room/editor/controller.h"

#include <algorithm>

#include "core/data/lookups.h"
#include "core/sound/sound_system.h"
#include "engine/scene/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "home/room/editor/room_window.h"
#include "home/room/item.h"
#include "home/room/room_view.h"

namespace plumtail {
namespace {

constexpr TextId kComfortGain{"277"};

// A drag within a tenth of the screen from either side scrolls the room.
constexpr float kBorderRight = kCanvasSize.x * 0.4f;
// x is 0 in the middle: a canvas 1000 wide has its borders at -400 and 400.
constexpr float kBorderLeft = -kBorderRight;

// The piece's own place is first, so that it wins a tie.
constexpr Point kSnapSteps[] = {{0, 0},   {0, -1}, {-1, 0}, {0, 1}, {1, 0},
                                {-1, -1}, {-1, 1}, {1, 1},  {1, -1}};

}  // namespace

void Controller::OnCreate() {
  Manager_ = Owner().GetAbove<RoomWindow>();
  OnTap(*this, "okButton", [this] { OnClick_Ok(); });
  OnTap(*this, "ButtonFlip", [this] { OnClick_Flip(); });
  OnTap(*this, "ButtonCancel", [this] { OnClick_Cancel(); });
  OnTap(*this, "ButtonPutAway", [this] { OnClick_Inventory(); });
}

TileParent& Controller::Tiles() const { return *Manager_->Room().Tiles; }

bool Controller::SetTarget(Item& target) {
  if (target_) return false;
  target_ = target;
  target.SetDragHandlers(Guard([this](Vec2 pressed_at) { BeginDrag(pressed_at); }),
                         Guard([this] { EndDrag(); }));
  target.ControlSelect();
  // Found before ShowWhetherItFits, which reads it.
  tile_ = Tiles().GetNearestPosition(target.Owner().Position());
  Find<Label>("textComfortable")->SetText(Text(kComfortGain, target.Info.Score));
  ShowWhetherItFits();
  ActiveImages(true);
  FollowTarget();
  SetActive(true);
  return true;
}

void Controller::ClearTarget() {
  if (target_) target_->SetDragHandlers({}, {});
  target_ = nullptr;
  moving_ = false;
  SetActive(false);
}

void Controller::Cancel() {
  if (target_) Call(onClickCancel, *target_);
}

void Controller::BeginDrag(Vec2 pressed_at) {
  moving_ = true;
  ActiveImages(false);
  RefreshVectors();
  // Added to the pointer later, so the piece keeps its distance instead of jumping: a piece at
  // (100, 50) pressed at (90, 40) gives (10, 10).
  dragOffset_ = target_->Owner().WorldPosition() - pressed_at;
}

void Controller::EndDrag() {
  moving_ = false;
  ActiveImages(true);
  // With no tile near, the last one stays, so tile_ is not emptied by a drag.
  if (const Ref<Tile> nearest = Tiles().GetNearestPosition(target_->Owner().Position())) {
    tile_ = nearest;
  }
  ShowWhetherItFits();
  target_->MoveToTile(*tile_);
}

void Controller::OnFrame() {
  if (!target_) return;
  if (moving_) {
    FollowPointer();
  } else {
    FollowTarget();
  }
}

// One step a frame, so the piece is always on the grid's lines.
void Controller::FollowPointer() {
  const Vec2 pointer = Input::Get().Pointer();
  if (pointer.x < kBorderLeft) Manager_->ForceScroll(-1);
  if (pointer.x > kBorderRight) Manager_->ForceScroll(1);
  // Scrolling moves the grid in the world, so the places are worked out after it.
  RefreshVectors();
  const Vec2 nearest = GetNearestGridPosition(pointer + dragOffset_);
  if (nearest != vecs_.front()) target_->Owner().SetWorldPosition(nearest);
}

// The buttons hang from the piece's front corner, but never leave the room that their parent has.
void Controller::FollowTarget() {
  const Vec2 corner = target_->Owner().ToWorld().Apply({0, -TileEditor::height});
  const Rect area = Owner().Parent()->WorldBounds();
  const Rect own = Owner().LocalRect();
  // An area from 0 to 1000 and buttons from -100 to 100 about their origin leave 100 to 900, so a
  // corner at 950 is held at 900.
  Owner().SetWorldPosition(glm::clamp(corner, area.min - own.min, area.max - own.max));
}

void Controller::RefreshVectors() {
  const Vec2 place = target_->Owner().Position();
  const Transform to_world = Tiles().Owner().ToWorld();
  // Steps are added in the grid's own space and then converted, so the room's zoom and scroll are
  // taken in.
  std::ranges::transform(kSnapSteps, vecs_.begin(), [&](Point step) {
    return to_world.Apply(place + TileEditor::Step(step.X, step.Y));
  });
}

Vec2 Controller::GetNearestGridPosition(Vec2 input) const {
  return std::ranges::min(vecs_, {}, [input](Vec2 point) { return glm::distance(point, input); });
}

void Controller::ActiveImages(bool active) { Find("imagesHideOnDrag")->SetActive(active); }

void Controller::ShowWhetherItFits() {
  Find("okButton")->SetActive(Tiles().CanInstall(*target_, *tile_));
}

void Controller::OnClick_Ok() {
  if (moving_) return;
  PlaySE("touch");
  // A piece put back where it was counts as cancelled, so no move is asked for.
  if (target_->SameTile(*tile_)) {
    Cancel();
  } else if (Tiles().CanInstall(*target_, *tile_)) {
    Call(onClickOK, *target_, *tile_);
  }
}

void Controller::OnClick_Flip() {
  PlaySE("touch");
  target_->Flip();
  ShowWhetherItFits();
}

void Controller::OnClick_Cancel() {
  PlaySE("touch");
  Cancel();
}

void Controller::OnClick_Inventory() {
  PlaySE("touch");
  if (!moving_) Call(onClickInven, *target_);
}

}  // namespace plumtail
