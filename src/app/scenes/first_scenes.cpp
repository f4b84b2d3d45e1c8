/*
 * Prepares MainSystem in two steps: Scene_Setting copies the build's settings and loads the saved
 * user and options, then Scene_Start sets a language and the default texts, and goes on to
 * "Update".
 */
#include "app/scenes/first_scenes.h"

#include "app/options/saved_options.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "engine/engine.h"

namespace plumtail {

void Scene_Setting::OnStart() {
  Engine& engine = Engine::Get();
  engine.runs_in_background = false;
  engine.frames_per_second = 60;

  const Settings& build = engine.GetSettings();
  MainSystem& main = MainSystem::Instance();
  if (build.is_release) {
    main.isMode = Enums::GameMode::R;
    main.GameServerURL = build.game_server_release;
    main.ResourceServerURL = build.resource_server_release;
    // A release build does not open all contents, whatever all_contents_open says.
    main.isAllContents = false;
  } else {
    main.isMode = Enums::GameMode::T;
    main.GameServerURL = build.game_server_test;
    main.ResourceServerURL = build.resource_server_test;
    main.isAllContents = build.all_contents_open;
  }
  main.ClientVersionString = build.client_version;
  main.buildNo = build.build_number;
  main.market_url = build.store_android;
  // ReplaceTables skips the tables named here; empty means that it updates all of them.
  main.isDontUpdateDB.clear();

  main.LoadUserInfo();
  LoadOptions();
  LoadStartScene();
}

void Scene_Setting::LoadStartScene() { MainSystem::Instance().LoadScene("Start"); }

void Scene_Start::OnStart() {
  MainSystem& main = MainSystem::Instance();
  // A first guess: Scene_Update puts a saved language in its place.
  main.SetLang(MainSystem::GetDeviceLanguage());
  Db().InitDefaultText();
  main.LoadScene("Update");
}

}  // namespace plumtail
