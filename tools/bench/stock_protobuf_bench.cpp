#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>

#include "against.h"
#include "anchors/messages.pb.h"
#include "codec/type_model.h"
#include "messages.h"

// The codec's anchor: the stock protocol-buffer library with code generated for the same messages.
namespace plumtail {
namespace {

// Read from the game's own bytes, so that both sides hold the same fields.
template <typename Stock, typename Ours>
Stock Same(benchmark::State& state, const Ours& ours) {
  const std::string bytes = PlumClientPacketDataSerializerResponse().Write(ours);
  Stock stock;
  if (!stock.ParseFromString(bytes)) state.SkipWithError("the stock library cannot read it");
  state.counters["same_bytes"] = stock.SerializeAsString() == bytes;
  return stock;
}

template <typename Stock, typename Ours>
void Write(benchmark::State& state, const Ours& ours) {
  const Stock message = Same<Stock>(state, ours);
  for (auto _ : state) benchmark::DoNotOptimize(message.SerializeAsString());
}

// Into a fresh message each time, as the game's reader does, but on an arena, as the stock
// library is meant to be used for speed: its memory is given back at once after each read.
template <typename Stock, typename Ours>
void Read(benchmark::State& state, const Ours& ours) {
  const std::string bytes = Same<Stock>(state, ours).SerializeAsString();
  google::protobuf::Arena arena;
  for (auto _ : state) {
    Stock* message = google::protobuf::Arena::CreateMessage<Stock>(&arena);
    message->ParseFromString(bytes);
    benchmark::DoNotOptimize(message);
    arena.Reset();
  }
}

void StockWriteFeed(benchmark::State& state) {
  Write<anchor::UserPostListResponse>(state, bench::FullFeed());
}
BENCHMARK(StockWriteFeed)->Unit(benchmark::kMillisecond);
[[maybe_unused]] const bool write_feed = bench::CompareWith("WriteFeed", "StockWriteFeed");

void StockReadFeed(benchmark::State& state) {
  Read<anchor::UserPostListResponse>(state, bench::FullFeed());
}
BENCHMARK(StockReadFeed)->Unit(benchmark::kMillisecond);
[[maybe_unused]] const bool read_feed = bench::CompareWith("ReadFeed", "StockReadFeed");

void StockWriteLoginAnswer(benchmark::State& state) {
  Write<anchor::LoginResponse>(state, bench::LoginAnswer());
}
BENCHMARK(StockWriteLoginAnswer)->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool write_login =
    bench::CompareWith("WriteLoginAnswer", "StockWriteLoginAnswer");

void StockReadLoginAnswer(benchmark::State& state) {
  Read<anchor::LoginResponse>(state, bench::LoginAnswer());
}
BENCHMARK(StockReadLoginAnswer)->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool read_login =
    bench::CompareWith("ReadLoginAnswer", "StockReadLoginAnswer");

}  // namespace
}  // namespace plumtail
