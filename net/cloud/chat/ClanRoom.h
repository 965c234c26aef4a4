#pragma once
// A clan's chat room: a room that also keeps the clan events the service
// posts in it (custom data of kind "clan_message"), typed, in arrival
// order, and mirrors their removals. Main thread.

#include <vector>

#include "net/cloud/chat/Room.h"

namespace TarvoskCloud::Chat {

class ClanRoom : public Room {
 public:
  ::Engine::Event<const MessageOf<ClanMessageData>&> ClanMessageReceived;
  // Null when the removed message was no clan message.
  ::Engine::Event<const MessageOf<ClanMessageData>*> ClanMessageRemoved;
  std::vector<MessageOf<ClanMessageData>> clanMessages;

 protected:
  void OnConnect() override;
  void OnStateReset() override { clanMessages.clear(); }

 private:
  void OnClanMessageReceived(const MessageOf<ClanMessageData>& message);
  void OnClanMessageRemoved(const Message& message);
};

}  // namespace TarvoskCloud::Chat
