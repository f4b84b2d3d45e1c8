#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "net/library/plum_packet.h"
#include "schema/packet.h"
#include "server/visit.h"

namespace plumtail::server {

// An answer that has been decided, to be written out as an HTTP body. Writing it out touches
// nothing that another request uses, so it may wait until the database has gone to the next.
using Reply = std::function<std::string()>;

// A request that has been read, with its type hidden.
struct Call {
  int32_t logic_version = 0;
  std::optional<IToServerPacketUser> user;  // On a user page.
  std::function<Reply(Visit&)> answer;
  std::function<std::string(Result)> refuse;  // Answers an HTTP body.
};

// The handlers, by page name.
class PageTable {
 public:
  // Throws ProtocolError for a body that is not a frame of the page's request.
  using Reader = std::function<Call(std::string_view body)>;

  explicit PageTable(const Settings& settings)
      : requests_(CreateRequestSerializer(settings)),
        responses_(CreateResponseSerializer(settings)) {}

  // A handler fills in the response, or throws a Refusal.
  template <typename Request>
  using Handler = void (*)(Visit&, const Request&, ResponseOf<Request>&);

  template <typename... Requests>
  void Serve(Handler<Requests>... handlers) {
    (readers_.emplace(Requests::PageName, ReaderFor(handlers)), ...);
  }

  const Reader* Find(std::string_view page) const {
    const auto found = readers_.find(page);
    return found == readers_.end() ? nullptr : &found->second;
  }

 private:
  template <typename Request>
  Reader ReaderFor(Handler<Request> handler) {
    return [this, handler](std::string_view body) {
      FixedSizeHttpBinaryHeader header;
      Request request = requests_.Deserializer<Request>(body, header);
      Call call{header.LogicVersion};
      if constexpr (UserRequestPacket<Request>) call.user = request;
      call.answer = [this, handler, header, request = std::move(request)](Visit& visit) {
        ResponseOf<Request> response;
        handler(visit, request, response);
        return Reply([this, header, response = std::move(response)] {
          return responses_.Serializer(AnswerHeader(header), response);
        });
      };
      call.refuse = [this, header](Result result) {
        ResponseOf<Request> response;
        response.ResultNumber = static_cast<int32_t>(result);
        return responses_.Serializer(AnswerHeader(header), response);
      };
      return call;
    };
  }

  FixedSizeHttpBinaryHeader AnswerHeader(const FixedSizeHttpBinaryHeader& asked) {
    return {kXorEncriptType, keys_.Next(), kLogicVersion, asked.ContentsVersion};
  }

  HttpBasicSerializer requests_;
  HttpBasicSerializer responses_;
  PlumPacketEncripterStore::EncriptRandomKeyGenerator keys_;
  std::map<std::string_view, Reader> readers_;
};

// One for each file of pages/.
void ServeAccountPages(PageTable& pages);
void ServeCatPages(PageTable& pages);
void ServeDailyPages(PageTable& pages);
void ServeItemPages(PageTable& pages);
void ServeMailPages(PageTable& pages);
void ServePicturePages(PageTable& pages);
void ServePostPages(PageTable& pages);
void ServeProgressPages(PageTable& pages);
void ServeRoomPages(PageTable& pages);
void ServeShopPages(PageTable& pages);
void ServeTripPages(PageTable& pages);

}  // namespace plumtail::server
