#pragma once

#include <string>

namespace plumtail::bench {

// Prints, after the run, the time of `benchmark` over that of `anchor`, a program that does the
// same work with the plain libraries. A row whose two sides did not both run is left out. Returns
// true, so that a benchmark's file can register it at namespace scope.
bool CompareWith(std::string benchmark, std::string anchor);

// Runs the benchmarks that the command line selects, then prints the ratios. With "--pairs=N" it
// runs only the pairs that the filter names, each pair alone and its two sides in N turns, and
// prints the median and the range of the turns' ratios. The exit status.
int RunAndCompare(int argc, char** argv);

}  // namespace plumtail::bench
