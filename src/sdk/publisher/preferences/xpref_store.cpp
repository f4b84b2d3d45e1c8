/*
 * Offers the preferences as free functions over the one model that the XPrefStoreAppListener
 * singleton owns. Each access goes through Model(), so the first one brings the listener into
 * being, and its OnSingletonInit loads the file. Changes stay in memory until Save, which
 * DeleteAll, a loss of focus during a pause, and quitting also call.
 */
#include "sdk/publisher/preferences/xpref_store.h"

#include <optional>

#include "base/log.h"
#include "engine/engine.h"

namespace plumtail {
namespace XPrefStore {
namespace {

constexpr char SaveFileName[] = "xprefstore.sav";

XPrefStoreSaveModel& Model() { return XPrefStoreAppListener::Instance().SaveModel(); }

// Model() is called inside the try, so a failure to create or load the store is logged and
// answered with false, just like one in the setter.
template <typename Setter, typename Value>
bool TrySet(Setter setter, const std::string& key, const Value& value) {
  try {
    (Model().*setter)(key, value);
    return true;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return false;
  }
}

}  // namespace

void Init() { Model(); }

void Save() {
  // The message appears only when the model had a change and no write failed, because the model
  // otherwise returns before the callback.
  Model().Save(GetSaveDirectory(), SaveFileName, [] { LogInfo("XPrefStore Data saved."); });
}

int32_t GetInt(const std::string& key, int32_t defaultValue) {
  return Model().GetInt(key, defaultValue);
}

float GetFloat(const std::string& key, float defaultValue) {
  return Model().GetFloat(key, defaultValue);
}

std::string GetString(const std::string& key, std::string defaultValue) {
  return Model().GetString(key, std::move(defaultValue));
}

Vec2 GetVector2(const std::string& key, Vec2 defaultValue) {
  return Model().GetVector2(key, defaultValue);
}

Vec3 GetVector3(const std::string& key, Vec3 defaultValue) {
  return Model().GetVector3(key, defaultValue);
}

bool TrySetInt(const std::string& key, int32_t value) {
  return TrySet(&XPrefStoreSaveModel::SetInt, key, value);
}

bool TrySetFloat(const std::string& key, float value) {
  return TrySet(&XPrefStoreSaveModel::SetFloat, key, value);
}

bool TrySetBool(const std::string& key, bool value) {
  return TrySet(&XPrefStoreSaveModel::SetBool, key, value);
}

bool TrySetString(const std::string& key, const std::string& value) {
  return TrySet(&XPrefStoreSaveModel::SetString, key, value);
}

bool TrySetVector2(const std::string& key, Vec2 value) {
  return TrySet(&XPrefStoreSaveModel::SetVector2, key, value);
}

bool TrySetVector3(const std::string& key, Vec3 value) {
  return TrySet(&XPrefStoreSaveModel::SetVector3, key, value);
}

bool HasKey(const std::string& key) { return Model().HasKey(key); }

void DeleteKey(const std::string& key) { Model().RemoveKey(key); }

// Saves at once, unlike DeleteKey, whose change waits for the next save.
void DeleteAll() {
  Model().DeleteAll();
  Save();
}

Path GetSaveDirectory() { return Engine::Get().DataFolder(); }

Path GetSavePath() { return GetSaveDirectory() / SaveFileName; }

}  // namespace XPrefStore

void XPrefStoreAppListener::OnSingletonInit() {
  saveModel.LoadFromData(XPrefStore::GetSaveDirectory(), XPrefStore::SaveFileName);
}

void XPrefStoreAppListener::OnStart() {
  Owner().KeepAcrossScenes();
  Init();
}

void XPrefStoreAppListener::OnFocus(bool focused) {
  // OnPause only notes the state, and the write happens here: OnPause(true) followed by
  // OnFocus(false) saves, while a loss of focus without a pause does not.
  if (!focused && isPause) NormalSave();
}

}  // namespace plumtail
