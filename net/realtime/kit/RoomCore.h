#pragma once
// The relay's rooms, apart from any transport: clients come, send frames
// and go; the core answers with frames through its sink and asks the
// transport to drop a client. The relay program runs it on its network
// thread and InProcessRoomService on the test's thread; one thread only.
//
// Rules: rooms belong to one application id and game version (clients of
// another never meet); actors are numbered from 1 in join order; the master
// is the lowest actor present until one makes itself master; a full room
// refuses "room full"; an empty room closes after its empty time-to-live
// (0: at once); frames are answered in arrival order; a client silent for
// SilenceLimitMs is dropped ("timed out") and its room sees it leave.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/realtime/kit/RoomKit.h"

namespace Orvandel::Networking::Kit {

class RoomCore {
 public:
  static constexpr int64_t SilenceLimitMs = 10000;

  using Send = std::function<void(int32_t client, std::string payload)>;
  // Sends nothing more to the client and closes its link.
  using Drop = std::function<void(int32_t client)>;
  using Log = std::function<void(const std::string&)>;

  RoomCore(Send send, Drop drop, Log log);

  void Opened(int32_t client, int64_t nowMs);
  void Received(int32_t client, std::string_view payload, int64_t nowMs);
  // The link went; the client leaves its room for this reason.
  void Closed(int32_t client, const std::string& reason);
  // Drops the silent clients and closes rooms empty for their time-to-live.
  void Tick(int64_t nowMs);
  // Milliseconds since the relay started, wrapping as a 32-bit int.
  static int32_t ServerTime(int64_t nowMs) { return static_cast<int32_t>(static_cast<uint32_t>(nowMs)); }
  size_t RoomCount() const { return rooms_.size(); }

 private:
  struct Member {
    int32_t client = 0;
    bool inactive = false;
    int64_t inactiveSinceMs = 0;
    Properties properties;
  };
  struct Room {
    std::string app;
    std::string name;
    TypedLobby lobby;
    RoomOptions options;
    std::map<int32_t, Member> members;  // by actor number, so in join order
    int32_t nextActor = 1;
    int32_t chosenMaster = 0;
    int64_t emptySinceMs = -1;
    int64_t serial = 0;  // creation order
    int64_t lastMatchedMs = -1;
  };
  struct Client {
    std::string app;
    bool greeted = false;
    std::string room;  // key of its room, empty outside one
    int32_t actor = 0;
    int64_t lastFrameMs = 0;
    std::set<uint8_t> groups;  // received besides group 0
  };

  void Handle(int32_t client, Client& c, std::string_view payload, int64_t nowMs);
  void Fail(int32_t client, uint8_t operation, int16_t code, const std::string& message);
  void Enter(int32_t client, Client& c, Room& room, int64_t nowMs);
  void Leave(int32_t client, Client& c, const std::string& reason, bool becomeInactive, int64_t nowMs);
  void Kick(int32_t client, const std::string& reason);
  int32_t MasterOf(const Room& room) const;
  void ToRoom(const Room& room, const std::string& payload, int32_t exceptActor = 0);
  Room* Find(const std::string& key);
  static std::string Key(const std::string& app, const std::string& name) { return app + '\n' + name; }

  Send send_;
  Drop drop_;
  Log log_;
  std::map<int32_t, Client> clients_;
  std::map<std::string, Room> rooms_;
  int32_t roomSerial_ = 0;
  int64_t roomsMade_ = 0;
  int64_t nowMs_ = 0;
};

}  // namespace Orvandel::Networking::Kit
