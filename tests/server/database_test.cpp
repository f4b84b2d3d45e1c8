/*
 * Tests two connections to one database file: books, which writes, and reader, which may only
 * read. The fixture opens both on a temporary file with one shared DecodedPlayers, then makes an
 * account with one heart in its record and one in its post. Tests write through books and look
 * through reader, so a write that showed too early would be seen.
 */
#include "server/database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace plumtail::server {
namespace {

class DatabaseTest : public testing::Test {
 protected:
  DatabaseTest() {
    key = books.AddAccount({0, "secret", "serial"}, "creation", DateTime(2025, 3, 1));
    Book(1);
  }

  // Sets the hearts in the record and in the account's one post.
  void Book(int32_t hearts) {
    Player player;
    player.hearts = hearts;
    // The same number goes to two places, so a reader that saw half of a booking would return an
    // unequal pair, such as 2 and 1.
    books.SavePlayer(key, player);
    books.SavePost(key, {.PostId = "post", .HeartAcuqireCount = hearts, .ServerPostId = 1});
  }
  // The hearts that the reader sees in the record and in the post.
  std::pair<int32_t, int32_t> Read() {
    return {reader.LoadPlayer(key)->hearts, reader.Posts(key).at(0).HeartAcuqireCount};
  }

  // The order of these members matters: the databases need the file and the shared players when
  // they open, and are destroyed before the folder.
  const TemporaryFolder folder;
  const Path file = folder.Location() / "server.db";
  // As a server's connections do, they share what they decode.
  const std::shared_ptr<DecodedPlayers> players = std::make_shared<DecodedPlayers>();
  Database books{file, Database::Access::kBooks, players};
  Database reader{file, Database::Access::kReads, players};
  int64_t key = 0;
};

TEST_F(DatabaseTest, AReaderSeesEachBookingWholeOrNotAtAll) {
  EXPECT_EQ(Read(), std::pair(1, 1));
  books.Transact([&] {
    Book(2);
    EXPECT_EQ(Read(), std::pair(1, 1)) << "before the commit";
  });
  EXPECT_EQ(Read(), std::pair(2, 2));

  // One read transaction sees one commit throughout, whatever is booked meanwhile.
  reader.Transact([&] {
    EXPECT_EQ(Read(), std::pair(2, 2));
    // Booked outside books.Transact, so it is committed while the read transaction is still open.
    Book(3);
    EXPECT_EQ(Read(), std::pair(2, 2)) << "within the read";
  });
  EXPECT_EQ(Read(), std::pair(3, 3));
}

TEST_F(DatabaseTest, AReaderWritesNothingAndSaysSo) {
  const Replay replay{"fingerprint", "answer", DateTime(2025, 3, 1)};
  // Stored through books first, so that the reader's attempts to forget or replace it have
  // something to spoil.
  books.KeepReplay(key, replay);
  Player more;
  more.hearts = 5;
  const std::vector<std::function<void()>> writes = {
      [&] { reader.SavePlayer(key, more); },
      [&] { reader.SavePost(key, {.PostId = "other", .ServerPostId = 2}); },
      [&] { reader.DeletePost(key, "post"); },
      [&] { reader.ForgetReplay(key); },
      [&] {
        reader.KeepReplay(key, {"other", "answer", DateTime(2025, 3, 1)});
      },
      [&] { reader.ForgetCreation(key); },
      [&] {
        reader.AddAccount({0, "other", "other"}, "other", DateTime(2025, 3, 1));
      },
      [&] { reader.DeleteAccount(key); },
      [&] { reader.NextIndex(); },
      [&] { reader.TakeOrder("order"); },
      [&] {
        reader.SaveLink(key, {AcccountLinkBenderType::NONE, "subject"});
      },
  };
  for (size_t write = 0; write < writes.size(); ++write) {
    EXPECT_THROW(reader.Transact(writes[write]), WritesNeeded) << write;
  }
  EXPECT_EQ(Read(), std::pair(1, 1));
  EXPECT_EQ(reader.PostCount(key), 1);
  EXPECT_EQ(reader.FindReplay(key)->fingerprint, replay.fingerprint);
  EXPECT_TRUE(reader.FindAccountCreatedBy("creation", DateTime(2025, 3, 1)));
  // Had the reader's attempts counted, the index would have moved on and the order would already
  // be taken.
  EXPECT_EQ(books.NextIndex(), 1);
  EXPECT_TRUE(books.TakeOrder("order"));
}

TEST_F(DatabaseTest, TheLogReachesTheFileWhileBookingsGoOn) {
  // A little less than the 4,500,000 bytes of picture ids in 1500 posts. The test waits for half,
  // 2,097,152 bytes, as the latest bookings may still be only in the log.
  constexpr uintmax_t kBooked = 4 << 20;
  const uintmax_t before = std::filesystem::file_size(file);
  for (int post = 2; post < 2 + 1500; ++post) {
    books.SavePost(key, {.PostId = std::to_string(post),
                         .PictureId = std::string(3000, 'p'),
                         .ServerPostId = post});
  }
  // On a thread of its own, soon after the log has grown.
  for (int wait = 0; wait < 3000 && std::filesystem::file_size(file) < before + kBooked / 2;
       ++wait) {
    // At most 3000 waits of 10 ms, about 30 seconds; a copy that never comes then fails the check
    // below.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(std::filesystem::file_size(file), before + kBooked / 2);
  // The 1500 posts booked here and the one from the fixture.
  EXPECT_EQ(reader.PostCount(key), 1501);
}

}  // namespace
}  // namespace plumtail::server
