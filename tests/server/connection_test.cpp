#include "server/connection.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace plumtail::server {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

struct Taking {
  const char* reader;
  milliseconds pause;  // After each kilobyte.
  bool whole;
};

// A large answer written to a reader of its own, whose pauses each end well within the wait of one
// write: only the whole answer's time can tell the slow reader from the others.
TEST(ConnectionTest, AnAnswerThatIsNotTakenWithinItsTimeFailsWhereverItsReaderIsUpTo) {
  const std::string answer(4 << 20, 'x');
  for (const Taking& taking : {Taking{"at once", milliseconds(0), true},
                               Taking{"a kilobyte every 10 ms", milliseconds(10), false}}) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // The system holds little of the answer, so that the writer waits for the reader.
    const int held = 16 * 1024;
    setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &held, sizeof held);
    size_t taken = 0;
    // Until the writer has closed its end.
    std::jthread reader([&] {
      char bytes[1024];
      for (ssize_t got = 0; (got = recv(ends[1], bytes, sizeof bytes, 0)) > 0;) {
        taken += static_cast<size_t>(got);
        std::this_thread::sleep_for(taking.pause);
      }
    });
    bool sent = false;
    bool abandoned = false;
    {
      Connection connection(ends[0], seconds(1), seconds(2));
      sent = connection.write(answer.data(), answer.size()) == std::ssize(answer);
      abandoned = connection.IsAbandoned();
    }
    shutdown(ends[0], SHUT_WR);
    reader.join();
    close(ends[0]);
    close(ends[1]);
    EXPECT_EQ(sent, taking.whole) << taking.reader;
    EXPECT_EQ(abandoned, !taking.whole) << taking.reader;
    EXPECT_GT(taken, 0u) << taking.reader;
    EXPECT_EQ(taken == answer.size(), taking.whole) << taking.reader;
  }
}

}  // namespace
}  // namespace plumtail::server
