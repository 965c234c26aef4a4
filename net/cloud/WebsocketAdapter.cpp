/*
 * Forwards the engine socket's four events to the callbacks in the Phoenix configuration, and
 * passes connect, send and close on to the socket. The factory wires both ends: it gives the
 * socket a dispatcher that queues its event work in WebsocketSynchronization, then wraps socket
 * and configuration in an adapter that owns them.
 */
#include "net/cloud/WebsocketAdapter.h"

#include "net/cloud/WebsocketSynchronization.h"

namespace TarvoskCloud {

WebsocketAdapter::WebsocketAdapter(std::unique_ptr<::Engine::WebSocket> ws, ::Phoenix::WebsocketConfiguration config)
    : ws_(std::move(ws)), config_(std::move(config)) {
  // The WebSocket's dispatcher already brings these to the main thread
  // through the queue; the WebSocket raises nothing once it is destroyed,
  // and it goes with this adapter.
  ws_->Opened += ::Engine::Delegate<void()>([this] {
    // The callbacks are optional, here and in the three handlers below; calling an empty
    // std::function would throw std::bad_function_call.
    if (config_.onOpenCallback) config_.onOpenCallback(*this);
  });
  ws_->Closed += ::Engine::Delegate<void(uint16_t, const std::string&)>([this](uint16_t code, const std::string& reason) {
    if (config_.onCloseCallback) config_.onCloseCallback(*this, code, reason);
  });
  ws_->Error += ::Engine::Delegate<void(const ::Engine::WebSocketError&)>([this](const ::Engine::WebSocketError& error) {
    if (config_.onErrorCallback) config_.onErrorCallback(*this, error.message);
  });
  ws_->MessageReceived += ::Engine::Delegate<void(const std::string&)>([this](const std::string& data) {
    if (config_.onMessageCallback) config_.onMessageCallback(*this, data);
  });
}

WebsocketAdapter::~WebsocketAdapter() = default;

void WebsocketAdapter::Connect() { ws_->Connect(); }

void WebsocketAdapter::Send(const std::string& text) { ws_->Send(text); }

void WebsocketAdapter::Close(std::optional<uint16_t>, std::optional<std::string>) { ws_->Close(); }

std::unique_ptr<::Phoenix::IWebsocket> WebsocketFactory::Build(::Phoenix::WebsocketConfiguration config) {
  ::Engine::WebSocketOptions options;
  options.dispatcher = [](std::function<void()> work) { WebsocketSynchronization::Queue(std::move(work)); };
  // The address is read here, before the next line moves the configuration into the adapter.
  auto ws = ::Engine::WebSocket::Create(config.uri, std::move(options));
  return std::make_unique<WebsocketAdapter>(std::move(ws), std::move(config));
}

}  // namespace TarvoskCloud
