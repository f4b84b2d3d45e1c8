#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

namespace plumtail::server {

// One client's connection, as the HTTP library reads and writes it. The library's own gives each
// read and each write a time-out of its own, so a client that sends a byte now and then, or takes
// one now and then, would hold a thread for as long as it liked; here all the bytes of a request
// must have come by one deadline, and the whole answer must have gone by another.
class Connection final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  // The socket stays the caller's to close. A write that cannot go on within `write_wait` fails,
  // and so does one that would go on after `answer_time` from the first write of an answer.
  Connection(socket_t socket, Clock::duration write_wait, Clock::duration answer_time);

  // Waits up to `idle` for the first bytes of the next request. False when none come, or when the
  // client has gone.
  bool AwaitRequest(Clock::duration idle);
  // Every byte of the request that begins now must have come by then: a read after it fails. Its
  // answer's time begins with its first write.
  void ExpectRequestBy(Clock::time_point deadline);

  // Sends what the writes since the last left. False when it cannot all go in time.
  bool Flush();
  // Whether a write could not all go in time. What the system still holds of it is of no use to
  // the client, which has only part of its answer.
  bool IsAbandoned() const { return abandoned_; }
  // Once the last answer has been flushed: stops writing, and reads and drops what the client
  // still sends until it has taken everything written, it closes, or `most` has passed. A socket
  // closed with bytes unread is reset, and a reset drops what the system has yet to send.
  void Finish(Clock::duration most);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* bytes, size_t size) override;
  // A small write is held until the next read or flush: the library writes an answer's head and
  // its body apart, and each send would go out as a packet of its own, for the client to wake to.
  ssize_t write(const char* bytes, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  struct Address {
    std::string ip;
    int port = 0;
  };

  bool HasBuffered() const { return taken_ < held_; }
  // When a wait for room to write, begun now, gives up.
  Clock::time_point WriteDeadline() const;
  // Sends all of them, waiting for room where there is none.
  bool SendAll(const char* bytes, size_t size);
  // Asked for each request, and the same for as long as the connection lasts.
  static const Address& Known(std::optional<Address>& known, socket_t socket, bool own);

  const socket_t socket_;
  const Clock::duration write_wait_;
  const Clock::duration answer_time_;
  Clock::time_point deadline_ = Clock::time_point::max();
  std::optional<Clock::time_point> answer_deadline_;
  // The library reads a request's head a byte at a time.
  std::array<char, 16 * 1024> buffer_{};
  size_t taken_ = 0;
  size_t held_ = 0;
  std::string unsent_;
  bool abandoned_ = false;
  mutable std::optional<Address> peer_;
  mutable std::optional<Address> own_;
};

}  // namespace plumtail::server
