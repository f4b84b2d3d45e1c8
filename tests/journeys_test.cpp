#include <algorithm>

#include "drive/driver.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

// The tour visits every screen, so it is played in every language; the other journeys in one.
constexpr std::string_view kTour = "tour";
constexpr std::string_view kLanguages[] = {"English", "Korean", "Japanese", "Chinese"};

struct Play {
  std::string journey;
  std::string language;
};

// Sub-folders hold what the scripts include.
std::vector<Play> Plays() {
  std::vector<Play> plays;
  for (const auto& entry : std::filesystem::directory_iterator(TestFile("journeys"))) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem();
    if (name != kTour) {
      plays.push_back({name, "English"});
      continue;
    }
    for (const std::string_view language : kLanguages)
      plays.push_back({name, std::string(language)});
  }
  std::ranges::sort(plays, {},
                    [](const Play& play) { return std::tie(play.journey, play.language); });
  return plays;
}

class Journey : public testing::TestWithParam<Play> {};

TEST_P(Journey, PlaysToItsEnd) {
  const Play& play = GetParam();
  const Path file = TestFile("journeys") / (play.journey + ".txt");
  // Each language's shots of the tour go to a folder of their own.
  Path shots = ShotFolder();
  if (!shots.empty() && play.journey == kTour) shots /= play.language;
  EXPECT_EQ(Drive(ParseScript(ReadFile(file).value(), file), {.language = play.language}, shots),
            0);
}

INSTANTIATE_TEST_SUITE_P(Every, Journey, testing::ValuesIn(Plays()), [](const auto& test) {
  std::string name = test.param.journey;
  if (name == kTour) name += "_" + test.param.language;
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace plumtail
