#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "codec/type_model.h"
#include "schema/messages/post.h"

namespace plumtail {
namespace {

// The largest answer that a player meets, about 90 KB.
UserPostListResponse FullFeed() {
  constexpr int kPosts = 200;
  constexpr int kLayers = 8;
  UserPostListResponse feed;
  for (int index = 0; index < kPosts; ++index) {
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
      post.PostLayerList.push_back({fmt::format("picture_seaside_{:03}_layer_{}", index, layer), 1,
                                    1, 12.5f, -40, layer % 2 == 0});
    }
    feed.UserPostList.push_back(std::move(post));
  }
  return feed;
}

void WriteFeed(benchmark::State& state) {
  const PlumClientPacketDataSerializerResponse model;
  const UserPostListResponse feed = FullFeed();
  for (auto _ : state) benchmark::DoNotOptimize(model.Write(feed));
  state.counters["bytes"] = model.Write(feed).size();
}
BENCHMARK(WriteFeed)->Unit(benchmark::kMillisecond);

void ReadFeed(benchmark::State& state) {
  const PlumClientPacketDataSerializerResponse model;
  const std::string bytes = model.Write(FullFeed());
  for (auto _ : state) benchmark::DoNotOptimize(model.Read<UserPostListResponse>(bytes));
}
BENCHMARK(ReadFeed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumtail
