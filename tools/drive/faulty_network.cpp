#include "drive/faulty_network.h"

#include <httplib.h>

#include <mutex>
#include <random>
#include <thread>

#include "base/settings.h"

namespace plumtail {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kServerPatience = std::chrono::seconds(60);

enum class Fault { None, Drop, Lose, Delay, Garble };

// Closes the connection after the status line, as a connection that breaks would.
void Break(httplib::Response& response) {
  response.set_content_provider(1, "application/octet-stream",
                                [](size_t, size_t, httplib::DataSink&) { return false; });
}

}  // namespace

class FaultyNetwork::Relay {
 public:
  Relay(std::string server, uint64_t seed) : server_(std::move(server)), chance_(seed) {
    http_.new_task_queue = [] { return new httplib::ThreadPool(2); };
    // An idle connection would hold up the destructor until it timed out.
    http_.set_keep_alive_max_count(1);
    http_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) {
      std::string body;
      read([&](const char* bytes, size_t count) { return body.append(bytes, count), true; });
      Relay::Answer(request, body, response);
    });
    const int port = http_.bind_to_any_port(kLoopback);
    if (port < 0) throw SetupError("the faulty network has no port");
    address_ = fmt::format("http://{}:{}", kLoopback, port);
    thread_ = std::thread([this] {
      http_.listen_after_bind();
      has_ended_ = true;
    });
    while (!http_.is_running() && !has_ended_) std::this_thread::yield();
  }

  ~Relay() {
    http_.stop();
    thread_.join();
  }

  const std::string& Address() const { return address_; }
  bool LastWasSpoilt() const { return spoilt_; }
  Counts Tally() const {
    const std::lock_guard hold(lock_);
    return counts_;
  }

 private:
  void Answer(const httplib::Request& request, const std::string& body,
              httplib::Response& response) {
    const Fault fault = Draw();
    if (fault == Fault::Drop) return Spoil(response, &Counts::dropped);

    httplib::Client server(server_);
    server.set_read_timeout(kServerPatience);
    const auto type = request.get_header_value("Content-Type");
    const httplib::Result answer =
        server.Post(request.path, body, type.empty() ? "text/plain" : type);
    if (!answer) return Spoil(response, &Counts::lost);
    response.status = answer->status;
    response.set_content(answer->body, "application/octet-stream");

    switch (fault) {
      case Fault::Lose:
        return Spoil(response, &Counts::lost);
      case Fault::Garble:
        Garble(response);
        return Count(&Counts::garbled, true);
      case Fault::Delay:
        std::this_thread::sleep_for(std::chrono::milliseconds(Below(300, 4000)));
        return Count(&Counts::delayed, false);
      default:
        return Count(&Counts::passed, false);
    }
  }

  // About one request in eight meets a fault, each kind as often.
  Fault Draw() {
    const int roll = Below(0, 100);
    if (roll < 3) return Fault::Drop;
    if (roll < 6) return Fault::Lose;
    if (roll < 9) return Fault::Delay;
    if (roll < 12) return Fault::Garble;
    return Fault::None;
  }

  void Garble(httplib::Response& response) {
    std::string& body = response.body;
    switch (Below(0, 4)) {
      case 0:  // A few characters changed.
        for (int times = Below(1, 4); times > 0 && !body.empty(); --times) {
          body[Below(0, static_cast<int>(body.size()))] = "AZaz09+/="[Below(0, 9)];
        }
        break;
      case 1:  // Cut short.
        body.resize(Below(0, static_cast<int>(body.size()) + 1));
        break;
      case 2:  // Noise.
        body.clear();
        for (int bytes = Below(1, 64); bytes > 0; --bytes) body += static_cast<char>(Below(0, 256));
        break;
      default:  // A proxy's complaint.
        response.status = 502;
        body = "Bad Gateway";
        break;
    }
  }

  void Spoil(httplib::Response& response, int Counts::*count) {
    Break(response);
    Count(count, true);
  }

  void Count(int Counts::*count, bool spoilt) {
    const std::lock_guard hold(lock_);
    ++(counts_.*count);
    spoilt_ = spoilt;
  }

  int Below(int low, int high) {
    const std::lock_guard hold(lock_);
    return std::uniform_int_distribution(low, high - 1)(chance_);
  }

  const std::string server_;
  mutable std::mutex lock_;
  std::mt19937_64 chance_;
  Counts counts_;
  std::atomic<bool> spoilt_ = false;
  httplib::Server http_;
  std::string address_;
  std::atomic<bool> has_ended_ = false;
  std::thread thread_;
};

FaultyNetwork::FaultyNetwork(std::string server, uint64_t seed)
    : relay_(std::make_unique<Relay>(std::move(server), seed)) {}

FaultyNetwork::~FaultyNetwork() = default;

const std::string& FaultyNetwork::Address() const { return relay_->Address(); }

FaultyNetwork::Counts FaultyNetwork::Tally() const { return relay_->Tally(); }

bool FaultyNetwork::LastWasSpoilt() const { return relay_->LastWasSpoilt(); }

}  // namespace plumtail
