#pragma once

#include <string>

#include "net/calls/ajax.h"

namespace plumtail {

// The posts of the feed. Changing or removing the post's own record is left to the caller.
class Ajax_SNS_Content final : public Ajax {
 public:
  static void GetHeart(std::string postID, int expertHeartCount, Callback<bool> resultHandler);
  static void DeleteContent(std::string postID, Callback<bool> resultHandler);
};

}  // namespace plumtail
