/*
 * Moves rooms through two lists: Join puts a new room in joining_, its Connected event moves it to
 * activeRooms, and its Disconnected event removes it from both. The lists hold shared references,
 * while handlers receive raw pointers and find the room by address. An accepted invitation takes
 * the same path as a direct request.
 */
#include "net/cloud/chat/ChatModule.h"

#include <algorithm>

#include "net/cloud/CloudClient.h"

namespace TarvoskCloud::Chat {
namespace {

using RoomDelegate = ::Engine::Delegate<void(Room*)>;

bool Holds(const std::vector<std::shared_ptr<Room>>& rooms, const Room* room) {
  return std::any_of(rooms.begin(), rooms.end(), [&](const auto& held) { return held.get() == room; });
}

void Erase(std::vector<std::shared_ptr<Room>>& rooms, const Room* room) {
  std::erase_if(rooms, [&](const auto& held) { return held.get() == room; });
}

}  // namespace

ChatModule::~ChatModule() {
  for (const auto& room : activeRooms) room->Disconnected -= RoomDelegate::Bind(this, &ChatModule::OnRoomDisconnected);
  for (const auto& room : joining_) room->Disconnected -= RoomDelegate::Bind(this, &ChatModule::OnRoomDisconnected);
}

void ChatModule::Join(std::shared_ptr<Room> room, const std::string& roomName, std::function<void(Room&)> callback) {
  if (!Client::connectedToServer) return;
  joining_.push_back(room);
  Room* joined = room.get();
  joined->Connected += RoomDelegate(Guard().Wrap([this, callback = std::move(callback)](Room* connected) {
    // A rejoin sends the state again: the room stays listed once.
    if (!Holds(activeRooms, connected)) {
      for (const auto& held : joining_)
        if (held.get() == connected) activeRooms.push_back(held);
      // Erased only after the copy into activeRooms, since joining_ may hold the last reference to
      // the room.
      Erase(joining_, connected);
    }
    // Runs on every Connected, so a rejoin calls it again with the same room.
    if (callback) callback(*connected);
  }));
  joined->Disconnected += RoomDelegate::Bind(this, &ChatModule::OnRoomDisconnected);
  joined->Connect(roomName);
}

void ChatModule::OnRoomDisconnected(Room* room) { Forget(room); }

void ChatModule::Forget(Room* room) {
  // Unsubscribing comes first: an Erase below may drop the last reference held by the lists, and
  // from then on the pointer is only compared.
  room->Disconnected -= RoomDelegate::Bind(this, &ChatModule::OnRoomDisconnected);
  Erase(activeRooms, room);
  Erase(joining_, room);
}

void ChatModule::Disconnect() {
  while (!activeRooms.empty()) {
    // Leaving raises the room's Disconnected, which takes it off the list.
    const std::shared_ptr<Room> room = activeRooms.front();
    room->Leave();
    Erase(activeRooms, room.get());
  }
  // Rooms still joining would never get their state on a new socket.
  for (const std::shared_ptr<Room>& room : std::vector<std::shared_ptr<Room>>(joining_)) {
    room->Disconnected -= RoomDelegate::Bind(this, &ChatModule::OnRoomDisconnected);
    // Leaves the channel itself, not through Room::Leave, so no Disconnected is raised for a room
    // that was not yet listed.
    room->channel.Leave();
  }
  joining_.clear();
}

void ChatModule::AcceptInvitation(size_t index) {
  if (index >= pendingInvitations.size()) return;
  ConnectToRoom(nullptr, pendingInvitations[index].room);
  // The room name above is passed by reference into this invitation, so the erase has to follow
  // the call.
  pendingInvitations.erase(pendingInvitations.begin() + static_cast<std::ptrdiff_t>(index));
}

void ChatModule::RejectInvitation(size_t index) {
  if (index >= pendingInvitations.size()) return;
  pendingInvitations.erase(pendingInvitations.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace TarvoskCloud::Chat
