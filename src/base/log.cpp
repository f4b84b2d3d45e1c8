#include "base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "base/date_time.h"

namespace plumtail {
namespace {

struct Outputs {
  std::mutex lock;
  int terminal = STDERR_FILENO;
  std::ofstream file;
  std::vector<const LogListener::Function*> listeners;
};

// Never destroyed, so that other statics may log while the process ends.
Outputs& TheOutputs() {
  static Outputs& outputs = *new Outputs;
  return outputs;
}

void WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// Logs each line that arrives through the pipe, until every writer has closed it.
void RelayLines(int pipe) {
  std::string pending;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(pipe, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    pending.append(buffer, static_cast<size_t>(count));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      if (end > 0) Log(LogLevel::Info, "stderr: " + pending.substr(0, end));
    }
  }
  if (!pending.empty()) Log(LogLevel::Info, "stderr: " + pending);
  close(pipe);
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  constexpr std::string_view kLabels[] = {"info", "warning", "error"};
  const std::string line = fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], message);

  Outputs& outputs = TheOutputs();
  const std::lock_guard hold(outputs.lock);
  // The terminal is for what went wrong; the file keeps the rest, warnings included.
  if (level == LogLevel::Error) WriteAll(outputs.terminal, line);
  if (outputs.file.is_open()) {
    outputs.file << SystemUtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff ") << line << std::flush;
  }
  for (const auto* listener : outputs.listeners) (*listener)(level, message);
}

void OpenLogFile(const Path& file) {
  const std::lock_guard hold(TheOutputs().lock);
  TheOutputs().file = std::ofstream(file);
}

LogListener::LogListener(Function function) : function_(std::move(function)) {
  const std::lock_guard hold(TheOutputs().lock);
  TheOutputs().listeners.push_back(&function_);
}

LogListener::~LogListener() {
  const std::lock_guard hold(TheOutputs().lock);
  std::erase(TheOutputs().listeners, &function_);
}

StandardErrorToLog::StandardErrorToLog() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  std::cerr.flush();
  std::fflush(stderr);
  terminal_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  {
    const std::lock_guard hold(TheOutputs().lock);
    TheOutputs().terminal = terminal_;
  }
  // The copy at 2 is inherited by programs that the game starts; the others are not.
  dup2(ends[1], STDERR_FILENO);
  close(ends[1]);
  // Detached: a program that the game started may hold the pipe open past the game's end.
  std::thread(RelayLines, ends[0]).detach();
}

StandardErrorToLog::~StandardErrorToLog() {
  if (terminal_ < 0) return;
  std::cerr.flush();
  std::fflush(stderr);
  const std::lock_guard hold(TheOutputs().lock);
  dup2(terminal_, STDERR_FILENO);
  TheOutputs().terminal = STDERR_FILENO;
  close(terminal_);
}

}  // namespace plumtail
