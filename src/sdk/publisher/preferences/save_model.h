#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "base/files.h"
#include "base/formats/json_value.h"
#include "base/text.h"
#include "engine/geometry.h"

namespace plumtail {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

// The pools' records. Each repeats its key.
template <typename T>
struct UValue {
  std::string Key;
  T Value{};

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Key", &UValue::Key}, JsonField{"Value", &UValue::Value}};
  }
};
using UString = UValue<std::string>;
using UFloat = UValue<float>;
using UInteger = UValue<int32_t>;
using UBoolean = UValue<bool>;

struct UVector2 {
  std::string Key;
  float ValueX = 0, ValueY = 0;

  Vec2 ToVector2() const { return {ValueX, ValueY}; }
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Key", &UVector2::Key}, JsonField{"ValueX", &UVector2::ValueX},
                      JsonField{"ValueY", &UVector2::ValueY}};
  }
};

struct UVector3 : UVector2 {
  float ValueZ = 0;

  Vec3 ToVector3() const { return {ValueX, ValueY, ValueZ}; }
  static constexpr auto JsonFields() {
    return std::tuple_cat(UVector2::JsonFields(),
                          std::tuple{JsonField{"ValueZ", &UVector3::ValueZ}});
  }
};

// What the publisher's preference file holds, and how it is framed: "SAVE", "DATA", the body's
// CRC-32 and length, and the body in JSON. A copy lies in the engine's preferences, for when the
// file is damaged. Keys ignore letter case, and each type of value has its own pool.
class XPrefStoreSaveModel {
 public:
  int32_t GetInt(const std::string& key, int32_t defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  bool GetBool(const std::string& key, bool defaultValue) const;
  std::string GetString(const std::string& key, std::string defaultValue) const;
  Vec2 GetVector2(const std::string& key, Vec2 defaultValue) const;
  Vec3 GetVector3(const std::string& key, Vec3 defaultValue) const;

  void SetInt(const std::string& key, int32_t value) { Set(pools_.intPool, key, value); }
  void SetFloat(const std::string& key, float value) { Set(pools_.floatPool, key, value); }
  void SetBool(const std::string& key, bool value) { Set(pools_.boolPool, key, value); }
  void SetString(const std::string& key, std::string value) { Set(pools_.strPool, key, value); }
  void SetVector2(const std::string& key, Vec2 value);
  void SetVector3(const std::string& key, Vec3 value);

  bool HasKey(const std::string& key) const;
  void RemoveKey(const std::string& key);
  void DeleteAll();

  // Does nothing without a change. After a failure, which is logged, the next save tries again.
  void Save(const Path& path, const std::string& fileName, const std::function<void()>& onComplete);
  // A missing file is an empty store; a damaged one gives way to the copy.
  void LoadFromData(const Path& path, const std::string& fileName);
  void LoadFromBackup(const std::string& fileName);

  // True once a load has met a damaged file or copy.
  bool IsLoaded() const { return isLoaded; }

 private:
  template <typename Record>
  using Pool = std::map<std::string, Record, LessIgnoringCase>;

  struct Pools {
    Pool<UString> strPool;
    Pool<UFloat> floatPool;
    Pool<UInteger> intPool;
    Pool<UBoolean> boolPool;
    Pool<UVector2> vector2Pool;
    Pool<UVector3> vector3Pool;

    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"strPool", &Pools::strPool},
                        JsonField{"floatPool", &Pools::floatPool},
                        JsonField{"intPool", &Pools::intPool},
                        JsonField{"boolPool", &Pools::boolPool},
                        JsonField{"vector2Pool", &Pools::vector2Pool},
                        JsonField{"vector3Pool", &Pools::vector3Pool}};
    }
  };

  template <typename T>
  void Set(Pool<UValue<T>>& pool, const std::string& key, T value) {
    isChanged = true;
    pool.try_emplace(key, UValue<T>{key}).first->second.Value = std::move(value);
  }

  std::string Body() const;
  // False, with isLoaded set, when the frame or its body does not read.
  bool ReadFrame(std::string_view frame, bool reports);

  Pools pools_;
  bool isLoaded = false;
  bool isChanged = false;
  std::optional<uint32_t> lastCrc;
};

}  // namespace plumtail
