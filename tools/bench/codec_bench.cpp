/*
 * Times the codec by itself, with no server or connection in the way. Each message is built before
 * the timed loop, which then encodes or decodes it once an iteration. The feed is reported in
 * milliseconds and the far smaller login answer in microseconds.
 */
#include <benchmark/benchmark.h>

#include "codec/type_model.h"
#include "messages.h"

namespace plumtail {
namespace {

template <typename Message>
void Write(benchmark::State& state, const Message& message) {
  const PlumClientPacketDataSerializerResponse model;
  for (auto _ : state) benchmark::DoNotOptimize(model.Write(message));
  // Encoded once more after the loop has ended, so that taking the size adds nothing to the time.
  state.counters["bytes"] = model.Write(message).size();
}

template <typename Message>
void Read(benchmark::State& state, const Message& message) {
  const PlumClientPacketDataSerializerResponse model;
  // Encoded ahead of the loop, so that only decoding is timed.
  const std::string bytes = model.Write(message);
  for (auto _ : state) benchmark::DoNotOptimize(model.Read<Message>(bytes));
}

void WriteFeed(benchmark::State& state) { Write(state, bench::FullFeed()); }
BENCHMARK(WriteFeed)->Unit(benchmark::kMillisecond);

void ReadFeed(benchmark::State& state) { Read(state, bench::FullFeed()); }
BENCHMARK(ReadFeed)->Unit(benchmark::kMillisecond);

void WriteLoginAnswer(benchmark::State& state) { Write(state, bench::LoginAnswer()); }
BENCHMARK(WriteLoginAnswer)->Unit(benchmark::kMicrosecond);

void ReadLoginAnswer(benchmark::State& state) { Read(state, bench::LoginAnswer()); }
BENCHMARK(ReadLoginAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumtail
