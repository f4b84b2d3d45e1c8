/*
 * Asks the player to pick an item and accepts only one owned in sufficient number. Both ways of
 * opening it end in Ask, which stores the minimum and the message before the base builds the list.
 * The list itself is not filtered by the minimum; the check is made on the tap.
 */
#include "home/items/ui_item_select.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr TextId kNeedsAtLeast{"244"};

}  // namespace

void Interface_Manager::OpenItemSelect(const std::string& text, int selectCount,
                                       bool isOnlyDecomposite, Callback<int> done) {
  Push<UI_Item_Select>("ItemSelectPanel")
      ->ShowSelectItem(text, selectCount, isOnlyDecomposite, std::move(done));
}

// The third argument chooses the overload. Pass a std::string: a bare literal converts to bool
// more readily and would select the other one.
void Interface_Manager::OpenItemSelect(const std::string& text, int selectCount,
                                       const std::string& itemType, Callback<int> done) {
  Push<UI_Item_Select>("ItemSelectPanel")
      ->ShowSelectItemByType(text, selectCount, itemType, std::move(done));
}

void UI_Item_Select::ShowSelectItem(const std::string& text, int selectCount,
                                    bool isOnlyDecomposite, Callback<int> done) {
  Ask(text, selectCount, ItemRows(isOnlyDecomposite), std::move(done));
}

void UI_Item_Select::ShowSelectItemByType(const std::string& text, int selectCount,
                                          std::string_view itemType, Callback<int> done) {
  Ask(text, selectCount, ItemRowsOfType(itemType), std::move(done));
}

void UI_Item_Select::Ask(const std::string& text, int selectCount, Rows rows, Callback<int> done) {
  selectMinCount_ = selectCount;
  Find<Label>("messageText")->SetText(text);
  ShowList(std::move(rows), std::move(done));
}

void UI_Item_Select::OnClick_ViewContentDetail(int itemID, int) {
  // The count is read anew rather than taken from the slot. With a minimum of 5, owning 5 picks
  // the item, while owning 4 brings the message and leaves the window open for another choice.
  if (MainSystem::Instance().ItemCount(itemID) >= selectMinCount_) return Pick(itemID);
  PlaySE("cancel");
  Ui().OpenDialogue(Text(kNeedsAtLeast, selectMinCount_));
}

}  // namespace plumtail
