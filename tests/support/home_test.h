#pragma once

#include <string_view>

#include "support/play_test.h"

namespace plumtail {

// A game that has gone through its real start-up, and has just opened the home scene.
class HomeTest : public PlayTest {
 protected:
  // `account` is one of those in drive/accounts.h.
  explicit HomeTest(std::string_view account = "settled", Options options = {.language = "English"})
      : PlayTest(std::move(options)) {
    player.StartAtHome(account);
    sounds.clear();
  }
};

}  // namespace plumtail
