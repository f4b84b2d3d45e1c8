#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace plumtail {

// A parsed XML text that can say where each of its elements stood.
class XmlFile {
 public:
  // `source` names the text in errors. Throws FormatError.
  XmlFile(std::string text, std::string source);

  pugi::xml_node Root() const { return document_->document_element(); }

  // "source:line".
  std::string Where(pugi::xml_node element) const { return Where(element.offset_debug()); }

  // Throws FormatError.
  [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;

 private:
  std::string Where(ptrdiff_t offset) const;

  std::string text_;
  std::string source_;
  std::unique_ptr<pugi::xml_document> document_ = std::make_unique<pugi::xml_document>();
};

std::string XmlText(pugi::xml_node element);

}  // namespace plumtail
