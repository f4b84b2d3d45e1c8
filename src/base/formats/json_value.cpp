/*
 * Converts between JSON text, the library's tree and JsonValue, and reads plain values out of a
 * JsonValue. Parsing builds the library's tree first and copies it over; writing goes back through
 * ToTree. The ReadJson functions here turn a value into text and parse that, which is how a number
 * and its quoted form are read alike.
 */
#include "base/formats/json_value.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace plumtail {
namespace {

using Tree = nlohmann::ordered_json;

// Trees are walked and copied by recursion.
constexpr int kMaxDepth = 64;

[[noreturn]] void ThrowExpected(std::string_view kind) {
  throw FormatError(fmt::format("a JSON value is not {}", kind));
}

JsonValue FromTree(const Tree& tree) {
  if (tree.is_boolean()) return {tree.get<bool>()};
  if (tree.is_string()) return {tree.get<std::string>()};
  if (tree.is_number()) {
    // The library holds a whole number without a minus sign as unsigned. One past the signed
    // range, such as 9223372036854775808, becomes a double and may lose its last digits, where a
    // cast to int64_t would turn it negative.
    const bool too_large = tree.is_number_unsigned() && tree.get<uint64_t>() > INT64_MAX;
    if (tree.is_number_float() || too_large) return {tree.get<double>()};
    return {tree.get<int64_t>()};
  }
  if (tree.is_array()) {
    JsonValue::Array items;
    for (const Tree& item : tree) items.push_back(FromTree(item));
    return {std::move(items)};
  }
  if (!tree.is_object()) return {};
  JsonValue::Object members;
  for (const auto& [name, value] : tree.items()) members.push_back({name, FromTree(value)});
  return {std::move(members)};
}

struct ToTree {
  Tree operator()(std::monostate) const { return nullptr; }
  Tree operator()(const auto& plain) const { return plain; }
  Tree operator()(const JsonValue::Array& items) const {
    Tree tree = Tree::array();
    for (const JsonValue& item : items) tree.push_back(std::visit(*this, item.held));
    return tree;
  }
  Tree operator()(const JsonValue::Object& members) const {
    Tree tree = Tree::object();
    // A name given twice keeps its first place but takes the last value.
    for (const auto& [name, value] : members) tree[name] = std::visit(*this, value.held);
    return tree;
  }
};

template <typename T>
T Expect(const std::optional<T>& value, std::string_view kind) {
  if (!value) ThrowExpected(kind);
  return *value;
}

// Gives 12 as "12" and true as "true". Null would come out as the text "null", so callers check
// for it first.
std::string PlainText(const JsonValue& json) {
  if (const auto* text = json.As<std::string>()) return *text;
  if (json.As<JsonValue::Array>() || json.As<JsonValue::Object>()) ThrowExpected("a plain value");
  return json.ToString();
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
  const auto limit_depth = [](int depth, Tree::parse_event_t, Tree&) {
    // Returning false would merely drop the value, so a text nested too deeply is stopped by
    // throwing, before FromTree recurses into it.
    if (depth > kMaxDepth) throw FormatError("the JSON is nested too deeply");
    return true;
  };
  // With exceptions off, malformed text comes back as a discarded tree, and the library's own
  // message, which may quote the text, is not thrown.
  const Tree tree = Tree::parse(text, limit_depth, false);
  if (tree.is_discarded()) throw FormatError("not a valid json");
  return FromTree(tree);
}

std::string JsonValue::ToString(bool indented) const {
  // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
  return std::visit(ToTree(), held)
      .dump(indented ? 2 : -1, ' ', false, Tree::error_handler_t::replace);
}

const JsonValue::Array& JsonValue::Items() const {
  if (!As<Array>()) ThrowExpected("an array");
  return *As<Array>();
}

const JsonValue::Object& JsonValue::Members() const {
  if (!As<Object>()) ThrowExpected("an object");
  return *As<Object>();
}

const JsonValue* FindJsonMember(const JsonValue& object, std::string_view name) {
  const JsonValue* in_other_case = nullptr;
  for (const JsonMember& member : object.Members()) {
    if (member.name == name) return &member.value;
    // The search goes on, as an exact match may follow. Without one the last match wins: of "cups"
    // and "CUPS", "Cups" finds the second.
    if (EqualsIgnoreCase(member.name, name)) in_other_case = &member.value;
  }
  return in_other_case;
}

void ReadJson(const JsonValue& json, bool& into) {
  if (!json.IsNull()) into = Expect(TryParseBool(PlainText(json)), "true or false");
}

void ReadJson(const JsonValue& json, int32_t& into) {
  if (!json.IsNull()) into = Expect(TryParseInt(PlainText(json)), "a 32-bit whole number");
}

void ReadJson(const JsonValue& json, int64_t& into) {
  if (!json.IsNull()) into = Expect(TryParseInt64(PlainText(json)), "a whole number");
}

void ReadJson(const JsonValue& json, float& into) {
  using Limits = std::numeric_limits<float>;
  if (json.IsNull()) return;
  const std::string text = PlainText(json);
  // The words that WriteJson gives for such floats, so they survive a round trip.
  if (text == "NaN") {
    into = Limits::quiet_NaN();
  } else if (text == "Infinity" || text == "-Infinity") {
    into = text[0] == '-' ? -Limits::infinity() : Limits::infinity();
  } else {
    into = Expect(TryParseFloat(text), "a number");
  }
}

void ReadJson(const JsonValue& json, std::string& into) {
  if (!json.IsNull()) into = PlainText(json);
}

JsonValue WriteJson(float number) {
  // JSON has no number for these.
  if (std::isnan(number)) return {std::string("NaN")};
  if (std::isinf(number)) return {std::string(number > 0 ? "Infinity" : "-Infinity")};
  // By way of its shortest form, so that 0.1f is not written as 0.10000000149.
  return {ParseDouble(fmt::format("{}", number))};
}

}  // namespace plumtail
