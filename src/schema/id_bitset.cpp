/*
 * Keeps a set of ids as bits in a list of 64-bit chunks. The constructor fixes the highest valid
 * id from the number of chunks, and both reading and setting pass through CheckedIndex, so no id
 * outside that range reaches the vector.
 */
#include "schema/id_bitset.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace plumtail {

LinearDataStorageWithEnable::LinearDataStorageWithEnable(std::string tag,
                                                         std::vector<int64_t> chunks,
                                                         int32_t chunkSize)
    : storageNameTag_(std::move(tag)), bitChunkList_(std::move(chunks)), chunkSize_(chunkSize) {
  // Checked first, because the division below needs a non-zero size and a mask cannot shift past
  // bit 63.
  if (chunkSize < 1 || chunkSize > std::numeric_limits<uint64_t>::digits) {
    throw std::invalid_argument("a chunk holds 1 to 64 ids");
  }
  // Multiplied in 64 bits and then capped to what an id can hold. Two chunks of 60 give 120; an
  // empty list gives 0, so no id is valid. The count below differs only when the cap leaves whole
  // chunks out of reach.
  limitMaxId_ = static_cast<int32_t>(std::min<int64_t>(std::ssize(bitChunkList_) * chunkSize,
                                                       std::numeric_limits<int32_t>::max()));
  const int32_t needed = CalculateChunkCount(limitMaxId_, chunkSize);
  if (needed != std::ssize(bitChunkList_)) {
    throw ShareUserGameDataFormatException(
        fmt::format("LinearDataStorageWithEnable.LinearDataStorageWithEnable, invalid chunk, "
                    "stroage : {0}, {1}/{2}",
                    storageNameTag_, needed, bitChunkList_.size()));
  }
}

bool LinearDataStorageWithEnable::IsEnable(int32_t id) const {
  const int32_t index = CheckedIndex(id, "IsEnable");
  const int64_t chunk = bitChunkList_[CalculateChunkIndex(index, chunkSize_)];
  // With 60 ids to a chunk, id 60 has index 59 and is bit 59 of chunk 0, while id 61 has index 60
  // and is bit 0 of chunk 1.
  return (chunk & CalculateField(index, chunkSize_)) != 0;
}

void LinearDataStorageWithEnable::SetEnable(int32_t id) {
  const int32_t index = CheckedIndex(id, "SetEnable");
  bitChunkList_[CalculateChunkIndex(index, chunkSize_)] |= CalculateField(index, chunkSize_);
}

int32_t LinearDataStorageWithEnable::CheckedIndex(int32_t id, std::string_view operation) const {
  if (!IsValidId(id)) {
    throw ShareUserGameDataFormatException(
        fmt::format("LinearDataStorageWithEnable.{}, stroage : {}, invalid id : {}", operation,
                    storageNameTag_, id));
  }
  return GetIdToIndex(id);
}

}  // namespace plumtail
