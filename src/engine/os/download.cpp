/*
 * Polls an HTTP transfer as a task on the stage. Each step reports progress, hands over the result
 * if there is one, and only then weighs the time limits, so a transfer that finishes just as its
 * time runs out still counts as finished.
 */
#include "engine/os/download.h"

#include "engine/clock.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

class DownloadTask final : public Task {
 public:
  DownloadTask(std::string url, std::function<void(HttpResult)> done, DownloadOptions options)
      : transfer_({.url = std::move(url)}), done_(std::move(done)), options_(std::move(options)) {}

  void Step() override {
    if (options_.progress) options_.progress(transfer_.Progress());
    if (transfer_.IsDone()) return Finish(std::move(transfer_.Result()));

    const int64_t received = transfer_.BytesReceived();
    const double now = Clock::Get().RealSeconds();
    // A change in the byte count restarts the stall clock: with a limit of 10 seconds, bytes last
    // seen at second 4 mean giving up at second 14.
    if (std::exchange(received_, received) != received) last_news_ = now;
    if (now - last_news_ >= options_.stall_seconds || now - started_ >= options_.limit_seconds) {
      Finish({.error = kDownloadTimedOut});
    }
  }

 private:
  void Finish(HttpResult result) {
    Stop();
    done_(std::move(result));
  }

  HttpTransfer transfer_;
  std::function<void(HttpResult)> done_;
  DownloadOptions options_;
  int64_t received_ = 0;
  double started_ = Clock::Get().RealSeconds();
  double last_news_ = started_;
};

}  // namespace

TaskHandle Download(Component& owner, std::string url, std::function<void(HttpResult)> done,
                    DownloadOptions options) {
  return Stage::Get().Start(
      owner, std::make_shared<DownloadTask>(std::move(url), std::move(done), std::move(options)));
}

}  // namespace plumtail
