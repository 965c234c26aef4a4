/*
 * Keeps the map of joined friend rooms in step with the friends list. ConnectToFriendsRooms asks
 * the chat module for rooms not yet known and prunes the others; the answer arrives in
 * OnConnectToRoom, which moves the id from roomsWhileConnect to rooms and hooks the message event.
 * Messages go on to the chat view through ShowMessages. Clear leaves listened_ alone, because the
 * handlers stay on the room objects.
 */
#include "net/social/ChatManager.h"

#include <algorithm>
#include <set>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "net/cloud/chat/ChatModule.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/social/CloudAccount.h"
#include "net/social/FriendsManager.h"

namespace Zuli2Social {

using ::TarvoskCloud::Chat::ChatModule;

ChatModule* ChatManager::Module() {
  auto* module = ::Orvandel::Core::GetService<ChatModule>();
  return module && module->IsInitialized() ? module : nullptr;
}

void ChatManager::Init() { ::Orvandel::Log::Info("Social: chat started"); }

void ChatManager::ConnectToFriendsRooms() {
  std::set<std::string> friendRooms;
  if (const auto* friends = FriendsManager::Module()) {
    for (const auto& buddy : friends->friends) {
      const std::string& id = buddy.room_id;
      if (id.empty()) continue;
      // Collected before the known check, so that rooms already joined also survive the pruning at
      // the end.
      friendRooms.insert(id);
      const bool known = rooms.count(id) > 0 ||
                         std::find(roomsWhileConnect.begin(), roomsWhileConnect.end(), id) != roomsWhileConnect.end();
      // Marked only once asked for: a module that starts later still joins it.
      ChatModule* chat = Module();
      if (known || !chat) continue;
      // Noted before the call: a join that completes inside ConnectToRoom then finds its id here
      // to remove.
      roomsWhileConnect.push_back(id);
      chat->ConnectToRoom([id](Room& room) { OnConnectToRoom(id, room); }, id);
    }
  }
  // A room whose friend is gone is forgotten; the module keeps it joined.
  for (auto it = rooms.begin(); it != rooms.end();)
    it = friendRooms.count(it->first) ? std::next(it) : rooms.erase(it);
}

void ChatManager::OnConnectToRoom(const std::string& id, Room& room) {
  // The room must already be owned by a shared_ptr, or this throws.
  std::shared_ptr<Room> held = room.shared_from_this();
  rooms[id] = held;
  // The module keeps a room across a Clear: it is listened to once.
  std::erase_if(listened_, [](const std::weak_ptr<Room>& known) { return known.expired(); });
  // Compares the objects, not the ids: a new Room object for the same id gets its own handler.
  const bool listening = std::any_of(listened_.begin(), listened_.end(),
                                     [&](const std::weak_ptr<Room>& known) { return known.lock() == held; });
  if (!listening) {
    listened_.push_back(held);
    // The room keeps the handler: it cannot outlive the room it names.
    Room* joined = &room;
    room.MessageReceived += ::Engine::Delegate<void(const ::TarvoskCloud::Chat::Message&)>(
        [joined](const ::TarvoskCloud::Chat::Message& message) { OnMessageReceived(*joined, message); });
  }
  roomsWhileConnect.erase(std::remove(roomsWhileConnect.begin(), roomsWhileConnect.end(), id),
                          roomsWhileConnect.end());
  ::Orvandel::Log::Info("Chat: joined " + id);
}

void ChatManager::OnMessageReceived(Room& room, const ::TarvoskCloud::Chat::Message&) {
  ShowMessages.IfPresent(room, false);
}

ChatManager::Room* ChatManager::GetRoom(const std::string& roomId) {
  const auto found = rooms.find(roomId);
  if (found == rooms.end()) return nullptr;
  // The room stays in the map while another account is active; it is just not handed out.
  if (!CloudRunsForThisPlayer()) return nullptr;
  return found->second.get();
}

void ChatManager::Clear() {
  rooms.clear();
  roomsWhileConnect.clear();
}

}  // namespace Zuli2Social
