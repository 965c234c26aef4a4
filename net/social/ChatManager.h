#pragma once
// The player's private chat rooms, one per friend, joined by the friend's
// room id whenever the friends data is there or changes; a room whose
// friend is gone is dropped (not left). The rooms of the clan, the country
// and the world belong to the chat view, a screen above, which this reaches
// through the slots below. A friend room is handed out only while the cloud
// runs for the stored player. Static state only; main thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/NeighbourSlot.h"
#include "engine/core/RunWide.h"

namespace TarvoskCloud::Chat {
class ChatModule;
class Room;
struct Message;
}  // namespace TarvoskCloud::Chat

namespace Zuli2Social {

class ChatManager {
 public:
  using Room = ::TarvoskCloud::Chat::Room;

  // Joined friend rooms by room id, and those whose join is under way.
  static inline std::map<std::string, std::shared_ptr<Room>> rooms;
  static inline std::vector<std::string> roomsWhileConnect;
  // The cloud connection is up: the chat view may join its rooms.
  static inline bool isReadyToConnectToChats = false;

  // The running chat module; null when the core has none.
  static ::TarvoskCloud::Chat::ChatModule* Module();
  // Nothing to start but the log line: the rooms join on the friends data
  // and the chat view.
  static void Init();
  static void ConnectToServer() {}
  static void ConnectToFriendsRooms();
  static void OnConnectToRoom(const std::string& id, Room& room);
  static void OnMessageReceived(Room& room, const ::TarvoskCloud::Chat::Message& message);
  // Null when the id is not joined or the cloud runs for another account.
  static Room* GetRoom(const std::string& roomId);
  static void Clear();

  // ---- the chat view (ClanViewChatController), a screen above ----
  // Each filled by ClanViewChatController while it lives.
  static inline ::Quenthal::NeighbourSlot<void()> ClearAllChats;  // filled by the chat view
  static inline ::Quenthal::NeighbourSlot<void(bool initAlsoFriends)> SetupChatListener;  // filled by the chat view
  static inline ::Quenthal::NeighbourSlot<void()> ForceRefreshIndicators;  // filled by the chat view
  static inline ::Quenthal::NeighbourSlot<void(Room& room, bool forced)> ShowMessages;  // filled by the chat view

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{rooms, roomsWhileConnect, isReadyToConnectToChats};

 private:
  // The rooms whose messages reach OnMessageReceived.
  static inline std::vector<std::weak_ptr<Room>> listened_;
  static inline ::Engine::RunWide listenedRunWide_{listened_};
};

}  // namespace Zuli2Social
