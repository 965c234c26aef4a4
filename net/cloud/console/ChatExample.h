#pragma once
// The chat sample panel: joins rooms by name on the running chat module,
// shows the selected room's messages and members, sends messages and leaves
// rooms. The nickname is set once the client is connected.

#include <memory>
#include <string>

#include "net/cloud/console/SamplePanel.h"

namespace TarvoskCloud {

namespace Chat {
class Room;
}

class ChatExample : public SamplePanel {
 public:
  std::string userName = "name";
  std::string roomName = "lobby";
  std::string message;
  std::weak_ptr<Chat::Room> selectedRoom;

  void DrawImmediateGui() override;

 protected:
  void OnDestroy() override;

 private:
  void OnConnected();
};

}  // namespace TarvoskCloud
