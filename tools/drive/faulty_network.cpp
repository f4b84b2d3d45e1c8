#include "drive/faulty_network.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <random>
#include <thread>

#include "base/settings.h"
#include "base/text.h"

namespace plumtail {
namespace {

constexpr auto kServerPatience = std::chrono::seconds(60);
constexpr int kLookForStopMs = 50;
// Past the 40 s for which the server once took a copy for a retry, and short of the 120 s for
// which a found cat rests.
constexpr int kLeastLateSeconds = 41;
constexpr int kMostLateSeconds = 110;
// Half the late copies of a find come once the cat may hide again, after 120 or 180 s, when a new
// find of it would be booked.
constexpr std::string_view kFindPage = "/UserCatHideAndSeekAcquire.aspx";
constexpr int kLeastLateFindSeconds = 181;
constexpr int kMostLateFindSeconds = 200;

enum class Fault { None, Drop, Lose, Delay, Garble };

// One connection, closed when it goes.
class Socket {
 public:
  explicit Socket(int handle) : handle_(handle) {}
  ~Socket() {
    if (handle_ >= 0) close(handle_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  int Handle() const { return handle_; }

  // The request's path and body; none when it is not a whole POST.
  std::optional<std::pair<std::string, std::string>> ReadPost() const {
    std::string bytes;
    size_t head_end = std::string::npos;
    while ((head_end = bytes.find("\r\n\r\n")) == std::string::npos) {
      if (!ReadSome(bytes)) return std::nullopt;
    }
    const std::string head = ToLower(bytes.substr(0, head_end));
    const size_t length_at = head.find("\r\ncontent-length:");
    const size_t length =
        length_at == std::string::npos ? 0 : std::stoul(head.substr(length_at + 17));
    std::string body = bytes.substr(head_end + 4);
    while (body.size() < length) {
      if (!ReadSome(body)) return std::nullopt;
    }
    if (!head.starts_with("post ")) return std::nullopt;
    const std::string path = bytes.substr(5, bytes.find(' ', 5) - 5);
    return std::pair(path, body);
  }

  // A body shorter than `length` is one that broke off.
  void Write(int status, const std::string& body, size_t length) const {
    const std::string answer = fmt::format(
        "HTTP/1.1 {} -\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        status, length, body);
    for (size_t sent = 0; sent < answer.size();) {
      const ssize_t count = send(handle_, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) return;
      sent += static_cast<size_t>(count);
    }
  }

 private:
  bool ReadSome(std::string& bytes) const {
    char buffer[16 * 1024];
    const ssize_t count = recv(handle_, buffer, sizeof buffer, 0);
    if (count <= 0) return false;
    bytes.append(buffer, static_cast<size_t>(count));
    return true;
  }

  int handle_;
};

}  // namespace

class FaultyNetwork::Relay {
 public:
  Relay(std::string server, uint64_t seed)
      : server_(std::move(server)), chance_(seed), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const auto* any = reinterpret_cast<sockaddr*>(&address);
    if (listener_.Handle() < 0 || bind(listener_.Handle(), any, size) != 0 ||
        listen(listener_.Handle(), SOMAXCONN) != 0 ||
        getsockname(listener_.Handle(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw SetupError("the faulty network cannot listen on loopback");
    }
    address_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread_ = std::thread([this] { Listen(); });
  }

  ~Relay() {
    stopping_ = true;
    Release();
    thread_.join();
  }

  const std::string& Address() const { return address_; }
  bool LastWasSpoilt() const { return spoilt_; }
  Counts Tally() const {
    const std::lock_guard hold(lock_);
    return counts_;
  }

  std::optional<double> HeldFor() const {
    const std::lock_guard hold(lock_);
    return held_for_;
  }
  void Release() {
    const std::lock_guard hold(lock_);
    held_for_.reset();
    released_.notify_all();
  }

 private:
  // A thread for each connection, as an answer may be held back while the next request comes.
  struct Connection {
    std::atomic<bool> done = false;
    std::thread thread;
  };

  void Listen() {
    std::list<Connection> connections;
    while (!stopping_) {
      // The flag is read once: a connection that ends between two reads would be erased with its
      // thread still to join, which ends the program.
      std::erase_if(connections, [](Connection& connection) {
        if (!connection.done) return false;
        connection.thread.join();
        return true;
      });
      pollfd waiting{listener_.Handle(), POLLIN, 0};
      if (poll(&waiting, 1, kLookForStopMs) <= 0) continue;
      const int handle = accept(listener_.Handle(), nullptr, nullptr);
      if (handle < 0) continue;
      Connection& connection = connections.emplace_back();
      connection.thread = std::thread([this, handle, &done = connection.done] {
        Serve(Socket(handle));
        done = true;
      });
    }
    for (Connection& connection : connections) connection.thread.join();
  }

  void Serve(const Socket& client) {
    const auto request = client.ReadPost();
    if (!request) return;
    const int number = ++arrived_;
    const Fault fault = Draw(request->first.ends_with(kFindPage));
    // Closing without a word is what a broken connection looks like.
    if (fault == Fault::Drop) return void(spoilt_ = true);
    HoldIfLost(*request);

    httplib::Client server(server_);
    server.set_read_timeout(kServerPatience);
    const httplib::Result answer = server.Post(request->first, request->second, "text/plain");
    if (answer && fault == Fault::Lose) {
      const std::lock_guard hold(lock_);
      lost_ = *request;
    }
    if (!answer || fault == Fault::Lose) return void(spoilt_ = true);
    int status = answer->status;
    std::string body = answer->body;
    size_t length = body.size();
    if (fault == Fault::Garble) length = Garble(status, body);
    if (fault == Fault::Delay)
      std::this_thread::sleep_for(std::chrono::milliseconds(Below(300, 4000)));
    // A delayed answer to an attempt that the client has given up on, while a later request is on
    // its way, says nothing of what the client reads next.
    if (number == arrived_) spoilt_ = fault == Fault::Garble;
    client.Write(status, body, length);
  }

  // The next request, when it is a copy of the one whose answer was just lost, waits until the
  // clock has passed the server's old patience with retries, as when the player leaves the offer to
  // resend for a while.
  void HoldIfLost(const std::pair<std::string, std::string>& request) {
    std::unique_lock hold(lock_);
    // Any other request comes after the player has given up on that one.
    if (request != std::exchange(lost_, std::nullopt)) return;
    ++counts_.late;
    const bool after_rest = request.first.ends_with(kFindPage) && chance_() % 2 == 0;
    if (after_rest) ++counts_.late_finds;
    held_for_ =
        after_rest
            ? std::uniform_int_distribution(kLeastLateFindSeconds, kMostLateFindSeconds)(chance_)
            : std::uniform_int_distribution(kLeastLateSeconds, kMostLateSeconds)(chance_);
    released_.wait(hold, [this] { return !held_for_ || stopping_; });
  }

  // About one request in eight meets a fault, each kind as often. It is counted as it is drawn,
  // so that the tally also holds the answers still on their way.
  Fault Draw(bool is_find) {
    const int roll = Below(0, 100);
    Fault fault = roll < 3    ? Fault::Drop
                  : roll < 6  ? Fault::Lose
                  : roll < 9  ? Fault::Delay
                  : roll < 12 ? Fault::Garble
                              : Fault::None;
    // Finds are few, so a quarter more of them lose their answer: long runs then see their copies
    // come late, some after the cat's rest.
    if (is_find && fault == Fault::None && roll < 37) fault = Fault::Lose;
    const std::lock_guard hold(lock_);
    ++(counts_.*Counts::kAll[static_cast<size_t>(fault)]);
    return fault;
  }

  // What a real connection can deliver in place of the answer. Bytes changed within an answer
  // are not among them: the transport's checks would have caught those. Answers the length to
  // declare.
  size_t Garble(int& status, std::string& body) {
    const size_t length = body.size();
    switch (Below(0, 4)) {
      case 0:  // Broken off.
        if (!body.empty()) body.resize(Below(0, static_cast<int>(body.size())));
        return length;
      case 1:  // A network's sign-in page.
        body = "<html><body>Please sign in to use this network.</body></html>";
        break;
      case 2:  // Noise.
        body.clear();
        for (int bytes = Below(1, 64); bytes > 0; --bytes) body += static_cast<char>(Below(0, 256));
        break;
      default:  // A proxy's complaint.
        status = 502;
        body = "Bad Gateway";
        break;
    }
    return body.size();
  }

  int Below(int low, int high) {
    const std::lock_guard hold(lock_);
    return std::uniform_int_distribution(low, high - 1)(chance_);
  }

  const std::string server_;
  mutable std::mutex lock_;
  std::mt19937_64 chance_;
  Counts counts_;
  std::optional<std::pair<std::string, std::string>> lost_;
  std::optional<double> held_for_;
  std::condition_variable released_;
  std::atomic<bool> spoilt_ = false;
  std::atomic<int> arrived_ = 0;  // Requests, counted as they come.
  std::atomic<bool> stopping_ = false;
  Socket listener_;
  std::string address_;
  std::thread thread_;
};

FaultyNetwork::FaultyNetwork(std::string server, uint64_t seed)
    : relay_(std::make_unique<Relay>(std::move(server), seed)) {}

FaultyNetwork::~FaultyNetwork() = default;

const std::string& FaultyNetwork::Address() const { return relay_->Address(); }

FaultyNetwork::Counts FaultyNetwork::Tally() const { return relay_->Tally(); }

bool FaultyNetwork::LastWasSpoilt() const { return relay_->LastWasSpoilt(); }

std::optional<double> FaultyNetwork::HeldFor() const { return relay_->HeldFor(); }

void FaultyNetwork::Release() { relay_->Release(); }

}  // namespace plumtail
