#include "sdk/publisher/package/read_only_stream.h"

#include <algorithm>
#include <istream>

#include "sdk/publisher/package/path_util.h"

namespace plumtail {

ReadOnlyStream::ReadOnlyStream(std::shared_ptr<std::istream> actualStream, int64_t offset,
                               std::optional<int64_t> length)
    : m_actualStream(std::move(actualStream)), m_offset(offset) {
  if (!m_actualStream) throw std::invalid_argument("superStream");
  if (offset < 0) throw std::out_of_range("offset");
  if (length.value_or(0) < 0) throw std::out_of_range("length");
  m_actualStream->clear();
  const int64_t end = m_actualStream->seekg(0, std::ios::end).tellg();
  if (end < 0) throw std::invalid_argument("The stream cannot be read");
  const int64_t rest = std::max<int64_t>(end - offset, 0);
  m_length = length.value_or(rest);
  readable_ = std::min(m_length, rest);
}

std::string ReadOnlyStream::Read(int64_t count) {
  count = std::min(count, readable_ - m_position);
  if (count <= 0) return "";
  std::string bytes(count, '\0');
  m_actualStream->clear();
  m_actualStream->seekg(m_offset + m_position).read(bytes.data(), count);
  bytes.resize(m_actualStream->gcount());
  m_position += m_actualStream->gcount();
  return bytes;
}

void ReadOnlyStream::Seek(int64_t offset, std::ios::seekdir origin) {
  const int64_t from = origin == std::ios::beg   ? 0
                       : origin == std::ios::end ? m_length
                                                 : m_position;
  if (offset < -from || offset > INT64_MAX - from) {
    throw PackageIoError("The position lies outside the stream");
  }
  m_position = from + offset;
}

}  // namespace plumtail
