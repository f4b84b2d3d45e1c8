#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

#include "base/files.h"

// The log. Any thread may write to it. Warnings and errors also go to standard error.
//
// An error is something that should never happen: a test that logs one fails. What the game
// expects and copes with, such as a refused request or a damaged file, is a warning.
namespace plumtail {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

template <typename... Arguments>
void LogInfo(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
  Log(LogLevel::Info, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}
template <typename... Arguments>
void LogWarning(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
  Log(LogLevel::Warning, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}
template <typename... Arguments>
void LogError(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
  Log(LogLevel::Error, fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

// From now on every line is also written to this file, which starts empty.
void OpenLogFile(const Path& file);

// Hears every line for as long as it lives. The function must not log.
class LogListener {
 public:
  using Function = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Function function);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Function function_;
};

// While it lives, what the process and the programs that it starts write to standard error goes to
// the log file as info lines: libraries and desktop tools talk there about devices and programs
// that the player may well lack. The log's own errors still reach the terminal.
class StandardErrorToLog {
 public:
  StandardErrorToLog();
  ~StandardErrorToLog();
  StandardErrorToLog(const StandardErrorToLog&) = delete;
  StandardErrorToLog& operator=(const StandardErrorToLog&) = delete;

 private:
  int terminal_ = -1;
};

}  // namespace plumtail
