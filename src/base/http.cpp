#include "base/http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <ranges>
#include <thread>

namespace plumtail {

using Steady = std::chrono::steady_clock;

struct HttpTransfer::Exchange {
  HttpRequest request;
  Steady::time_point since = Steady::now();
  // Written by whoever drives the exchanges until `done`, and then read by the owner alone.
  HttpResult result;
  std::atomic<int64_t> received = 0;
  std::atomic<int64_t> expected = 0;
  std::atomic<bool> done = false;
  std::atomic<bool> dropped = false;
  // Whoever drives the exchanges'.
  bool too_large = false;
  int sent = 0;  // Times that the request has been about to go out.
  curl_slist* headers = nullptr;
  CURL* curl = nullptr;
};

namespace {

using Exchange = HttpTransfer::Exchange;

HttpResult::Outcome OutcomeOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpResult::Outcome::Answered;
    case CURLE_ABORTED_BY_CALLBACK:
      return HttpResult::Outcome::Aborted;
    case CURLE_COULDNT_RESOLVE_HOST:
      return HttpResult::Outcome::NameUnknown;
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpResult::Outcome::ProxyNameUnknown;
    case CURLE_COULDNT_CONNECT:
      return HttpResult::Outcome::NotConnected;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
      return HttpResult::Outcome::Insecure;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpResult::Outcome::TooLarge;
    default:
      return HttpResult::Outcome::Broken;
  }
}

size_t Append(char* bytes, size_t, size_t count, void* data) {
  auto& exchange = *static_cast<Exchange*>(data);
  std::string& body = exchange.result.body;
  const int64_t largest = exchange.request.largest_answer;
  // An answer that declares no length is counted as it comes, and cut off before it is kept.
  if (largest > 0 && std::ssize(body) + static_cast<int64_t>(count) > largest) {
    exchange.too_large = true;
    return CURL_WRITEFUNC_ERROR;
  }
  if (body.empty()) {
    // Room for the declared length at once, rather than growing through copies of the answer;
    // but a declared length is only a claim, so a long one is still met as it comes.
    constexpr curl_off_t kLongestReserved = 8 << 20;
    curl_off_t length = 0;
    curl_easy_getinfo(exchange.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0 && (largest <= 0 || length <= largest)) {
      body.reserve(std::min(length, kLongestReserved));
    }
  }
  body.append(bytes, count);
  exchange.received = std::ssize(body);
  return count;
}

// A POST that a server has read may have been booked, so it goes out once. When a kept connection
// dies before any byte of the answer, the library would send the request again on a fresh one by
// itself; that ends the exchange instead, and whoever made it decides whether to ask again.
int BeforeSending(void* data, char*, char*, int, int) {
  auto& exchange = *static_cast<Exchange*>(data);
  const bool again = ++exchange.sent > 1 && exchange.request.body;
  return again ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

// What every exchange asks alike, set once on each handle, which is kept for the next exchange.
void Prepare(CURL* curl) {
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Without it, dropping a transfer would wait for a name look-up that is still under way.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, BeforeSending);
}

// Each option that one exchange sets for itself, every exchange sets.
void Configure(CURL* curl, Exchange& exchange) {
  const HttpRequest& request = exchange.request;
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
  // Read each time, as the list of names to reach directly may grow while the process runs.
  const char* bypass = std::getenv("no_proxy");
  const std::string direct = std::string("localhost,127.0.0.0/8,::1,") + (bypass ? bypass : "");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, direct.c_str());
  if (request.body) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{std::ssize(*request.body)});
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }
  // Refuses a declared length before any of the body comes; 0 is no limit.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                   curl_off_t{std::max<int64_t>(request.largest_answer, 0)});
  exchange.headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& header : request.headers) {
    exchange.headers = curl_slist_append(exchange.headers, header.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, exchange.headers);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_PREREQDATA, &exchange);
  exchange.curl = curl;
}

