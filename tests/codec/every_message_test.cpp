/*
 * Writes every request and response with all its fields filled, then checks that reading and
 * writing again gives the same bytes. A sample keeps the bytes and a function that knows the
 * message type, so the tests can loop over unlike types. The second test feeds damaged bytes
 * through the same function.
 */
#include <gtest/gtest.h>

#include <random>

#include "codec/type_model.h"
#include "schema/messages.h"

namespace plumtail {
namespace {

// Gives every field, however deep, a value of its own.
class Filler {
 public:
  template <typename T>
  void Fill(T& value) {
    // The message itself takes 1, so a number in its first field gets 2 * 37 = 74. No count is 0,
    // because zeros are left off the wire and a lost field would go unnoticed.
    ++count_;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      value = static_cast<T>(count_ * 37);
    } else if constexpr (std::is_same_v<T, NullableText>) {
      value = std::to_string(count_);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
      value = TimeSpan::FromSeconds(count_);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      value = DateTime(2021, 3, 15).AddMinutes(count_);
    } else if constexpr (std::is_same_v<T, OrderedMap<int32_t, int32_t>>) {
      // Includes a zero key, placed out of sorted order.
      value = {{count_, 1}, {0, count_}};
    } else if constexpr (requires { value.emplace_back(); }) {
      // The exact types come first; the rest are told apart by the calls they allow: a list, an
      // optional, or else a record with fields.
      Fill(value.emplace_back());
      Fill(value.emplace_back());
    } else if constexpr (requires { value.emplace(); }) {
      Fill(value.emplace());
    } else {
      int last = 0;
      ForEachField(value, [&](int number, auto& member) {
        // Starts from 0 and is strict, so a repeated field number fails as well.
        ExpectAscending(std::exchange(last, number), number);
        Fill(member);
      });
    }
  }

 private:
  static void ExpectAscending(int before, int number) { EXPECT_LT(before, number); }

  int count_ = 0;
};

struct Sample {
  std::string name;
  std::string bytes;
  std::string (*rewrite)(std::string_view bytes);
};

template <typename Model, typename Message>
Sample SampleOf() {
  Message message;
  Filler().Fill(message);
  // Captures nothing, so it converts to the plain function pointer in Sample.
  return {typeid(Message).name(), Model().Write(message), [](std::string_view bytes) {
            return Model().Write(Model().template Read<Message>(bytes));
          }};
}

template <typename... Requests>
std::vector<Sample> SamplesOf(TypeList<Requests...>) {
  return {SampleOf<PlumClientPacketDataSerializerRequest, Requests>()...,
          SampleOf<PlumClientPacketDataSerializerResponse, ResponseOf<Requests>>()...};
}

TEST(EveryMessage, ReadsBackAllThatWasWritten) {
  const std::vector<Sample> samples = SamplesOf(AllRequests());
  // Two samples for each request, hence 75 pairs.
  EXPECT_EQ(samples.size(), 150u);
  for (const Sample& sample : samples) {
    EXPECT_EQ(sample.rewrite(sample.bytes), sample.bytes) << sample.name;
  }
}

void ExpectValueOrProtocolError(const Sample& sample, std::string_view bytes) {
  // With no spare capacity, the sanitizer sees even one byte read too many.
  const std::vector<char> exact(bytes.begin(), bytes.end());
  std::string rewritten;
  try {
    // Any exception other than ProtocolError escapes and fails the test.
    rewritten = sample.rewrite({exact.data(), exact.size()});
  } catch (const ProtocolError&) {
    return;
  }
  // Damaged bytes may be read yet written differently, as when a repeated field keeps its last
  // value; from then on the bytes must stay the same.
  EXPECT_EQ(sample.rewrite(rewritten), rewritten) << sample.name;
}

TEST(EveryMessage, SurvivesCutOffMutatedAndRandomBytes) {
  constexpr int kRounds = 150;
  std::mt19937 random(1);
  for (const Sample& sample : SamplesOf(AllRequests())) {
    for (size_t size = 0; size < sample.bytes.size(); ++size) {
      ExpectValueOrProtocolError(sample, sample.bytes.substr(0, size));
    }
    for (int round = 0; round < kRounds; ++round) {
      std::string mutated = sample.bytes;
      // One, two or three hits, by round.
      for (int hit = 0; hit <= round % 3; ++hit) {
        mutated[random() % mutated.size()] = static_cast<char>(random());
      }
      ExpectValueOrProtocolError(sample, mutated);

      // From 0 to 23 bytes.
      std::string noise(random() % 24, 0);
      for (char& byte : noise) byte = static_cast<char>(random());
      ExpectValueOrProtocolError(sample, noise);
    }
  }
}

}  // namespace
}  // namespace plumtail
