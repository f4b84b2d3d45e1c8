/*
 * Pins the wire format to byte listings, mostly through ExpectWire, which demands that a value
 * gives the listing and that the listing, once read, gives itself again. Answer only reads, for
 * input our writer would not produce. A listing's header is the field number times 8 plus the wire
 * type: 08 is field 1 as a varint, 12 is field 2 with a length. Requests and responses have
 * separate models, each with its own keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "codec/type_model.h"
#include "schema/messages.h"
#include "support/hex.h"

// Every listing here was worked out by hand, never taken from our own writer.
namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::Pair;

const PlumClientPacketDataSerializerRequest kRequests;
const PlumClientPacketDataSerializerResponse kResponses;

// The value gives these bytes, and the bytes give a value that gives them again.
template <typename T>
void ExpectWire(const T& value, std::string_view listing) {
  SCOPED_TRACE(listing);
  // A type known to both models is tested with the request one.
  const bool is_request = kRequests.GetKeyImpl(typeid(T)) != TypeModel::kNoKey;
  const TypeModel model = is_request ? TypeModel(kRequests) : TypeModel(kResponses);
  const std::string bytes = Hex(listing);
  // Compared as hex so that a failure can be read against the listing.
  EXPECT_EQ(EncodeHex(model.Write(value)), EncodeHex(bytes));
  EXPECT_EQ(EncodeHex(model.Write(model.Read<T>(bytes))), EncodeHex(bytes));
}

template <typename T>
T Answer(std::string_view listing) {
  return kResponses.Read<T>(Hex(listing));
}

// Field 2, holding the listing.
std::string TimeField(std::string_view body) {
  // The length is written as a single byte, so the body must stay under 128 bytes. An empty body
  // gives "12 00".
  return fmt::format("12 {:02x} {}", Hex(body).size(), body);
}

TEST(WireRules, NumbersAreLeftOutWhenZero) {
  ExpectWire(LoginRequest(), "");
  // 300 is split into groups of seven bits, lowest first: 2C with the continuation bit gives AC,
  // then 02.
  ExpectWire(LoginRequest{{.UserKey = 5, .UserUUID = "id", .ServerKey = 300}},
             "08 05 12 02 69 64 18 AC 02");
  // Negative numbers are widened to 64 bits first and so always take ten bytes.
  ExpectWire(UserEventCheckRequest{.EventId = -1}, "20 FF FF FF FF FF FF FF FF FF 01");
  ExpectWire(UserTourStartResponse{.TourIdx = 1LL << 32}, "10 80 80 80 80 10");
  ExpectWire(AppleAccountLink{.Timestamp = 1ULL << 63}, "20 80 80 80 80 80 80 80 80 80 01");
  ExpectWire(BitGroupListRow{.GroupRowIndex = -2}, "08 FE FF FF FF FF FF FF FF FF 01");
  // 1.0 is field 2 as four bytes. Minus zero equals zero and is left out, so it comes back as
  // plain zero.
  ExpectWire(PostLayer{.ScaleX = 1, .ScaleY = -0.0f, .Flip = true}, "15 00 00 80 3F 30 01");
  ExpectWire(RewardItem{.RewardType = static_cast<RewardTypes>(9)}, "08 09");
  ExpectWire(UserPuzzlePieceOpenRequest{.OpenPuzzlePieceId = 7,
                                        .PuzzlePieceOpenType = PuzzlePieceOpenTypes::TRADE,
                                        .UseItemId = 12,
                                        .UseItemCount = 1},
             "20 07 28 04 48 0C 50 01");
  // The two dates left at their default are written all the same, as fields 10 and 13. Note that
  // Heart is field 2 here and Star field 3, while the next message has them the other way round.
  ExpectWire(LoginResponse{.Heart = 5, .Star = 7, .TabjoyAdCount = 1},
             "10 05 18 07 52 04 08 01 10 0F 6A 04 08 01 10 0F A8 01 01");
  ExpectWire(UserDataUpdateResponse{.Star = 5, .Heart = 7}, "10 05 18 07");
}

TEST(WireRules, AnEmptyTextIsWrittenAndANullOneIsNot) {
  ExpectWire(LoginRequest{{.UserUUID = ""}}, "12 00");
  ExpectWire(
      UserDeviceMiscRegeditRequest{
          .DeviceType = DeviceTypes::ANDROID, .Adid = "", .LanguageNumber = 23},
      "20 02 2A 00 30 17");
  // A field that is absent reads as null, not as an empty text.
  EXPECT_TRUE(Answer<AccountCreateResponse>("").UUID.IsNull());

  LoginRequest appended;
  // Appending to a null text makes it a real one.
  appended.UserUUID += "a";
  ExpectWire(appended, "12 01 61");
}

TEST(WireRules, SomeRecordsAreAlwaysWrittenAndOthersOnlyWhenSet) {
  // 2A 00 is field 5 with an empty record, written though nothing was set. Which records do this
  // differs even between near twins, as the two trade requests below show.
  ExpectWire(AccountCreateRequest(), "2A 00");
  ExpectWire(
      AccountLinkBenderRegistRequest{.BenderType = AcccountLinkBenderType::BRIMLOFT_LOGIN_TICKET},
      "20 01 3A 00");
  ExpectWire(UserMailBoxAcquireRequest(), "2A 00");
  ExpectWire(UserDailyInitResponse(), "12 00");
  ExpectWire(UserTourStartRequest(), "42 04 08 01 10 0F 4A 04 08 01 10 0F 72 00");
  ExpectWire(UserTradeItemToItemRequest(), "2A 00");
  ExpectWire(UserTradeInteriorItemToItemRequest(), "");
  ExpectWire(UserItemSellRequest(), "");
  ExpectWire(UserItemSellRequest{.UserItem = UserItem()}, "22 00");
}

TEST(WireRules, ALongRecordGetsTheShortestLength) {
  // The record holds the text and its header: 2 + 125 = 127 still fits a length of one byte, 2 +
  // 126 = 128 needs two, and 3 + 16381 = 16384 needs three.
  for (const auto& [size, start] :
       {std::pair{125, "2A 7F 12 7D"}, {126, "2A 80 01 12 7E"}, {16381, "2A 80 80 01 12 FD 7F"}}) {
    const std::string text(size, 'x');
    ExpectWire(UserMailBoxAcquireRequest{.MailBox = {.Message = text}}, start + EncodeHex(text));
  }
}

TEST(WireRules, ListsKeepTheirZerosAndMapsTheirOrder) {
  // Dropping a zero here would shorten the list, so the rule for single fields does not apply.
  ExpectWire(UserItemInventoryResponse{.UserInventoryList = {0, 5, 0}}, "10 00 10 05 10 00");
  ExpectWire(UserEventOpenRequest{.RewardItemList = {RewardItem()}}, "2A 00");
  // Inside an entry a zero key or value is left out, but the entry itself stays, and 3 keeps its
  // place before 0.
  ExpectWire(DictionaryWrapper{{{3, 0}, {0, 7}}}, "0A 02 08 03 0A 02 10 07");
  ExpectWire(DictionaryWrapper{{{0, 0}}}, "0A 00");
}

TEST(WireRules, RepeatedFieldsOverwriteAppendOrMerge) {
  EXPECT_EQ(Answer<UserHaveMoneyResponse>("10 01 10 02").Star, 2);
  // Three packed numbers, another field in between, then a single number: all are added to the
  // same list.
  EXPECT_THAT(Answer<UserItemInventoryResponse>("12 03 00 05 00 08 00 10 09").UserInventoryList,
              ElementsAre(0, 5, 0, 9));
  // The second record fills in Heart and leaves the Film1 of the first alone.
  EXPECT_EQ(Answer<UserTourBagFilmUpdateResponse>("1A 04 08 01 20 03 1A 02 20 09").UserTourBag,
            (UserTourBag{.Film1 = true, .Heart = 9}));
  EXPECT_EQ(Answer<UserDailyInitResponse>("12 02 08 01 12 02 10 02").UserDailyInit,
            (UserDailyInit{.LesserStar = 1, .LesserHeart = 2}));
  // The second entry has only an unknown field and so becomes 0 to 0. The third gives its value
  // before its key and replaces the 1 under key 3 without moving it.
  EXPECT_THAT(
      Answer<DictionaryWrapper>("0A 04 08 03 10 01 0A 02 18 01 0A 04 10 02 08 03").Dictionary,
      ElementsAre(Pair(3, 2), Pair(0, 0)));
}

TEST(WireRules, UnknownFieldsOfEveryWireTypeAreSkipped) {
  // In order: varint, eight bytes, length, four bytes, a group with another inside it, and a field
  // whose number needs a header of three bytes.
  for (const std::string unknown : {"20 FF 01", "21 0102030405060708", "22 02 08 01", "25 01020304",
                                    "23 08 01 2B 2C 24", "C0 A3 09 01"}) {
    const auto answer = Answer<UserHaveMoneyResponse>("10 05" + unknown + "18 07");
    EXPECT_EQ(std::tuple(answer.ResultNumber, answer.Star, answer.Heart), std::tuple(0, 5, 7))
        << unknown;
  }
}

TEST(WireRules, TimesUseTheLargestWholeUnit) {
  // Field 1 is the count since 1970 in zigzag form, field 2 the unit: 0 days, 1 hours, 2 minutes,
  // 3 seconds, 4 milliseconds, 5 ticks. 2020-01-01 is day 18262, doubled to 36524, or AC 9D 02.
  // Unit 15 marks the extremes, with -1 for the least and 1 for the greatest.
  const std::pair<DateTime, std::string_view> dates[] = {
      {DateTime(1970, 1, 1), ""},
      {DateTime(2020, 1, 1), "08 AC 9D 02"},
      {DateTime(2021, 3, 15, 9, 30, 15), "08 CE A4 F9 84 0C 10 03"},
      {DateTime(2021, 3, 15, 9, 30, 15, 250), "08 A4 85 C6 D3 86 5E 10 04"},
      {DateTime(DateTime::kUnixEpochTicks, DateTimeKind::Utc), ""},
      {DateTime(), "08 01 10 0F"},
      {DateTime::Max(), "08 02 10 0F"},
  };
  for (const auto& [date, body] : dates)
    ExpectWire(ServerTimeResponse{.ServerTime = date}, TimeField(body));

  // 90 seconds are no whole number of minutes, so they stay seconds: zigzag 180, or B4 01.
  const std::pair<TimeSpan, std::string_view> spans[] = {
      {TimeSpan::FromSeconds(90), "08 B4 01 10 03"}, {TimeSpan::FromMinutes(2), "08 04 10 02"},
      {TimeSpan::FromHours(-1), "08 01 10 01"},      {TimeSpan(7), "08 0E 10 05"},
      {TimeSpan(INT64_MIN), "08 01 10 0F"},          {TimeSpan(INT64_MAX), "08 02 10 0F"},
  };
  for (const auto& [span, body] : spans)
    ExpectWire(AccountLink{.ExpireLeftTime = span}, TimeField(body));
  // A default span is left out altogether, unlike the 1970 date above, which is still written as
  // an empty record.
  ExpectWire(AccountLink(), "");
}

TEST(WireRules, ADateMayArriveInOtherForms) {
  // Day 1 with kind 1, which is UTC, followed by an unknown field that is skipped.
  const DateTime utc = Answer<ServerTimeResponse>("12 06 08 02 18 01 20 05").ServerTime;
  EXPECT_EQ(utc, DateTime(1970, 1, 2));
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  // The same record in group form, closed by 14 instead of opened with a length.
  EXPECT_EQ(Answer<ServerTimeResponse>("13 08 02 14").ServerTime, DateTime(1970, 1, 2));
  // As eight plain bytes the value is a number of ticks: 10,000,000 of them make one second.
  EXPECT_EQ(Answer<ServerTimeResponse>("11 80 96 98 00 00 00 00 00").ServerTime,
            DateTime(1970, 1, 1, 0, 0, 1));
}

TEST(WireRules, MalformedAnswersAreRefused) {
  // The results of 2^32 and 2^64 would both turn into 0 if their high bits were dropped. The
  // overflowing span is 2^31 days, more ticks than 64 bits hold. The last case opens 100,000
  // groups inside one another and must end in the same error, not in an exhausted stack.
  const std::pair<std::string, std::string> cases[] = {
      {"a result as a text", "0A 00"},
      {"a result as fixed32", "0D 00 00 00 00"},
      {"a result whose low 32 bits are 0", "08 80 80 80 80 10"},
      {"a result whose low 64 bits are 0", "08 80 80 80 80 80 80 80 80 80 02"},
      {"an endless varint", "08 80 80 80 80 80 80 80 80 80 80 00"},
      {"a cut-off varint", "08 80"},
      {"a header alone", "08"},
      {"field 0", "00 00"},
      {"a header above 32 bits", "88 80 80 80 10 00"},
      {"wire type 6", "F6 01"},
      {"a varint for a text", "20 01"},
      {"a text beyond the end", "22 FF FF FF FF FF FF FF FF FF 01"},
      {"a varint for a record", "58 01"},
      {"a value that leaves its record", "5A 01 20 01"},
      {"a bool of 2", "5A 02 08 02"},
      {"a varint for a time", "50 01"},
      {"scale 6", "52 02 10 06"},
      {"scale 15 with 2", "52 04 08 04 10 0F"},
      {"kind 3", "52 02 18 03"},
      {"a span that overflows", "42 06 08 80 80 80 80 10"},
      {"a date after 9999", "52 05 08 80 80 80 03"},
      {"a date before the year 1", "52 04 08 FF FF 7F"},
      {"an unfinished group", "F3 01 08 01"},
      {"another group's end", "F3 01 FC 01"},
      {"groups without end", Replace(std::string(100'000, 'g'), "g", "F301")},
  };
  for (const auto& [name, listing] : cases) {
    EXPECT_THROW(Answer<LoginResponse>(listing), ProtocolError) << name;
  }
  // 32768 is one more than a 16-bit index holds.
  EXPECT_THROW(Answer<BitGroupListRow>("08 80 80 02"), ProtocolError);
  // The list is one byte long, but that byte says its number goes on, past the end of the list.
  EXPECT_THROW(Answer<BitGroupListRow>("12 01 80 01"), ProtocolError);
}

TEST(TypeModel, EachDirectionKnowsOnlyItsOwnTypes) {
  // The same type can have different keys in the two models, so a key means nothing without its
  // model.
  EXPECT_EQ(kRequests.GetKeyImpl(typeid(UserItemWithTypeAcquireRequest)), 74);
  EXPECT_EQ(kRequests.GetKeyImpl(typeid(UserTourBag)), 82);
  EXPECT_EQ(kRequests.GetKeyImpl(typeid(ShopInteriorTypes)), 102);
  EXPECT_EQ(kResponses.GetKeyImpl(typeid(UserTourBag)), 76);
  EXPECT_EQ(kResponses.GetKeyImpl(typeid(RewardTypes)), 91);
  EXPECT_EQ(kResponses.GetKeyImpl(typeid(AppleAccountLink)), -1);
  // Using the wrong direction is a programming error, hence logic_error and not ProtocolError.
  EXPECT_THROW(kResponses.Write(LoginRequest()), std::logic_error);
  EXPECT_THROW(kRequests.Read<LoginResponse>(""), std::logic_error);
}

TEST(TypeModel, AKeyMustFitItsValue) {
  std::string bytes;
  RewardTypes type = RewardTypes::NONE;
  // Keys without a type are reported by returning false; a key of some other type throws instead.
  for (const int32_t key : {-1, 92}) {
    EXPECT_FALSE(kResponses.Serialize(key, type, bytes));
    EXPECT_FALSE(kResponses.Deserialize(key, type, Hex("08 02")));
  }
  EXPECT_THROW(kResponses.Serialize(75, type, bytes), std::bad_cast);
  EXPECT_TRUE(kResponses.Serialize(91, type, bytes));
  // A bare zero is written, unlike a zero field. The exact match also shows that the failed calls
  // before it added nothing.
  EXPECT_EQ(bytes, Hex("08 00"));
  // A bare enum is one varint where the reader stands: the field header is read as the value.
  type = RewardTypes::HEART;
  EXPECT_TRUE(kResponses.Deserialize(91, type, Hex("08 02")));
  EXPECT_EQ(static_cast<int32_t>(type), 8);
  EXPECT_TRUE(kResponses.Deserialize(91, type, Hex("FF FF FF FF FF FF FF FF FF 01")));
  EXPECT_EQ(static_cast<int32_t>(type), -1);
  AcccountLinkBenderType link = AcccountLinkBenderType::NONE;
  EXPECT_TRUE(kRequests.Deserialize(75, link, Hex("02")));
  EXPECT_EQ(static_cast<int32_t>(link), 2);
  EXPECT_THROW(kRequests.Deserialize(75, link, ""), ProtocolError);
}

}  // namespace
}  // namespace plumtail
