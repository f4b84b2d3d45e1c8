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

// Takes as long wherever they differ.
bool IsSameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

GameServer::GameServer(const LocalServer::Options& options)
    : utc_now_(options.utc_now),
      content_(ServerContent::Load(options.content_folder)),
      pages_(options.settings),
      file_(DatabaseIn(options.data_folder)),
      books_{Database(file_, Database::Access::kBooks, players_), Player()} {
  for (const auto serve : {ServeAccountPages, ServeCatPages, ServeDailyPages, ServeItemPages,
                           ServeMailPages, ServePicturePages, ServePostPages, ServeProgressPages,
                           ServeRoomPages, ServeShopPages, ServeTripPages}) {
    serve(pages_);
  }
}

std::optional<std::string> GameServer::Answer(std::string_view page, std::string_view body) {
  const PageTable::Page* found = pages_.Find(page);
  if (!found) return std::nullopt;
  const Call call = found->read(body);
  if (call.logic_version != kLogicVersion) return call.refuse(Result::UnknownLogicVersion);

  const std::string fingerprint = Md5(std::string(page).append(body));
  // Most requests only read, and need not wait for each other's turns. One that would write is
  // answered again from the start in its turn, so it reads what the turns before it booked. A page
  // that wrote when it last ran goes to its turn at once.
  std::optional<std::string> answer;
  bool booked = false;
  const auto book = [&] { answer = AnswerAt(books_, call, fingerprint, booked); };
  // While no request has the turn, as when a game plays alone, the request takes it: that
  // connection's cache holds what it wrote, where a reading connection reads each page again after
  // any commit.
  if (!booking_.TryRun(book)) {
    if (!found->books) {
      if (std::optional<std::string> read = AnswerReading(*found, call, fingerprint)) return read;
    }
    booking_.Run(book);
  }
  found->books = booked;
  return answer;
}

std::optional<std::string> GameServer::AnswerReading(const PageTable::Page& page, const Call& call,
                                                     const std::string& fingerprint) {
  std::unique_ptr<Desk> desk;
  {
    const std::lock_guard hold(reading_lock_);
    if (!free_desks_.empty()) {
      desk = std::move(free_desks_.back());
      free_desks_.pop_back();
    }
  }
  if (!desk) desk.reset(new Desk{Database(file_, Database::Access::kReads, players_), Player()});
  std::optional<std::string> answer;
  bool booked = false;
  try {
    answer = AnswerAt(*desk, call, fingerprint, booked);
  } catch (const WritesNeeded&) {
    page.books = true;
  }
  const std::lock_guard hold(reading_lock_);
  free_desks_.push_back(std::move(desk));
  return answer;
}

std::optional<std::string> GameServer::AnswerAt(Desk& desk, const Call& call,
                                                const std::string& fingerprint, bool& booked) {
  Visit visit{desk.database, content_, DateTime((utc_now_() + kZoneOffset).Ticks()),
              fingerprint,   0,        desk.visiting};
  std::optional<std::string> answer;
  desk.database.Transact([&] {
    if (call.user) {
      answer = AnswerUser(call, visit, booked);
    } else {
      visit.player = Player();
      answer.emplace();
      booked = Run(call, visit, *answer, Player());
    }
  });
  return answer;
}

std::optional<std::string> GameServer::AnswerUser(const Call& call, Visit& visit, bool& booked) {
  const int64_t key = call.user->UserKey;
  // A retry holds the same secret as the request that was checked, whose account may be gone now.
  // However late it comes: the client sends nothing else while it waits to resend, and each of
  // its requests has another key byte than the one before it.
  const std::optional<Replay> last = visit.database.FindReplay(key);
  if (last && last->fingerprint == visit.fingerprint) return last->answer;

  const std::optional<Identity> identity = visit.database.FindAccount(key);
  if (!identity || !IsSameSecret(identity->uuid, call.user->UserUUID)) {
    return call.refuse(Result::NoSuchAccount);
  }
  // Whatever the page does, the retry ends here, and only the turn to book may write that.
  if (last && visit.database.ReadsOnly()) return std::nullopt;
  visit.account = key;
  const std::shared_ptr<const Player> stored = visit.database.LoadPlayer(key);
  visit.player = *stored;
  visit.player.CatchUp(visit.now);

  std::string answer;
  booked = Run(call, visit, answer, *stored);
  if (booked) {
    visit.database.KeepReplay(key, {visit.fingerprint, answer, visit.now});
  } else if (last) {
    // The next request's key byte need differ only from this one's, so a later copy of the
    // booked frame could be a new request.
    visit.database.ForgetReplay(key);
  }
  return answer;
}

bool GameServer::Run(const Call& call, Visit& visit, std::string& answer, const Player& booked) {
  const int changes_before = visit.database.ChangeCount();
  try {
    visit.database.Transact([&] {
      answer = call.answer(visit);
      // A page that only reads writes nothing, and so takes no write lock.
      if (visit.account != 0 && visit.player != booked) {
        visit.database.SavePlayer(visit.account, visit.player);
      }
    });
  } catch (const Refusal& refusal) {
    answer = call.refuse(refusal.result);
    return false;
  }
  return visit.database.ChangeCount() != changes_before;
}

}  // namespace plumtail::server
