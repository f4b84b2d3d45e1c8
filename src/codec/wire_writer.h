#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plumtail {

// Appends protocol-buffer fields to a string, which is complete once the writer is gone. It writes
// whatever it is given: which fields to leave out is the caller's business.
class WireWriter {
 public:
  explicit WireWriter(std::string& output) : output_(output), size_(output.size()) {}
  ~WireWriter() { output_.resize(size_); }
  WireWriter(const WireWriter&) = delete;
  WireWriter& operator=(const WireWriter&) = delete;

  // A negative value of any width is sign-extended on its way in, and so takes ten bytes.
  void Varint(uint32_t number, uint64_t value);
  void Zigzag(uint32_t number, int64_t value);
  void Float(uint32_t number, float value);
  void Text(uint32_t number, std::string_view text);

  // What is written between the two calls becomes one length-delimited field.
  [[nodiscard]] size_t BeginMessage(uint32_t number);
  void EndMessage(size_t start);

 private:
  char* Room(size_t count);
  void Grow(size_t count);
  void WrittenUpTo(const char* end) { size_ = end - output_.data(); }

  // Kept longer than what has been written, since growing it byte by byte is slow.
  std::string& output_;
  size_t size_;
};

}  // namespace plumtail
