#include "base/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

namespace plumtail {
namespace {

using Steady = std::chrono::steady_clock;

std::mutex running_lock;
std::condition_variable one_ended;
std::map<const HttpTransfer*, Steady::time_point> running_since;

CURLM* NewMulti() {
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return initialised == CURLE_OK ? curl_multi_init() : nullptr;
}

size_t Append(char* bytes, size_t, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  return count;
}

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
    default:
      return HttpResult::Outcome::Broken;
  }
}

void Configure(CURL* curl, const HttpRequest& request) {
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
}

}  // namespace

std::string EscapeForUrl(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

HttpTransfer::HttpTransfer(HttpRequest request) : multi_(NewMulti()) {
  const std::lock_guard hold(running_lock);
  running_since[this] = Steady::now();
  thread_ = std::thread([this, request = std::move(request)] {
    Run(request);
    const std::lock_guard hold(running_lock);
    done_ = true;
    running_since.erase(this);
    one_ended.notify_all();
  });
}

HttpTransfer::~HttpTransfer() {
  abort_ = true;
  curl_multi_wakeup(multi_);
  thread_.join();
  curl_multi_cleanup(multi_);
}

float HttpTransfer::Progress() const {
  if (done_) return 1;
  return expected_ > 0 ? std::min(1.f, static_cast<float>(received_) / expected_) : 0;
}

void HttpTransfer::WaitForAll(std::chrono::milliseconds patience) {
  std::unique_lock hold(running_lock);
  for (;;) {
    Steady::time_point until;
    for (const auto& [transfer, since] : running_since) until = std::max(until, since + patience);
    if (until <= Steady::now()) return;
    one_ended.wait_until(hold, until);
  }
}

void HttpTransfer::Run(const HttpRequest& request) {
  CURL* curl = curl_easy_init();
  Configure(curl, request);
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& header : request.headers) headers = curl_slist_append(headers, header.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result_.body);

  curl_multi_add_handle(multi_, curl);
  for (int running = 0; !abort_ && curl_multi_perform(multi_, &running) == CURLM_OK && running;) {
    curl_off_t length = 0;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    expected_ = length;
    received_ = std::ssize(result_.body);
    curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }

  int queued = 0;
  const CURLMsg* ending = curl_multi_info_read(multi_, &queued);
  const CURLcode code = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  result_.outcome = OutcomeOf(code);
  result_.status = static_cast<int>(status);
  if (!result_.Succeeded()) {
    result_.error = code == CURLE_OK ? "HTTP " + std::to_string(status) : curl_easy_strerror(code);
  }
  curl_multi_remove_handle(multi_, curl);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);
}

}  // namespace plumtail
