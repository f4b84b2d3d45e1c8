#pragma once

#include <cstdint>
#include <ios>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace plumtail {

// Reads a window of another stream, and never a byte outside it. Several windows may share one
// stream, which closes with the last of its holders.
class ReadOnlyStream {
 public:
  // Without a length, the window reaches to the stream's end.
  explicit ReadOnlyStream(std::shared_ptr<std::istream> actualStream, int64_t offset = 0,
                          std::optional<int64_t> length = std::nullopt);

  int64_t Length() const { return m_length; }
  // From the window's start.
  int64_t Position() const { return m_position; }

  // Up to that many bytes; none at or past the window's end.
  std::string Read(int64_t count);
  // Throws PackageIoError for a position before the window.
  void Seek(int64_t offset, std::ios::seekdir origin = std::ios::beg);

 private:
  std::shared_ptr<std::istream> m_actualStream;
  int64_t m_offset;
  int64_t m_length = 0;
  int64_t m_position = 0;
  // The part of the window that the stream really has.
  int64_t readable_ = 0;
};

}  // namespace plumtail
