/*
 * Moves the player's choices between MainSystem and the save store, where each is kept as text
 * under its own key. LoadOptions and SaveOptions handle the volumes and the push and room flags
 * together. The language goes apart: UseLanguage saves and applies it at once, and SaveOptions
 * does not touch it.
 */
#include "app/options/saved_options.h"

#include <fmt/format.h>

#include "base/format.h"
#include "base/numbers.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr char kMusicVolumeKey[] = "Setting_BGM_Volume";
constexpr char kEffectVolumeKey[] = "Setting_SE_Volume";
constexpr char kPushKey[] = "Setting_Push";
constexpr char kMyRoomKey[] = "Setting_MyRoom";
constexpr char kLanguageKey[] = "Language";

float LoadVolume(std::string_view key) {
  // A volume that was never saved reads as "1", and text that does not parse ends as 1 too.
  return TryParseFloat(MainSystem::LoadLocal_String(key, "1")).value_or(1);
}

bool LoadFlag(std::string_view key, bool otherwise) {
  return TryParseBool(MainSystem::LoadLocal_String(key, otherwise ? "TRUE" : "FALSE"))
      .value_or(otherwise);
}

}  // namespace

void LoadOptions() {
  MainSystem& main = MainSystem::Instance();
  main.SoundVolume_BGM = LoadVolume(kMusicVolumeKey);
  main.SoundVolume_SE = LoadVolume(kEffectVolumeKey);
  main.PushEnable = LoadFlag(kPushKey, true);
  main.MyRoomAlwaysShow = LoadFlag(kMyRoomKey, false);
}

void SaveOptions() {
  const MainSystem& main = MainSystem::Instance();
  // Seven significant digits keep small values: 0.0001 is written as "0.0001", not rounded to 0.
  MainSystem::SaveLocal_String(kMusicVolumeKey, fmt::format("{:.7g}", main.SoundVolume_BGM));
  MainSystem::SaveLocal_String(kEffectVolumeKey, fmt::format("{:.7g}", main.SoundVolume_SE));
  MainSystem::SaveLocal_String(kPushKey, Format("{0}", main.PushEnable));
  MainSystem::SaveLocal_String(kMyRoomKey, Format("{0}", main.MyRoomAlwaysShow));
}

std::string SavedLanguage() { return MainSystem::LoadLocal_String(kLanguageKey).value_or(""); }

void UseLanguage(const std::string& language) {
  MainSystem::SaveLocal_String(kLanguageKey, language);
  MainSystem::Instance().SetLang(language);
}

bool HasLanguageChoice() { return Tables().GetDBDataCount("language_db") > 1; }

void ChangeLanguage(const std::string& language) {
  if (language == MainSystem::Instance().Lang) return;
  UseLanguage(language);
  // The restart is the dialogue's callback, so the language is already saved and in use before the
  // player answers.
  Ui().OpenDialogue(Db().GetDefaultText("language_chagne"), RestartClient);
}

}  // namespace plumtail
