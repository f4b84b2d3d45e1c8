#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schema/records.h"

namespace plumtail {

// The current or last trip. Its four lists have one entry for each picture.
struct ResultTravelingData {
  // Throws FormatError for a picture time that does not parse.
  static ResultTravelingData FromServer(const UserTour& tour);

  int32_t TripIdx = 0;  // The server's.
  std::string TripID;   // The ticket's id.
  bool isEnd = false;   // No trip is running.
  int32_t TripPrice = 0;
  bool isCompleteNow = false;  // Ended early: every picture is due at once.
  DateTime TripFinishTime;
  int32_t PictureCount = 0;
  int32_t TakePictureCount = 0;
  std::vector<std::string> SendPictureID;       // Save ids.
  std::vector<std::string> RemovePictureItems;  // Two item ids joined by ",", "0" for none.
  DateTime TripStartTime;
  std::vector<DateTime> TripPictureTime;
  std::vector<bool> TakePictureState;
  int32_t ExtentionPictureID = 0;
  int32_t ExtentionUseCash = 0;
  // The start of the trip that the extension picture was bought on. A new trip leaves the two
  // fields above as they were, so they are this trip's only when this is its start.
  DateTime ExtentionTripStartTime;

  // A new trip, with every field of `planned` but the server's index, which its start's answer
  // brings, and the extension picture's.
  void StartFrom(ResultTravelingData planned);
  // Whether an extension picture was bought on this trip.
  bool HasExtention() const;
};

// The tickets on offer. Saved.
struct TicketListData {
  DateTime TicketChangeTime;
  // One for each ticket group; "0" where the group had none to offer.
  std::vector<std::string> TicketID;
};

// One planned picture, while a trip is being put together.
struct tripRewardPicture {
  std::string pictureID;  // Its save id.
  int32_t tripTimeSec = 0;

  void Init(std::string pid, std::string_view min);
};

// The picture about to be taken.
struct PictureData {
  std::string ContentID;     // Of the post that it becomes.
  int32_t PictureIndex = 0;  // In the trip's lists.
  std::string PictureSaveID;
  std::string PictureFileName;
  bool isHomePicture = false;
  std::vector<std::string> RemoveItemIDs;  // "0" for an empty place.
  bool isTutorial = false;
};

}  // namespace plumtail
