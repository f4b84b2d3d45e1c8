#include "server/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "codec/known_type.h"
#include "codec/protocol_error.h"
#include "server/refusal.h"

namespace plumtail::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// Of the savepoint of a piece of work that failed alone.
constexpr const char* kUndo = "ROLLBACK TO work; RELEASE work";
// SQLite's own point at which the write-ahead log is copied into the database file.
constexpr int kLogPagesToCopy = 1000;
// Decoded players kept: more than the games that one machine plays at once.
constexpr size_t kPlayersDecoded = 256;

// With a write-ahead log, a commit survives the process without waiting for the disk.
// A replay does not go with its account, so that a deletion can be retried too.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA foreign_keys = ON;
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS accounts (
    account INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL, serial TEXT NOT NULL,
    created INTEGER NOT NULL, created_by BLOB, player BLOB NOT NULL DEFAULT x'');
  CREATE TABLE IF NOT EXISTS posts (
    post INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    post_id TEXT NOT NULL, record BLOB NOT NULL, UNIQUE (account, post_id));
  -- An account's posts in the order in which they are listed, with no sort.
  CREATE INDEX IF NOT EXISTS posts_in_order ON posts (account);
  CREATE TABLE IF NOT EXISTS links (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, provider INTEGER NOT NULL,
    subject TEXT NOT NULL, expires INTEGER NOT NULL,
    PRIMARY KEY (account, provider), UNIQUE (provider, subject));
  CREATE TABLE IF NOT EXISTS replays (
    account INTEGER PRIMARY KEY, fingerprint BLOB NOT NULL, answer BLOB NOT NULL,
    time INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS orders (order_id TEXT PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
  COMMIT;
)";

class StoredRecords final : public TypeModel {
 public:
  StoredRecords() : TypeModel(field_codec::kKnownTypes<Player, UserPost>) {}
};

const StoredRecords& Records() {
  static const StoredRecords records;
  return records;
}

// A stored record that cannot be read is the server's own failure, not a bad request: it must not
// pass for a damaged frame. Nothing mends it here.
template <typename Record>
Record ReadStored(std::string_view bytes, int64_t account, std::string_view record) {
  try {
    return Records().Read<Record>(bytes);
  } catch (const ProtocolError& error) {
    throw std::runtime_error(fmt::format("the stored {} of account {} cannot be read: {}", record,
                                         account, error.what()));
  }
}

// Bound as a copy, so the bytes need only last until it is bound.
struct Blob {
  std::string_view bytes;
};

// One run of a prepared statement, with its values bound in order. It leaves the statement ready
// for the next.
class Query {
 public:
  template <typename... Values>
  explicit Query(SQLite::Statement& statement, const Values&... values) : statement_(statement) {
    int place = 0;
    (Bind(++place, values), ...);
  }
  ~Query() {
    statement_.tryReset();
    statement_.clearBindings();
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  bool Step() { return statement_.executeStep(); }
  // Answers the number of rows changed.
  int Run() { return statement_.exec(); }
  // For a statement that gives no rows: answers SQLite's error, or SQLITE_OK.
  int TryRun() noexcept {
    const int result = statement_.tryExecuteStep();
    return result == SQLITE_DONE ? SQLITE_OK : result;
  }

  std::string Bytes(int column) { return statement_.getColumn(column).getString(); }
  // Valid until the next step.
  std::string_view View(int column) {
    const SQLite::Column value = statement_.getColumn(column);
    return {static_cast<const char*>(value.getBlob()), static_cast<size_t>(value.getBytes())};
  }
  int64_t Number(int column) { return statement_.getColumn(column).getInt64(); }

 private:
  void Bind(int place, int64_t number) { statement_.bind(place, number); }
  void Bind(int place, const std::string& text) { statement_.bind(place, text); }
  void Bind(int place, const Blob& blob) {
    statement_.bind(place, blob.bytes.data(), static_cast<int>(blob.bytes.size()));
  }
  void Bind(int place, DateTime time) { statement_.bind(place, time.Ticks()); }
  void Bind(int place, AcccountLinkBenderType type) {
    statement_.bind(place, static_cast<int32_t>(type));
  }

  SQLite::Statement& statement_;
};

std::optional<Identity> FirstIdentity(Query&& query) {
  if (!query.Step()) return std::nullopt;
  return Identity{query.Number(0), query.Bytes(1), query.Bytes(2), query.Number(3) != 0};
}

// It changes when another connection, of this process or another, commits to the file.
int64_t DataVersion(SQLite::Statement& statement) {
  Query query(statement);
  query.Step();
  return query.Number(0);
}

bool IsLeased(uint64_t lease_epoch) { return lease_epoch % 2 == 1; }

}  // namespace

// Copies the write-ahead log into the database file on a connection and a thread of its own. SQLite
// would copy it in the commit that fills it, and one request at a time uses the database: every
// other would wait for the copy too.
class Database::Copier {
 public:
  explicit Copier(const Path& file) : sql_(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
    // A connection finds the log only once it has read: until then it would copy nothing.
    sql_.exec("PRAGMA journal_mode = WAL");
    thread_ = std::thread([this] { CopyWhenAsked(); });
  }

  ~Copier() {
    {
      const std::lock_guard hold(lock_);
      stopping_ = true;
    }
    asked_.notify_one();
    thread_.join();
  }

  // After each commit of the writing connection, with the pages that its log holds.
  static int OnCommit(void* copier, sqlite3*, const char*, int pages) {
    if (pages >= kLogPagesToCopy) static_cast<Copier*>(copier)->Ask();
    return SQLITE_OK;
  }

 private:
  void Ask() {
    {
      const std::lock_guard hold(lock_);
      is_asked_ = true;
    }
    asked_.notify_one();
  }

  void CopyWhenAsked() {
    std::unique_lock hold(lock_);
    for (;;) {
      asked_.wait(hold, [this] { return is_asked_ || stopping_; });
      if (stopping_) return;
      is_asked_ = false;
      hold.unlock();
      // Waits for no reader or writer: what it cannot copy now, it copies the next time.
      sqlite3_wal_checkpoint_v2(sql_.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                nullptr);
      hold.lock();
    }
  }

  SQLite::Database sql_;
  std::mutex lock_;
  std::condition_variable asked_;
  bool is_asked_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

// A connection of its own that tells, with no turn, that nobody at all has committed to the file
// since a look found the view whole. It sees every commit, this server's own too, so it can tell
// nothing more; but it needs no turn, which the writer holds while it waits for another process's
// write lock, and in that time the writer commits nothing (invariant 6).
class Database::Lookout {
 public:
  explicit Lookout(const Path& file)
      : sql_(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs),
        version_(sql_, "PRAGMA data_version") {}

  // In the turn, before a look: the file's version as the lookout sees it.
  std::optional<int64_t> Version() {
    const std::lock_guard hold(lock_);
    return Read();
  }
  // In the turn, once the look has found the view whole, until the writer may commit again: it was
  // whole at that version.
  void Watch(std::optional<int64_t> version) {
    const std::lock_guard hold(lock_);
    watched_ = version;
    watching_ = version.has_value();
  }
  void EndWatch() {
    const std::lock_guard hold(lock_);
    watched_.reset();
    watching_ = false;
  }
  // On any thread: whether it watches, and nobody has committed since.
  bool Unchanged() {
    if (!watching_) return false;
    const std::lock_guard hold(lock_);
    return watched_ && Read() == watched_;
  }

 private:
  std::optional<int64_t> Read() {
    try {
      return DataVersion(version_);
    } catch (const SQLite::Exception&) {
      return std::nullopt;
    }
  }

  std::mutex lock_;
  SQLite::Database sql_;
  SQLite::Statement version_;
  std::optional<int64_t> watched_;
  std::atomic<bool> watching_ = false;  // So that readers need no lock while it does not.
};

Database::Database(const Path& file)
    : sql_(std::make_unique<SQLite::Database>(
          file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs)) {
  // It holds the accounts' secrets. The log files take the same permissions.
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  sql_->exec(kSchema);
  copier_ = std::make_unique<Copier>(file);
  lookout_ = std::make_unique<Lookout>(file);
  // In place of SQLite's own copying.
  sqlite3_wal_hook(sql_->getHandle(), &Copier::OnCommit, copier_.get());
  // A row changes only once the write lock is held.
  sqlite3_update_hook(
      sql_->getHandle(),
      [](void* database, int, const char*, const char*, sqlite3_int64) {
        static_cast<Database*>(database)->TakeLease();
      },
      this);
  outside_version_ = DataVersion(Prepared("PRAGMA data_version"));
}

Database::~Database() {
  sqlite3_update_hook(sql_->getHandle(), nullptr, nullptr);
  sqlite3_wal_hook(sql_->getHandle(), nullptr, nullptr);
  copier_.reset();
}

SQLite::Statement& Database::Prepared(const char* text) {
  std::unique_ptr<SQLite::Statement>& statement = statements_[text];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*sql_, text);
  return *statement;
}

void Database::Transact(const std::function<void()>& work) {
  if (depth_ > 0) return TransactWithin(work);
  // Work that only reads takes no write lock. Should another process write meanwhile, a reader
  // cannot become a writer without waiting for a lock that it blocks, so the work runs again with
  // the lock taken first.
  try {
    if (!Attempt(work, false)) Attempt(work, true);
  } catch (...) {
    touched_.clear();  // The view takes in commits alone (invariant 1).
    throw;
  }
  PublishCommit();
}

bool Database::Attempt(const std::function<void()>& work, bool locked_first) {
  // A rollback that failed leaves its transaction open: this one would begin within it.
  RollBack();
  if (locked_first) {
    TakeWriteLock();
  } else {
    Query(Prepared("BEGIN")).Run();
  }
  lost_ = SQLITE_OK;
  ++depth_;
  try {
    // As the transaction's first read: what it reads next is as of this look (invariant 8).
    seen_all_ = LookOutside();
    TakeLease();
    work();
    // Work within it may have failed alone and let the rest go on.
    ThrowIfLost();
    // Before the commit lets the lock go (invariant 5).
    EndLease();
    Query(Prepared("COMMIT")).Run();
    --depth_;
    return true;
  } catch (const SQLite::Exception& error) {
    --depth_;
    EndLease();
    touched_.clear();
    RollBack();
    if (locked_first || error.getErrorCode() != SQLITE_BUSY) throw;
    return false;
  } catch (...) {
    --depth_;
    EndLease();
    RollBack();
    throw;
  }
}

void Database::TakeWriteLock() {
  // Another process holds it, and this may wait for it as long as the busy timeout. Meanwhile
  // nothing of this process's can commit, and readers ask the lookout whether anything has since
  // this look (invariant 6).
  const std::optional<int64_t> version = lookout_->Version();
  LookOutside();
  lookout_->Watch(version);
  try {
    wait_for_lock_([&] { Query(Prepared("BEGIN IMMEDIATE")).Run(); });
  } catch (...) {
    lookout_->EndWatch();
    throw;
  }
  lookout_->EndWatch();
}

void Database::TakeLease() {
  // Only while the write lock is held, after a first look that found nothing (invariant 5).
  if (seen_all_ && !IsLeased(lease_epoch_) &&
      sqlite3_txn_state(sql_->getHandle(), "main") == SQLITE_TXN_WRITE) {
    ++lease_epoch_;
  }
}

void Database::EndLease() {
  if (IsLeased(lease_epoch_)) ++lease_epoch_;
}

// A nested transaction's savepoint, counted in the depth for as long as it is open. It ends once,
// whichever way: released, or else undone when it goes out of scope. Where that fails, or SQLite
// has ended the whole transaction, the transaction is lost.
class Database::Savepoint {
 public:
  explicit Savepoint(Database& database) : database_(database), before_(database.touched_) {
    // Once the whole transaction is lost, no more work may run in it: it would commit on its own.
    database_.ThrowIfLost();
    Query(database_.Prepared("SAVEPOINT work")).Run();
    ++database_.depth_;
  }
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;
  ~Savepoint() {
    if (!released_) Undo();
    --database_.depth_;
  }

  // Leaves what was written in it to the transaction around it. Should that fail, what SQLite
  // holds of it is not known, so the whole transaction is lost.
  void Release() {
    const int released = Fails(database_.fail_next_release_)
                             ? SQLITE_IOERR
                             : Query(database_.Prepared("RELEASE work")).TryRun();
    if (released != SQLITE_OK) {
      database_.Lose(released);
      throw SQLite::Exception("a savepoint could not be released", released);
    }
    released_ = true;
  }

 private:
  void Undo() noexcept {
    // What it read or wrote is none of what commits (invariant 1).
    database_.touched_ = std::move(before_);
    if (database_.IsLost()) return;
    // Should this fail, what it wrote would commit with the rest: the whole transaction must fail
    // instead.
    const int undone =
        Fails(database_.fail_next_undo_) ? SQLITE_IOERR : database_.sql_->tryExec(kUndo);
    if (undone != SQLITE_OK) database_.Lose(undone);
  }

  // Whether a test has asked for a failing disk.
  static bool Fails(bool& fail_next) { return std::exchange(fail_next, false); }

  Database& database_;
  TouchedAccounts before_;
  bool released_ = false;
};

void Database::TransactWithin(const std::function<void()>& work) {
  Savepoint savepoint(*this);
  try {
    work();
  } catch (const SQLite::Exception& error) {
    // After some errors SQLite has rolled back already; and a reader that cannot become a
    // writer must run again from the start, with the lock taken first.
    if (sqlite3_get_autocommit(sql_->getHandle()) || error.getErrorCode() == SQLITE_BUSY) {
      Lose(error.getErrorCode());
    }
    throw;
  }
  savepoint.Release();
}

void Database::Lose(int error) {
  if (lost_ == SQLITE_OK) lost_ = error;
}

bool Database::IsLost() {
  if (sqlite3_get_autocommit(sql_->getHandle())) Lose(SQLITE_ABORT);
  return lost_ != SQLITE_OK;
}

void Database::ThrowIfLost() {
  if (IsLost()) throw SQLite::Exception("the transaction was lost", lost_);
}

void Database::PublishCommit() {
  view_.Keep(touched_);
  touched_.clear();
  if (checks_view_) CheckView();
}

void Database::CheckView() {
  std::optional<CommittedView::Difference> difference;
  // In one read transaction, so that each account is read as of one moment.
  Query(Prepared("BEGIN")).Run();
  try {
    if (DataVersion(Prepared("PRAGMA data_version")) == outside_version_) {
      difference = view_.FirstDifference([this](int64_t key) { return ReadAfresh(key); });
    }
  } catch (...) {
    RollBack();
    throw;
  }
  RollBack();
  if (difference) {
    throw std::logic_error(fmt::format("the view of account {} differs from the database in its {}",
                                       difference->key, difference->what));
  }
}

Touched Database::ReadAfresh(int64_t key) {
  Touched fresh{.identity = ReadIdentity(key), .replay = ReadReplay(key)};
  if (fresh.identity) {
    Query player(Prepared("SELECT player FROM accounts WHERE account = ?"), key);
    player.Step();
    fresh.player =
        std::make_shared<const Player>(ReadStored<Player>(player.View(0), key, "player record"));
  }
  auto posts = std::make_shared<std::vector<UserPost>>();
  Query listed(Prepared("SELECT record, post_id FROM posts WHERE account = ? ORDER BY post"), key);
  while (listed.Step()) {
    posts->push_back(
        ReadStored<UserPost>(listed.View(0), key, fmt::format("post {}", listed.View(1))));
  }
  fresh.posts = std::move(posts);
  return fresh;
}

bool Database::LookOutside() {
  // Begun, for the glimpses that it serves (invariant 4).
  ++looks_;
  try {
    const int64_t outside = DataVersion(Prepared("PRAGMA data_version"));
    if (outside == outside_version_) return true;
    outside_version_ = outside;
  } catch (const SQLite::Exception&) {
    // Not known, so none of it holds.
  }
  view_.Clear();  // Invariant 3.
  return false;
}

std::optional<Database::Glimpse> Database::Glance(int64_t key) const {
  Glimpse glimpse;
  glimpse.lease_epoch = lease_epoch_;
  glimpse.looks = looks_;
  std::optional<Committed> committed = view_.Find(key, glimpse.clears);
  if (!committed) return std::nullopt;
  glimpse.committed = std::move(*committed);
  return glimpse;
}

bool Database::Confirm(const Glimpse& glimpse, const InTurn& in_turn) {
  // Invariant 5.
  if (IsLeased(glimpse.lease_epoch) && lease_epoch_ == glimpse.lease_epoch) return true;
  // A commit of another process before the look clears the view; one after it may come after
  // the glimpse too. A look begun since the glimpse serves it (invariant 4).
  if (!lookout_->Unchanged()) {
    const bool looked = in_turn([&] {
      if (looks_ == glimpse.looks) LookOutside();
    });
    // Else the turn waits for another process's lock, and the lookout watches since a look
    // (invariant 6).
    if (!looked && !lookout_->Unchanged()) return false;
  }
  return view_.Clears() == glimpse.clears;  // Invariant 3.
}

bool Database::StillAsGlimpsed(const Glimpse& glimpse) const {
  // The view holds what the last commit left, as of the transaction's first look; what this
  // transaction wrote before is not in it yet (invariant 8).
  const int64_t key = glimpse.committed.identity.key;
  return depth_ > 0 && seen_all_ && !touched_.contains(key) && view_.Holds(key, glimpse.committed);
}

void Database::RollBack() {
  if (sqlite3_get_autocommit(sql_->getHandle())) return;
  const int rolled_back = sql_->tryExec("ROLLBACK");
  if (!sqlite3_get_autocommit(sql_->getHandle())) {
    throw SQLite::Exception("the transaction could not be rolled back", rolled_back);
  }
}

int Database::ChangeCount() const { return sql_->getTotalChanges(); }

int32_t Database::NextIndex() {
  Query next(
      Prepared("INSERT INTO counters VALUES ('index', 1) "
               "ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value"));
  next.Step();
  Require(next.Number(0) <= std::numeric_limits<int32_t>::max(), Result::TooMany);
  return static_cast<int32_t>(next.Number(0));
}

int64_t Database::AddAccount(const Identity& identity, const std::string& fingerprint,
                             DateTime now) {
  Query(Prepared("INSERT INTO accounts (uuid, serial, created, created_by) VALUES (?, ?, ?, ?)"),
        identity.uuid, identity.serial, now, Blob{fingerprint})
      .Run();
  return sql_->getLastInsertRowid();
}

std::optional<Identity> Database::FindAccount(int64_t key) {
  std::optional<Identity> identity = ReadIdentity(key);
  if (identity) Touch(key).identity = identity;
  return identity;
}

std::optional<Identity> Database::ReadIdentity(int64_t key) {
  return FirstIdentity(Query(
      Prepared("SELECT account, uuid, serial, created_by NOT NULL FROM accounts WHERE account = ?"),
      key));
}

std::optional<Identity> Database::FindAccountCreatedBy(const std::string& fingerprint,
                                                       DateTime since) {
  return FirstIdentity(Query(Prepared("SELECT account, uuid, serial, created_by NOT NULL FROM "
                                      "accounts WHERE created_by = ? AND created >= ?"),
                             Blob{fingerprint}, since));
}

void Database::ForgetCreation(int64_t key) {
  Query forget(
      Prepared("UPDATE accounts SET created_by = NULL WHERE account = ? AND created_by NOT NULL"),
      key);
  // What was known of the account is read again when next needed.
  if (forget.Run() > 0) Touch(key) = {.forget = true};
}

void Database::DeleteAccount(int64_t key) {
  Query(Prepared("DELETE FROM accounts WHERE account = ?"), key).Run();
  Touch(key) = {.forget = true};
}

std::shared_ptr<const Player> Database::LoadPlayer(int64_t key) {
  Query query(Prepared("SELECT player FROM accounts WHERE account = ?"), key);
  query.Step();
  const std::string_view bytes = query.View(0);
  // The same bytes, the same decoded object (invariant 7).
  if (const auto found = decoded_.find(key);
      found != decoded_.end() && found->second.bytes == bytes) {
    return Touch(key).player = found->second.player;
  }
  auto player = std::make_shared<const Player>(ReadStored<Player>(bytes, key, "player record"));
  return Touch(key).player = KeepDecoded(key, {std::string(bytes), std::move(player)});
}

std::shared_ptr<const Player> Database::KeepDecoded(int64_t key, StoredPlayer stored) {
  // Any one will do: one that is needed again is only decoded again.
  if (decoded_.size() >= kPlayersDecoded && !decoded_.contains(key)) {
    decoded_.erase(decoded_.begin());
  }
  StoredPlayer& kept = decoded_[key];
  kept = std::move(stored);
  return kept.player;
}

Database::StoredPlayer Database::Encode(const Player& player) {
  return {Records().Write(player), std::make_shared<const Player>(player)};
}

void Database::SavePlayer(int64_t key, const Player& player) { SavePlayer(key, Encode(player)); }

void Database::SavePlayer(int64_t key, StoredPlayer stored) {
  Query(Prepared("UPDATE accounts SET player = ?2 WHERE account = ?1 AND player != ?2"), key,
        Blob{stored.bytes})
      .Run();
  Touch(key).player = KeepDecoded(key, std::move(stored));
}

std::shared_ptr<const Replay> Database::FindReplay(int64_t key) {
  return *(Touch(key).replay = ReadReplay(key));
}

std::shared_ptr<const Replay> Database::ReadReplay(int64_t key) {
  Query query(Prepared("SELECT fingerprint, answer, time FROM replays WHERE account = ?"), key);
  if (!query.Step()) return nullptr;
  return std::make_shared<const Replay>(
      Replay{query.Bytes(0), query.Bytes(1), DateTime(query.Number(2))});
}

void Database::KeepReplay(int64_t key, const Replay& replay) {
  Query(Prepared("REPLACE INTO replays VALUES (?, ?, ?, ?)"), key, Blob{replay.fingerprint},
        Blob{replay.answer}, replay.time)
      .Run();
  Touch(key).replay = std::make_shared<const Replay>(replay);
}

void Database::ForgetReplay(int64_t key) {
  Query(Prepared("DELETE FROM replays WHERE account = ?"), key).Run();
  Touch(key).replay = std::shared_ptr<const Replay>();
}

void Database::SaveLink(int64_t key, const Link& link) {
  DeleteLink(key, link.provider);
  Query(Prepared("INSERT INTO links VALUES (?, ?, ?, ?)"), key, link.provider, link.subject,
        link.expires)
      .Run();
}

void Database::DeleteLink(int64_t key, AcccountLinkBenderType provider) {
  Query(Prepared("DELETE FROM links WHERE account = ? AND provider = ?"), key, provider).Run();
}

std::vector<Link> Database::Links(int64_t key, DateTime now) {
  Query query(
      Prepared("SELECT provider, subject, expires FROM links WHERE account = ? AND expires > ? "
               "ORDER BY provider"),
      key, now);
  std::vector<Link> links;
  while (query.Step()) {
    links.push_back({static_cast<AcccountLinkBenderType>(query.Number(0)), query.Bytes(1),
                     DateTime(query.Number(2))});
  }
  return links;
}

std::optional<Identity> Database::FindLinkedAccount(const Link& link, DateTime now) {
  return FirstIdentity(Query(Prepared("SELECT account, uuid, serial, created_by NOT NULL FROM "
                                      "accounts JOIN links USING (account) "
                                      "WHERE provider = ? AND subject = ? AND expires > ?"),
                             link.provider, link.subject, now));
}

void Database::SavePost(int64_t key, const UserPost& post) {
  Query(Prepared("REPLACE INTO posts VALUES (?, ?, ?, ?)"), post.ServerPostId, key, post.PostId,
        Blob{Records().Write(post)})
      .Run();
  Touch(key).posts = nullptr;
}

std::optional<UserPost> Database::FindPost(int64_t key, const std::string& post_id) {
  Query query(Prepared("SELECT record FROM posts WHERE account = ? AND post_id = ?"), key, post_id);
  if (!query.Step()) return std::nullopt;
  return ReadStored<UserPost>(query.View(0), key, fmt::format("post {}", post_id));
}

bool Database::DeletePost(int64_t key, const std::string& post_id) {
  Touch(key).posts = nullptr;
  return Query(Prepared("DELETE FROM posts WHERE account = ? AND post_id = ?"), key, post_id).Run();
}

std::vector<UserPost> Database::Posts(int64_t key) {
  Query query(Prepared("SELECT record, post_id FROM posts WHERE account = ? ORDER BY post"), key);
  if (listed_.key != key) listed_ = {key};
  size_t row = 0;
  for (; query.Step(); ++row) {
    const std::string_view bytes = query.View(0);
    if (row < listed_.bytes.size() && listed_.bytes[row] == bytes) continue;
    // Each post is kept beside its own bytes, whatever fails after it.
    UserPost post = ReadStored<UserPost>(bytes, key, fmt::format("post {}", query.View(1)));
    if (row == listed_.bytes.size()) {
      listed_.bytes.emplace_back(bytes);
      listed_.posts.push_back(std::move(post));
    } else {
      listed_.bytes[row] = bytes;
      listed_.posts[row] = std::move(post);
    }
  }
  listed_.bytes.resize(row);
  listed_.posts.resize(row);
  Touch(key).posts = std::make_shared<const std::vector<UserPost>>(listed_.posts);
  return listed_.posts;
}

int32_t Database::PostCount(int64_t key) {
  Query query(Prepared("SELECT count(*) FROM posts WHERE account = ?"), key);
  query.Step();
  return static_cast<int32_t>(query.Number(0));
}

bool Database::TakeOrder(const std::string& order_id) {
  return Query(Prepared("INSERT OR IGNORE INTO orders VALUES (?)"), order_id).Run();
}

}  // namespace plumtail::server
