/*
 * Parses XML text and keeps a copy, so that an element's offset can later be turned into a line
 * number for errors.
 */
#include "base/formats/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "base/format.h"

namespace plumtail {

XmlFile::XmlFile(std::string text, std::string source)
    : text_(std::move(text)), source_(std::move(source)) {
  const pugi::xml_parse_result result = document_->load_buffer(text_.data(), text_.size());
  if (!result) throw FormatError(fmt::format("{}: {}", Where(result.offset), result.description()));
}

void XmlFile::Fail(pugi::xml_node element, std::string_view problem) const {
  throw FormatError(fmt::format("{}: {}", Where(element), problem));
}

std::string XmlFile::Where(ptrdiff_t offset) const {
  const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, text_.size());
  return fmt::format("{}:{}", source_, std::count(text_.begin(), end, '\n') + 1);
}

std::string XmlText(pugi::xml_node element) {
  std::ostringstream text;
  // The raw format adds no indentation or line breaks.
  element.print(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace plumtail
