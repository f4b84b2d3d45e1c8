/*
 * Decides whether the machine is online by matching the interfaces named in the kernel's routing
 * tables against those that are up and running. An answer in `assumed` comes before any of this,
 * and nothing is kept between calls.
 */
#include "engine/os/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

namespace plumtail {
namespace {

constexpr std::string_view kBlanks = " \t";

// A file that cannot be opened gives an empty text, which RoutesLeadOut takes for a missing table.
std::string ReadAll(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::set<std::string, std::less<>> UpInterfaces() {
  std::set<std::string, std::less<>> up;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return up;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  for (const ifaddrs* one = first; one; one = one->ifa_next) {
    if ((one->ifa_flags & kUp) == kUp && !(one->ifa_flags & IFF_LOOPBACK)) up.insert(one->ifa_name);
  }
  return up;
}

// The interface of each route: the first word of a line of the IPv4 table, whose first line names
// the columns, and the last word of a line of the IPv6 table.
bool AnyLeadsOut(std::string_view table, bool is_ipv6,
                 const std::set<std::string, std::less<>>& up) {
  bool is_header = !is_ipv6;
  while (!table.empty()) {
    const size_t end = std::min(table.find('\n'), table.size());
    std::string_view line = table.substr(0, end);
    table.remove_prefix(std::min(end + 1, table.size()));
    if (std::exchange(is_header, false)) continue;
    line = line.substr(0, line.find_last_not_of(kBlanks) + 1);
    // Without the trimming above, a trailing blank would leave the last word empty. In a line with
    // no blank, npos + 1 wraps to 0, so the whole line is the word.
    const size_t start = is_ipv6 ? line.find_last_of(kBlanks) + 1 : 0;
    const std::string_view interface =
        line.substr(start, line.find_first_of(kBlanks, start) - start);
    if (up.contains(interface)) return true;
  }
  return false;
}

}  // namespace

bool Reachability::IsReachable() {
  if (assumed) return *assumed;
  return RoutesLeadOut(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"), UpInterfaces());
}

bool Reachability::RoutesLeadOut(std::string_view ipv4_routes, std::string_view ipv6_routes,
                                 const std::set<std::string, std::less<>>& up) {
  // An IPv4 table with nothing but its header is not empty, so it does not fall back on the
  // interfaces: without a route, the answer is no.
  if (ipv4_routes.empty() && ipv6_routes.empty()) return !up.empty();
  return AnyLeadsOut(ipv4_routes, false, up) || AnyLeadsOut(ipv6_routes, true, up);
}

}  // namespace plumtail
