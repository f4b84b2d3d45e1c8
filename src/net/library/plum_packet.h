#pragma once

#include <cstdint>
#include <mutex>
#include <random>

#include "net/library/packet_serializer.h"

// The frame as this game uses it. The client and the local server both build theirs from here.
namespace plumtail {

struct Settings;

inline constexpr uint8_t kXorEncriptType = 1;
inline constexpr int32_t kLogicVersion = 1;

namespace PlumPacketEncripterStore {

// Each direction has its own key list. One that is not 16 bytes long throws SetupError.
StaticSizeEncripterStore CreateToServerEncripterStore(const Settings& settings);
StaticSizeEncripterStore CreateToClientEncripterStore(const Settings& settings);

// Draws the EntriptKey of each frame, 0 to 254. Any thread may draw.
class EncriptRandomKeyGenerator {
 public:
  EncriptRandomKeyGenerator();

  uint8_t Next();

 private:
  std::mutex mutex_;
  std::mt19937 random_;
};

}  // namespace PlumPacketEncripterStore

// The client writes with the first and reads with the second; a server does the opposite.
HttpBasicSerializer CreateRequestSerializer(const Settings& settings);
HttpBasicSerializer CreateResponseSerializer(const Settings& settings);

}  // namespace plumtail
