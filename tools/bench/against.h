#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumtail::bench {

// Prints, after the run, the time of `benchmark` over that of `anchor`, a program that does the
// same work with the plain libraries. A row whose two sides did not both run is left out. Returns
// true, so that a benchmark's file can register it at namespace scope.
bool CompareWith(std::string benchmark, std::string anchor);

// The median of some figures; there must be one at least.
double Median(std::vector<double> values);

// Prints a row of ratios as the comparisons do: the median, and the range when there are several.
void PrintRatios(std::string_view name, const std::vector<double>& ratios, std::string_view anchor);

// The load average over the last minute, as figures are read beside it.
std::string LoadAverage();

// Runs the benchmarks that the command line selects, then prints the ratios. With "--pairs=N" it
// runs only the pairs that the filter names, each pair alone and its two sides in N turns, and
// prints the median and the range of the turns' ratios. The exit status.
int RunAndCompare(int argc, char** argv);

}  // namespace plumtail::bench
