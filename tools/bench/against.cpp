/*
 * Times pairs of benchmarks and prints how many times as long each takes as its anchor.
 * CompareWith fills the list of pairs, Keeper collects times by name as the library reports them,
 * and the two sides are then looked up and divided. A plain run gives one ratio a pair, while
 * RunInTurns starts the library anew for each side and keeps a ratio per turn. A registered name
 * must equal the key that Keeper builds, or its pair is left out.
 */
#include "against.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string_view>
#include <utility>
#include <vector>

namespace plumtail::bench {
namespace {

struct Row {
  std::string benchmark;
  std::string anchor;
};

std::vector<Row>& Rows() {
  // A local static is built on first use, so CompareWith can be called while other files' globals
  // are still being initialised, in whatever order.
  static std::vector<Row> rows;
  return rows;
}

// Shows the runs as usual, with the machine described once, and keeps each one's time per
// iteration under its name and arguments.
class Keeper final : public benchmark::ConsoleReporter {
 public:
  bool ReportContext(const Context& context) override {
    // Each side of each turn is a separate run that reports its context; true lets it go on
    // without describing the machine again.
    return std::exchange(described_, true) || ConsoleReporter::ReportContext(context);
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregate rows such as the mean are skipped, or they would count as extra repetitions.
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        const auto& name = run.run_name;
        // The key is function and arguments, as in `Draw/64`, without suffixes such as
        // `/iterations:15`. The adjusted time is per iteration in the benchmark's own unit: 2 ms
        // comes as 2, and dividing by 1000 gives 0.002 s, so sides with different units still
        // compare.
        times_[name.args.empty() ? name.function_name : name.function_name + "/" + name.args]
            .push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
      }
    }
  }

  // The median of a benchmark's repetitions since the last Forget, in seconds.
  std::optional<double> Time(const std::string& name) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return std::nullopt;
    return Median(found->second);
  }

  void Forget() { times_.clear(); }

 private:
  bool described_ = false;
  std::map<std::string, std::vector<double>> times_;
};

// Takes "--pairs=N" out of the arguments: the number of turns, or none.
std::optional<int> TakeTurns(int& argc, char** argv) {
  constexpr std::string_view kOption = "--pairs=";
  std::optional<int> turns;
  // The index stays put after a removal, since the next argument has moved into its place.
  for (int index = 1; index < argc;) {
    const std::string_view argument = argv[index];
    if (!argument.starts_with(kOption)) {
      ++index;
      continue;
    }
    int count = 0;
    const std::string_view value = argument.substr(kOption.size());
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // `12x` stops before the end, and an empty value or one too large for an int gives an error.
    if (error != std::errc() || end != value.data() + value.size() || count < 1) {
      throw std::invalid_argument(fmt::format("{} wants a whole number above 0", kOption));
    }
    turns = count;
    std::copy(argv + index + 1, argv + argc, argv + index);
    --argc;
  }
  return turns;
}

// `Draw` gives `^Draw(/|$)`, which matches `Draw` and `Draw/iterations:15` but not `DrawText`.
std::string Only(const std::string& name) { return "^" + name + "(/|$)"; }

void PrintRatio(const Row& row, const std::vector<double>& ratios) {
  PrintRatios(row.benchmark, ratios, row.anchor);
}

// Each pair that the filter names, on its own and in turns, the anchor first every other turn:
// so the two sides meet the same load, and the same heap, which their order in one long run
// would not give them.
void RunInTurns(Keeper& keeper, int turns) {
  const std::regex filter(benchmark::GetBenchmarkFilter());
  const std::string load_before = LoadAverage();
  std::vector<std::pair<Row, std::vector<double>>> results;
  for (const Row& row : Rows()) {
    if (!std::regex_search(row.benchmark, filter) && !std::regex_search(row.anchor, filter)) {
      continue;
    }
    std::vector<double> ratios;
    for (int turn = 0; turn < turns; ++turn) {
      // Without this the medians would mix in earlier turns, and a ratio would no longer belong to
      // one turn.
      keeper.Forget();
      const bool anchor_first = turn % 2 == 1;
      for (const std::string& name : anchor_first ? std::vector{row.anchor, row.benchmark}
                                                  : std::vector{row.benchmark, row.anchor}) {
        benchmark::RunSpecifiedBenchmarks(&keeper, Only(name));
      }
      const std::optional<double> ours = keeper.Time(row.benchmark);
      const std::optional<double> theirs = keeper.Time(row.anchor);
      if (ours && theirs && *theirs > 0) ratios.push_back(*ours / *theirs);
    }
    // PrintRatios needs at least one figure for its median and range.
    if (!ratios.empty()) results.emplace_back(row, std::move(ratios));
  }
  fmt::print(
      "\nAgainst the plain libraries, each pair in {} turns (the median, and the range), at "
      "a load average of {} to {}:\n",
      turns, load_before, LoadAverage());
  for (const auto& [row, ratios] : results) PrintRatio(row, ratios);
}

}  // namespace

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  // With an even count this is the upper of the middle two: 1, 2, 3, 4 gives 3.
  return values[values.size() / 2];
}

void PrintRatios(std::string_view name, const std::vector<double>& ratios,
                 std::string_view anchor) {
  const auto [least, most] = std::ranges::minmax(ratios);
  const std::string spread =
      ratios.size() > 1 ? fmt::format("  ({:.2f} to {:.2f})", least, most) : "";
  fmt::print("{:<40} {:>6.2f}x{}  {}\n", name, Median(ratios), spread, anchor);
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string load;
  return file >> load ? load : "unknown";
}

bool CompareWith(std::string benchmark, std::string anchor) {
  Rows().push_back({std::move(benchmark), std::move(anchor)});
  return true;
}

int RunAndCompare(int argc, char** argv) {
  std::optional<int> turns;
  try {
    // Taken out before the library sees the arguments, so that its check for unrecognized ones
    // does not stop at `--pairs`.
    turns = TakeTurns(argc, argv);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Keeper keeper;
  if (turns) {
    RunInTurns(keeper, *turns);
    benchmark::Shutdown();
    return 0;
  }
  const std::string load_before = LoadAverage();
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();

  bool heading = false;
  for (const Row& row : Rows()) {
    const std::optional<double> ours = keeper.Time(row.benchmark);
    const std::optional<double> theirs = keeper.Time(row.anchor);
    if (!ours || !theirs || *theirs <= 0) continue;
    // The heading waits for the first row that can be printed, so a run with no complete pair
    // prints none.
    if (!std::exchange(heading, true)) {
      fmt::print("\nAgainst the plain libraries, in this run, at a load average of {} to {}:\n",
                 load_before, LoadAverage());
    }
    // A single ratio of two medians, so even with repetitions no range is shown here.
    PrintRatio(row, {*ours / *theirs});
  }
  return 0;
}

}  // namespace plumtail::bench
