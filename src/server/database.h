#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/files.h"
#include "server/player.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace plumtail::server {

struct Identity {
  int64_t key = 0;
  std::string uuid;    // The account's secret.
  std::string serial;  // What the player may show to others.
};

// A way into an account from another device: a login code or a provider's player.
struct Link {
  AcccountLinkBenderType provider = AcccountLinkBenderType::NONE;
  std::string subject;
  DateTime expires = DateTime::Max();
};

// An account's last request, kept when it changed something, in case it is sent again.
struct Replay {
  std::string fingerprint;
  std::string answer;
  DateTime time;  // When it was booked.
};

// Thrown by a database opened to read, instead of running a statement that would write.
class WritesNeeded final : public std::runtime_error {
 public:
  WritesNeeded() : std::runtime_error("a connection that only reads was asked to write") {}
};

// Players decoded from their stored bytes, by account, for the connections that share it; any
// thread may use it. A record is decoded from its bytes alone, so while the stored bytes are those
// kept beside it, so is the record, whatever has been rolled back or written by another process.
class DecodedPlayers {
 public:
  // Null unless `bytes` are those kept for the account.
  std::shared_ptr<const Player> Find(int64_t key, std::string_view bytes) const;
  void Keep(int64_t key, std::string bytes, std::shared_ptr<const Player> player);

 private:
  struct Decoded {
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<const Player> player;
  };

  mutable std::mutex lock_;
  std::unordered_map<int64_t, Decoded> accounts_;
};

// All of the server's SQL. One thread uses it at a time; several of them may share the file.
class Database {
 public:
  enum class Access {
    kBooks,  // Creates the file and its tables when missing, and writes.
    kReads,  // Throws WritesNeeded before any statement that would write. The file must exist.
  };

  explicit Database(const Path& file, Access access = Access::kBooks,
                    std::shared_ptr<DecodedPlayers> players = std::make_shared<DecodedPlayers>());
  ~Database();

  bool ReadsOnly() const { return reads_only_; }

  // Commits all that `work` writes, or none of it if it throws. Transactions nest. Until its
  // first write it takes no write lock, and it may run twice, so it must start from what it reads.
  void Transact(const std::function<void()>& work);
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

  // Decoded again only when its bytes differ from those read or written last by a connection that
  // shares the decoded players.
  std::shared_ptr<const Player> LoadPlayer(int64_t key);
  // Writes nothing when nothing differs.
  void SavePlayer(int64_t key, const Player& player);

  std::optional<Replay> FindReplay(int64_t key);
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

 private:
  // Made once for each text, which must be a literal.
  SQLite::Statement& Prepared(const char* text);
  void RollBack();

  // The posts of the account listed last, each with its bytes: a post too is decoded from its
  // bytes alone.
  struct Listed {
    int64_t key = 0;
    std::vector<std::string> bytes;
    std::vector<UserPost> posts;
  };

  class Checkpoints;

  std::unique_ptr<SQLite::Database> sql_;
  const bool reads_only_;
  // On a database that books. Before the connection closes, it stops.
  std::unique_ptr<Checkpoints> checkpoints_;
  const std::shared_ptr<DecodedPlayers> players_;
  Listed listed_;
  struct Statement {
    std::unique_ptr<SQLite::Statement> prepared;
    bool writes = false;
  };
  // Before the connection closes, they go.
  std::map<const char*, Statement> statements_;
};

}  // namespace plumtail::server
