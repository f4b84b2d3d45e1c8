#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/format.h"

namespace plumtail {

enum class LogTypes { INFO = 1, IMPORTANT = 2, WARNING = 3, ERROR = 4, EXCEPTION = 5 };

class ILogWriter {
 public:
  virtual ~ILogWriter() = default;

  virtual void Write(LogTypes logType, std::string_view logId, std::string_view message) = 0;
  // The lowest level that it wants.
  virtual LogTypes EnableLoggingLevel() const = 0;
};

// The network library's own trace. The game adds no writer, so its lines go nowhere.
class Logger {
 public:
  static Logger& Instance();

  std::vector<std::shared_ptr<ILogWriter>> writerList;

  void Write(LogTypes logType, std::string_view logId, std::string_view str) const;
  template <typename First, typename... Others>
  void Write(LogTypes logType, std::string_view logId, std::string_view format, const First& first,
             const Others&... others) const {
    Write(logType, logId, Format(format, first, others...));
  }
};

}  // namespace plumtail
