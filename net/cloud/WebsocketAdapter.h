#pragma once
// The engine's WebSocket behind the Phoenix client's WebSocket interface.
// Every event of the WebSocket is handed to the main-thread queue
// (WebsocketSynchronization) and calls its configuration callback from
// there, with the adapter itself.

#include <memory>

#include "engine/net/WebSocket.h"
#include "net/cloud/phoenix/PhoenixTypes.h"

namespace TarvoskCloud {

class WebsocketAdapter final : public ::Phoenix::IWebsocket {
 public:
  WebsocketAdapter(std::unique_ptr<::Engine::WebSocket> ws, ::Phoenix::WebsocketConfiguration config);
  ~WebsocketAdapter() override;

  // Starts connecting without waiting.
  void Connect() override;
  // Frames go out in the order sent; one sent while not open is dropped.
  void Send(const std::string& text) override;
  // A normal close, whatever code and reason are given.
  void Close(std::optional<uint16_t> code, std::optional<std::string> reason) override;

  ::Engine::WebSocket& Socket() { return *ws_; }

 private:
  std::unique_ptr<::Engine::WebSocket> ws_;
  ::Phoenix::WebsocketConfiguration config_;
};

class WebsocketFactory final : public ::Phoenix::IWebsocketFactory {
 public:
  std::unique_ptr<::Phoenix::IWebsocket> Build(::Phoenix::WebsocketConfiguration config) override;
};

}  // namespace TarvoskCloud
