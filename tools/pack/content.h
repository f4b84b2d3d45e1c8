#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/asset_pack.h"
#include "base/files.h"
#include "base/formats/xml.h"

namespace plumtail::pack {

// The "bundle" that ships inside the game.
inline constexpr std::string_view kBuiltIn = "builtin";

// A fault in the content. `where` is "file:line".
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& where, const std::string& problem)
      : std::runtime_error(where + ": " + problem) {}
};

// The faults that the checks find, gathered so that one run shows them all.
class Faults {
 public:
  void Add(const std::string& where, const std::string& problem);
  // Throws one error with a line for each fault.
  void ThrowIfAny() const;

 private:
  std::vector<std::string> lines_;
};

struct Table {
  struct Row {
    std::string where;
    std::vector<std::string> cells;
  };

  std::string where;
  std::vector<std::string> columns;  // Translations too, as "text@English".
  std::vector<Row> rows;

  bool HasColumn(std::string_view column) const;
  const std::string& Cell(const Row& row, std::string_view column) const;
};

// Everything that has been read from the content folder so far.
class Content {
 public:
  // Throws ContentError when the bundle already has an asset of that kind and name.
  void Add(const std::string& bundle, PackedAsset asset, const std::string& where);
  const PackedAsset* Find(std::string_view bundle, AssetKind kind, std::string_view name) const;

  const Table::Row* FindSetting(std::string_view id) const;

  const auto& Bundles() const { return bundles_; }

  std::map<std::string, Table, std::less<>> tables;

 private:
  std::map<std::string, std::vector<PackedAsset>, std::less<>> bundles_;
};

// The files with that extension (all, for an empty one) at any depth, in name order.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension);

// The sub-folder of `folder` that `file` lies in, which names its bundle.
std::string BundleOf(const Path& folder, const Path& file);

std::string ReadSource(const Path& file);
XmlFile ReadXmlSource(const Path& file);

// The bytes of a cache file, which `make` supplies the first time.
std::string Cached(const Path& file, const std::function<std::string()>& make);

}  // namespace plumtail::pack
