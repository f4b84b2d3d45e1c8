/*
 * Declares the store panel, which keeps the chosen tab, type and set between calls so that Show
 * can bring its list back.
 */
#pragma once

#include "core/player/room_item.h"
#include "home/room/editor/editor_panel.h"

namespace plumtail {

class ScrollView;

// Sells furniture, wall papers and floors.
class UI_RoomStore final : public EditorPanel {
 public:
  enum class Category : int32_t { NEW = 0, ITEM = 1, SET_LIST = 2, SET_UNIT = 3 };

  void Show() override;
  void ShowNewSlots();
  void ShowUnitSlots();
  void ShowSetList();
  void ShowSetSlots(int setId);
  // Rewrites the owned counts.
  void Refresh();
  void BuySlot(const RoomItemInfo& info);

  void OnClick_New();
  void OnClick_Set();
  void OnClick_Category(RoomItemType type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SetScroll(bool setItem);
  void ShowSlots(const Rows& rows);
  void Buy(const RoomItemInfo& info);

  Ref<ScrollView> Scroll_;
  Ref<Node> ContentsSet_;
  Ref<Node> ContentsUnit_;
  // Read only when a single type is listed; the other tabs leave it as it was.
  RoomItemType currentType_ = RoomItemType::ITEM;
  Category currentCategory_ = Category::NEW;
  // Stays 0 until a set is opened, and is read only under SET_UNIT.
  int currentSetId_ = 0;
};

}  // namespace plumtail
