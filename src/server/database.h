#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/files.h"
#include "server/committed_view.h"
#include "server/player.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace plumtail::server {

// A way into an account from another device: a login code or a provider's player.
struct Link {
  AcccountLinkBenderType provider = AcccountLinkBenderType::NONE;
  std::string subject;
  DateTime expires = DateTime::Max();
};

// All of the server's SQL. One thread uses it at a time, but for Glance and Confirm.
class Database {
 public:
  explicit Database(const Path& file);
  ~Database();

  // For tests: after each commit, what the view holds is compared with a fresh read of the file,
  // and a difference fails the transaction, committed though it is. A page that writes what the
  // view keeps and does not tell it (invariant 2) then fails every test that uses it.
  static void CheckViewAtEachCommit() { checks_view_ = true; }

  // Commits all that `work` writes, or none of it if it throws. Transactions nest: what a nested
  // one writes is undone when it throws, and the rest goes on. Until its first write it takes no
  // write lock, and it may run twice, so it must start from what it reads.
  void Transact(const std::function<void()>& work);
  // For tests of a failing disk: the next undo of a nested transaction fails, leaving what it
  // wrote in the one around it; or the next release of one that ended well.
  void FailNextUndo() { fail_next_undo_ = true; }
  void FailNextRelease() { fail_next_release_ = true; }
  // Rises with every row written.
  int ChangeCount() const;
  // For trips, posts and mail. It only rises, and stays below 2^31.
  int32_t NextIndex();

  // Answers the new key. The fingerprint is that of the creating request.
  int64_t AddAccount(const Identity& identity, const std::string& fingerprint, DateTime now);
  std::optional<Identity> FindAccount(int64_t key);
  std::optional<Identity> FindAccountCreatedBy(const std::string& fingerprint, DateTime since);
  void ForgetCreation(int64_t key);
  // With its posts and links. Its orders stay taken.
  void DeleteAccount(int64_t key);

  // A player's record and its stored bytes. A record is decoded from its bytes alone, so while the
  // stored bytes are these, so is the record, whatever has been rolled back or written by another
  // process.
  struct StoredPlayer {
    std::string bytes;
    std::shared_ptr<const Player> player;
  };
  // With no SQL, on any thread: a request that was decided beside the others' turns writes its
  // player in its own with no more work than the SQL.
  static StoredPlayer Encode(const Player& player);

  // Decoded again only when its bytes differ from those read or written last.
  std::shared_ptr<const Player> LoadPlayer(int64_t key);
  // Writes nothing when nothing differs.
  void SavePlayer(int64_t key, const Player& player);
  void SavePlayer(int64_t key, StoredPlayer stored);

  std::shared_ptr<const Replay> FindReplay(int64_t key);
  void KeepReplay(int64_t key, const Replay& replay);
  void ForgetReplay(int64_t key);

  // Replaces the account's link with that provider.
  void SaveLink(int64_t key, const Link& link);
  void DeleteLink(int64_t key, AcccountLinkBenderType provider);
  std::vector<Link> Links(int64_t key, DateTime now);
  std::optional<Identity> FindLinkedAccount(const Link& link, DateTime now);

  // Adds the post, or replaces the one with its ServerPostId.
  void SavePost(int64_t key, const UserPost& post);
  std::optional<UserPost> FindPost(int64_t key, const std::string& post_id);
  bool DeletePost(int64_t key, const std::string& post_id);
  // Oldest first. Only a post whose stored bytes differ from those listed last is decoded.
  std::vector<UserPost> Posts(int64_t key);
  int32_t PostCount(int64_t key);

  // False when any account has had this order.
  bool TakeOrder(const std::string& order_id);

