/*
 * Converts update lists between XML text and UpdateItem values, and looks up or removes a bundle
 * in the local list. The local functions read the file anew on each call and hold nothing in
 * memory.
 */
#include "app/update/update_list.h"

#include "app/update/resource_xml.h"
#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"

namespace plumtail {

std::optional<UpdateList> ParseUpdateList(std::string text) {
  try {
    const XmlFile file(std::move(text), "update list");
    UpdateList list;
    for (const pugi::xml_node element : ElementsNamed(file, "file")) {
      // A missing attribute reads as an empty string and does not reject the list.
      list.push_back({XmlText(element), std::string(Trim(element.attribute("name").value())),
                      element.attribute("version").value()});
    }
    return list;
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string UpdateListText(const UpdateList& list) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<updatelist>\n";
  // Only `node` is written, so a change to server_name or server_version alone would never reach
  // the file.
  for (const UpdateItem& item : list) text += "  " + item.node + "\n";
  return text + "</updatelist>\n";
}

namespace {

Path LocalListFile() { return Engine::Get().DataFolder() / kUpdateListName; }

std::optional<UpdateList> LocalList() {
  return ParseUpdateList(ReadFile(LocalListFile()).value_or(""));
}

}  // namespace

std::string LocalBundleVersion(std::string_view name) {
  for (const UpdateItem& item : LocalList().value_or(UpdateList())) {
    if (item.server_name == name) return item.server_version;
  }
  return "";
}

// Once its entry is gone, the next update fetches the bundle even if the server's version is the
// same.
void ForgetLocalBundle(std::string_view name) {
  const Path file = LocalListFile();
  std::optional<UpdateList> list = LocalList();
  if (!list ||
      std::erase_if(*list, [&](const UpdateItem& item) { return item.server_name == name; }) == 0) {
    return;
  }
  try {
    WriteFile(file, UpdateListText(*list));
  } catch (const std::system_error& error) {
    // The entry then stays in the file, and the caller is not told.
    LogWarning("{} could not forget {}: {}", file.string(), name, error.what());
  }
}

}  // namespace plumtail
