#pragma once

#include <list>
#include <map>
#include <string>

#include "net/library/packet_serializer.h"
#include "net/library/request_task.h"
#include "net/library/static_type.h"

namespace plumtail {

// Takes the answer, and what the maker of the request wanted handed back with it.
template <typename Request, typename Delivery = Request>
using ResponseActionFor = Action<ResponseOf<Request>&, const Delivery&>;

// Turns packets into request tasks and pumps them. It is used from one thread, where every handler
// runs. Destroying it drops its tasks without telling their handlers.
class HttpRequesterForClient {
 public:
  HttpRequesterForClient(std::string host, UnhandledError unhandledErrorCallback,
                         HttpBasicSerializer httpRequesterSerializer,
                         HttpBasicSerializer httpResponseSerializer, int32_t logicVersion,
                         int32_t contentsVersion, int64_t largestAnswer);

  // Does nothing for a page that is bound. A type that has another page throws std::logic_error.
  template <RequestPacket Packet>
  void Bind(std::string_view page) {
    Bind(StaticType::Of<Packet>(), page);
  }
  // Throws std::logic_error for a type that is not bound.
  template <RequestPacket Packet>
  const std::string& GetUrlFromRequestPacket() const {
    return UrlOf(StaticType::Of<Packet>());
  }

  // Sends the first of at most retryCount + 1 attempts at once.
  template <RequestPacket Packet, typename Delivery>
  void Request(uint8_t encriptType, uint8_t encriptKey, const Packet& requestPacket,
               Delivery responseDeliveryObject, ResponseActionFor<Packet, Delivery> responseHandler,
               ErrorAction errorHandler, TimeSpan timeout, int retryCount,
               bool isWeakReferenceHandler) {
    using Response = ResponseOf<Packet>;
    const std::string& url = GetUrlFromRequestPacket<Packet>();
    std::string body = httpRequesterSerializer_.Serializer(
        {encriptType, encriptKey, logicVersion_, contentsVersion_}, requestPacket);
    ResponseAction respond{
        [method = std::move(responseHandler.method), delivery = std::move(responseDeliveryObject)](
            IToClientPacketBase& response) { method(static_cast<Response&>(response), delivery); },
        std::move(responseHandler.target)};
    const std::string& name = StaticType::Of<Response>().objectName;
    waitUpdateTaskList_.emplace_back(url, std::move(body), largestAnswer_, &Decode<Response>,
                                     isWeakReferenceHandler
                                         ? CreateWeakReferenceHandler(name, respond, errorHandler)
                                         : CreateNormalHandler(name, respond, errorHandler),
                                     timeout, retryCount + 1);
  }

  // Checks each task once. One that was made since the last call waits for the next.
  void Update(TimeSpan deltaTime);

 private:
  template <typename Response>
  static std::shared_ptr<IToClientPacketBase> Decode(const HttpBasicSerializer& serializer,
                                                     std::string_view text) {
    return std::make_shared<Response>(serializer.Deserializer<Response>(text));
  }

  void Bind(const StaticType& type, std::string_view page);
  const std::string& UrlOf(const StaticType& type) const;
  bool IsFinished(RequestTask& task, TimeSpan deltaTime);

  std::string host_;
  UnhandledError unhandledErrorCallback_;
  HttpBasicSerializer httpRequesterSerializer_;
  HttpBasicSerializer httpResponseSerializer_;
  int32_t logicVersion_;
  int32_t contentsVersion_;
  int64_t largestAnswer_;
  std::map<std::type_index, std::string> packetToUrlTable_;
  std::list<RequestTask> updateTaskList_;
  std::list<RequestTask> waitUpdateTaskList_;
};

}  // namespace plumtail
