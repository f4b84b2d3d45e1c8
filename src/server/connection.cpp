#include "server/connection.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace plumtail::server {
namespace {

using Clock = Connection::Clock;

// Whether the socket is ready for `events` by `until`. An error or a hang-up counts as ready: the
// read or write that follows tells which.
bool Await(socket_t socket, short events, Clock::time_point until) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return false;
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    const int ready = poll(&watched, 1, static_cast<int>(std::min<int64_t>(left.count(), 60'000)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

void AddressOf(socket_t socket, bool own, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* const place = reinterpret_cast<sockaddr*>(&address);
  if ((own ? getsockname(socket, place, &length) : getpeername(socket, place, &length)) != 0 ||
      address.ss_family != AF_INET) {
    return;
  }
  const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
  char text[INET_ADDRSTRLEN] = {};
  ip = inet_ntop(AF_INET, &inet.sin_addr, text, sizeof text) ? text : "";
  port = ntohs(inet.sin_port);
}

// The most that a write holds back: more than an answer's head and most pages' answers.
constexpr size_t kMostHeld = 16 * 1024;

bool WouldWait() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// Whether the client has acknowledged every byte written, the end of the writing included.
bool HasAllBeenTaken(socket_t socket) {
  int unacknowledged = 0;
  return ioctl(socket, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
}

// Nothing tells of the client's acknowledgement as it comes, so a close looks again this often.
constexpr auto kLookAgain = std::chrono::milliseconds(5);

}  // namespace

Connection::Connection(socket_t socket, Clock::duration write_wait, Clock::duration answer_time)
    : socket_(socket), write_wait_(write_wait), answer_time_(answer_time) {}

void Connection::ExpectRequestBy(Clock::time_point deadline) {
  deadline_ = deadline;
  answer_deadline_.reset();
}

Clock::time_point Connection::WriteDeadline() const {
  const Clock::time_point wait_ends = Clock::now() + write_wait_;
  return answer_deadline_ ? std::min(wait_ends, *answer_deadline_) : wait_ends;
}

bool Connection::AwaitRequest(Clock::duration idle) {
  return HasBuffered() || Await(socket_, POLLIN, Clock::now() + idle);
}

bool Connection::Flush() {
  const bool sent = unsent_.empty() || SendAll(unsent_.data(), unsent_.size());
  unsent_.clear();
  return sent;
}

bool Connection::is_readable() const { return HasBuffered() || Await(socket_, POLLIN, deadline_); }

bool Connection::is_writable() const { return Await(socket_, POLLOUT, WriteDeadline()); }

ssize_t Connection::read(char* bytes, size_t size) {
  if (!HasBuffered()) {
    // What was written may be what the client waits for before it sends the rest, as with an
    // answer of "100 Continue".
    if (!Flush()) return -1;
    // The client has what was written, and sends more: the answer is yet to begin.
    answer_deadline_.reset();
    ssize_t got = 0;
    // The bytes have most often come already, so a poll first would only cost a call.
    while ((got = recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT)) < 0) {
      if (errno == EINTR) continue;
      if (!WouldWait() || !Await(socket_, POLLIN, deadline_)) return -1;
    }
    if (got == 0) return 0;
    taken_ = 0;
    held_ = static_cast<size_t>(got);
  }
  const size_t count = std::min(size, held_ - taken_);
  std::memcpy(bytes, buffer_.data() + taken_, count);
  taken_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, size_t size) {
  if (!answer_deadline_) answer_deadline_ = Clock::now() + answer_time_;
  if (unsent_.size() + size <= kMostHeld) {
    unsent_.append(bytes, size);
  } else if (!Flush() || !SendAll(bytes, size)) {
    return -1;
  }
  return static_cast<ssize_t>(size);
}

bool Connection::SendAll(const char* bytes, size_t size) {
  while (size > 0) {
    // A client that has gone must not end the process with a signal.
    const ssize_t sent = send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
      bytes += sent;
      size -= static_cast<size_t>(sent);
    } else if (errno != EINTR && (!WouldWait() || !Await(socket_, POLLOUT, WriteDeadline()))) {
      abandoned_ = true;
      return false;
    }
  }
  return true;
}

void Connection::Finish(Clock::duration most) {
  shutdown(socket_, SHUT_WR);
  const Clock::time_point until = Clock::now() + most;
  while (Clock::now() < until) {
    const ssize_t got = recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
    if (got > 0 || (got < 0 && errno == EINTR)) continue;
    // Once the client has acknowledged everything, a reset for what it sends later drops nothing
    // of the answers.
    if (got == 0 || !WouldWait() || HasAllBeenTaken(socket_)) break;
    Await(socket_, POLLIN, std::min(until, Clock::now() + kLookAgain));
  }
  taken_ = held_ = 0;
}

const Connection::Address& Connection::Known(std::optional<Address>& known, socket_t socket,
                                             bool own) {
  if (!known) {
    Address& asked = known.emplace();
    AddressOf(socket, own, asked.ip, asked.port);
  }
  return *known;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
  const Address& peer = Known(peer_, socket_, false);
  ip = peer.ip;
  port = peer.port;
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
  const Address& own = Known(own_, socket_, true);
  ip = own.ip;
  port = own.port;
}

}  // namespace plumtail::server
