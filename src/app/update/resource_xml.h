#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/formats/xml.h"

// What the readers of the resource server's files share.
namespace plumtail {

// The address of a file in a folder, with a random key below `key_count` so that no cache answers
// in the server's place.
std::string UncachedAddress(std::string_view folder, std::string_view file, int key_count = 1000);

// The elements of that name anywhere in the file, in document order.
std::vector<pugi::xml_node> ElementsNamed(const XmlFile& file, std::string_view name);

// Throws FormatError when the element lacks it.
std::string RequiredAttribute(const XmlFile& file, pugi::xml_node element, const char* name);

// All the text inside the element.
std::string InnerText(pugi::xml_node element);

}  // namespace plumtail
