#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "schema/messages/event.h"
#include "schema/messages/puzzle.h"
#include "schema/messages/shop.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::vector<int> OpenIds(const LinearDataStorageWithEnable& bits) {
  std::vector<int> ids;
  for (int id = 1; bits.IsValidId(id); ++id) {
    if (bits.IsEnable(id)) ids.push_back(id);
  }
  return ids;
}

TEST(IdBitset, JoinsRowsInIndexOrderWithoutFillingGaps) {
  UserEventListResponse answer{
      .UserEventList = {{5, {2}}, {0, {}}, {-1, {1LL << 59 | 1LL << 60, 4}}}};
  LinearDataStorageWithEnable events = answer.GetUserEventList();
  EXPECT_THAT(OpenIds(events), ElementsAre(60, 63, 122));
  EXPECT_EQ(answer.UserEventList.front().GroupRowIndex, -1);

  for (const int id : {1, 180, 180}) events.SetEnable(id);
  EXPECT_THAT(OpenIds(events), ElementsAre(1, 60, 63, 122, 180));
  EXPECT_FALSE(events.IsValidId(181));
}

TEST(IdBitset, RefusesIdsThatItDoesNotHold) {
  auto pieces = UserPuzzlePieceListResponse{.UserPuzzleList = {{0, {1}}}}.GetUserEventList();
  EXPECT_THAT([&] { pieces.IsEnable(0); },
              ThrowsMessage<ShareUserGameDataFormatException>(StrEq(
                  "LinearDataStorageWithEnable.IsEnable, stroage : PUZZLE_PIECE, invalid id : 0")));
  EXPECT_THAT(
      [&] { pieces.SetEnable(61); },
      ThrowsMessage<ShareUserGameDataFormatException>(
          StrEq("LinearDataStorageWithEnable.SetEnable, stroage : PUZZLE_PIECE, invalid id : 61")));
  EXPECT_FALSE(UserCollectionListResponse().GetUserCollectionList().IsValidId(1));
}

TEST(NullableText, IsAStringThatTellsNullFromEmpty) {
  NullableText text;
  EXPECT_TRUE(text.IsNull());
  EXPECT_EQ(text, "");
  EXPECT_NE(text, NullableText(""));
  text = "cat";
  EXPECT_EQ(text + "s", std::string("cats"));
  text = {};
  EXPECT_TRUE(text.IsNull());
}

TEST(PurchaseResults, AreNamedOrNumbered) {
  using Response = BuyShopRealMoneyResponse;
  EXPECT_EQ(Response::NameOf(Response::Results{0}), "SUCCESS");
  EXPECT_EQ(Response::NameOf(Response::Results{7}), "7");
}

}  // namespace
}  // namespace plumtail
