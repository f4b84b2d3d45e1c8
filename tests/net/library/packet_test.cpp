#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/settings.h"
#include "net/library/plum_packet.h"
#include "schema/messages/account.h"
#include "support/hex.h"

namespace plumtail {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

Settings Keys() {
  return {.packet_key_to_server = Hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"),
          .packet_key_to_client = Hex("00 10 20 30 40 50 60 70 80 90 A0 B0 C0 D0 E0 F0")};
}

TEST(PacketFrame, ARequestIsAPlainHeaderAndAnEncipheredBody) {
  const HttpBasicSerializer requests = CreateRequestSerializer(Keys());
  const FixedSizeHttpBinaryHeader header{kXorEncriptType, 0x80, kLogicVersion, 0x01020304};

  // The body is 08 05 12 04 61 62 63 64; its seventh byte wraps to the key list's first.
  const std::string text =
      requests.Serializer(header, LoginRequest{{.UserKey = 5, .UserUUID = "abcd"}});
  EXPECT_EQ(DecodeBase64(text), Hex("01 80 01000000 04030201 82 8E 9E 89 EF ED E3 E5"));
  EXPECT_EQ(requests.Serializer(header, ServerTimeRequest()), "AYABAAAABAMCAQ==");

  FixedSizeHttpBinaryHeader received;
  EXPECT_EQ(requests.Deserializer<LoginRequest>(text, received).UserUUID, "abcd");
  EXPECT_EQ(received, header);
}

TEST(PacketFrame, AnAnswerIsReadWithItsOwnKeyByteAndAnyVersions) {
  const std::string text = EncodeBase64(Hex("01 03 FFFFFFFF 09000000 AB D6"));
  EXPECT_EQ(
      CreateResponseSerializer(Keys()).Deserializer<LoginResponse>(text + "\r\n").ResultNumber,
      101);
}

TEST(PacketFrame, ADamagedAnswerNeverReadsAsSuccess) {
  const HttpBasicSerializer responses = CreateResponseSerializer(Keys());
  const auto read = [&](std::string_view text) { responses.Deserializer<LoginResponse>(text); };
  const std::string success = Hex("01 03 01000000 01000000");
  EXPECT_NO_THROW(read(EncodeBase64(success)));
  for (size_t size = 0; size < success.size(); ++size) {
    EXPECT_THROW(read(EncodeBase64(success.substr(0, size))), ProtocolError) << size;
  }
  EXPECT_THROW(read("<html>Bad gateway</html>"), ProtocolError);
  EXPECT_THROW(read("AYABAAAABAMCAQ"), ProtocolError);
  EXPECT_THAT(
      [&] { read(EncodeBase64(Hex("02 03 01000000 01000000"))); },
      ThrowsMessage<ProtocolError>(StrEq("EncripterStore.Decript, not exist encripter : 2")));
}

TEST(PacketFrame, ALongBodyIsShakenByTheKeyListFromTheStartOfTheArray) {
  // Lengths on both sides of the key list taken eight times, which is shaken a word at a time.
  for (const std::string& key :
       std::vector<std::string>{"k", "0123456789abcdef", std::string(64, 'x') + "yz"}) {
    for (const size_t offset : {0ul, 3ul, 10ul}) {
      for (const size_t count : {7 * key.size(), 8 * key.size(), 8 * key.size() + 5, 3000ul}) {
        std::string bytes(offset + count, '\0');
        for (size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7);
        std::string expected = bytes;
        for (size_t at = offset; at < bytes.size(); ++at) {
          expected[at] = static_cast<char>(expected[at] ^ 0x5A ^ key[at % key.size()]);
        }
        StaticSizeShaker::XorShake(bytes, offset, count, key, 0x5A);
        EXPECT_EQ(bytes, expected) << key.size() << " " << offset << " " << count;
      }
    }
  }
}

TEST(PacketFrame, NeedsAKnownCipherAndWholeKeys) {
  Settings settings = Keys();
  EXPECT_THROW(CreateRequestSerializer(settings).Serializer({.EncriptType = 2}, LoginRequest()),
               std::logic_error);
  settings.packet_key_to_client.pop_back();
  EXPECT_THROW(CreateResponseSerializer(settings), SetupError);
  EXPECT_THROW(XORStaticSizeEncripter(""), std::invalid_argument);
}

TEST(PacketFrame, KeyBytesRunFrom0To254) {
  PlumPacketEncripterStore::EncriptRandomKeyGenerator generator;
  std::set<int> drawn;
  for (int draw = 0; draw < 20'000; ++draw) drawn.insert(generator.Next());
  EXPECT_EQ(drawn.size(), 255u);
  EXPECT_EQ(*drawn.rbegin(), 254);
}

}  // namespace
}  // namespace plumtail
