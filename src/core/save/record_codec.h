#pragma once

#include <optional>
#include <string>
#include <string_view>

// The saved records as bytes. record_codec.cpp lists the types that can be saved.
namespace plumtail {

template <typename Record>
std::string SerializeRecord(const Record& record);

// None for damaged bytes, and for those of another type of record.
template <typename Record>
std::optional<Record> DeserializeRecord(std::string_view bytes);

}  // namespace plumtail
