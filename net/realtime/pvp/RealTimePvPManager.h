#pragma once
// The real-time PvP session: connects the real-time layer to a room, swaps
// the two heroes and names, lets the room's master pick the arena, starts
// the fight on both devices at one shared moment, and hands over to the
// fight's synchronisation once the countdown starts. A quick match that has
// no live opponent within "_GAME_MATCHMAKING_TIME_TO_FORCE_BOT" seconds is
// cancelled silently and becomes a bot fight. It owns the search overlay.
//
// Hand-shake, on both devices (ids in RealTimePVP_MessageEnum):
//   - the frame the room first holds two players: PLAYER_DATA to the other
//     (the hero as one compact record; "id&#^%%!@#nickname");
//   - on PLAYER_DATA: note the opponent, answer READY (the master's carries
//     its arena choice, the other's 0); a room below two clears the ready
//     flag;
//   - the master, holding both records and a READY, starts the match; both
//     load the fight scene on the start-game event;
//   - in the fight the other device sends INGAME_READY; the master answers
//     START_INGAME_COUNTER to all, itself included, and both count down.
// It lives on "VARNManagers" for the whole run, so the last two messages
// reach it in the fight scene. Instance is set when created and cleared
// when destroyed. Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "balance/types/EnumClass.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "net/cloud/matchmaking/MatchData.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/NetworkValue.h"
#include "net/realtime/NetworkingTypes.h"
#include "net/realtime/kit/Region.h"
#include "net/realtime/pvp/PvpSearchOverlay.h"

namespace Engine {
class UIItem;
}

namespace Quenthal {


class RealTimePvPManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<RealTimePvPManager> {
 public:
  using NetworkValue = ::Orvandel::Networking::NetworkValue;
  // Between a player id and a nickname in one text (the chat's mark too).
  static constexpr const char* IdAndNameSeparator = "&#^%%!@#";
  static constexpr const char* GameName = "Zuli Vant 2";
  static constexpr const char* GameVersion = "1.0";

  RealTimePvPManager() = default;
  ~RealTimePvPManager() override;

  // ---- fields ----
  bool isReadyMessageReceived = false;
  bool isGameStarted = false;
  int32_t lastPlayerAmount = 0;
  ::Engine::Handle<PvpSearchOverlay> containerSearch;
  ::Engine::Handle<::Engine::UIItem> buttonCancel;
  ::Engine::JsonValue myJson;
  // The master role of a bot quick match.
  static inline bool forcedIsMasterClient = false;
  bool breakForceBot = false;
  bool forceBotIsRunning = false;

  // ---- the fight's side, filled by the fight scene ----
  // The fight's countdown. filled by GameManager while it lives
  static inline NeighbourSlot<void()> StartCounter;
  // The clan chat drops its pending friendly-fight posts; the clan views
  // hide at once. filled in game/FightServicesRealtime from the clan screens
  static inline NeighbourSlot<void()> RemoveBattleMessages;
  static inline NeighbourSlot<void()> HideClanViews;
  // The hub's hero model of that class as a character record: the hero as
  // it fights, its worn pieces included. Null when the hub has none.
  // filled in game/FightServicesRealtime from the hub's hero models
  static inline NeighbourSlot<::Engine::JsonValue(EnumClass heroClass)> HubHeroRecord;
  // The record of the hero chosen for PvP as the opponent must see it: the
  // hub's model, else the roster's stored record.
  static ::Engine::JsonValue PvpHeroRecord();
  // A cancel during the quick-fight lesson points the lesson's hand and
  // mentor at the quick-match button again. Empty: nothing yet (the
  // quick-fight lesson's hub hand comes with the tutorial's hub steps).
  static inline NeighbourSlot<void()> PointAtQuickMatchAgain;

  // ---- operations ----
  // A clan chat's friendly fight: the named room, or any room when empty.
  void Connect(const std::string& region, const std::string& roomName);
  // A cloud match (or an accepted challenge): its room and region, with the
  // bot fallback unless it is a friend's.
  void StartConnection(const ::Engine::JsonValue& heroRecord, const TarvoskCloud::Matchmaking::MatchData& match,
                       bool isVsFriend);
  // Shows the overlay, listens to the room, clears the session's flags.
  void SetupConnection();
  // The service's region of a name; none for a name outside the list.
  static std::optional<::Orvandel::Networking::Region> StringToRegion(const std::string& region);
  // offline: always; a bot quick match: forcedIsMasterClient; else the room's.
  static bool IsMasterClient();
  static void SetIsMasterClient(bool value) { forcedIsMasterClient = value; }
  void ToggleLoadingIndicator(bool value, bool waitForOpponent = false);
  static void Disconnect();
  // The player's cancel.
  void CancelSearch();
  // The bot fallback's cancel: nothing visible changes.
  void silentCancel();
  void GlobalUnloadNetworkEvents() { unloadNetworkEvents(); }
  ::Engine::Routine ForceBotOnFailedConnection();

  // ---- the layer's events ----
  void messageRecived(int32_t id, const NetworkValue& param2, const NetworkValue& param3, const NetworkValue& param4);
  void startGameRecived(::Orvandel::Networking::StartGameMode mode);
  void Disconected(const std::string& reason);
  void initPlayer(const ::Engine::JsonValue& record);
  void initEnemy(const ::Engine::JsonValue& record);

  // The overlay is up.
  bool IsSearching() const {
    const PvpSearchOverlay* search = containerSearch.Get();
    return search && search->isVisible;
  }

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void setupNetworkEvents();
  void unloadNetworkEvents();
  void SendPlayerData();
  void BindCancel(bool bind);

  // The bot fallback's wait, so that a cancel ends it at once.
  ::Engine::RoutineHandle forceBotRoutine_;
  static inline ::Engine::RunWide runWide_{forcedIsMasterClient};
};

}  // namespace Quenthal
