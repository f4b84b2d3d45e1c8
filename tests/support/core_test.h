#pragma once

#include <string>
#include <string_view>

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "support/play_test.h"

namespace plumtail {

// A game as start-up leaves it, without running start-up or any server: the tables are preloaded
// in the start language, the bundles' sprites and skeletons are at hand, the saved records are
// fresh, and the player is new and owns nothing.
class CoreTest : public PlayTest {
 protected:
  explicit CoreTest(Options options = {.language = "English"});

  // Preloads the tables again in that language.
  void UseLanguage(std::string_view language);
  // Puts this CSV in the table's place. Lookups see it from the next preload.
  static void ReplaceTable(const std::string& table, std::string csv);
  static void SetSetting(const std::string& key, std::string value);
  // Opens the rewards of all three tutorials.
  void FinishTutorials();

  // One of the bundles that the game downloads, such as "novel_cats".
  static BundlePtr OpenBundle(const std::string& name);

  MainSystem& main = MainSystem::Instance();

 private:
  void LoadBundles();
  void MakeBlankPlayer();
};

}  // namespace plumtail
