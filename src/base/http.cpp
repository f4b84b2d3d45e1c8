#include "base/http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace plumtail {

using Steady = std::chrono::steady_clock;

struct HttpTransfer::Exchange {
  HttpRequest request;
  Steady::time_point since = Steady::now();
  // Written by the worker alone until `done`, and then read by the owner alone.
  HttpResult result;
  std::atomic<int64_t> received = 0;
  std::atomic<int64_t> expected = 0;
  std::atomic<bool> done = false;
  std::atomic<bool> dropped = false;
  // The worker's.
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

void Configure(CURL* curl, Exchange& exchange) {
  const HttpRequest& request = exchange.request;
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Without it, dropping a transfer would wait for a name look-up that is still under way.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  const char* bypass = std::getenv("no_proxy");
  const std::string direct = std::string("localhost,127.0.0.0/8,::1,") + (bypass ? bypass : "");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, direct.c_str());
  if (request.body) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{std::ssize(*request.body)});
  }
  if (request.largest_answer > 0) {
    // Refuses a declared length before any of the body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{request.largest_answer});
  }
  exchange.headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& header : request.headers) {
    exchange.headers = curl_slist_append(exchange.headers, header.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, exchange.headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, BeforeSending);
  curl_easy_setopt(curl, CURLOPT_PREREQDATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_PRIVATE, &exchange);
  exchange.curl = curl;
}

// The one thread that runs every exchange of the process, over one set of open connections. A
// new transfer and a new connection for each request cost more than the local server's answer.
class Worker {
 public:
  // The worker of this process, made on first use unless `make` is false; none once the process
  // has begun to end. A child made by fork has none of its parent's threads, so it makes its own.
  static Worker* Current(bool make) {
    // Ends the worker with the statics that were made before it, which may still hold transfers.
    struct Ending {
      ~Ending() {
        const std::lock_guard hold(making);
        if (owner == getpid()) delete worker;
        worker = nullptr;
        ended = true;
      }
    };
    const std::lock_guard hold(making);
    if (worker && owner != getpid()) {
      // The parent's, which cannot be stopped. Kept in reach, as it was never lost.
      worker->forsaken_ = std::exchange(forsaken, worker);
      worker = nullptr;
    }
    if (!worker && make && !ended) {
      static const Ending ending;
      worker = new Worker;
      owner = getpid();
    }
    return worker;
  }

  ~Worker() {
    {
      const std::lock_guard hold(lock_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    for (const auto& [curl, exchange] : active_) Release(curl, *exchange);
    for (CURL* curl : idle_) curl_easy_cleanup(curl);
    curl_multi_cleanup(multi_);
  }

  void Add(std::shared_ptr<Exchange> exchange) {
    {
      const std::lock_guard hold(lock_);
      running_.push_back(exchange);
      incoming_.push_back(std::move(exchange));
    }
    curl_multi_wakeup(multi_);
  }

  void Drop(const std::shared_ptr<Exchange>& exchange) {
    {
      const std::lock_guard hold(lock_);
      exchange->dropped = true;
      std::erase(running_, exchange);
    }
    one_ended_.notify_all();
    if (!exchange->done) curl_multi_wakeup(multi_);
  }

  void WaitForAll(std::chrono::milliseconds patience) {
    // Only tests and tools wait, standing in for the game's loop, which takes an answer at its
    // next step without sleeping on it. An answer from the local server mostly comes sooner than
    // a sleeping thread is woken, so look for a while before sleeping.
    const Steady::time_point awake_until = Steady::now() + std::chrono::microseconds(500);
    while (Steady::now() < awake_until) {
      {
        const std::lock_guard peek(lock_);
        if (running_.empty()) return;
      }
      std::this_thread::yield();
    }
    std::unique_lock hold(lock_);
    for (;;) {
      Steady::time_point until;
      for (const auto& exchange : running_) until = std::max(until, exchange->since + patience);
      if (until <= Steady::now()) return;
      one_ended_.wait_until(hold, until);
    }
  }

 private:
  Worker() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi_) throw std::runtime_error("The HTTP client cannot start");
    thread_ = std::thread(&Worker::Run, this);
  }

  void Run() {
    for (;;) {
      std::vector<std::shared_ptr<Exchange>> arrived;
      {
        const std::lock_guard hold(lock_);
        if (stopping_) return;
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
      curl_multi_perform(multi_, &running);
      int queued = 0;
      while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
      }
      for (const auto& [curl, exchange] : active_) {
        curl_off_t length = 0;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        exchange->expected = length;
      }
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  void Begin(std::shared_ptr<Exchange> exchange) {
    if (exchange->dropped) return;
    CURL* curl = nullptr;
    if (idle_.empty()) {
      curl = curl_easy_init();
    } else {
      curl = idle_.back();
      idle_.pop_back();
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
    {
      const std::lock_guard hold(lock_);
      exchange->done = true;
      std::erase(running_, exchange);
    }
    one_ended_.notify_all();
  }

  // Keeps the handle for the next exchange; the connection stays with the multi handle.
  void Release(CURL* curl, Exchange& exchange) {
    constexpr size_t kKept = 4;
    curl_multi_remove_handle(multi_, curl);
    curl_slist_free_all(std::exchange(exchange.headers, nullptr));
    if (idle_.size() < kKept) {
      curl_easy_reset(curl);
      idle_.push_back(curl);
    } else {
      curl_easy_cleanup(curl);
    }
  }

  static inline std::mutex making;
  static inline Worker* worker = nullptr;
  static inline pid_t owner = 0;
  static inline bool ended = false;
  static inline Worker* forsaken = nullptr;

  std::mutex lock_;
  std::condition_variable one_ended_;
  // Under the lock.
  std::vector<std::shared_ptr<Exchange>> incoming_;
  std::vector<std::shared_ptr<Exchange>> running_;  // Neither done nor dropped.
  bool stopping_ = false;
  // The worker thread's.
  CURLM* multi_ = nullptr;
  std::map<CURL*, std::shared_ptr<Exchange>> active_;
  std::vector<CURL*> idle_;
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
