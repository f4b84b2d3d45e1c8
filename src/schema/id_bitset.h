#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plumtail {

// How many bits of each 64-bit chunk the game's bitsets use.
inline constexpr int32_t kIdsPerChunk = 60;

// An id outside a bitset, or chunks that cannot make one.
class ShareUserGameDataFormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Which ids of a table the player has opened. Ids run from 1 to as many as the chunks hold; the
// set never grows and no bit is ever cleared.
class LinearDataStorageWithEnable {
 public:
  // Holds no valid id, like a server's answer without rows.
  LinearDataStorageWithEnable() = default;
  // The tag names the set in errors. A chunk holds 1 to 64 ids.
  LinearDataStorageWithEnable(std::string tag, std::vector<int64_t> chunks, int32_t chunkSize);

  bool IsValidId(int32_t id) const { return id >= 1 && id <= limitMaxId_; }
  // Both throw ShareUserGameDataFormatException for an id that is not valid.
  bool IsEnable(int32_t id) const;
  void SetEnable(int32_t id);

  static constexpr int32_t CalculateChunkCount(int32_t maxField, int32_t chunkSize) {
    return maxField / chunkSize + (maxField % chunkSize > 0 ? 1 : 0);
  }
  static constexpr int32_t GetIdToIndex(int32_t id) { return id - 1; }
  static constexpr int32_t CalculateChunkIndex(int32_t index, int32_t chunkSize) {
    return index / chunkSize;
  }
  // The index's mask within its chunk.
  static constexpr int64_t CalculateField(int32_t index, int32_t chunkSize) {
    return int64_t{1} << (index % chunkSize);
  }

 private:
  int32_t CheckedIndex(int32_t id, std::string_view operation) const;

  std::string storageNameTag_;
  std::vector<int64_t> bitChunkList_;
  int32_t chunkSize_ = kIdsPerChunk;
  int32_t limitMaxId_ = 0;
};

}  // namespace plumtail
