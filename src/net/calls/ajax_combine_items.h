#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "net/calls/ajax.h"
#include "schema/records.h"

namespace plumtail {

// Trades between consumable items (UserItem) and room items (RewardItem). The currency is "heart"
// or "cash"; with any other word the trade is free. The handler gets what was acquired, or none.
class Ajax_CombineItems final : public Ajax {
 public:
  template <typename Acquired>
  using Handler = Callback<bool, std::optional<Acquired>>;

  static void CombineItemToItem(std::string_view currencyType, int useCurrency,
                                std::vector<UserItem> useItemList, UserItem getItem,
                                Handler<UserItem> resultHandler);
  static void CombineItemToInterior(std::string_view currencyType, int useCurrency,
                                    std::vector<UserItem> useItemList, RewardItem getItem,
                                    Handler<RewardItem> resultHandler);
  static void CombineInteriorToInterior(std::string_view currencyType, int useCurrency,
                                        std::vector<RewardItem> useItemList, RewardItem getItem,
                                        Handler<RewardItem> resultHandler);
  static void CombineInteriorToItem(std::string_view currencyType, int useCurrency,
                                    std::vector<RewardItem> useItemList,
                                    std::vector<UserItem> getItem,
                                    Handler<std::vector<UserItem>> resultHandler);
};

}  // namespace plumtail