// Every exchange of the process runs on one multi handle, over one set of open connections: a new
// transfer and a new connection for each request cost more than the local server's answer. The
// handle is driven by the worker thread, or by a thread that waits for the exchanges, which then
// runs them itself, as a plain client would: a hand-off to the worker and back would cost two
// wake-ups of a sleeping thread for each request, the time of the local server's answer again.
// While a thread waits, the worker sleeps apart from the sockets, so that it neither wakes with
// the answers nor takes turns with the waiting thread at the handle.
class Worker {
 public:
  // The worker of this process, made on first use unless `make` is false; none once the process
  // has begun to end. A child made by fork has none of its parent's threads, so it makes its own.
  static Worker* Current(bool make) {
    // Ends the worker with the statics that were made before it, which may still hold transfers.
    struct Ending {
      ~Ending() {
        const std::lock_guard hold(making);
        if (made_in == forks) delete worker;
        worker = nullptr;
        ended = true;
      }
    };
    const std::lock_guard hold(making);
    if (worker && made_in != forks) {
      // The parent's, which cannot be stopped. Kept in reach, as it was never lost.
      worker->forsaken_ = std::exchange(forsaken, worker);
      worker = nullptr;
    }
    if (!worker && make && !ended) {
      static const Ending ending;
      // Counted in the child, rather than asking for the process's id at every exchange.
      static const bool counting = pthread_atfork(nullptr, nullptr, [] { ++forks; }) == 0;
      if (!counting) throw std::runtime_error("The HTTP client cannot start");
      worker = new Worker;
      made_in = forks;
    }
    return worker;
  }

  ~Worker() {
    stopping_ = true;
    Wake(wake_);
    thread_.join();
    for (const auto& [curl, exchange] : active_) Release(curl, *exchange);
    for (CURL* curl : idle_) curl_easy_cleanup(curl);
    curl_multi_cleanup(multi_);
    close(wake_);
    close(nudge_);
  }

  void Add(std::shared_ptr<Exchange> exchange) {
    {
      const std::lock_guard hold(lock_);
      running_.push_back(exchange);
      incoming_.push_back(std::move(exchange));
    }
    WakeDriver();
  }

  void Drop(const std::shared_ptr<Exchange>& exchange) {
    {
      const std::lock_guard hold(lock_);
      exchange->dropped = true;
      std::erase(running_, exchange);
    }
    if (!exchange->done) WakeDriver();
  }

  // Only tests and tools wait, standing in for the game's loop, which takes an answer at its next
  // step without sleeping on it.
  void WaitForAll(std::chrono::milliseconds patience) {
    if (Until(patience) <= Steady::now()) return;
    ++waiters_;
    {
      const std::lock_guard drive(driving_);
      Watch watch;
      for (;;) {
        Step(watch);
        const Steady::time_point until = Until(patience);
        if (until <= Steady::now()) break;
        watch = Watched(until, nudge_);
        Sleep(watch);
      }
    }
    --waiters_;
    // Whatever is still running, or came as this thread stopped looking, is the worker's again.
    bool left = false;
    {
      const std::lock_guard hold(lock_);
      left = !running_.empty();
    }
    if (left) Wake(wake_);
  }

 private:
  // The sockets that the handle waits on, with the wake-up of the thread that watches first, and
  // until when.
  struct Watch {
    std::vector<pollfd> sockets;
    Steady::time_point until;
  };

