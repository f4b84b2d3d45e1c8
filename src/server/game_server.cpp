#include "server/game_server.h"

#include <openssl/crypto.h>

#include "base/cipher.h"

namespace plumtail::server {
namespace {

constexpr TimeSpan kZoneOffset{9 * TimeSpan::kTicksPerHour};

Path DatabaseIn(const Path& folder) {
  std::filesystem::create_directories(folder);
  return folder / "server.db";
}

// An answer whose bytes are known already: a stored one, or a refusal.
Reply FixedReply(std::string answer) {
  return [answer = std::move(answer)] { return answer; };
}

// Sets `player` out as a request finds it: the stored one, caught up with the time. Answers what it
// must differ from to be saved, kept in `caught_up` when the time changed anything: what follows
// from the time alone, every request works out again, so a page that only reads writes nothing.
const Player& StartFrom(const Player& stored, DateTime now, Player& player,
                        std::optional<Player>& caught_up) {
  player = stored;
  if (!player.CatchUp(now)) return stored;
  return caught_up.emplace(player);
}

// Takes as long wherever they differ.
bool IsSameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

GameServer::GameServer(const LocalServer::Options& options)
    : utc_now_(options.utc_now),
      content_(ServerContent::Load(options.content_folder)),
      pages_(options.settings),
      database_(DatabaseIn(options.data_folder)) {
  for (const auto serve : {ServeAccountPages, ServeCatPages, ServeDailyPages, ServeItemPages,
                           ServeMailPages, ServePicturePages, ServePostPages, ServeProgressPages,
                           ServeRoomPages, ServeShopPages, ServeTripPages}) {
    serve(pages_);
  }
  database_.WaitForLockThrough([this](const auto& wait) { turn_.TurnAwayWhile(wait); });
}

std::optional<std::string> GameServer::Answer(std::string_view page, std::string_view body) {
  const PageTable::Reader* read = pages_.Find(page);
  if (!read) return std::nullopt;
  const Call call = (*read)(body);
  if (call.logic_version != kLogicVersion) return call.refuse(Result::UnknownLogicVersion);

  const std::string fingerprint = Md5(page, body);
  if (call.user) {
    if (const std::optional<Reply> reply = AnswerBeside(call, fingerprint)) return (*reply)();
  }
  Reply reply;
  turn_.Run([&] {
    // It may run again, with the others that share its transaction.
    Visit visit{&database_, content_, Now(), fingerprint, 0, visiting_};
    database_.Transact([&] {
      if (call.user) {
        reply = AnswerUser(call, visit);
      } else {
        visiting_ = Player();
        Run(call, visit, reply, Player());
      }
    });
  });
  // The others' turns need not wait while it is written out.
  return reply();
}

DateTime GameServer::Now() const { return DateTime((utc_now_() + kZoneOffset).Ticks()); }

std::optional<Reply> GameServer::AnswerBeside(const Call& call, const std::string& fingerprint) {
  const int64_t key = call.user->UserKey;
  const std::optional<Database::Glimpse> glimpse = database_.Glance(key);
  if (!glimpse) return std::nullopt;
  std::optional<Decided> decided = Decide(glimpse->committed, call, fingerprint);
  if (!decided) return std::nullopt;
  if (!decided->saved && !decided->forgets) {
    // Once it is known to need no turn: the look takes one.
    const bool holds =
        database_.Confirm(*glimpse, [this](const auto& look) { return turn_.RunAside(look); });
    return holds ? std::optional(std::move(decided->reply)) : std::nullopt;
  }
  // What is kept is what is sent, and both wait for the commit.
  std::string answer = decided->saved ? decided->reply() : std::string();
  bool committed = false;  // What it decided, once the turn has ended.
  turn_.Run([&] {
    committed = false;
    database_.Transact([&] {
      // Decided beside the others, it needs its turn only to write (invariant 8).
      if (!database_.StillAsGlimpsed(*glimpse)) return;
      if (decided->saved) {
        // A copy: the turn may run it again.
        database_.SavePlayer(key, *decided->saved);
        database_.KeepReplay(key, {fingerprint, answer, decided->now});
      } else {
        database_.ForgetReplay(key);
      }
      committed = true;
    });
  });
  if (!committed) return std::nullopt;
  return decided->saved ? FixedReply(std::move(answer)) : std::move(decided->reply);
}

std::optional<GameServer::Decided> GameServer::Decide(const Committed& committed, const Call& call,
                                                      const std::string& fingerprint) const {
  const std::shared_ptr<const Replay>& last = committed.replay;
  if (last && last->fingerprint == fingerprint) return Decided{FixedReply(last->answer)};
  if (!IsSameSecret(committed.identity.uuid, call.user->UserUUID)) {
    return Decided{FixedReply(call.refuse(Result::NoSuchAccount))};
  }
  Decided decided{.now = Now()};
  // Its room is kept for the thread's next request.
  thread_local Player player;
  std::optional<Player> caught_up;
  const Player& start = StartFrom(*committed.player, decided.now, player, caught_up);
  Visit visit{nullptr,
              content_,
              decided.now,
              fingerprint,
              committed.identity.key,
              player,
              committed.posts.get(),
              committed.identity.creation_kept};
  try {
    decided.reply = call.answer(visit);
    if (player != start) decided.saved = Database::Encode(player);
  } catch (const Refusal& refusal) {
    decided.reply = FixedReply(call.refuse(refusal.result));
  } catch (const NeedsTurn&) {
    return std::nullopt;
  }
  // The next request's key byte need differ only from the booked one's.
  decided.forgets = last && !decided.saved;
  return decided;
}

Reply GameServer::AnswerUser(const Call& call, Visit& visit) {
  const int64_t key = call.user->UserKey;
  // A retry holds the same secret as the request that was checked, whose account may be gone now.
  // However late it comes: the client sends nothing else while it waits to resend, and each of
  // its requests has another key byte than the one before it.
  const std::shared_ptr<const Replay> last = database_.FindReplay(key);
  if (last && last->fingerprint == visit.fingerprint) return FixedReply(last->answer);

  const std::optional<Identity> identity = database_.FindAccount(key);
  if (!identity || !IsSameSecret(identity->uuid, call.user->UserUUID)) {
    return FixedReply(call.refuse(Result::NoSuchAccount));
  }
  visit.account = key;
  visit.creation_kept = identity->creation_kept;
  const std::shared_ptr<const Player> stored = database_.LoadPlayer(key);
  std::optional<Player> caught_up;
  const Player& start = StartFrom(*stored, visit.now, visit.player, caught_up);

  Reply reply;
  if (Run(call, visit, reply, start)) {
    // What is kept is what is sent, and both wait for the commit.
    std::string answer = reply();
    database_.KeepReplay(key, {visit.fingerprint, answer, visit.now});
    return FixedReply(std::move(answer));
  }
  if (last) {
    // The next request's key byte need differ only from this one's, so a later copy of the
    // booked frame could be a new request.
    database_.ForgetReplay(key);
  }
  return reply;
}

bool GameServer::Run(const Call& call, Visit& visit, Reply& reply, const Player& start) {
  const int changes_before = database_.ChangeCount();
  try {
    database_.Transact([&] {
      reply = call.answer(visit);
      // A page that only reads writes nothing, and so takes no write lock.
      if (visit.account != 0 && visit.player != start) {
        database_.SavePlayer(visit.account, visit.player);
      }
    });
  } catch (const Refusal& refusal) {
    reply = FixedReply(call.refuse(refusal.result));
    return false;
  }
  return database_.ChangeCount() != changes_before;
}

}  // namespace plumtail::server
