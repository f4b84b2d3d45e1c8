#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "base/http.h"
#include "engine/scene/component.h"

namespace plumtail {

// The error of a download that has run out of time.
inline constexpr char kDownloadTimedOut[] = "Timed out";

struct DownloadOptions {
  // Gives up, with the outcome Aborted and kDownloadTimedOut, after this long without a byte.
  double stall_seconds = 10;
  // The same after this long in all.
  double limit_seconds = INFINITY;
  // From 0 to 1, once a frame.
  std::function<void(float)> progress;
};

// Fetches an http or https address in the background, and calls `done` once, on the main thread.
// Stopping the task, or the end of its owner, aborts the transfer and drops the call.
TaskHandle Download(Component& owner, std::string url, std::function<void(HttpResult)> done,
                    DownloadOptions options = {});

}  // namespace plumtail
