#include "server/connection.h"

#include <arpa/inet.h>
#include <poll.h>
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

}  // namespace

Connection::Connection(socket_t socket, Clock::duration write_wait)
    : socket_(socket), write_wait_(write_wait) {}

bool Connection::AwaitRequest(Clock::duration idle) {
  return HasBuffered() || Await(socket_, POLLIN, Clock::now() + idle);
}

bool Connection::is_readable() const { return HasBuffered() || Await(socket_, POLLIN, deadline_); }

bool Connection::is_writable() const { return Await(socket_, POLLOUT, Clock::now() + write_wait_); }

ssize_t Connection::read(char* bytes, size_t size) {
  if (!HasBuffered()) {
    if (!is_readable()) return -1;
    ssize_t got = 0;
    do {
      got = recv(socket_, buffer_.data(), buffer_.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return got;
    taken_ = 0;
    held_ = static_cast<size_t>(got);
  }
  const size_t count = std::min(size, held_ - taken_);
  std::memcpy(bytes, buffer_.data() + taken_, count);
  taken_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, size_t size) {
  if (!is_writable()) return -1;
  ssize_t sent = 0;
  do {
    // A client that has gone must not end the process with a signal.
    sent = send(socket_, bytes, size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
  AddressOf(socket_, false, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
  AddressOf(socket_, true, ip, port);
}

}  // namespace plumtail::server
