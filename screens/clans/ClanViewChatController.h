#pragma once
// The clan side panel's chat view: for now its chats (one per clan channel),
// the entries it shows, as texts, and what it is asked to do. Drawing and
// sending come with the clans' chat. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "screens/clans/ClanView.h"

namespace Quenthal {

class ClanViewChatController : public ClanView {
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

  // Debt: the chat view's issue opens and reloads the view, attaches the
  // room listeners, posts the joined, left and fight-result messages,
  // switches the filter, shows a room's messages and leaves the clan room;
  // until then the asks are kept.
  void Show(Callback callback = {}) override {
    ++shows;
    ClanView::Show(callback);
  }
  void ReloadView() override { ++reloads; }
  void SetupChatListener(bool initAlsoFriends) {
    listening = true;
    listensAlsoFriends = initAlsoFriends;
  }
  void SetToSendJoinedClanMessage() { sendJoinedClanMessage = true; }
  // The text: the top damage dealers' ids and damage, joined by "$".
  void SetToSendFightResultMessage(const std::string& text) {
    fightResultMessage = text;
    sendFightResultMessage = true;
  }
  void SendLeftMessage() { justJoinedOrLeft = true; }
  void RemoveBattleMessages() { ++battleMessageRemovals; }
  void ClickFilterClanGlobal() { clanFilterChosen = true; }
  // The room whose messages to show; none for the current one.
  void ShowMessages_TarVoskCloud(const std::optional<std::string>& room = std::nullopt) {
    ++roomShows;
    shownRoom = room;
  }
  void ClearClanChatRoom() { clanRoom.clear(); }
  int32_t shows = 0;
  int32_t reloads = 0;
  bool listening = false;
  bool listensAlsoFriends = false;
  bool sendJoinedClanMessage = false;
  bool sendFightResultMessage = false;
  std::string fightResultMessage;
  bool justJoinedOrLeft = false;
  int32_t battleMessageRemovals = 0;
  bool clanFilterChosen = false;
  int32_t roomShows = 0;
  std::optional<std::string> shownRoom;  // the last shown; none: the current one
  // Run once the chat is connected to the clan room (set by the create and
  // join flows).
  std::function<void()> OnConnectedToClanChat;
  // The clan's chat room; empty when none is joined.
  std::string clanRoom;
};

}  // namespace Quenthal
