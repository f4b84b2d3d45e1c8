/*
 * Checks that what the content mentions is also in the content, driven by an XML list of rules.
 * Patterns in a rule have {words} that are filled from a subject, either a table row or the
 * settings, and the resulting name is looked up as a sprite, sound, skeleton, table or row. A
 * failed lookup is added to the shared faults and checking goes on, while a mistake in the list
 * itself stops it. Filling also records where the last value came from, so the order in which
 * patterns are read decides where a fault is reported.
 */
#include "pack/references.h"

#include <fmt/format.h>

#include <optional>

#include "base/text.h"

namespace plumtail::pack {
namespace {

constexpr std::string_view kNothing = "-";

struct Value {
  std::string text;
  std::string where;
  std::string source;  // The column or setting that holds it, as a fault names it.
};

// What a rule is applied to: a row, which gives its cells by column, or the settings, by id.
using Subject = std::function<std::optional<Value>(const std::string& word)>;

// Compares whole words, so "ice" is not among "iceberg fire". An absent attribute gives no words
// and matches nothing.
bool IsAmong(std::string_view word, std::string_view words) {
  const std::vector<std::string> list = SplitWords(words);
  return std::ranges::find(list, word) != list.end();
}

// One rule applied to one subject.
class Reference {
 public:
  Reference(const XmlFile& list, pugi::xml_node rule, const Subject& subject,
            const Content& content, Faults& faults)
      : list_(list), rule_(rule), subject_(subject), content_(content), faults_(faults) {}

  void Check() {
    if (rule_.attribute("if") && !IsAmong(Read("if"), rule_.attribute("is").value())) return;
    const pugi::xml_node target = rule_.attribute("as") ? TargetOfType() : rule_;
    if (!target) return;
    // For "a, -, b" this requires a and b. An empty name is not skipped but looked up like the
    // others.
    for (const std::string& piece : Split(Read("name"), ',')) {
      const std::string name(Trim(piece));
      if (name != kNothing && !IsAmong(name, rule_.attribute("except").value()))
        Require(target, name);
    }
  }

 private:
  void Require(pugi::xml_node target, const std::string& name) {
    const std::string_view kind = rule_.name();
    if (kind == "sprite") {
      // The bundle is read after the name, so if it has words of its own, a missing sprite is
      // reported at the cell or setting that gave the bundle.
      RequireAsset(Read("bundle"), AssetKind::Sprite, name);
    } else if (kind == "sound") {
      RequireAsset(std::string(kBuiltIn), AssetKind::Sound, "Sounds/" + name);
    } else if (kind == "skeleton") {
      RequireSkeleton(name);
    } else if (kind == "table") {
      RequireTable(name);
    } else if (kind == "row") {
      RequireRow(target, name);
    } else {
      list_.Fail(rule_, fmt::format("there is no rule <{}>", kind));
    }
  }

  const PackedAsset* RequireAsset(const std::string& bundle, AssetKind kind,
                                  const std::string& name) {
    const PackedAsset* asset = content_.Find(bundle, kind, name);
    if (!asset) Report(fmt::format("{} has no {} \"{}\"", bundle, rule_.name(), name));
    return asset;
  }

  void RequireSkeleton(const std::string& name) {
    // PackSkeletons adds this suffix when it stores a skeleton.
    const auto* asset = RequireAsset(Read("bundle"), AssetKind::Skeleton, name + "_SkeletonData");
    if (!asset) return;
    const XmlFile skeleton(asset->bytes, name);
    // Each word is both the rule's attribute and the name of the elements searched in the
    // skeleton. An absent attribute asks for nothing.
    for (const char* part : {"skin", "animation"}) {
      for (const std::string& wanted : SplitWords(Read(part))) {
        // A skeleton need not declare its default skin.
        if (wanted == "default" && std::string_view(part) == "skin") continue;
        if (skeleton.Root().find_child_by_attribute(part, "name", wanted.c_str())) continue;
        Report(fmt::format("{} has no {} \"{}\"", name, part, wanted));
      }
    }
  }

  const Table* RequireTable(const std::string& name) {
    const auto found = content_.tables.find(name);
    if (found != content_.tables.end() && !found->second.rows.empty()) return &found->second;
    Report(fmt::format("there is no table \"{}\", or it is empty", name));
    return nullptr;
  }

