#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/player.h"

namespace plumtail::server {

struct Identity {
  int64_t key = 0;
  std::string uuid;            // The account's secret.
  std::string serial;          // What the player may show to others.
  bool creation_kept = false;  // Its creating request would still be answered as a retry.

  bool operator==(const Identity&) const = default;
};

// An account's last request, kept when it changed something, in case it is sent again.
struct Replay {
  std::string fingerprint;
  std::string answer;
  DateTime time;  // When it was booked.

  bool operator==(const Replay&) const = default;
};

// What the commits left of an account, as far as a request needs it before its page's own work.
struct Committed {
  Identity identity;
  std::shared_ptr<const Replay> replay;  // Null when none is kept.
  std::shared_ptr<const Player> player;
  std::shared_ptr<const std::vector<UserPost>> posts;  // Oldest first. Null when not known.
};

// Some of that, as transactions read or wrote it.
struct Touched {
  std::optional<Identity> identity;
  std::optional<std::shared_ptr<const Replay>> replay;
  std::shared_ptr<const Player> player;
  std::optional<std::shared_ptr<const std::vector<UserPost>>> posts;  // Null: changed.
  // What was known before no longer holds: the account was deleted, or a write rolled back.
  bool forget = false;

  // What `later` touched, over this.
  void Add(const Touched& later);
};

using TouchedAccounts = std::unordered_map<int64_t, Touched>;

// What the last commits of this process left of the accounts that play now, for the requests that
// only read: any thread may look while the one writer goes on. What the view relies on is numbered
// in docs/server.md, and comments cite it as "invariant N".
class CommittedView {
 public:
  // None unless all of it is known. `clears` is the count of Clear calls before it was found.
  std::optional<Committed> Find(int64_t key, uint64_t& clears) const;
  uint64_t Clears() const;
  // Whether the account is known, with the same replay and the same player object (invariant 7).
  bool Holds(int64_t key, const Committed& committed) const;

  // After a commit: what it touched, as it stands now (invariant 1).
  void Keep(const TouchedAccounts& touched);
  // When another process may have written (invariant 3).
  void Clear();

  // What differs between the view and a fresh read of the database.
  struct Difference {
    int64_t key = 0;
    std::string what;
  };
  // Each field of `Touched` read afresh: no identity or player when there is no such account.
  using FreshRead = std::function<Touched(int64_t key)>;
  // For tests: the first account held of which the view knows something that a fresh read finds
  // otherwise. None when everything agrees.
  std::optional<Difference> FirstDifference(const FreshRead& read) const;

 private:
  mutable std::mutex lock_;
  std::unordered_map<int64_t, Touched> accounts_;
  uint64_t clears_ = 0;
};

}  // namespace plumtail::server