  // What was committed of an account, as far as a request needs it before its page's own work,
  // at some moment. Any thread may take one while another uses the database, with no SQL.
  struct Glimpse {
    Committed committed;
    uint64_t clears = 0;       // Of the view, before it.
    uint64_t looks = 0;        // Begun before it.
    uint64_t lease_epoch = 0;  // As it was before it.
  };
  // None when not all of it is known.
  std::optional<Glimpse> Glance(int64_t key) const;
  // Runs a piece of work in the database's turn, which the caller does not have, and answers
  // whether it ran: not while the turn waits for another process (see WaitForLockThrough).
  using InTurn = std::function<bool(const std::function<void()>& work)>;
  // Whether no other process had committed when the glimpse was taken, on any thread. Unless it
  // was taken while the writer held the file's write lock, having looked when it began, this takes
  // a look of a few microseconds in the database's turn, which callers that wait at once share;
  // or, while the turn waits for another process's write lock, asks a connection of its own
  // whether anyone has committed since the turn looked.
  bool Confirm(const Glimpse& glimpse, const InTurn& in_turn);
  // Runs the wait for another process's write lock, in the turn, so that the turn's owner can turn
  // away those that would wait for it meanwhile. By default it only waits.
  using LockWait = std::function<void(const std::function<void()>& wait)>;
  void WaitForLockThrough(LockWait wait) { wait_for_lock_ = std::move(wait); }
  // In a transaction: whether the account, its replay and its player are still as glimpsed.
  bool StillAsGlimpsed(const Glimpse& glimpse) const;

 private:
  // Made once for each text, which must be a literal.
  SQLite::Statement& Prepared(const char* text);
  // Keeps the player as the one decoded from those bytes, and answers it.
  std::shared_ptr<const Player> KeepDecoded(int64_t key, StoredPlayer stored);
  // Answers whether it committed; false when it must run again with the lock taken first.
  bool Attempt(const std::function<void()>& work, bool locked_first);
  // In a savepoint: what fails alone leaves the rest of the transaction as it was.
  void TransactWithin(const std::function<void()>& work);
  // Notes the error that lost the open transaction, which must then fail or run again whole,
  // unless one has been noted already.
  void Lose(int error);
  // Whether the open transaction is lost: by an error noted, or because SQLite has ended it, as it
  // does after some errors.
  bool IsLost();
  void ThrowIfLost();
  // With the lookout watching, and the pieces aside turned away.
  void TakeWriteLock();
  void TakeLease();
  void EndLease();
  void RollBack();
  // After each commit: shows Glance what it wrote and read.
  void PublishCommit();
  // Throws when the view holds anything that the file does not, unless another process has
  // committed since the last look: the view rightly lags behind that until the next.
  void CheckView();
  Touched ReadAfresh(int64_t key);
  // With no note of what was read, for the view.
  std::optional<Identity> ReadIdentity(int64_t key);
  std::shared_ptr<const Replay> ReadReplay(int64_t key);
  // Clears the view when another process has committed since the last look, and answers whether
  // none has.
  bool LookOutside();
  // Each write of what the view keeps notes it here, as do the reads that it takes in
  // (invariant 2).
  Touched& Touch(int64_t key) { return touched_[key]; }

  // The posts of the account listed last, each with its bytes, for the same reason.
  struct Listed {
    int64_t key = 0;
    std::vector<std::string> bytes;
    std::vector<UserPost> posts;
  };

  class Copier;
  class Lookout;
  class Savepoint;

  std::unique_ptr<SQLite::Database> sql_;
  // Ends before the connection closes: it copies what the connection commits.
  std::unique_ptr<Copier> copier_;
  std::unique_ptr<Lookout> lookout_;
  // By account, as read or written last, for as many as play at once: many games take turns
  // request by request.
  std::unordered_map<int64_t, StoredPlayer> decoded_;
  Listed listed_;
  // Before the connection closes, they go.
  std::map<const char*, std::unique_ptr<SQLite::Statement>> statements_;

  // What the open transaction read and wrote of the accounts, for the view once it commits
  // (invariant 1).
  TouchedAccounts touched_;
  int depth_ = 0;  // Of the transactions open, nested.
  int lost_ = 0;   // See Lose.
  bool fail_next_undo_ = false;
  bool fail_next_release_ = false;
  // The file's version as this connection saw it last: it changes when another connection
  // commits, never when this one does.
  int64_t outside_version_ = 0;
  std::atomic<uint64_t> looks_ = 0;  // Begun.
  // Rises as each lease begins and as it ends, so it is odd while one is held: while the open
  // transaction holds the write lock and began with a look that found no other process's commit.
  std::atomic<uint64_t> lease_epoch_ = 0;
  bool seen_all_ = false;  // By the open transaction's first look.
  LockWait wait_for_lock_ = [](const std::function<void()>& wait) { wait(); };
  CommittedView view_;
  static inline std::atomic<bool> checks_view_ = false;
};

}  // namespace plumtail::server
