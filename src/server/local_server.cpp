#include "server/local_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <thread>

#include "base/log.h"
#include "base/text.h"
#include "server/connection.h"
#include "server/game_server.h"
#include "server/growing_pool.h"

namespace plumtail {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kLargestBody = 1 << 20;

// Not a text type, which the library would compress and send without the file's own length.
constexpr const char* kBytesType = "application/octet-stream";

enum Status { kBadRequest = 400, kNotFound = 404, kTooLarge = 413, kServerError = 500 };

std::string_view NameOf(const httplib::Request& request) {
  const std::string_view path = request.path;
  return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

// The library's default would let two servers share a port.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The sockets of the connections being served, so that a stop need not wait for idle clients to
// go. The library keeps no list of them. A socket leaves before it is closed, so that the number
// is never shut once the system has given it to another file.
class OpenConnections {
 public:
  // False once the connections have been ended: the caller closes the socket without serving it.
  bool Enter(socket_t socket) {
    const std::lock_guard hold(lock_);
    if (ended_) return false;
    sockets_.insert(socket);
    return true;
  }

  void Leave(socket_t socket) {
    const std::lock_guard hold(lock_);
    sockets_.erase(socket);
  }

  void EndAll() {
    const std::lock_guard hold(lock_);
    ended_ = true;
    // Reading alone: an answer that is being written still goes out.
    for (const socket_t socket : sockets_) shutdown(socket, SHUT_RD);
  }

 private:
  std::mutex lock_;
  std::set<socket_t> sockets_;
  bool ended_ = false;
};

// The library's server, but for the way that it reads requests, writes answers and closes a
// connection (see Connection), within the limits that it is given.
class HttpServer final : public httplib::Server {
 public:
  explicit HttpServer(const LocalServer::Limits& limits) : limits_(limits) {}

  void WidenBacklog() { ::listen(svr_sock_, LocalServer::kBacklog); }

  // Stops listening, and ends the connections once their answers in flight have gone.
  void Stop() {
    stop();
    open_.EndAll();
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    if (open_.Enter(socket)) {
      Serve(socket);
      open_.Leave(socket);
    }
    close(socket);
    return true;
  }

  // Up to the connection's close.
  void Serve(socket_t socket) {
    using Clock = server::Connection::Clock;
    server::Connection connection(socket, limits_.send, limits_.answer);
    const Clock::time_point life_ends = Clock::now() + limits_.life;
    bool closed = false;
    for (size_t left = LocalServer::kRequestsOnAConnection;
         left > 0 && !closed && svr_sock_ != INVALID_SOCKET &&
         connection.AwaitRequest(limits_.idle);
         --left) {
      // The answer tells the client that this was the last, so that it sends no more here.
      const bool last = left == 1 || Clock::now() >= life_ends;
      connection.ExpectRequestBy(Clock::now() + limits_.arrival);
      if (!process_request(connection, last, closed, nullptr) || !connection.Flush()) break;
    }
    connection.Flush();
    if (connection.IsAbandoned()) {
      // The connection is reset, and the rest of the answer that the system holds dropped,
      // rather than sent on for as long as the client takes.
      const linger reset{.l_onoff = 1, .l_linger = 0};
      setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    } else {
      connection.Finish(limits_.closing);
    }
  }

  const LocalServer::Limits limits_;
  OpenConnections open_;
};

}  // namespace

class LocalServer::Listener {
 public:
  explicit Listener(const Options& options)
      : content_folder_(options.content_folder), game_(options), http_(options.limits) {
    Configure(options.limits);
    Bind(options.port);
    thread_ = std::thread([this] {
      http_.listen_after_bind();
      has_ended_ = true;
    });
    // Until it runs, the library ignores a request to stop.
    while (!http_.is_running() && !has_ended_) std::this_thread::yield();
  }

  ~Listener() {
    http_.Stop();
    thread_.join();
  }

  const std::string& Address() const { return address_; }

 private:
  using Request = httplib::Request;
  using Response = httplib::Response;

  void Configure(const Limits& limits) {
    http_.new_task_queue = [] { return new server::GrowingPool(kThreads); };
    http_.set_socket_options(AllowQuickRestart);
    http_.set_tcp_nodelay(true);
    http_.set_payload_max_length(kLargestBody);
    // Only for what each answer says of them.
    http_.set_keep_alive_max_count(kRequestsOnAConnection);
    http_.set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits.idle).count());

    http_.Get("/+ads/", [this](const Request&, Response& response) { ServeAds(response); });
    http_.Get(".*", std::bind_front(&Listener::ServeFile, this));
    // With a reader the body comes raw; otherwise the library takes it for a form, and limits it.
    http_.Post(".*", [this](const Request& request, Response& response,
                            const httplib::ContentReader& read) {
      if (const auto body = ReadBody(request, response, read)) ServePage(request, *body, response);
    });
  }

  void Bind(int port) {
    const int bound = port == 0                             ? http_.bind_to_any_port(kLoopback)
                      : http_.bind_to_port(kLoopback, port) ? port
                                                            : -1;
    if (bound < 0) throw SetupError(fmt::format("port {} is in use or not allowed", port));
    http_.WidenBacklog();
    address_ = fmt::format("http://{}:{}", kLoopback, bound);
  }

  static std::optional<std::string> ReadBody(const Request& request, Response& response,
                                             const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* bytes, size_t count) {
      return body.append(bytes, count).size() <= kLargestBody;
    };
    if (!request.is_multipart_form_data() && read(append)) return body;
    // The library has seen to a declared length, but a chunked body declares none.
    const bool too_large = response.status == kTooLarge || body.size() > kLargestBody;
    response.status = too_large ? kTooLarge : kBadRequest;
    // What is left of the body would be read as the next request on a kept connection.
    response.set_header("Connection", "close");
    return std::nullopt;
  }

  void ServePage(const Request& request, const std::string& body, Response& response) {
    try {
      Send(game_.Answer(NameOf(request), body), kBytesType, response);
    } catch (const ProtocolError&) {
      response.status = kBadRequest;
    } catch (const std::exception& error) {
      LogError("The local server could not answer {}: {}", NameOf(request), error.what());
      response.status = kServerError;
    }
  }

  void ServeFile(const Request& request, Response& response) const {
    const std::optional<Path> file = PathInside(content_folder_ / "resources", NameOf(request));
    std::error_code ignored;
    const bool exists = file && std::filesystem::is_regular_file(*file, ignored);
    Send(exists ? ReadFile(*file) : std::nullopt,
         request.path.ends_with(".png") ? "image/png" : kBytesType, response);
  }

  void ServeAds(Response& response) const {
    std::optional<std::string> list = ReadFile(content_folder_ / "ads.json");
    if (list) list = Replace(*list, "{address}", address_);
    Send(std::move(list), "application/json", response);
  }

  static void Send(std::optional<std::string> body, const char* type, Response& response) {
    if (body) {
      // What set_content does, without copying the answer.
      response.body = std::move(*body);
      response.set_header("Content-Type", type);
    } else {
      response.status = kNotFound;
    }
  }

  const Path content_folder_;
  server::GameServer game_;
  HttpServer http_;
  std::string address_;
  std::atomic<bool> has_ended_ = false;
  std::thread thread_;
};

LocalServer::LocalServer(Options options) {
  try {
    listener_ = std::make_unique<Listener>(options);
  } catch (const std::runtime_error& error) {
    throw SetupError(fmt::format("the local server cannot start in {}: {}",
                                 options.data_folder.string(), error.what()));
  }
}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::Address() const { return listener_->Address(); }

}  // namespace plumtail
