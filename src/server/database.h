#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

// All of the server's SQL. One thread uses it at a time.
class Database {
 public:
  explicit Database(const Path& file);
  ~Database();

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

  // Decoded again only when its bytes differ from those read or written last.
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
  // Keeps the player as the one decoded from those bytes, and answers it.
  std::shared_ptr<const Player> Book(int64_t key, std::string bytes,
                                     std::shared_ptr<const Player> player);
  void RollBack();

  // A player's record as read or written last, and its bytes. A record is decoded from its bytes
  // alone, so while the stored bytes are these, so is the record, whatever has been rolled back or
  // written by another process.
  struct Booked {
    std::string bytes;
    std::shared_ptr<const Player> player;
  };

  // The posts of the account listed last, each with its bytes, for the same reason.
  struct Listed {
    int64_t key = 0;
    std::vector<std::string> bytes;
    std::vector<UserPost> posts;
  };

  class Copier;

  std::unique_ptr<SQLite::Database> sql_;
  // Ends before the connection closes: it copies what the connection commits.
  std::unique_ptr<Copier> copier_;
  // By account, for as many as play at once: many games take turns request by request.
  std::unordered_map<int64_t, Booked> booked_;
  Listed listed_;
  // Before the connection closes, they go.
  std::map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
};

}  // namespace plumtail::server
