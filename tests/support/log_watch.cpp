/*
 * Collects what the game logs and, when a test ends, compares the errors with the expected texts
 * in both directions. Messages may come from several threads, so the lists are used under one
 * lock. Nothing empties the lists between tests; main gives each test its own process instead.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "base/log.h"
#include "base/text.h"

namespace plumtail {
namespace {

bool AnyContains(const std::vector<std::string>& lines, std::string_view text) {
  return std::ranges::any_of(lines, [&](const auto& line) { return Contains(line, text); });
}

struct LogWatch : testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    const std::lock_guard hold(lock);
    for (const std::string& text : expected) {
      if (!AnyContains(errors, text)) ADD_FAILURE() << "No logged error contains: " << text;
    }
    for (const std::string& error : errors) {
      // A text is matched as a part of the message and is not used up, so one expectation excuses
      // any number of errors that contain it.
      if (std::ranges::none_of(expected, [&](const auto& text) { return Contains(error, text); })) {
        ADD_FAILURE() << "Unexpected error in the log: " << error;
      }
    }
  }

  std::mutex lock;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  std::vector<std::string> expected;
  // Declared after the lock and the lists because members are made in order: a message may arrive
  // as soon as the listener exists.
  LogListener listener{[this](LogLevel level, std::string_view message) {
    const std::lock_guard hold(lock);
    lines.emplace_back(message);
    if (level == LogLevel::Error) errors.emplace_back(message);
  }};
};

LogWatch* watch = nullptr;

}  // namespace

void ExpectLoggedError(std::string text) {
  const std::lock_guard hold(watch->lock);
  watch->expected.push_back(std::move(text));
}

std::vector<std::string> LoggedLines() {
  const std::lock_guard hold(watch->lock);
  return watch->lines;
}

bool WasLogged(std::string_view text) { return AnyContains(LoggedLines(), text); }

void InstallLogWatch() {
  // The test framework owns the listener from here on and deletes it; `watch` just points to it.
  // The functions above dereference that pointer, so this call must come first.
  testing::UnitTest::GetInstance()->listeners().Append(watch = new LogWatch);
}

}  // namespace plumtail
