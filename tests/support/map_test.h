#pragma once

#include <string>

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "home/map/home_manager.h"
#include "support/home_test.h"

namespace plumtail {

// The home scene, in which no cat hides unless the test says so.
class MapTest : public HomeTest {
 protected:
  explicit MapTest(std::string_view account = "settled") : HomeTest(account) {
    Set("hide_prob_me", "0");
    Set("hide_prob_friend", "0");
  }

  static void Set(const std::string& setting, std::string value) {
    Db().DB_SettingID.Entry(setting) = std::move(value);
  }
  static Ref<Home_Manager> Home() { return FindInScene<Home_Manager>(); }
  // Whether it shows or not.
  static Ref<Node> Named(std::string_view name) { return Stage::Get().Root().Find(name); }

  // Builds the scene anew, without a new login.
  void ReloadScene() {
    main.LoadScene("Game");
    player.Wait(0.2);
  }

  MainSystem& main = MainSystem::Instance();
};

}  // namespace plumtail
