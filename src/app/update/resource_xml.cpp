/*
 * Builds download addresses and reads elements, attributes and text from parsed XML. ElementsNamed
 * and InnerText both filter the nodes that Descendants collects below a starting node.
 */
#include "app/update/resource_xml.h"

#include "base/format.h"
#include "engine/chance.h"

namespace plumtail {
namespace {

// Walks without recursion: the nesting of a downloaded file has no limit.
template <typename Test>
std::vector<pugi::xml_node> Descendants(pugi::xml_node top, Test test) {
  std::vector<pugi::xml_node> found;
  // find_node stops at the first true, so the constant false makes it visit every node below
  // `top`. It does not test `top` itself.
  top.find_node([&](pugi::xml_node node) {
    if (test(node)) found.push_back(node);
    return false;
  });
  return found;
}

}  // namespace

std::string UncachedAddress(std::string_view folder, std::string_view file, int key_count) {
  return Format("{0}/{1}?key={2}", folder, file, RandomInt(0, key_count));
}

std::vector<pugi::xml_node> ElementsNamed(const XmlFile& file, std::string_view name) {
  // Starts from the document node, because starting from the root element would leave that element
  // out.
  return Descendants(file.Root().root(), [name](pugi::xml_node node) {
    return node.type() == pugi::node_element && node.name() == name;
  });
}

std::string RequiredAttribute(const XmlFile& file, pugi::xml_node element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  // Only a missing attribute fails; an empty one is returned as an empty string.
  if (!attribute) file.Fail(element, Format("the attribute \"{0}\" is missing", name));
  return attribute.value();
}

std::string InnerText(pugi::xml_node element) {
  // Text in nested elements counts too: "a<b>c</b>d" gives "acd".
  const auto is_text = [](pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
  };
  std::string text;
  for (const pugi::xml_node piece : Descendants(element, is_text)) text += piece.value();
  return text;
}

}  // namespace plumtail
