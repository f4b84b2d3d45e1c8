#pragma once

#include <string>

#include "core/data/row.h"
#include "ui/window.h"

namespace plumtail {

class SkeletonView;

// The mailman's window. He hands over the free piece if one is due, and sells more. Its panel is
// hidden while a story, a purchase or a reveal goes on.
class UI_Mailman final : public Window {
 public:
  void ShowMailman();
  void OnClick_BuyPuzzlePiece();

 private:
  void OnCreate() override;

  void ClaimFreePiece();
  void BuyPiece(const Row& piece);
  // The handler for the server's answer. It reveals a granted piece even if the window has closed.
  Callback<bool, int> PieceHandler(int rewardItemID, int rewardItemCount);
  void SayGoodbye();

  void ShowWindow();
  void ShowPanel();
  Routine CountDown();

  Ref<Node> mainPanel_;
  Ref<SkeletonView> spineLesserPanda_;
  std::string currencyType_;
  int useCurrency_ = 0;
};

}  // namespace plumtail
