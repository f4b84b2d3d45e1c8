#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/row.h"

namespace plumtail {

// Draws candidates in proportion to their weights. To draw table rows, use
// MainSystem::Get_ProbValue or Get_ProbIndex.
class ProbCalc2 {
 public:
  // One weight for each candidate; a negative one counts as 0. Throws DataError when there is no
  // candidate, or the sum is too large.
  ProbCalc2(std::vector<std::string> candidates, const std::vector<int32_t>& probs);

  // Empty when every weight is 0.
  std::string GetNext() const;

 private:
  std::vector<std::string> m_candidates;
  std::vector<int32_t> m_probs_tick;  // Running sums.
  int32_t m_probs_total = 0;
};

// Whether a draw over the rows can pick one.
bool HasWeight(const Rows& rows, std::string_view weight = "prob");

}  // namespace plumtail
