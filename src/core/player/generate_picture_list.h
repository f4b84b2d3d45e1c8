#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/row.h"

namespace plumtail {

// The plain preference of the trip bag's switch.
inline constexpr char kDontUseItemsKey[] = "DontUseItemsWhenITrip";

// Decides which pictures a trip brings, or which one is taken at home. Make one for each draw.
class GeneratePictureList {
 public:
  // Item ids, once for each piece. "0" stands for no item.
  using Items = std::vector<std::string>;

  // Up to `picCount` picture rows by their "idx", which is the order in which they arrive. Each has
  // gained "save_id", "index", and the items that it uses up: "remove_item_id1", "remove_item_id2".
  // The tutorials' trips bring fixed pictures.
  std::map<int32_t, Row> GetPictureList(int32_t picCount, std::string_view ticketPicKey);
  // The save id of a home picture; empty when there is none to draw.
  std::string GetPictureList(std::string_view ticketPicKey);

  Row TutorialPicture(const Items& items, std::string_view pictureID);

  // Takes one of the listed items that are at hand, at random; empty when none is.
  std::string CheckPackageItemWithItemList(std::string_view item_id);
  static bool SearchItemID(std::string_view itemID, const Items& packageItems);

 private:
  Rows TripCandidates(const Items& items, std::string_view ticketPicKey);
  bool MatchItems(Row& picture, const Items& items);
  bool UseUpItems(const Row& picture);

  Items tempPackageItemsList_;    // What is left while one picture's items are matched.
  Items backupPackageItemsList_;  // What the accepted pictures have left.
};

}  // namespace plumtail