  Worker() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    nudge_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (!multi_ || wake_ < 0 || nudge_ < 0)
      throw std::runtime_error("The HTTP client cannot start");
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, OnSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, OnTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    thread_ = std::thread(&Worker::Run, this);
  }

  // When the oldest wait for the exchanges still running ends; none when there are none.
  Steady::time_point Until(std::chrono::milliseconds patience) {
    const std::lock_guard hold(lock_);
    Steady::time_point until;
    for (const auto& exchange : running_) until = std::max(until, exchange->since + patience);
    return until;
  }

  void Run() {
    constexpr auto kLongestSleep = std::chrono::seconds(1);
    Watch watch;
    while (!stopping_) {
      if (waiters_ > 0) {
        // A thread that waits runs every exchange itself, and wakes this one when it is done.
        watch = {{{.fd = wake_, .events = POLLIN}}, Steady::now() + kLongestSleep};
        Sleep(watch);
        TakeWakes(watch);
        watch = {};
        continue;
      }
      {
        // A thread that has begun to wait may hold it.
        const std::lock_guard drive(driving_);
        Step(watch);
        watch = Watched(Steady::now() + kLongestSleep, wake_);
      }
      Sleep(watch);
    }
  }

  static void Wake(int wake) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
  }

  // The worker, or the thread that waits, when there is one.
  void WakeDriver() { Wake(waiters_ > 0 ? nudge_ : wake_); }

  // Reads the wake-ups that `watch` saw, so that the next sleep sleeps.
  static void TakeWakes(const Watch& watch) {
    if (watch.sockets.empty() || !(watch.sockets.front().revents & POLLIN)) return;
    uint64_t wakes = 0;
    [[maybe_unused]] const ssize_t read_back = read(watch.sockets.front().fd, &wakes, sizeof wakes);
  }

  // Under `driving_`, the rest of the private members too: takes in the exchanges that have
  // arrived, lets go of those that were dropped, and hands the handle what happened on `watch`.
  void Step(const Watch& watch) {
    TakeWakes(watch);
    std::vector<std::shared_ptr<Exchange>> arrived;
    {
      const std::lock_guard hold(lock_);
      arrived.swap(incoming_);
    }
    for (auto& exchange : arrived) Begin(std::move(exchange));
    for (auto entry = active_.begin(); entry != active_.end();) {
      if (!entry->second->dropped) {
        ++entry;
        continue;
      }
      Release(entry->first, *entry->second);
      entry = active_.erase(entry);
    }
    int running = 0;
    for (const pollfd& socket : watch.sockets | std::views::drop(1)) {
      if (socket.revents == 0) continue;
      // A socket may have closed since it was watched, or another thread may have seen to it
      // first: the handle takes news of a socket that it does not know, or that has nothing
      // to read, in its stride.
      const int events = (socket.revents & (POLLIN | POLLHUP) ? CURL_CSELECT_IN : 0) |
                         (socket.revents & POLLOUT ? CURL_CSELECT_OUT : 0) |
                         (socket.revents & POLLERR ? CURL_CSELECT_ERR : 0);
      curl_multi_socket_action(multi_, socket.fd, events, &running);
    }
    while (timer_ && *timer_ <= Steady::now()) {
      timer_.reset();
      curl_multi_socket_action(multi_, CURL_SOCKET_TIMEOUT, 0, &running);
    }
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
    }
    for (const auto& [curl, exchange] : active_) {
      curl_off_t length = 0;
      curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      exchange->expected = length;
    }
  }

  Watch Watched(Steady::time_point until, int wake) const {
    Watch watch{{{.fd = wake, .events = POLLIN}}, timer_ ? std::min(until, *timer_) : until};
    for (const auto& [socket, events] : sockets_) {
      watch.sockets.push_back({.fd = socket, .events = events});
    }
    return watch;
  }

  // Outside `driving_` or in it.
  static void Sleep(Watch& watch) {
    using std::chrono::ceil;
    using std::chrono::milliseconds;
    const auto wait = std::max(ceil<milliseconds>(watch.until - Steady::now()), milliseconds());
    if (poll(watch.sockets.data(), watch.sockets.size(), static_cast<int>(wait.count())) < 0) {
      for (pollfd& socket : watch.sockets) socket.revents = 0;
    }
  }

  static int OnSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
    auto& sockets = static_cast<Worker*>(self)->sockets_;
    if (what == CURL_POLL_REMOVE) {
      sockets.erase(socket);
    } else {
      sockets[socket] = static_cast<short>((what & CURL_POLL_IN ? POLLIN : 0) |
                                           (what & CURL_POLL_OUT ? POLLOUT : 0));
    }
    return 0;
  }

  static int OnTimer(CURLM*, long milliseconds, void* self) {
    auto& timer = static_cast<Worker*>(self)->timer_;
    if (milliseconds < 0) {
      timer.reset();
    } else {
      timer = Steady::now() + std::chrono::milliseconds(milliseconds);
    }
    return 0;
  }

  void Begin(std::shared_ptr<Exchange> exchange) {
    if (exchange->dropped) return;
    CURL* curl = nullptr;
    if (idle_.empty()) {
      curl = curl_easy_init();
      if (curl) Prepare(curl);
    } else {
      curl = idle_.back();
      idle_.pop_back();
    }
    if (!curl) {
      exchange->result.outcome = HttpResult::Outcome::Broken;
      exchange->result.error = "The HTTP client has no room for another request";
      return Finish(exchange);
    }
    Configure(curl, *exchange);
    curl_multi_add_handle(multi_, curl);
    active_.emplace(curl, std::move(exchange));
  }

  void End(CURL* curl, CURLcode code) {
    const auto found = active_.find(curl);
    if (found == active_.end()) return;
    const std::shared_ptr<Exchange> exchange = found->second;
    active_.erase(found);

    HttpResult& result = exchange->result;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    const bool unanswered = exchange->sent > 1 && code == CURLE_ABORTED_BY_CALLBACK;
    result.outcome = exchange->too_large ? HttpResult::Outcome::TooLarge
                     : unanswered        ? HttpResult::Outcome::Broken
                                         : OutcomeOf(code);
    result.status = static_cast<int>(status);
    if (unanswered) {
      result.error = "The connection closed before the answer came";
    } else if (result.outcome == HttpResult::Outcome::TooLarge) {
      result.error =
          fmt::format("The answer is longer than {} bytes", exchange->request.largest_answer);
      result.body.clear();
    } else if (!result.Succeeded()) {
      result.error = code == CURLE_OK ? "HTTP " + std::to_string(status) : curl_easy_strerror(code);
    }
    Release(curl, *exchange);
    Finish(exchange);
  }

  void Finish(const std::shared_ptr<Exchange>& exchange) {
    const std::lock_guard hold(lock_);
    exchange->done = true;
    std::erase(running_, exchange);
  }

  // Keeps the handle, as it is configured, for the next exchange; the connection stays with the
  // multi handle.
  void Release(CURL* curl, Exchange& exchange) {
    constexpr size_t kKept = 4;
    curl_multi_remove_handle(multi_, curl);
    curl_slist_free_all(std::exchange(exchange.headers, nullptr));
    if (idle_.size() < kKept) {
      idle_.push_back(curl);
    } else {
      curl_easy_cleanup(curl);
    }
  }

  static inline std::mutex making;
  static inline Worker* worker = nullptr;
  static inline std::atomic<unsigned> forks = 0;  // Counted in each child made by fork.
  static inline unsigned made_in = 0;
  static inline bool ended = false;
  static inline Worker* forsaken = nullptr;

  std::mutex lock_;
  // Under the lock.
  std::vector<std::shared_ptr<Exchange>> incoming_;
  std::vector<std::shared_ptr<Exchange>> running_;  // Neither done nor dropped.

  std::atomic<bool> stopping_ = false;
  std::atomic<int> waiters_ = 0;  // Threads in WaitForAll.
  int wake_ = -1;                 // The worker's.
  int nudge_ = -1;                // That of the thread that waits.
  std::mutex driving_;
  // Under `driving_`.
  CURLM* multi_ = nullptr;
  std::map<CURL*, std::shared_ptr<Exchange>> active_;
  std::vector<CURL*> idle_;
  std::map<curl_socket_t, short> sockets_;   // What the handle waits for on each, as poll's events.
  std::optional<Steady::time_point> timer_;  // When the handle wants to look again, news or not.
  std::thread thread_;
  Worker* forsaken_ = nullptr;
};

}  // namespace

std::string EscapeForUrl(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

HttpTransfer::HttpTransfer(HttpRequest request) : exchange_(std::make_shared<Exchange>()) {
  exchange_->request = std::move(request);
  if (Worker* worker = Worker::Current(true)) {
    worker->Add(exchange_);
  } else {
    exchange_->result.error = "The program is ending";
    exchange_->done = true;
  }
}

HttpTransfer::~HttpTransfer() {
  if (Worker* worker = Worker::Current(false)) worker->Drop(exchange_);
}

bool HttpTransfer::IsDone() const { return exchange_->done; }

HttpResult& HttpTransfer::Result() { return exchange_->result; }

int64_t HttpTransfer::BytesReceived() const { return exchange_->received; }

float HttpTransfer::Progress() const {
  if (exchange_->done) return 1;
  const int64_t expected = exchange_->expected;
  return expected > 0 ? std::min(1.f, static_cast<float>(exchange_->received) / expected) : 0;
}

void HttpTransfer::WaitForAll(std::chrono::milliseconds patience) {
  if (Worker* worker = Worker::Current(false)) worker->WaitForAll(patience);
}

}  // namespace plumtail
