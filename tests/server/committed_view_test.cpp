/*
 * Checks when a CommittedView reports that a fresh read differs from what it was given. Each test
 * hands entries to Keep, then calls FirstDifference with a function that plays the fresh read of a
 * key. Whole builds equal contents behind new pointers on each call, so agreement here means equal
 * values, not equal addresses.
 */
#include "server/committed_view.h"

#include <gtest/gtest.h>

namespace plumtail::server {
namespace {

constexpr int64_t kKey = 7;

Touched Whole() {
  Player player;
  player.hearts = 3;
  return {.identity = Identity{kKey, "secret", "serial"},
          .replay = std::make_shared<const Replay>(Replay{"frame", "answer", DateTime(5)}),
          .player = std::make_shared<const Player>(player),
          .posts = std::make_shared<const std::vector<UserPost>>(
              std::vector{UserPost{.PostId = "20190101000000100"}})};
}

TEST(CommittedViewTest, NamesWhatAFreshReadFindsOtherwise) {
  // The second identity case leaves the player out too, yet the identity is what must be named.
  const struct {
    const char* what;  // None: they agree.
    std::function<void(Touched&)> change;
  } cases[] = {
      {nullptr, [](Touched&) {}},
      {"identity", [](Touched& fresh) { fresh.identity->uuid = "other"; }},
      {"identity", [](Touched& fresh) { fresh = {.replay = fresh.replay, .posts = fresh.posts}; }},
      {"stored answer", [](Touched& fresh) { fresh.replay = nullptr; }},
      {"stored answer",
       [](Touched& fresh) { fresh.replay = std::make_shared<const Replay>(Replay{"frame"}); }},
      {"player",
       [](Touched& fresh) { fresh.player = std::make_shared<const Player>(Player{.hearts = 4}); }},
      {"posts",
       [](Touched& fresh) { fresh.posts = std::make_shared<const std::vector<UserPost>>(); }},
  };
  CommittedView view;
  view.Keep({{kKey, Whole()}});
  for (const auto& [what, change] : cases) {
    const auto difference = view.FirstDifference([&](int64_t key) {
      EXPECT_EQ(key, kKey);
      Touched fresh = Whole();
      change(fresh);
      return fresh;
    });
    // No difference and a case without a name both become an empty text, so they match.
    EXPECT_EQ(difference ? difference->what : "", what ? what : "");
  }
}

TEST(CommittedViewTest, ComparesOnlyWhatItKnows) {
  CommittedView view;
  // A post written since they were listed: they are read again when next needed.
  view.Keep({{kKey, Whole()}, {kKey + 1, {.forget = true}}});
  // Null posts make the view drop the list it kept, while the rest of the entry stays. The read
  // below finds no posts where Whole had one, which the table above counts as a difference.
  view.Keep({{kKey, {.posts = nullptr}}});
  EXPECT_FALSE(view.FirstDifference([](int64_t key) {
    Touched fresh = key == kKey ? Whole() : Touched{.replay = nullptr};
    fresh.posts = std::make_shared<const std::vector<UserPost>>();
    return fresh;
  }));
}

}  // namespace
}  // namespace plumtail::server
