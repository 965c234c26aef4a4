/*
 * Hooks into Room's message flow twice, as the custom listener for "clan_message" and as a handler
 * of MessageRemoved, to keep clanMessages in step with the room's own list.
 */
#include "net/cloud/chat/ClanRoom.h"

#include <algorithm>
#include <optional>

namespace TarvoskCloud::Chat {

void ClanRoom::OnConnect() {
  AttachListener<ClanMessageData>("clan_message", ::Engine::Delegate<void(const MessageOf<ClanMessageData>&)>::Bind(
                                                      this, &ClanRoom::OnClanMessageReceived));
  MessageRemoved += ::Engine::Delegate<void(const Message&)>::Bind(this, &ClanRoom::OnClanMessageRemoved);
}

void ClanRoom::OnClanMessageReceived(const MessageOf<ClanMessageData>& message) {
  clanMessages.push_back(message);
  const MessageOf<ClanMessageData> received = message;
  ClanMessageReceived.Raise(received);
}

void ClanRoom::OnClanMessageRemoved(const Message& message) {
  const auto found = std::find_if(clanMessages.begin(), clanMessages.end(),
                                  [&](const Message& clan) { return clan.timestamp == message.timestamp; });
  std::optional<MessageOf<ClanMessageData>> removed;
  if (found != clanMessages.end()) {
    // Moved out before the erase, so the pointer raised below stays valid while handlers run, even
    // if they change clanMessages; it ends with this call.
    removed = std::move(*found);
    clanMessages.erase(found);
  }
  ClanMessageRemoved.Raise(removed ? &*removed : nullptr);
}

}  // namespace TarvoskCloud::Chat
