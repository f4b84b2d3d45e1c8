#include "schema/records.h"

#include <algorithm>
#include <utility>

namespace plumtail {

LinearDataStorageWithEnable BitGroupListRow::ToLinearDataStorageWithEnable(
    std::string tag, std::vector<BitGroupListRow>& rows, int32_t chunkSize) {
  std::ranges::stable_sort(rows, {}, &BitGroupListRow::GroupRowIndex);
  std::vector<int64_t> chunks;
  for (const BitGroupListRow& row : rows) {
    chunks.insert(chunks.end(), row.RowList.begin(), row.RowList.end());
  }
  return {std::move(tag), std::move(chunks), chunkSize};
}

}  // namespace plumtail
