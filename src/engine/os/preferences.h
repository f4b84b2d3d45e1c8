#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "base/files.h"
#include "engine/service.h"

namespace plumtail {

// Texts and whole numbers by key, kept in one file. It holds the only copy of a guest's identity,
// so the file is replaced atomically, and a damaged one is moved aside rather than written over.
class Preferences : public Service<Preferences> {
 public:
  explicit Preferences(Path file);
  ~Preferences() { Flush(); }

  bool Has(std::string_view key) const { return values_.contains(key); }
  // None when the key is absent or holds the other type.
  std::optional<std::string> Text(std::string_view key) const;
  std::optional<int32_t> Number(std::string_view key) const;

  void SetText(const std::string& key, std::string text) { Set(key, std::move(text)); }
  void SetNumber(const std::string& key, int32_t number) { Set(key, number); }
  void Delete(const std::string& key) { changed_ |= values_.erase(key) > 0; }
  void DeleteAll();

  // Writes the changes now. The engine does so at the end of every frame.
  void Flush();

 private:
  using Value = std::variant<std::string, int32_t>;

  bool Read();
  void Set(const std::string& key, Value value);

  Path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool last_write_failed_ = false;
};

}  // namespace plumtail
