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
//
// It also plays the cloud services the modules speak to, answering every
// push of theirs "ok" (CloudChannelServerServices.cpp):
//  - "mm": "match" gets "opponent_found" after the request's "timeout"
//    seconds (0: at once, the opponent a bot, id "bot"; else the scripted
//    player "opponent"); "cancel" drops a search still waiting; "invite"
//    gets "invitation_sent" (the friend plays along), "cancel_invitation"
//    "invitation_canceled".
//  - "game_room": "matchdata" on join (the room's two players), "start_game"
//    once "ready" came.
//  - "mailbox": "update_mailbox" on every join; "send_message" delivers the
//    mail (a "new_message" on the receiver's topic), and removals, read
//    marks and block list changes are kept and answered with their event.
//  - "friends": "refreshed" and "update_points" on join (as seeded, else
//    empty), and each push answered with the event it leads to.
//  - "room": "room_state" on join (as seeded, else empty); "send_message" is
//    kept and echoed to every member as "new_message" with a millisecond
//    timestamp, "remove_message" answered with "message_removed".

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

  // What the services hold for a user or a room, as JSON texts of their
  // payloads: the mailbox ("update_mailbox"), the friends data
  // ("refreshed") and points ("update_points"), a chat room's state. A list
  // left out is held empty; a text that is not an object, or gives a list
  // as anything but an array, is refused (false) and nothing changes.
  [[nodiscard]] bool SeedMailbox(const std::string& userId, const std::string& mailboxJson);
  [[nodiscard]] bool SeedFriends(const std::string& userId, const std::string& refreshedJson,
                                 const std::string& pointsJson);
  [[nodiscard]] bool SeedRoom(const std::string& room, const std::string& stateJson);
  // While set, the services take pushes of this event without acting on
  // them, and a join sends no frame of this event (the test sends its own).
  void Silence(const std::string& event, bool silent);

 private:
  // Frames a service sends after its reply: to the peer that asked, or to
  // every peer; now or after a delay (cancelled by `key`).
  struct Outgoing {
    std::string text;
    bool toAll = false;
    double delaySeconds = 0;
    std::string key;
  };
  struct Delayed {
    std::chrono::steady_clock::time_point due;
    uint64_t peer = 0;
    std::string text;
    std::string key;
  };
  // Holds a seed under `key` once it passes (see the seeds above).
  bool KeepSeed(std::map<std::string, Engine::JsonValue>& held, const std::string& key, const std::string& json,
                const char* emptyJson);
  static std::string FrameText(const std::string& topic, const std::string& event, const std::string& payloadJson,
                               const std::string& ref);
  void OnFrame(WebSocketPeer& peer, const std::string& text);
  // The service answers: true when the frame is one of theirs. Called with
  // the lock held.
  bool ServeJoin(WebSocketPeer& peer, const Frame& frame, std::vector<Outgoing>& out);
  bool ServePush(WebSocketPeer& peer, const Frame& frame, std::string& response, std::vector<Outgoing>& out);
  void SendOut(WebSocketPeer& peer, std::vector<Outgoing> out);
  void RunDelayed();
  std::string NextTimestamp();
  void Reply(WebSocketPeer& peer, const Frame& frame, const std::string& status, const std::string& responseJson);

  Settings settings_;
  mutable std::mutex mutex_;
  std::set<std::string> refusedTopics_, silenced_;
  bool withholdPong_ = false;
  bool holdReplies_ = false;
  std::map<std::string, std::pair<std::string, std::string>> answers_;
  std::vector<std::pair<uint64_t, std::string>> held_;  // peer id, frame
  size_t refused_ = 0;
  std::map<std::string, Engine::JsonValue> mailboxes_, friendsData_, friendsPoints_, rooms_, gameRooms_;
  int64_t lastTimestamp_ = 0;
  int rooms_made_ = 0;
  std::vector<Delayed> delayed_;
  std::condition_variable delayedChanged_;
  bool stopping_ = false;
  std::thread delayedThread_;
  LoopbackWebSocketServer server_;
};

}  // namespace TestSupport
