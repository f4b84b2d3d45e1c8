#include "server/player.h"

namespace plumtail::server {

void Player::CatchUp(DateTime now) {
  if (day != now.Date()) {
    day = now.Date();
    today = {};
  }
  if (pass && pass->LastRewardDate <= now) pass.reset();
  std::erase_if(letters, [&](const Letter& letter) { return letter.expires <= now; });
}

}  // namespace plumtail::server
