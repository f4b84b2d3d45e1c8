#pragma once

#include "net/calls/ajax.h"
#include "schema/records.h"

namespace plumtail {

// The one-time rewards of achievements and tutorials.
class Ajax_CollectionItem final : public Ajax {
 public:
  // The handler gets the reward that was asked for, granted or not.
  static void OpenCollectionReward(int collectionID, RewardTypes type, int itemID, int itemCount,
                                   Callback<bool, RewardItem> resultHandler);
};

}  // namespace plumtail
