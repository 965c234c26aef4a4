#pragma once
// The clan view's chat panel: for now its chats (one per clan channel) and
// the entries it shows, as texts. Drawing and sending come with the clans'
// chat. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class ClanViewChatController : public ::Engine::Behaviour {
 public:
  void ClearAllChats() { chats.clear(); }
  void ClearEntries() { entries.clear(); }

  std::vector<std::string> chats;
  std::vector<std::string> entries;
};

}  // namespace Quenthal
