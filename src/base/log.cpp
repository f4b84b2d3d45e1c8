#include "base/log.h"

#include <fstream>
#include <iostream>
#include <mutex>
#include <vector>

#include "base/date_time.h"

namespace plumtail {
namespace {

struct Outputs {
  std::mutex lock;
  std::ofstream file;
  std::vector<const LogListener::Function*> listeners;
};

// Never destroyed, so that other statics may log while the process ends.
Outputs& TheOutputs() {
  static Outputs& outputs = *new Outputs;
  return outputs;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  constexpr std::string_view kLabels[] = {"info", "warning", "error"};
  const std::string line = fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], message);

  Outputs& outputs = TheOutputs();
  const std::lock_guard hold(outputs.lock);
  if (level != LogLevel::Info) std::cerr << line;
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

}  // namespace plumtail
