/*
 * Puts a faulty network between a client and the local server and checks what is booked when
 * answers go astray. The faulty client borrows the identity of the fixture's own client, which
 * reads the balance directly, so both speak of the same hearts.
 */
#include "drive/faulty_network.h"

#include <future>

#include "schema/messages/item.h"
#include "schema/messages/shop.h"
#include "support/server_test.h"

namespace plumtail {
namespace {

const UserItemWithTypeAcquireRequest kOneHeart{.RewardItemList = {{RewardTypes::HEART, 0, 1}}};

TEST_F(ServerTest, AFaultyNetworkSpoilsSomeAnswersAndBooksAllButTheDropped) {
  constexpr int kRequests = 120;
  const int32_t before = Send<UserHaveMoneyRequest>().Heart;
  const FaultyNetwork network(local_server.Address(), 7);
  ServerClient faulty(settings, network.Address());
  faulty.identity = client.identity;

  int answered = 0;
  int failed = 0;
  for (int sent = 0; sent < kRequests; ++sent) {
    try {
      faulty.Send(kOneHeart);
      ++answered;
      EXPECT_FALSE(network.LastWasSpoilt());
    } catch (const std::exception&) {
      ++failed;
      EXPECT_TRUE(network.LastWasSpoilt());
    }
  }

  const FaultyNetwork::Counts counts = network.Tally();
  EXPECT_EQ(counts.passed + counts.dropped + counts.lost + counts.delayed + counts.garbled,
            kRequests);
  for (const int count : {counts.dropped, counts.lost, counts.delayed, counts.garbled})
    EXPECT_GT(count, 0);
  // A delayed answer still arrives, so it counts as answered.
  EXPECT_EQ(answered, counts.passed + counts.delayed);
  EXPECT_EQ(failed, counts.dropped + counts.lost + counts.garbled);
  // Lost and garbled requests were booked although their sender saw a failure. With 120 requests
  // of one heart and 10 dropped, the balance grows by 110.
  EXPECT_EQ(Send<UserHaveMoneyRequest>().Heart, before + kRequests - counts.dropped);
}

TEST_F(ServerTest, ACopyOfARequestWhoseAnswerWasLostComesLateAndIsBookedOnce) {
  const int32_t before = Send<UserHaveMoneyRequest>().Heart;
  FaultyNetwork network(local_server.Address(), 7);
  ServerClient faulty(settings, network.Address());
  faulty.identity = client.identity;

  int requests = 0;
  while (network.Tally().late < 2) {
    // Counts the requests for the final sum, and ends the test if late copies never come.
    ASSERT_LT(++requests, 400);
    const std::string frame = faulty.Frame(kOneHeart);
    // The same frame goes out until it is answered, so the server can book it once however many
    // copies arrive.
    for (bool answered = false; !answered;) {
      auto copy = std::async(std::launch::async, [&] {
        return faulty.Post<UserItemWithTypeAcquireRequest>(frame).ResultNumber;
      });
      // Post blocks while the network holds the request, so this thread must skip the time and
      // release it.
      while (copy.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (const auto held_for = network.HeldFor()) {
          Skip(*held_for);
          network.Release();
        }
      }
      try {
        EXPECT_EQ(copy.get(), 0);
        answered = true;
      } catch (const std::exception&) {
        EXPECT_TRUE(network.LastWasSpoilt());
      }
    }
  }
  EXPECT_EQ(Send<UserHaveMoneyRequest>().Heart, before + requests);
}

}  // namespace
}  // namespace plumtail
