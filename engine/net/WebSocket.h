#pragma once
// A WebSocket client (ws and wss) for text messages. Connecting, reading and
// writing run on a worker thread of the client; every event is delivered
// through a dispatcher, by default on the main thread of the runtime that was
// current at Connect, in the order things happened.
//
// TLS: the server's certificate chain and host name are always checked; a
// CA file may replace the system's trust store.
//
// Events after Connect: Opened, then MessageReceived / PongReceived, then
// exactly one Closed. A failure raises Error first; Closed then carries 1006
// (no close frame). A close from either side carries the code and reason of
// the peer's close frame. Destroying the client drops the connection and
// raises nothing more.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/MainThreadPort.h"

namespace Engine {

enum class WebSocketState { Idle, Connecting, Open, Closing, Closed };

enum class WebSocketErrorKind {
  InvalidUrl,  // not a ws:// or wss:// address
  Connect,     // host not found, connection refused or lost
  Timeout,     // connect, TLS or upgrade took longer than the limit
  Tls,         // handshake failed or the certificate was refused
  Handshake,   // the server refused the upgrade (Error's status holds its HTTP status)
  Protocol,    // the peer broke the WebSocket protocol
  Other,
};

struct WebSocketError {
  WebSocketErrorKind kind = WebSocketErrorKind::Other;
  std::string message;
  int status = 0;  // HTTP status of a refused upgrade
};

struct WebSocketOptions {
  std::vector<HttpHeader> headers;  // added to the upgrade request
  std::filesystem::path caFile;     // empty: the system's trust store
  int64_t connectTimeoutMs = 30000; // connect, TLS and upgrade, each; also the close handshake
  NetDispatcher dispatcher;         // empty: the current runtime's main thread, taken at Connect
};

// The parts of a ws:// or wss:// address.
struct WebSocketUrl {
  bool secure = false;
  std::string host;    // without brackets for IPv6
  uint16_t port = 0;
  std::string target;  // path and query, at least "/"

  static std::optional<WebSocketUrl> Parse(std::string_view url);
  // The Host header: the host, with the port when it is not the default.
  std::string HostHeader() const;
};

class WebSocket {
 public:
  static constexpr uint16_t NormalClosure = 1000;
  static constexpr uint16_t AbnormalClosure = 1006;

  // A client for this address; nothing happens until Connect.
  static std::unique_ptr<WebSocket> Create(std::string url, WebSocketOptions options = {});
  virtual ~WebSocket() = default;

  // Starts connecting without waiting. From Idle or Closed only.
  virtual void Connect() = 0;
  // Queues one text frame; frames go out in the order queued. False (and
  // nothing sent) when the connection is not open.
  virtual bool Send(std::string text) = 0;
  virtual bool Ping(std::string payload = {}) = 0;
  // Starts the close handshake. During a connect it abandons the attempt:
  // Closed follows with 1006 and no Error.
  virtual void Close(uint16_t code = NormalClosure, std::string reason = {}) = 0;
  virtual WebSocketState State() const = 0;
  virtual const std::string& Url() const = 0;

  Event<> Opened;
  Event<const std::string&> MessageReceived;
  Event<const std::string&> PongReceived;
  Event<const WebSocketError&> Error;
  Event<uint16_t, const std::string&> Closed;
};

}  // namespace Engine
