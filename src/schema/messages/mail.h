#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "schema/packet.h"
#include "schema/records.h"

// The mailbox.
namespace plumtail {

// Asks for the player's mails.
struct UserMailBoxRequest final : IToServerPacketUser {
  using Response = struct UserMailBoxResponse;
  static constexpr std::string_view PageName = "UserMailBox.aspx";
};

struct UserMailBoxResponse final : IToClientPacketBase {
  std::vector<MailBox> MailBoxList;

  static void Fields(auto& self, auto& field) { field(2, self.MailBoxList); }
};

// Asks for the highest mail index, for the new-mail mark.
struct UserMailBoxCheckRequest final : IToServerPacketUser {
  using Response = struct UserMailBoxCheckResponse;
  static constexpr std::string_view PageName = "UserMailBoxCheck.aspx";
};

struct UserMailBoxCheckResponse final : IToClientPacketBase {
  int32_t LastIndex = 0;
  int32_t Count = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.LastIndex);
    field(3, self.Count);
  }
};

// Collects a mail's rewards. The mail goes back as it was received.
struct UserMailBoxAcquireRequest final : IToServerPacketUser {
  using Response = struct UserMailBoxAcquireResponse;
  static constexpr std::string_view PageName = "UserMailBoxAcquire.aspx";

  plumtail::MailBox MailBox;

  static void Fields(auto& self, auto& field) { field(5, self.MailBox); }
};

struct UserMailBoxAcquireResponse final : IToClientPacketBase {
  int64_t MailIndex = 0;
  std::vector<RewardItem> RewardItemList;

  static void Fields(auto& self, auto& field) {
    field(2, self.MailIndex);
    field(3, self.RewardItemList);
  }
};

}  // namespace plumtail
