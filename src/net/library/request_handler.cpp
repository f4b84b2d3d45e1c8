#include "net/library/request_handler.h"

#include <fmt/format.h>

namespace plumtail {
namespace {

constexpr char kErrorHandlerFailed[] = "CallError, unhandled exception in error handler";

class NormalHandler final : public IHandler {
 public:
  NormalHandler(std::string packetName, ResponseAction responseHandler, ErrorAction errorHandler)
      : packetName_(std::move(packetName)),
        responseHandler_(std::move(responseHandler)),
        errorHandler_(std::move(errorHandler)) {}

  void CallResponse(IToClientPacketBase& responsePacket, const UnhandledError& unhandled) override {
    try {
      responseHandler_.method(responsePacket);
    } catch (const std::exception& error) {
      unhandled(fmt::format("HttpRequesterForClient.RequestTask.NormalHandler.CallResponse<{}>, "
                            "unhandled exception in response handler",
                            packetName_),
                &error);
    }
  }

  void CallError(ResponseState state, const std::string& message,
                 const UnhandledError& unhandled) override {
    try {
      errorHandler_.method(state, message);
    } catch (const std::exception& error) {
      unhandled(kErrorHandlerFailed, &error);
    }
  }

 private:
  std::string packetName_;
  ResponseAction responseHandler_;
  ErrorAction errorHandler_;
};

class WeakReferenceHandler final : public IHandler {
 public:
  WeakReferenceHandler(std::string packetName, const ResponseAction& responseHandler,
                       const ErrorAction& errorHandler)
      : packetName_(std::move(packetName)),
        responseHandler_(responseHandler),
        errorHandler_(errorHandler) {}

  void CallResponse(IToClientPacketBase& responsePacket, const UnhandledError& unhandled) override {
    if (!responseHandler_.IsAlive()) return unhandled(BrokenLink("Response Handle"), nullptr);
    try {
      responseHandler_.Invoke(responsePacket);
    } catch (const std::exception& error) {
      unhandled(
          fmt::format("HttpRequesterForClient.RequestTask.WeakReferenceHandler.CallResponse<{}> , "
                      "unhandled exception in response handler - Error Stack Trace : {}",
                      packetName_, error.what()),
          &error);
    }
  }

  void CallError(ResponseState state, const std::string& message,
                 const UnhandledError& unhandled) override {
    if (!errorHandler_.IsAlive()) return unhandled(BrokenLink("ErrorHandle"), nullptr);
    try {
      errorHandler_.Invoke(state, message);
    } catch (const std::exception& error) {
      unhandled(kErrorHandlerFailed, &error);
    }
  }

 private:
  std::string BrokenLink(std::string_view handler) const {
    return fmt::format("broken link, can not found {} callback object, Packet : {}", handler,
                       packetName_);
  }

  std::string packetName_;
  WeakReferenceAction<IToClientPacketBase&> responseHandler_;
  WeakReferenceAction<ResponseState, const std::string&> errorHandler_;
};

}  // namespace

std::unique_ptr<IHandler> CreateNormalHandler(std::string packetName,
                                              ResponseAction responseHandler,
                                              ErrorAction errorHandler) {
  return std::make_unique<NormalHandler>(std::move(packetName), std::move(responseHandler),
                                         std::move(errorHandler));
}

std::unique_ptr<IHandler> CreateWeakReferenceHandler(std::string packetName,
                                                     const ResponseAction& responseHandler,
                                                     const ErrorAction& errorHandler) {
  return std::make_unique<WeakReferenceHandler>(std::move(packetName), responseHandler,
                                                errorHandler);
}

}  // namespace plumtail
