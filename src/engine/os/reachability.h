#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace plumtail {

// Whether the network reaches beyond this machine, as a phone tells whether it is online: a route
// leads out through an interface other than loopback that is up. Where the system shows no routing
// table, an interface that is up will do.
class Reachability {
 public:
  // Asks the system each time; it is cheap enough for a question that a screen asks now and then.
  static bool IsReachable();

  // An answer in place of the system's, for a test or a player that must not depend on this
  // machine's network.
  static inline std::optional<bool> assumed;

  // The same question over the texts of /proc/net/route and /proc/net/ipv6_route, and the names of
  // the interfaces that are up, loopback aside.
  static bool RoutesLeadOut(std::string_view ipv4_routes, std::string_view ipv6_routes,
                            const std::set<std::string, std::less<>>& up);
};

}  // namespace plumtail
