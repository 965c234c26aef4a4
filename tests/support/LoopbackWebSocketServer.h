#pragma once
// An in-process WebSocket (ws or wss) server on 127.0.0.1 with an ephemeral
// port. By default it echoes every text frame; tests and protocol fakes can
// replace the message handler, push frames, and close or drop connections.
// Handlers run on the server's own thread, one at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/StdFunction.h"
#include "tests/support/LoopbackHttpServer.h"

namespace TestSupport {

struct WebSocketHandshake {
  std::string target;  // path and query of the upgrade request
  HeaderList headers;
  std::optional<std::string> Header(std::string_view name) const;
};

// One accepted connection. Safe to use from any thread; calls after the
// connection ended do nothing.
class WebSocketPeer {
 public:
  virtual ~WebSocketPeer() = default;
  virtual void Send(std::string text) = 0;
  // Sends a close frame with this code and reason (after frames queued before).
  virtual void Close(uint16_t code, std::string reason) = 0;
  // Cuts the TCP connection without a close frame.
  virtual void Drop() = 0;
  virtual const WebSocketHandshake& Handshake() const = 0;
  virtual uint64_t Id() const = 0;
};

class LoopbackWebSocketServer {
 public:
  struct Options {
    bool tls = false;
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
  };
  using MessageHandler = std::function<void(WebSocketPeer&, const std::string&)>;
  using OpenHandler = std::function<void(WebSocketPeer&)>;
  // 0 accepts the upgrade; anything else refuses it with that HTTP status.
  using UpgradeCheck = std::function<int(const WebSocketHandshake&)>;

  LoopbackWebSocketServer();
  explicit LoopbackWebSocketServer(Options options);
  ~LoopbackWebSocketServer();
  LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
  LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

  // Set before Start. The default message handler echoes the frame back.
  void OnMessage(MessageHandler handler);
  void OnOpen(OpenHandler handler);
  void OnUpgrade(UpgradeCheck check);
  // When not 0, upgrade requests are refused with this HTTP status.
  void SetRefuseStatus(int status);

  void Start();
  void Stop();

  uint16_t Port() const { return port_; }
  // "ws://127.0.0.1:<port>" + pathAndQuery (or wss).
  std::string Url(std::string_view pathAndQuery = "/") const;

  // Every text frame received, over all connections, in arrival order.
  std::vector<std::string> Messages() const;
  size_t MessageCount() const;
  std::vector<WebSocketHandshake> Handshakes() const;
  size_t PingCount() const;
  // Close codes received from clients, in arrival order.
  std::vector<uint16_t> CloseCodes() const;
  // Connections whose handshake succeeded and that have not ended.
  std::vector<std::shared_ptr<WebSocketPeer>> Peers() const;
  size_t OpenCount() const { return Peers().size(); }

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  uint16_t port_ = 0;
};

}  // namespace TestSupport
