#pragma once
// The clan view's chat panel: for now its chats (one per clan channel) and
// the entries it shows, as texts. Drawing and sending come with the clans'
// chat. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class ClanViewChatController : public ::Engine::Behaviour {
 public:
  void ClearAllChats() { chats.clear(); }
  void ClearEntries() { entries.clear(); }

  // Remembers a PvP result for the chat to post once the clan view is up
  // again (the fight scene has none). Debt: posting comes with the clans'
  // chat.
  static void SetToSendPvPFightResultMessage(const std::string& winner, const std::string& loser) {
    pvpResultWinner = winner;
    pvpResultLoser = loser;
  }
  static inline std::string pvpResultWinner;
  static inline std::string pvpResultLoser;
  static inline ::Engine::RunWide runWide_{pvpResultWinner, pvpResultLoser};

  std::vector<std::string> chats;
  std::vector<std::string> entries;
};

}  // namespace Quenthal
