#include <algorithm>

#include "drive/driver.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

// Sub-folders hold what the scripts include.
std::vector<std::string> JourneyNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(TestFile("journeys"))) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, PlaysToItsEnd) {
  const Path file = TestFile("journeys") / (GetParam() + ".txt");
  EXPECT_EQ(Drive(ParseScript(ReadFile(file).value(), file), {.language = "English"}, ShotFolder()),
            0);
}

INSTANTIATE_TEST_SUITE_P(Every, Journey, testing::ValuesIn(JourneyNames()), [](const auto& test) {
  std::string name = test.param;
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace plumtail
