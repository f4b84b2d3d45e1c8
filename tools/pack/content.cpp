/*
 * Keeps what goes into the bundles, and has the helpers that find and read the source files. A
 * problem is either thrown at once as a ContentError or collected in Faults, whose ThrowIfAny must
 * be called at the end for the collected ones to have any effect.
 */
#include "pack/content.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"

namespace plumtail::pack {

void Faults::Add(const std::string& where, const std::string& problem) {
  std::string line = ContentError(where, problem).what();
  // The same fault may be met more than once, as when two declarations cover a column; it is kept
  // once, in the order of finding.
  if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(std::move(line));
}

void Faults::ThrowIfAny() const {
  if (!lines_.empty()) throw std::runtime_error(Join(lines_, "\n"));
}

bool Table::HasColumn(std::string_view column) const {
  return std::ranges::find(columns, column) != columns.end();
}

const std::string& Table::Cell(const Row& row, std::string_view column) const {
  const auto found = std::ranges::find(columns, column);
  if (found == columns.end()) {
    throw ContentError(where, fmt::format("there is no column \"{}\"", column));
  }
  // The position comes from this table's columns, so the row must be one of its own and have a
  // cell for each.
  return row.cells[found - columns.begin()];
}

// Kind and name together must be new within the bundle; the same name may serve another kind or
// another bundle. Adding can move the bundle's assets, so a pointer from Find holds only until the
// next Add.
void Content::Add(const std::string& bundle, PackedAsset asset, const std::string& where) {
  if (Find(bundle, asset.kind, asset.name)) {
    throw ContentError(where, fmt::format("{} already holds a \"{}\"", bundle, asset.name));
  }
  bundles_[bundle].push_back(std::move(asset));
}

const PackedAsset* Content::Find(std::string_view bundle, AssetKind kind,
                                 std::string_view name) const {
  const auto assets = bundles_.find(bundle);
  if (assets == bundles_.end()) return nullptr;
  const auto found = std::ranges::find_if(
      assets->second, [&](const auto& asset) { return asset.kind == kind && asset.name == name; });
  return found == assets->second.end() ? nullptr : &*found;
}

const Table::Row* Content::FindSetting(std::string_view id) const {
  const auto settings = tables.find("setting");
  if (settings == tables.end()) return nullptr;
  for (const Table::Row& row : settings->second.rows) {
    // The id is taken from the first column, whatever its name, and the first match wins.
    if (row.cells[0] == id) return &row;
  }
  return nullptr;
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  // A folder that does not exist counts as empty.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directories are listed in no fixed order; sorting gives the same order on each run.
  std::ranges::sort(files);
  return files;
}

std::string BundleOf(const Path& folder, const Path& file) {
  const Path inside = file.lexically_relative(folder);
  // For the folder "art", art/ui/button.svg belongs to "ui", while art/button.svg has no folder to
  // name its bundle.
  if (!inside.has_parent_path()) throw ContentError(file, "belongs in a bundle's folder");
  return *inside.begin();
}

std::string ReadSource(const Path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw ContentError(file, "cannot be read");
  return std::move(*bytes);
}

XmlFile ReadXmlSource(const Path& file) { return XmlFile(ReadSource(file), file); }

std::string Cached(const Path& file, const std::function<std::string()>& make) {
  // That the file exists is the only test, so its name must change whenever the result would, as
  // the digest in Artist::Draw sees to. When make throws, nothing is written.
  if (auto bytes = ReadFile(file)) return std::move(*bytes);
  std::string bytes = make();
  WriteFile(file, bytes);
  return bytes;
}

}  // namespace plumtail::pack
