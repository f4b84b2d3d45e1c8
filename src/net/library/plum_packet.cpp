#include "net/library/plum_packet.h"

#include "base/date_time.h"
#include "base/settings.h"

namespace plumtail {
namespace PlumPacketEncripterStore {
namespace {

constexpr size_t kKeyListSize = 16;
constexpr int kGreatestKeyByte = 254;

StaticSizeEncripterStore CreateStore(const std::string& keyList) {
  if (keyList.size() != kKeyListSize) throw SetupError("a packet key must be 16 bytes long");
  StaticSizeEncripterStore store;
  store.Regist(kXorEncriptType, std::make_shared<XORStaticSizeEncripter>(keyList));
  return store;
}

}  // namespace

StaticSizeEncripterStore CreateToServerEncripterStore(const Settings& settings) {
  return CreateStore(settings.packet_key_to_server);
}

StaticSizeEncripterStore CreateToClientEncripterStore(const Settings& settings) {
  return CreateStore(settings.packet_key_to_client);
}

// The key byte changes nothing in play, so it need not follow the engine's clock or seed.
EncriptRandomKeyGenerator::EncriptRandomKeyGenerator() {
  const DateTime now = SystemUtcNow();
  random_.seed(static_cast<uint16_t>((now + SystemZoneOffset(now)).Ticks()));
}

uint8_t EncriptRandomKeyGenerator::Next() {
  const std::scoped_lock lock(mutex_);
  return static_cast<uint8_t>(std::uniform_int_distribution(0, kGreatestKeyByte)(random_));
}

}  // namespace PlumPacketEncripterStore

HttpBasicSerializer CreateRequestSerializer(const Settings& settings) {
  return HttpBasicSerializer(
      {ProtoBufSerializerWithTypeModel(PlumClientPacketDataSerializerRequest()),
       PlumPacketEncripterStore::CreateToServerEncripterStore(settings)});
}

HttpBasicSerializer CreateResponseSerializer(const Settings& settings) {
  return HttpBasicSerializer(
      {ProtoBufSerializerWithTypeModel(PlumClientPacketDataSerializerResponse()),
       PlumPacketEncripterStore::CreateToClientEncripterStore(settings)});
}

}  // namespace plumtail
