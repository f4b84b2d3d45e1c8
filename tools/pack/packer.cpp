/*
 * Gathers the content in memory, checks it, and then writes the output folder. Tables, art,
 * skeletons, sounds, layouts and texts go into one Content, and the faults that the final check
 * finds are thrown together before Output is created. Output remembers the paths of the run, so
 * that stale files under the server folder can be removed near the end. The bundles are written
 * before the server's own files because those may quote the total download size.
 */
#include "pack/packer.h"

#include <fmt/format.h>

#include <set>

#include "base/cipher.h"
#include "base/formats/zip.h"
#include "base/text.h"
#include "pack/art.h"
#include "pack/columns.h"
#include "pack/references.h"
#include "pack/skeletons.h"
#include "pack/sounds.h"
#include "pack/tables.h"
#include "pack/translations.h"

namespace plumtail::pack {
namespace {

// The folder that content/server/resources/config.cfg names for this client.
const Path kBundleFolder = "server/resources/Android/current";

// Writes the files of one run, and then removes those that an earlier run left behind.
class Output {
 public:
  explicit Output(const Path& folder) : folder_(folder) {}

  void Write(const Path& name, std::string_view bytes) {
    // Recorded even when the bytes are unchanged, or RemoveOthersUnder would delete a file that is
    // still current.
    const Path& file = *written_.insert(folder_ / name).first;
    if (ReadFile(file) != bytes) WriteFile(file, bytes);
  }

  // Must run after the last Write under that folder, since a file not yet written in this run
  // counts as left behind.
  void RemoveOthersUnder(const Path& name) const {
    for (const Path& file : FilesUnder(folder_ / name, "")) {
      if (!written_.contains(file)) std::filesystem::remove(file);
    }
  }

 private:
  Path folder_;
  std::set<Path> written_;
};

void PackLayouts(const Path& folder, Content& content) {
  for (const Path& file : FilesUnder(folder, ".xml")) {
    // The parsed tree is dropped: parsing serves to bring faults in the XML to light, and the text
    // itself is packed.
    ReadXmlSource(file);
    const std::string name = "layouts" / file.lexically_relative(folder);
    content.Add(std::string(kBuiltIn), {AssetKind::Layout, name, ReadSource(file)}, file);
  }
}

void PackTexts(const Path& folder, Content& content) {
  for (const Path& file : FilesUnder(folder, ".json")) {
    // The extension goes, so "a/b.json" is packed as "a/b", while a layout keeps its ".xml".
    const std::string name = file.lexically_relative(folder).replace_extension();
    content.Add(std::string(kBuiltIn), {AssetKind::Table, name, ReadSource(file)}, file);
  }
}

void WritePackage(const Path& folder, Output& output) {
  std::vector<ZipEntry> entries;
  for (const Path& file : FilesUnder(folder, "")) {
    entries.push_back({"assets" / file.lexically_relative(folder), ReadSource(file)});
  }
  if (!entries.empty()) output.Write("package.zip", WriteZip(entries));
}

std::string ContentVersion(const Content& content, const Path& source) {
  const Table::Row* row = content.FindSetting("contentVersion");
  if (!row)
    throw ContentError(source / "tables/setting", "the setting \"contentVersion\" is missing");
  return content.tables.at("setting").Cell(*row, "value");
}

void CheckKeys(const Table& table, Faults& faults) {
  std::map<std::string_view, const Table::Row*> seen;
  for (const Table::Row& row : table.rows) {
    // The first row with a key stays in the map, so a key on three rows gives two faults, both
    // naming the first row.
    const auto [first, is_new] = seen.emplace(row.cells[0], &row);
    if (is_new) continue;
    faults.Add(row.where,
               fmt::format("the key \"{}\" is taken by {}", row.cells[0], first->second->where));
  }
}

void Check(const Content& content, const Path& reference_list) {
  Faults faults;
  for (const auto& [name, table] : content.tables) {
    CheckKeys(table, faults);
    CheckTranslations(table, faults);
  }
  const XmlFile list = ReadXmlSource(reference_list);
  CheckReferences(list, content, faults);
  CheckColumns(list, content, faults);
  faults.ThrowIfAny();
}

// Answers the size of all bundles together.
size_t WriteBundles(const Content& content, Output& output) {
  std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<updatelist>\n";
  size_t total = 0;
  for (const auto& [bundle, assets] : content.Bundles()) {
    const std::string pack = WriteAssetPack(assets);
    // This pack ships inside the game, so it is neither listed for download nor counted in the
    // total.
    if (bundle == kBuiltIn) {
      output.Write("builtin.pack", pack);
      continue;
    }
    const std::string name = bundle + ".vireo3d";
    output.Write(kBundleFolder / name, pack);
    // The version is a hash of the pack's bytes, so a bundle whose bytes stay the same keeps its
    // version from run to run.
    list += fmt::format("  <file name=\"{}\" version=\"{}\"/>\n", name, EncodeHex(Md5(pack)));
    total += pack.size();
  }
  output.Write(kBundleFolder / "update.cfg", list + "</updatelist>\n");
  return total;
}

// The desktop's menu shows the game with the icon of its window, at the sizes that icon themes
// keep, laid out as they are installed.
void WriteIcons(const Artist& artist, Output& output) {
  constexpr int kSizes[] = {48, 64, 128, 256};
  const auto icon = artist.DrawIcon("ui/application", kSizes);
  if (!icon) return;
  const Path theme = "icons/hicolor";
  output.Write(theme / "scalable/apps/plumtail.svg", icon->svg);
  for (const auto& [size, png] : icon->pngs) {
    output.Write(theme / fmt::format("{0}x{0}/apps/plumtail.png", size), png);
  }
}

}  // namespace

Content Pack(const Path& source, const Path& output_folder) {
  Content content;
  const Artist artist(source / "art", output_folder / "cache");
  PackTables(source / "tables", content);
  artist.PackAll(content);
  // Looks up its sprites in the content, so the art has to be packed by now.
  PackSkeletons(source / "skeletons", content);
  PackSounds(source / "sounds", output_folder / "cache", content);
  PackLayouts(source / "layouts", content);
  PackTexts(source / "publisher/resources", content);
  Check(content, source / "references.xml");

  Output output(output_folder);
  WritePackage(source / "publisher/package", output);
  // Bytes are divided by a million, so 12,345,678 become "12.3 MB".
  const std::string size = fmt::format("{:.1f} MB", WriteBundles(content, output) / 1e6);
  for (const Path& file : FilesUnder(source / "server", "")) {
    Path name = file.lexically_relative(source);
    if (file.extension() == ".svg") {
      output.Write(name.replace_extension(".png"), artist.DrawFile(file));
    } else {
      const std::string text = Replace(ReadSource(file), "{download_size}", size);
      output.Write(name, Replace(text, "{content_version}", ContentVersion(content, source)));
    }
  }
  // The cache lies outside this folder and is kept.
  output.RemoveOthersUnder("server");
  WriteIcons(artist, output);
  return content;
}

}  // namespace plumtail::pack
