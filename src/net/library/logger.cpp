#include "net/library/logger.h"

namespace plumtail {

Logger& Logger::Instance() {
  static Logger logger;
  return logger;
}

void Logger::Write(LogTypes logType, std::string_view logId, std::string_view str) const {
  for (const auto& writer : writerList) {
    if (writer->EnableLoggingLevel() <= logType) writer->Write(logType, logId, str);
  }
}

}  // namespace plumtail
