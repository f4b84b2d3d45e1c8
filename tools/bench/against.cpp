#include "against.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace plumtail::bench {
namespace {

struct Row {
  std::string benchmark;
  std::string anchor;
};

std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

// Shows the runs as usual, and keeps each one's time per iteration under its name and arguments.
class Keeper final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        const auto& name = run.run_name;
        times_[name.args.empty() ? name.function_name : name.function_name + "/" + name.args]
            .push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
      }
    }
  }

  // The median of a benchmark's repetitions, in seconds.
  std::optional<double> Time(const std::string& name) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return std::nullopt;
    std::vector<double> times = found->second;
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace

bool CompareWith(std::string benchmark, std::string anchor) {
  Rows().push_back({std::move(benchmark), std::move(anchor)});
  return true;
}

int RunAndCompare(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Keeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();

  bool heading = false;
  for (const Row& row : Rows()) {
    const std::optional<double> ours = keeper.Time(row.benchmark);
    const std::optional<double> theirs = keeper.Time(row.anchor);
    if (!ours || !theirs || *theirs <= 0) continue;
    if (!std::exchange(heading, true)) fmt::print("\nAgainst the plain libraries, in this run:\n");
    fmt::print("{:<40} {:>6.2f}x  {}\n", row.benchmark, *ours / *theirs, row.anchor);
  }
  return 0;
}

}  // namespace plumtail::bench
