/*
 * Picks one candidate at random in proportion to its weight. ProbCalc2 turns the weights into
 * running sums, and GetNext finds where a random number falls among them. The MainSystem functions
 * collect candidates and weights from table rows and leave the draw to it.
 */
#include "core/data/weighted_draw.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/main_system.h"
#include "engine/chance.h"

namespace plumtail {

ProbCalc2::ProbCalc2(std::vector<std::string> candidates, const std::vector<int32_t>& probs)
    : m_candidates(std::move(candidates)) {
  if (probs.empty()) throw DataError("there are no rows to draw from");
  for (const int32_t prob : probs) {
    // The total is never negative, so this subtraction cannot overflow; the check must come before
    // the addition, which could.
    if (prob > INT32_MAX - m_probs_total) throw DataError("the weights of a draw are too large");
    m_probs_total += std::max(prob, 0);
    m_probs_tick.push_back(m_probs_total);
  }
}

std::string ProbCalc2::GetNext() const {
  // Weights 2, 0, 3 give the sums 2, 2, 5. Drawing 1 or 2 picks the first and 3 to 5 the third;
  // the second is never picked, as lower_bound stops at the earlier equal sum.
  const auto drawn = std::ranges::lower_bound(m_probs_tick, RandomInt(0, m_probs_total) + 1);
  return drawn == m_probs_tick.end() ? "" : m_candidates.at(drawn - m_probs_tick.begin());
}

std::string MainSystem::Get_ProbValue(const Rows& rows, std::string_view result,
                                      std::string_view weight) {
  std::vector<std::string> candidates;
  std::vector<int32_t> probs;
  for (const Row& row : rows) {
    candidates.push_back(row[result]);
    probs.push_back(row.Int(weight));
  }
  return ProbCalc2(std::move(candidates), probs).GetNext();
}

std::string MainSystem::Get_ProbValue(const Lookup<Row>& rows, std::string_view result,
                                      std::string_view weight) {
  Rows list;
  for (const auto& [id, row] : rows) list.push_back(row);
  return Get_ProbValue(list, result, weight);
}

int32_t MainSystem::Get_ProbIndex(const Rows& rows, std::string_view weight) {
  std::vector<std::string> positions;
  std::vector<int32_t> probs;
  for (const Row& row : rows) {
    // Positions are drawn instead of cell texts, so an empty answer can mean nothing but a total
    // weight of 0.
    positions.push_back(std::to_string(positions.size()));
    probs.push_back(row.Int(weight));
  }
  const std::string drawn = ProbCalc2(std::move(positions), probs).GetNext();
  // front() exists here, because ProbCalc2 has already thrown if there are no rows.
  if (drawn.empty()) rows.front().Fail(weight, "no row of the draw has any weight");
  return ParseInt(drawn);
}

bool HasWeight(const Rows& rows, std::string_view weight) {
  return std::ranges::any_of(rows, [&](const Row& row) { return row.Int(weight) > 0; });
}

}  // namespace plumtail
