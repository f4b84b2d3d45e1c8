#pragma once

#include <string>

#include "sdk/publisher/preferences/save_model.h"
#include "sdk/publisher/singleton.h"

// The publisher's own preferences, in "xprefstore.sav". They are loaded on first use, and written
// by Save and whenever the game is left.
namespace plumtail::XPrefStore {

void Init();
void Save();

int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, std::string defaultValue = "");
Vec2 GetVector2(const std::string& key, Vec2 defaultValue = {});
Vec3 GetVector3(const std::string& key, Vec3 defaultValue = {});

// Each logs a failure, and answers false for it.
bool TrySetInt(const std::string& key, int32_t value);
bool TrySetFloat(const std::string& key, float value);
bool TrySetBool(const std::string& key, bool value);
bool TrySetString(const std::string& key, const std::string& value);
bool TrySetVector2(const std::string& key, Vec2 value);
bool TrySetVector3(const std::string& key, Vec3 value);

inline void SetInt(const std::string& key, int32_t value) { TrySetInt(key, value); }
inline void SetFloat(const std::string& key, float value) { TrySetFloat(key, value); }
inline void SetBool(const std::string& key, bool value) { TrySetBool(key, value); }
inline void SetString(const std::string& key, const std::string& text) { TrySetString(key, text); }
inline void SetVector2(const std::string& key, Vec2 value) { TrySetVector2(key, value); }
inline void SetVector3(const std::string& key, Vec3 value) { TrySetVector3(key, value); }

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
// Also saves.
void DeleteAll();

Path GetSaveDirectory();
Path GetSavePath();

}  // namespace plumtail::XPrefStore

namespace plumtail {

// Holds the publisher's preferences for as long as the game runs, and saves them when the player
// leaves or quits it. A game that starts after it in the same process reads them anew.
class XPrefStoreAppListener final : public SingletonMono<XPrefStoreAppListener> {
 public:
  static void Init() { XPrefStore::Init(); }
  static void NormalSave() { XPrefStore::Save(); }

  XPrefStoreSaveModel& SaveModel() { return saveModel; }
  // Reads them from the game's data folder.
  void OnSingletonInit() override;

 private:
  void OnStart() override;
  void OnPause(bool paused) override { isPause = paused; }
  void OnFocus(bool focused) override;
  void OnQuit() override { NormalSave(); }

  bool isPause = false;
  XPrefStoreSaveModel saveModel;
};

}  // namespace plumtail
