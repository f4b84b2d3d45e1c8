#pragma once

#include <optional>

#include "core/data/row.h"
#include "core/player/feed.h"
#include "schema/records.h"

// What comes with a picture. Each function takes the picture's row.
namespace plumtail {

// What the friends write under its post.
SNS_Reply RepliesTo(const Row& picture);
// Those of a picture's reply rows whose conditions hold.
SNS_Reply RepliesAmong(const Rows& rows);

// What the cat finds while it takes a trip picture.
struct TripFinds {
  static TripFinds Draw(const Row& picture);

  // The souvenir as the server is told of it: none, for nothing, unless it was bought.
  UserItem Bought() const;
  int Expense() const;

  // A souvenir that caught the cat's eye, and whether the purse could pay for it.
  std::optional<Row> BuyItem;
  bool BuyItemSuccess = false;
  // A piece of furniture; id 0 for none.
  UserItem PickupItem;
};

}  // namespace plumtail
