/*
 * Builds both messages from constants, reading no clock and no random source, so that each run
 * encodes the same content.
 */
#include "messages.h"

#include <fmt/format.h>

namespace plumtail::bench {

UserPostListResponse FullFeed() {
  constexpr int kPosts = 200;
  constexpr int kLayers = 8;
  UserPostListResponse feed;
  for (int index = 0; index < kPosts; ++index) {
    // An hour apart, so that the ids made from these times differ: post 0 has 09 as its hour
    // digits, post 1 has 10, and post 15 has 00 on the next day.
    const DateTime taken = DateTime(2021, 3, 15, 9, 30, 15, 250).AddHours(index);
    UserPost post{.PostId = taken.ToString("yyyyMMddHHmmssfff"),
                  .PictureId = std::to_string(10100 + index),
                  .PictureAcquireTime = taken,
                  .LastHeartAcquireTime = taken.AddMinutes(5),
                  .ReplyList = {12, 140, 77},
                  .HeartAcuqireCount = 30,
                  .ServerPostId = 5'000'000 + index,
                  .PostClientIdx = index + 1};
    for (int layer = 0; layer < kLayers; ++layer) {
      // Post 7's layer 2 is named picture_seaside_007_layer_2; padding the index to three digits
      // keeps the names equally long for all 200 posts. The last value is true for the even
      // layers, four of the eight.
      post.PostLayerList.push_back({fmt::format("picture_seaside_{:03}_layer_{}", index, layer), 1,
                                    1, 12.5f, -40, layer % 2 == 0});
    }
    feed.UserPostList.push_back(std::move(post));
  }
  return feed;
}

LoginResponse LoginAnswer() {
  const DateTime now(2026, 12, 29, 8, 15, 30, 125);
  LoginResponse login;
  login.Heart = 5'240;
  login.Star = 512;
  login.NickName = "Marmalade";
  login.Profile = 3;
  login.PostMaxCount = 216;
  login.PictureAcquireTotalCount = 187;
  // Three days and 7 seconds, 259,207 seconds in all; the next is 5 hours and 13 seconds, or
  // 18,013.
  login.PrevLoginTime = TimeSpan::FromSeconds(86'400 * 3 + 7);
  login.LoginTime = TimeSpan::FromSeconds(3'600 * 5 + 13);
  login.AdBlockTime = now.AddDays(-2);
  login.UserTourBag = UserTourBag{.Film1 = true, .Film3 = true, .Heart = 40};
  login.UseRealMoney = 1;
  login.PuzzleCoolTime = now.AddMinutes(25);
  login.LesserADTotalCount = 4;
  login.LesserRandomHeartTotalCount = 2;
  login.FilmAdTotalCount = 7;
  login.TabjoyHeartAdTotalCount = 1;
  login.TourAdTotalCount = 3;
  login.GiftCount = 5;
  login.GiftAdCount = 2;
  login.TabjoyAdCount = 6;
  return login;
}

}  // namespace plumtail::bench
