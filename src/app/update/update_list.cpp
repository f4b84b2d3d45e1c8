#include "app/update/update_list.h"

#include "app/update/resource_xml.h"
#include "base/format.h"
#include "base/text.h"

namespace plumtail {

std::optional<UpdateList> ParseUpdateList(std::string text) {
  try {
    const XmlFile file(std::move(text), "update list");
    UpdateList list;
    for (const pugi::xml_node element : ElementsNamed(file, "file")) {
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
  for (const UpdateItem& item : list) text += "  " + item.node + "\n";
  return text + "</updatelist>\n";
}

}  // namespace plumtail