  void RequireRow(pugi::xml_node target, const std::string& key) {
    const std::string name = Fill(target.attribute("table").value());
    const Table* table = RequireTable(name);
    if (!table) return;
    // Without a column attribute the key is looked for in the table's first column.
    const std::string column = target.attribute("column").as_string(table->columns[0].c_str());
    const auto matches = [&](const Table::Row& row) { return table->Cell(row, column) == key; };
    if (std::ranges::any_of(table->rows, matches)) return;
    Report(fmt::format("{} has no row whose {} is \"{}\"", name, column, key));
  }

  // Where rows of the subject's type are found; none for a type that names no row.
  pugi::xml_node TargetOfType() {
    const std::string type = Read("type");
    const char* family = rule_.attribute("as").value();
    for (const pugi::xml_node target :
         list_.Root().find_child_by_attribute("types", "name", family).children("type")) {
      if (!IsAmong(type, target.attribute("is").value())) continue;
      // A null target makes Check stop without a fault, while a type that is not listed is
      // reported below.
      return target.attribute("table") ? target : pugi::xml_node();
    }
    Report(fmt::format("\"{}\" is no type of {}", type, family));
    return {};
  }

  std::string Read(const char* attribute) { return Fill(rule_.attribute(attribute).value()); }

  // Replaces each {word}. A fault is then reported where the last of them was found, and names
  // what held it.
  std::string Fill(std::string_view pattern) {
    // With an id of 7, "Icon/{id}_s" splits into "Icon/" and "id}_s", and the latter into "id" and
    // "_s", giving "Icon/7_s".
    const std::vector<std::string> pieces = Split(pattern, '{');
    std::string text = pieces[0];
    for (size_t i = 1; i < pieces.size(); ++i) {
      const std::vector<std::string> halves = Split(pieces[i], '}');
      const auto value = halves.size() == 2 ? subject_(halves[0]) : std::nullopt;
      // An unclosed brace also ends here. Fail must not return, as the next line reads the value.
      if (!value) list_.Fail(rule_, fmt::format("there is no column or setting \"{}\"", halves[0]));
      text += value->text + halves[1];
      where_ = value->where;
      source_ = value->source;
    }
    return text;
  }

  void Report(const std::string& problem) {
    // Empty as long as no {word} has been filled, so the fault is placed at the rule itself.
    if (where_.empty()) return faults_.Add(list_.Where(rule_), problem);
    faults_.Add(where_, fmt::format("{}: {}", source_, problem));
  }

  const XmlFile& list_;
  pugi::xml_node rule_;
  const Subject& subject_;
  const Content& content_;
  Faults& faults_;
  std::string where_;
  std::string source_;
};

Subject RowOf(const Table& table, const Table::Row& row) {
  // Refers to the table and row without copying them, so the subject must not outlive the content.
  return [&](const std::string& column) -> std::optional<Value> {
    if (!table.HasColumn(column)) return std::nullopt;
    return Value{table.Cell(row, column), row.where, fmt::format("column \"{}\"", column)};
  };
}

Subject SettingsOf(const Content& content) {
  return [&](const std::string& id) -> std::optional<Value> {
    const Table::Row* row = content.FindSetting(id);
    if (!row) return std::nullopt;
    return Value{content.tables.at("setting").Cell(*row, "value"), row->where,
                 fmt::format("setting \"{}\"", id)};
  };
}

}  // namespace

void CheckReferences(const XmlFile& list, const Content& content, Faults& faults) {
  const auto apply = [&](pugi::xml_node group, const Subject& subject) {
    for (const pugi::xml_node rule : group.children()) {
      // A new Reference for each rule and subject, so that the place of an earlier value does not
      // carry over.
      Reference(list, rule, subject, content, faults).Check();
    }
  };
  // Game rules run once against the settings; the row rules below run once for each row of the
  // tables they name.
  for (const pugi::xml_node group : list.Root().children("game")) apply(group, SettingsOf(content));
  for (const pugi::xml_node group : list.Root().children("rows")) {
    for (const std::string& name : SplitWords(group.attribute("of").value())) {
      const auto table = content.tables.find(name);
      if (table == content.tables.end()) {
        faults.Add(list.Where(group), fmt::format("there is no table \"{}\"", name));
        continue;
      }
      for (const Table::Row& row : table->second.rows) apply(group, RowOf(table->second, row));
    }
  }
}

}  // namespace plumtail::pack
