#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plumtail {

// A bad connection on loopback, in front of a game server: it passes most requests on, but drops
// some before they arrive, loses the answers of others, holds some back for a while and garbles
// some. The next copy of a request whose answer it lost it holds until the owner of the clock has
// let more time pass than the server once waited for a retry, and some copies of a cat's find until
// that cat's rest is over. Only POST is relayed, which is all that the game server speaks.
class FaultyNetwork {
 public:
  // What happened to the requests so far.
  struct Counts {
    int passed = 0;
    int dropped = 0;  // Never reached the server.
    int lost = 0;     // Booked by the server, but the answer never came.
    int delayed = 0;  // Answered late, and otherwise intact.
    int garbled = 0;
    int late =
        0;  // Copies of a request with a lost answer, held back for a while; also counted above.
    int late_finds = 0;  // Of those, copies of a cat's find that came after the cat's rest.

    int Total() const { return passed + dropped + lost + delayed + garbled; }
    Counts& operator+=(const Counts& more) {
      for (int Counts::*count : kAll) this->*count += more.*count;
      return *this;
    }

    // In the order of the faults, the first being none.
    static constexpr int Counts::*kAll[] = {&Counts::passed,    &Counts::dropped, &Counts::lost,
                                            &Counts::delayed,   &Counts::garbled, &Counts::late,
                                            &Counts::late_finds};
  };

  FaultyNetwork(std::string server, uint64_t seed);
  ~FaultyNetwork();

  // "http://127.0.0.1:<port>".
  const std::string& Address() const;
  Counts Tally() const;
  // The last answer that it handed over was dropped, lost or garbled: what goes wrong next is to
  // be expected.
  bool LastWasSpoilt() const;

  // The seconds that must pass before the request being held goes on; none when none is held.
  std::optional<double> HeldFor() const;
  // Passes the held request on, once that time has passed.
  void Release();

 private:
  class Relay;
  std::unique_ptr<Relay> relay_;
};

}  // namespace plumtail
