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

  // Debt: the chat view's issue attaches the room listeners, posts the
  // joined-the-clan message and leaves the clan room; until then the asks
  // are kept.
  void SetupChatListener(bool initAlsoFriends) {
    listening = true;
    listensAlsoFriends = initAlsoFriends;
  }
  void SetToSendJoinedClanMessage() { sendJoinedClanMessage = true; }
  void ClearClanChatRoom() { clanRoom.clear(); }
  bool listening = false;
  bool listensAlsoFriends = false;
  bool sendJoinedClanMessage = false;
  // The clan's chat room; empty when none is joined.
  std::string clanRoom;
};

}  // namespace Quenthal
