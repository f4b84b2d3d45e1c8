#pragma once

#include <string>

#include "core/data/row.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumtail {

// One ticket on offer. It keeps its icon until the offers change.
class UI_Trip_TicketListSlot final : public Component {
 public:
  void InitSlot(bool isResetList, const Row& itemData, Callback<SpritePtr, Row> onClickResult);
  void OnClick_Item();

 private:
  void OnCreate() override;
  std::string SpriteKey() const;
  void SetSlotSprite();

  Callback<SpritePtr, Row> OnClickResult_;
  std::string spriteName_;
  Row itemData_;
};

}  // namespace plumtail
