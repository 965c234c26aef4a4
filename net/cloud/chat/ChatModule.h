#pragma once
// The cloud chat: rooms joined on request by name, as a plain Room or a
// ClanRoom. A room is listed in activeRooms once its state arrived (once,
// also when a rejoin sends the state again) and leaves the list when it is
// left; a disconnect leaves every room. While the client is disconnected a
// request does nothing and its callback never runs. Main thread.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/StdFunction.h"
#include "net/cloud/TarvoskCloudModule.h"
#include "net/cloud/chat/ClanRoom.h"
#include "net/cloud/chat/Room.h"

namespace TarvoskCloud::Chat {

class ChatModule : public TarvoskCloudModule {
 public:
  ~ChatModule() override;

  std::vector<std::shared_ptr<Room>> activeRooms;
  std::vector<Invitation> pendingInvitations;

  // T is Room or ClanRoom. An active room of that name and kind is handed
  // to the callback at once; otherwise a new room joins, and the callback
  // runs with it when its state arrives.
  template <class T>
  void ConnectToRoom(std::function<void(T&)> callback, const std::string& roomName) {
    for (const std::shared_ptr<Room>& room : activeRooms) {
      if (room->name != roomName) continue;
      if (T* typed = dynamic_cast<T*>(room.get())) {
        if (callback) callback(*typed);
        return;
      }
      break;
    }
    auto room = std::make_shared<T>();
    std::function<void(Room&)> onConnected;
    if (callback) onConnected = [callback = std::move(callback)](Room& connected) { callback(static_cast<T&>(connected)); };
    Join(std::move(room), roomName, std::move(onConnected));
  }
  void ConnectToRoom(std::function<void(Room&)> callback, const std::string& roomName) {
    ConnectToRoom<Room>(std::move(callback), roomName);
  }

  void OnInvitationReceived(const Invitation& invitation) { pendingInvitations.push_back(invitation); }
  void AcceptInvitation(size_t index);
  void RejectInvitation(size_t index);

  // Rooms are joined only on request.
  void Connect() override {}
  void Disconnect() override;

 private:
  void Join(std::shared_ptr<Room> room, const std::string& roomName, std::function<void(Room&)> callback);
  void OnRoomDisconnected(Room* room);
  void Forget(Room* room);

  // Rooms whose state has not arrived yet.
  std::vector<std::shared_ptr<Room>> joining_;
};

}  // namespace TarvoskCloud::Chat
