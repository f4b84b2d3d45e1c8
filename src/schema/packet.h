#pragma once

#include <concepts>
#include <cstdint>

#include "schema/nullable_text.h"

// What all messages share.
//
// A message or record is a plain struct whose Fields names each member with its field number, in
// ascending order. The member's type decides its wire form: a record held by value is always
// written, one in a std::optional only when it is there. Fields is a template so that only the
// codec pays for compiling it.
//
// A request also names its Response and its PageName.
// In a request, Star, Heart and Have... are balances before paying, and Use... is the price; in a
// response, Star and Heart are the balances afterwards.
namespace plumtail {

struct IToServerPacketBase {
  static void Fields(auto&, auto&) {}
};

// A request sent after login. The requester stamps these fields just before sending.
struct IToServerPacketUser : IToServerPacketBase {
  int64_t UserKey = 0;
  NullableText UserUUID;
  int32_t ServerKey = 0;
};

struct IToClientPacketBase {
  int32_t ResultNumber = 0;  // 0 is success.

  static void Fields(auto&, auto&) {}
};

template <typename T>
concept RequestPacket = std::derived_from<T, IToServerPacketBase>;
template <typename T>
concept UserRequestPacket = std::derived_from<T, IToServerPacketUser>;
template <typename T>
concept ResponsePacket = std::derived_from<T, IToClientPacketBase>;

template <RequestPacket Request>
using ResponseOf = typename Request::Response;

// Calls field(number, member) for every field of a message or record, the inherited ones first.
template <typename T>
void ForEachField(T& value, auto&& field) {
  if constexpr (UserRequestPacket<T>) {
    field(1, value.UserKey);
    field(2, value.UserUUID);
    field(3, value.ServerKey);
  } else if constexpr (ResponsePacket<T>) {
    field(1, value.ResultNumber);
  }
  T::Fields(value, field);
}

}  // namespace plumtail
