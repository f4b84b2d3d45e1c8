#pragma once

#include <exception>
#include <memory>
#include <string>

#include "net/library/action.h"
#include "net/library/response_state.h"
#include "schema/packet.h"

namespace plumtail {

using ResponseAction = Action<IToClientPacketBase&>;
using ErrorAction = Action<ResponseState, const std::string&>;

// Takes every failure that no handler can. The exception may be null.
using UnhandledErrorAction = Action<const std::string&, const std::exception*>;
using UnhandledError = decltype(UnhandledErrorAction::method);

// Tells the maker of a request how it ended. What the maker's code throws goes to `unhandled`.
class IHandler {
 public:
  virtual ~IHandler() = default;

  virtual void CallResponse(IToClientPacketBase& responsePacket,
                            const UnhandledError& unhandled) = 0;
  virtual void CallError(ResponseState state, const std::string& message,
                         const UnhandledError& unhandled) = 0;
};

// Keeps the handlers' owners alive. The name is that of the response's type, for messages.
std::unique_ptr<IHandler> CreateNormalHandler(std::string packetName,
                                              ResponseAction responseHandler,
                                              ErrorAction errorHandler);

// Does not; an owner that is gone by the end is reported as a broken link.
std::unique_ptr<IHandler> CreateWeakReferenceHandler(std::string packetName,
                                                     const ResponseAction& responseHandler,
                                                     const ErrorAction& errorHandler);

}  // namespace plumtail
