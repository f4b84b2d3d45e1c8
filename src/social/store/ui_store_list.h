#pragma once

#include <map>
#include <string>

#include "core/data/row.h"
#include "core/enums.h"
#include "ui/window.h"

namespace plumtail {

class ScrollView;

// The store: stars and the pass for real money, hearts and items for stars, and the carpenter's
// materials, which are shown without the tabs.
class UI_Store_List final : public Window {
 public:
  void InitStorePanel(Enums::StoreType type);

  void OnClick_Menu(Enums::StoreType type);
  void OnClick_Menu_cash();
  void OnClick_Menu_heart() { ShowTab(Enums::StoreType::heart); }
  void OnClick_Menu_item() { ShowTab(Enums::StoreType::item); }
  // Hides the cover and lists the stars, leaving the tabs as they are.
  void ResultStoreConnect();
  // Does nothing for the materials, which have no tab.
  void TurnTo(Enums::StoreType type);

  // Builds the list anew.
  void ShowStore(Enums::StoreType type);

  // Starts buying the offer that a row has chosen.
  void OnClick_Item(const Node& row, const Row& goods);

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;

  void ShowTab(Enums::StoreType type);
  void CreateSlot(const Row& goods);

  void BuyWithMoney();
  void OnCompleteBuyRealMoney(bool ok, const std::string& error);

  void OnCompleteNormalItem();
  // Keeps the purchase running until the server call that gets this handler is answered.
  Callback<bool> AwaitAnswer(Callback<> bought);
  void OnHeartsBought();
  void OnItemBought(int id, int count);
  void OnMaterialBought(int id, int count);

  Ref<ScrollView> ContentListPanel_;
  float list_top_without_tabs_ = 0;
  std::map<Enums::StoreType, Rows> storeDB_;
  Enums::StoreType listType_ = Enums::StoreType::cash;

  bool isRunPurchase_ = false;
  Row buyItemData_;
  // Where the bought hearts or stars fly from.
  Vec2 buyItemTransformPosition_{};
};

}  // namespace plumtail
