/*
 * Draws the chat sample in immediate mode: each pass reads the connection state, the chat module
 * and its rooms afresh and acts on taps at once. Before the connection, a tap starts the client
 * and hooks OnConnected, which sets the typed name and unhooks itself. Afterwards the room tabs
 * come from the module's active rooms, while the panel holds just a weak pointer to the selected
 * one. Joining ends in a callback that sets that pointer.
 */
#include "net/cloud/console/ChatExample.h"

#include <vector>

#include "core/Core.h"
#include "engine/core/Handle.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/chat/ChatModule.h"
#include "net/cloud/console/TestUserId.h"

namespace TarvoskCloud {
namespace {

using ::Engine::GUI;

// The user id "system" replaces the text altogether. Without a sender record the user id stands in
// for the name and the status reads offline.
std::string Line(const Chat::Message& message) {
  if (message.user_id == "system") return "system message";
  const std::string name = message.sender ? message.sender->name : message.user_id;
  const char* status = message.sender && message.sender->status == User::Status::online ? "online" : "offline";
  return name + " (" + status + "):\t" + message.text;
}

}  // namespace

void ChatExample::OnDestroy() {
  // The client's event outlives the panel, so a binding still waiting for the connection must go
  // with it.
  Client::Connected -= ::Engine::Delegate<void()>::Bind(this, &ChatExample::OnConnected);
}

void ChatExample::OnConnected() {
  Client::Connected -= ::Engine::Delegate<void()>::Bind(this, &ChatExample::OnConnected);
  // Reads the field as it stands now, so a name edited after the tap still counts.
  Client::SetUserName(userName);
}

void ChatExample::DrawImmediateGui() {
  if (!Client::connectedToServer) {
    if (GUI::Button(GUI::Thousandths(0, 0, 200, 100), "connect")) {
      userId = TestUserId();
      Client::Init(userId);
      // Another tap before the connection must not name the player twice.
      Client::Connected -= ::Engine::Delegate<void()>::Bind(this, &ChatExample::OnConnected);
      Client::Connected += ::Engine::Delegate<void()>::Bind(this, &ChatExample::OnConnected);
    }
    GUI::Label(GUI::Thousandths(200, 0, 200, 100), "your name");
    userName = GUI::TextField(GUI::Thousandths(400, 0, 400, 100), userName);
    return;
  }
  Chat::ChatModule* module = ::Orvandel::Core::GetService<Chat::ChatModule>();
  if (!module || !module->IsInitialized()) return;
  GUI::Label(GUI::Thousandths(0, 0, 400, 80), "user name: " + userName);
  GUI::Label(GUI::Thousandths(400, 0, 100, 80), "room");
  roomName = GUI::TextField(GUI::Thousandths(500, 0, 300, 80), roomName);
  if (GUI::Button(GUI::Thousandths(800, 0, 200, 80), "connect")) {
    // The room may answer after the panel is gone, hence the handle. The callback gets a plain
    // reference; matching its address in activeRooms finds the shared pointer that selectedRoom
    // needs.
    const ::Engine::Handle<ChatExample> self(this);
    module->ConnectToRoom(
        [self, module](Chat::Room& room) {
          if (ChatExample* panel = self.Get())
            for (const auto& active : module->activeRooms)
              if (active.get() == &room) panel->selectedRoom = active;
        },
        roomName);
  }
  // Keeps the room alive for this pass. It is null when none is selected or the room is gone, and
  // then nothing below the tabs is drawn.
  const std::shared_ptr<Chat::Room> selected = selectedRoom.lock();
  // A copy: leaving changes the list.
  const std::vector<std::shared_ptr<Chat::Room>> rooms = module->activeRooms;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const ::Engine::Rect rect = GUI::Thousandths(static_cast<float>(i) * 200, 80, 200, 80);
    if (rooms[i] == selected) GUI::Label(rect, rooms[i]->name);
    else if (GUI::Button(rect, rooms[i]->name)) selectedRoom = rooms[i];
  }
  if (!selected) return;
  if (GUI::Button(GUI::Thousandths(800, 80, 200, 80), "leave room")) {
    selectedRoom.reset();
    selected->Leave();
    return;
  }
  float y = 160;
  for (const Chat::Message& line : selected->messages) {
    GUI::Label(GUI::Thousandths(0, y, 700, 50), Line(line));
    y += 50;
  }
  float userY = 160;
  for (const User& user : selected->users) {
    GUI::Label(GUI::Thousandths(700, userY, 300, 50), user.name);
    userY += 50;
  }
  message = GUI::TextArea(GUI::Thousandths(0, 880, 800, 120), message);
  if (GUI::Button(GUI::Thousandths(800, 880, 200, 120), "send")) {
    selected->SendMessage(message);
    message.clear();
  }
}

}  // namespace TarvoskCloud
