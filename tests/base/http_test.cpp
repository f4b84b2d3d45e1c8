#include "base/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

// A loopback server that keeps connections in the way a server that is going away does: it answers
// the first request of each connection, reads the second whole, and closes without an answer.
// It notes the connection on which each body reached it, counting from 1.
class ForgetfulServer {
 public:
  ForgetfulServer() {
    listening_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(listening_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listening_, 8) != 0 ||
        getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("no loopback port");
    }
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([this] { Serve(); });
  }
  ~ForgetfulServer() {
    stopping_ = true;
    thread_.join();
    close(listening_);
  }

  const std::string& Address() const { return address_; }

  std::map<std::string, std::vector<int>> Received() const {
    const std::lock_guard hold(lock_);
    return received_;
  }

 private:
  // Waits up to a tenth of a second for the socket to be readable.
  bool Readable(int socket) const {
    pollfd ready{.fd = socket, .events = POLLIN};
    return poll(&ready, 1, 100) > 0;
  }

  void Serve() {
    int connections = 0;
    while (!stopping_) {
      if (!Readable(listening_)) continue;
      const int connection = accept(listening_, nullptr, nullptr);
      if (connection < 0) continue;
      ++connections;
      for (int request = 0; request < 2; ++request) {
        const std::optional<std::string> body = ReadRequest(connection);
        if (!body) break;
        {
          const std::lock_guard hold(lock_);
          received_[*body].push_back(connections);
        }
        if (request == 0) {
          const std::string answer =
              "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body->size()) + "\r\n\r\n" +
              *body;
          if (send(connection, answer.data(), answer.size(), MSG_NOSIGNAL) < 0) break;
        }
      }
      close(connection);
    }
  }

  // The body of one whole request; none if the client goes or nothing comes for five seconds.
  std::optional<std::string> ReadRequest(int connection) const {
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      const size_t head_end = bytes.find("\r\n\r\n");
      if (head_end != std::string::npos) {
        constexpr std::string_view kLength = "Content-Length: ";
        const size_t field = bytes.find(kLength);
        const size_t length =
            field < head_end ? std::stoul(bytes.substr(field + kLength.size())) : 0;
        if (bytes.size() >= head_end + 4 + length) return bytes.substr(head_end + 4, length);
      }
      if (stopping_ || std::chrono::steady_clock::now() > deadline) return std::nullopt;
      if (!Readable(connection)) continue;
      char chunk[4096];
      const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
      if (count <= 0) return std::nullopt;
      bytes.append(chunk, count);
    }
  }

  int listening_ = -1;
  std::string address_;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex lock_;
  std::map<std::string, std::vector<int>> received_;
  std::thread thread_;
};

HttpResult Post(const std::string& address, std::string body) {
  HttpTransfer transfer({.url = address + "/page", .body = std::move(body)});
  HttpTransfer::WaitForAll(std::chrono::seconds(30));
  return transfer.IsDone() ? transfer.Result() : HttpResult{.error = "timed out"};
}

// A request that a server has read may have been booked, so a kept connection that dies before
// its answer ends the exchange: it is never sent again on a fresh connection behind the caller's
// back. Each exchange after it still finds a connection of its own.
TEST(HttpTransferTest, APostIsSentOnceEvenWhenItsKeptConnectionDies) {
  const ForgetfulServer server;
  const HttpResult first = Post(server.Address(), "first");
  const HttpResult second = Post(server.Address(), "second");
  const HttpResult third = Post(server.Address(), "third");

  // The second went on the first's connection.
  EXPECT_THAT(server.Received(),
              ElementsAre(Pair("first", ElementsAre(1)), Pair("second", ElementsAre(1)),
                          Pair("third", SizeIs(1))));
  EXPECT_EQ(first.body, "first");
  EXPECT_EQ(second.outcome, HttpResult::Outcome::Broken);
  EXPECT_FALSE(second.error.empty());
  EXPECT_EQ(third.body, "third");
}

}  // namespace
}  // namespace plumtail
