/*
 * Joins the frame, the ciphers and the request tasks into one pipeline, and picks the key byte for
 * each frame. Outgoing packets use the to-server cipher store and answers the to-client one. The
 * requester holds a callback bound to this object, so the object must stay at its address.
 */
#include "net/client/base_requester.h"

#include "base/settings.h"

namespace plumtail {

PlumHttpBaseRequester::PlumHttpBaseRequester(std::string host,
                                             const UnhandledErrorAction& unhandledErrorCallback,
                                             ProtoBufSerializerWithTypeModel requestDataSerializer,
                                             ProtoBufSerializerWithTypeModel responseDataSerializer,
                                             int32_t contentVersion, const Settings& settings)
    : unhandledErrorCallback_(unhandledErrorCallback),
      requester_(
          std::move(host), std::bind_front(&PlumHttpBaseRequester::UnhandledErrorCallback, this),
          HttpBasicSerializer({requestDataSerializer,
                               PlumPacketEncripterStore::CreateToServerEncripterStore(settings)}),
          HttpBasicSerializer({responseDataSerializer,
                               PlumPacketEncripterStore::CreateToClientEncripterStore(settings)}),
          kLogicVersion, contentVersion, settings.largest_answer_bytes) {}

// A server knows a retry by its bytes, so two equal requests in a row must not share their key.
uint8_t PlumHttpBaseRequester::NextKeyByte() {
  // Before the first request last_key_byte_ is empty and equals no byte, so the first draw stands.
  // Later, if the last key was 90 and the generator gives 90 and then 17, the result is 17.
  uint8_t key = saltGenerator_.Next();
  while (key == last_key_byte_) key = saltGenerator_.Next();
  last_key_byte_ = key;
  return key;
}

// The next request after it must still differ from it.
uint8_t PlumHttpBaseRequester::RepeatKeyByte(uint8_t key) {
  last_key_byte_ = key;
  return key;
}

void PlumHttpBaseRequester::UnhandledErrorCallback(const std::string& message,
                                                   const std::exception* exception) const {
  // The target is held weakly, so an error that arrives after its owner has gone is dropped.
  if (unhandledErrorCallback_.IsAlive()) unhandledErrorCallback_.Invoke(message, exception);
}

}  // namespace plumtail
