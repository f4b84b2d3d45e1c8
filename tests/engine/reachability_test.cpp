/*
 * Feeds made-up routing tables and sets of running interfaces to the decision on whether the
 * machine can reach out, so those results don't hang on the network of the machine that runs the
 * tests. The last test goes through the static override instead, which outlives a test and so is
 * cleared before the end.
 */
#include "engine/os/reachability.h"

#include <gtest/gtest.h>

namespace plumtail {
namespace {

constexpr char kIpv4Header[] =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// The first row, with destination and mask all zero, is the default route through a gateway; the
// second reaches only the local subnet.
constexpr char kIpv4OutOfEth0[] =
    "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0      \n"
    "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0      \n";
constexpr char kIpv6Loopback[] =
    "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000000 00000002 00000000 80200001       lo\n";
constexpr char kIpv6OutOfWlan0[] =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     wlan0\n";

TEST(ReachabilityTest, ARouteLeadsOutOnlyThroughAnInterfaceThatIsUp) {
  using Up = std::set<std::string, std::less<>>;
  const std::string ipv4 = std::string(kIpv4Header) + kIpv4OutOfEth0;
  EXPECT_TRUE(Reachability::RoutesLeadOut(ipv4, kIpv6Loopback, Up{"eth0"}));
  // The same tables as above: a default route counts for nothing while its own interface, eth0, is
  // missing from the set.
  EXPECT_FALSE(Reachability::RoutesLeadOut(ipv4, kIpv6Loopback, Up{"wlan0"}));
  EXPECT_TRUE(Reachability::RoutesLeadOut(kIpv4Header, kIpv6OutOfWlan0, Up{"wlan0"}));
  // Loopback alone, or nothing but the header: the machine is on its own.
  EXPECT_FALSE(Reachability::RoutesLeadOut(kIpv4Header, kIpv6Loopback, Up{"eth0", "wlan0"}));
  EXPECT_FALSE(Reachability::RoutesLeadOut(kIpv4Header, "", Up{}));
  // Without any routing table to read, an interface that is up will do.
  EXPECT_TRUE(Reachability::RoutesLeadOut("", "", Up{"eth0"}));
  EXPECT_FALSE(Reachability::RoutesLeadOut("", "", Up{}));
}

TEST(ReachabilityTest, AnAssumedAnswerStandsForTheSystems) {
  for (const bool assumed : {false, true}) {
    Reachability::assumed = assumed;
    EXPECT_EQ(Reachability::IsReachable(), assumed);
  }
  // Cleared so that later callers get the system's own answer, which may be either, hence only the
  // check that asking doesn't throw.
  Reachability::assumed.reset();
  EXPECT_NO_THROW(Reachability::IsReachable());
}

}  // namespace
}  // namespace plumtail
