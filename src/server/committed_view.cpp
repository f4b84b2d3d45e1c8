/*
 * Merges what each commit touched into one record per account, and answers from those records
 * under a single mutex. Readers get shared pointers to const objects, so what they hold stays
 * whole after a later Keep or Clear. Find hands out the count of clears under the same lock as the
 * account, so a reader can compare it with Clears later and learn whether the view was dropped
 * meanwhile.
 */
#include "server/committed_view.h"

namespace plumtail::server {
namespace {

// More than the games that one machine plays at once.
constexpr size_t kAccountsKept = 256;

bool SameReplay(const std::shared_ptr<const Replay>& a, const std::shared_ptr<const Replay>& b) {
  return a && b ? *a == *b : a == b;
}

}  // namespace

void Touched::Add(const Touched& later) {
  // Forgetting comes first, so that what `later` carries itself is set over the blank.
  if (later.forget) *this = {.forget = true};
  if (later.identity) identity = later.identity;
  if (later.replay) replay = later.replay;
  if (later.player) player = later.player;
  // Tests the optional, not the pointer: a null inside it still replaces posts that were known.
  if (later.posts) posts = later.posts;
}

std::optional<Committed> CommittedView::Find(int64_t key, uint64_t& clears) const {
  const std::lock_guard hold(lock_);
  clears = clears_;
  const auto found = accounts_.find(key);
  if (found == accounts_.end()) return std::nullopt;
  const Touched& known = found->second;
  // Unknown posts do not fail the search; they go out as null.
  if (!known.identity || !known.replay || !known.player) return std::nullopt;
  return Committed{*known.identity, *known.replay, known.player, known.posts.value_or(nullptr)};
}

uint64_t CommittedView::Clears() const {
  const std::lock_guard hold(lock_);
  return clears_;
}

bool CommittedView::Holds(int64_t key, const Committed& committed) const {
  const std::lock_guard hold(lock_);
  const auto found = accounts_.find(key);
  if (found == accounts_.end()) return false;
  const Touched& known = found->second;
  // Compares the pointers, not the contents: an equal copy of the replay or the player answers
  // false.
  return known.identity && known.replay && *known.replay == committed.replay &&
         known.player == committed.player;
}

void CommittedView::Keep(const TouchedAccounts& touched) {
  const std::lock_guard hold(lock_);
  for (const auto& [key, change] : touched) {
    // Any one will do: one that is needed again is only read again.
    if (accounts_.size() >= kAccountsKept && !accounts_.contains(key)) {
      accounts_.erase(accounts_.begin());
    }
    accounts_[key].Add(change);
  }
}

std::optional<CommittedView::Difference> CommittedView::FirstDifference(
    const FreshRead& read) const {
  std::unordered_map<int64_t, Touched> accounts;
  {
    // Copied, so that the reads of the database below do not hold up other threads.
    const std::lock_guard hold(lock_);
    accounts = accounts_;
  }
  for (const auto& [key, known] : accounts) {
    const Touched fresh = read(key);
    const auto differs = [&](std::string what) {
      return std::optional<Difference>({key, std::move(what)});
    };
    if (known.identity && known.identity != fresh.identity) return differs("identity");
    if (known.replay && !SameReplay(*known.replay, fresh.replay.value_or(nullptr))) {
      return differs("stored answer");
    }
    if (known.player && (!fresh.player || *known.player != *fresh.player)) return differs("player");
    const auto posts = fresh.posts.value_or(nullptr);
    // Null posts here mean only that they changed, so there is nothing to compare.
    if (known.posts && *known.posts && (!posts || **known.posts != *posts)) {
      return differs("posts");
    }
  }
  return std::nullopt;
}

void CommittedView::Clear() {
  const std::lock_guard hold(lock_);
  ++clears_;
  accounts_.clear();
}

}  // namespace plumtail::server
