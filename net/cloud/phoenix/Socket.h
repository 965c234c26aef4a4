#pragma once
// A Phoenix Channels socket over one WebSocket: channels by topic, the
// reference numbering of pushes, a heartbeat on "phoenix" while open, and the
// frames sent before the WebSocket opened, sent once it does. It never
// reconnects by itself: its owner hears the close or the error and decides.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "net/cloud/phoenix/Channel.h"
#include "net/cloud/phoenix/PhoenixTypes.h"

namespace Phoenix {

class Socket : public std::enable_shared_from_this<Socket> {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;

  Socket(std::shared_ptr<IWebsocketFactory> factory, SocketOptions options);
  ~Socket();
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // Opens endpoint + "/websocket?" + the parameters as "k=v" pairs joined
  // by "&", in order, escaped by the form rules.
  void Connect(const std::string& endpoint, const Params& params);
  // Closes the WebSocket with a normal close and raises nothing more; the
  // WebSocket itself is released on a later frame (never inside its event).
  void Disconnect();
  bool IsConnected() const { return open_; }

  std::shared_ptr<Channel> MakeChannel(const std::string& topic,
                                       ::Engine::JsonValue params = ::Engine::JsonValue::MakeObject());

  const SocketOptions& Options() const { return options_; }

  ::Engine::Event<> OnOpen;
  ::Engine::Event<uint16_t, const std::string&> OnClose;
  ::Engine::Event<const std::string&> OnError;
  // Every frame read, as text and as read, before its channel sees it.
  ::Engine::Event<const std::string&, const Message&> OnMessage;

 private:
  friend class Channel;
  friend class Push;
  std::string MakeRef() { return std::to_string(++ref_); }
  void Send(const Message& message);
  void Remove(const Channel& channel);
  IDelayedExecutor* Executor() const { return options_.delayedExecutor.get(); }
  void Log(LogLevel level, const std::string& message) const;

  void ConnectionOpened();
  void ConnectionClosed(uint16_t code, const std::string& reason);
  void ConnectionError(const std::string& message);
  void FrameReceived(const std::string& text);
  void Retire(std::unique_ptr<IWebsocket> ws);
  void ScheduleHeartbeat();
  void StopHeartbeat();

  std::shared_ptr<IWebsocketFactory> factory_;
  SocketOptions options_;
  std::unique_ptr<IWebsocket> ws_;
  bool open_ = false;
  uint64_t ref_ = 0;
  uint32_t heartbeatTimer_ = 0;
  std::vector<std::string> sendBuffer_;
  std::vector<std::shared_ptr<Channel>> channels_;
};

}  // namespace Phoenix
