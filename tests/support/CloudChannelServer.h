#pragma once
// The cloud channel service for tests, over a real WebSocket on 127.0.0.1.
//
// The upgrade must target "/socket/websocket" with the query parameters
// "user_id", "app_id", "r", "auth" in that order: "app_id" the configured
// application id, "r" 16 capital letters, "auth" the lower-case hex MD5 of
// "a:" + app id + ":" + r + ":" + code. Anything else is refused with 403.
//
// It speaks Phoenix Channels in JSON objects: joins are answered ok (or an
// error for a refused topic), leaves and heartbeats ok, "ping" on "health"
// ok with {"pong":true} (or without it, when withheld), and any event the
// test scripted with its reply. Replies can be held and let go. On demand it
// pushes any frame, closes every connection with a code, or drops them.
// Every frame received is recorded, read back as Frames. Safe from any thread.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "tests/support/LoopbackWebSocketServer.h"

namespace TestSupport {

class CloudChannelServer {
 public:
  struct Settings {
    std::string appId = "0";
    std::string code;
  };
  struct Frame {
    std::string topic;
    std::string event;
    Engine::JsonValue payload;
    std::string ref;
    std::string text;  // as received
  };

  CloudChannelServer();
  explicit CloudChannelServer(Settings settings);
  ~CloudChannelServer();
  CloudChannelServer(const CloudChannelServer&) = delete;
  CloudChannelServer& operator=(const CloudChannelServer&) = delete;

  // The endpoint base the client is configured with: "ws://127.0.0.1:<port>".
  std::string Url() const { return server_.Url(""); }

  // A join of this topic is answered with an error.
  void RefuseTopic(const std::string& topic);
  // "ping" on "health" is answered without "pong" while set.
  void WithholdPong(bool withhold);
  // Answers every later push of this event (any topic) with this reply.
  void Answer(const std::string& event, const std::string& status, const std::string& responseJson);
  // Replies are kept back while held; Release sends those kept.
  void HoldReplies(bool hold);
  void Release();

  // Sends one frame to every open connection.
  void Send(const std::string& text);
  void Send(const std::string& topic, const std::string& event, const std::string& payloadJson);
  void CloseAll(uint16_t code, const std::string& reason);
  void DropAll();

  std::vector<Frame> Frames() const;
  // Frames of this event, on this topic when one is given.
  std::vector<Frame> Frames(const std::string& event, const std::string& topic = "") const;
  size_t Count(const std::string& event, const std::string& topic = "") const {
    return Frames(event, topic).size();
  }
  std::vector<WebSocketHandshake> Handshakes() const { return server_.Handshakes(); }
  // Close codes the clients sent, in arrival order.
  std::vector<uint16_t> CloseCodes() const { return server_.CloseCodes(); }
  // Upgrades refused by the check above, in arrival order.
  size_t Refused() const;
  size_t OpenCount() const { return server_.OpenCount(); }

  // Whether an upgrade target passes the check.
  static bool ValidTarget(const std::string& target, const Settings& settings);

 private:
  void OnFrame(WebSocketPeer& peer, const std::string& text);
  void Reply(WebSocketPeer& peer, const Frame& frame, const std::string& status, const std::string& responseJson);

  Settings settings_;
  mutable std::mutex mutex_;
  std::set<std::string> refusedTopics_;
  bool withholdPong_ = false;
  bool holdReplies_ = false;
  std::map<std::string, std::pair<std::string, std::string>> answers_;
  std::vector<std::pair<uint64_t, std::string>> held_;  // peer id, frame
  size_t refused_ = 0;
  LoopbackWebSocketServer server_;
};

}  // namespace TestSupport
