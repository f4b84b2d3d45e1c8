/*
 * Checks how the game reports a fatal error: one line on the terminal, an exit status, and a
 * message box where a desktop is present. The first test calls Stopped() directly with a string
 * stream and a recording box, and the second runs the installed program to see the same from
 * outside.
 */
#include "main/stop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "base/settings.h"
#include "support/program.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Null removes the variable, while an empty string sets it to empty. The cases below need both,
// since an empty DISPLAY must count as no desktop.
void SetOrUnset(const char* variable, const char* value) {
  if (value) {
    setenv(variable, value, 1);
  } else {
    unsetenv(variable);
  }
}

TEST(StopTest, TheLineGoesToABoxAsWellOnlyWhereThereIsADesktop) {
  const struct {
    const char *display, *wayland, *driver;
    bool boxed;
  } kCases[] = {
      {":0", nullptr, nullptr, true},
      {nullptr, "wayland-0", nullptr, true},
      {":0", nullptr, "x11", true},
      {nullptr, nullptr, nullptr, false},
      {"", "", nullptr, false},
      {":0", nullptr, "offscreen", false},
      {nullptr, "wayland-0", "dummy", false},
  };
  // One non-empty display variable is enough for a box, unless the driver is one that shows
  // nothing, such as offscreen or dummy.
  for (const auto& [display, wayland, driver, boxed] : kCases) {
    SetOrUnset("DISPLAY", display);
    SetOrUnset("WAYLAND_DISPLAY", wayland);
    SetOrUnset("SDL_VIDEODRIVER", driver);
    for (const bool setup : {true, false}) {
      const std::string line = "another game is already running on the data folder /d";
      std::ostringstream terminal;
      std::vector<std::string> boxes;
      const auto show = [&](const std::string& shown) { boxes.push_back(shown); };
      const int status = setup ? Stopped(SetupError(line), terminal, show)
                               : Stopped(std::runtime_error(line), terminal, show);
      // A SetupError ends with 2 and any other exception here with 1. The terminal line gets the
      // program's name in front, the box only the bare message.
      EXPECT_EQ(status, setup ? 2 : 1);
      EXPECT_EQ(terminal.str(), "plumtail: " + line + "\n");
      if (boxed) {
        EXPECT_THAT(boxes, ElementsAre(line)) << display << wayland << driver;
      } else {
        EXPECT_THAT(boxes, IsEmpty()) << display << wayland << driver;
      }
    }
  }
}

TEST(StopTest, ABrokenSettingsFileStopsTheGameWithOneLineAndStatusTwo) {
  const TemporaryFolder folder;
  // The brace after the trailing comma is the twelfth character, which is the column the message
  // must name.
  WriteFile(folder / "settings.json", "{\"mode\": 1,}");
  Program game({(InstallFolder() / "../bin/plumtail").string(), "--settings",
                (folder / "settings.json").string(), "--data-dir", (folder / "data").string()},
               {.errors = folder / "said"});
  EXPECT_EQ(game.Wait(), 2);
  // The pattern has to match the whole output and allows a line break only at its end, so a second
  // line would fail it.
  EXPECT_THAT(ReadFile(folder / "said").value(),
              MatchesRegex("plumtail: [^\n]*settings.json, line 1, column 12: [^\n]*unexpected "
                           "'}'[^\n]*\n"));
}

}  // namespace
}  // namespace plumtail
