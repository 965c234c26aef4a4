#pragma once
// The real-time PvP session's manager, as far as the hub and the fight need
// it: it exists only while a real-time session runs, and its search screen
// tells whether the player is waiting for an opponent. Its class-wide part
// is the session's rules: which client is the room's master, and the start
// handshake (the master answers the other client's ready message by
// starting both sides; each side then starts its countdown through the
// fight's entry). The session itself comes with the real-time networking.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "net/realtime/EffectRollsText.h"
#include "net/realtime/NetworkValue.h"

namespace Quenthal {

class RealTimePvPManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<RealTimePvPManager> {
 public:
  RealTimePvPManager() = default;

  // Answers IsMasterClient in a quick match against a bot.
  static inline bool forcedIsMasterClient = false;
  // The room's master flag as the connection reports it.
  static inline bool isRoomMaster = false;
  // The fight's countdown, filled by the fight scene while it lives. Empty:
  // no fight to start.
  static inline NeighbourSlot<void()> StartCounter;
  // The live opponent's effect rolls of its hit on the player, filled by
  // the fight scene while it lives.
  static inline NeighbourSlot<void(const EffectRollsText::Rolls&)> OpponentEffectRolls;
  // forcedIsMasterClient in a bot match, true in the offline game mode, the
  // room's flag otherwise.
  static bool IsMasterClient();
  // A game message from the room: the master answers a ready message with
  // the start message to all; the start message starts the countdown; the
  // effect-rolls message goes to the fight (a text that does not read as
  // rolls is logged and dropped).
  static void OnGameMessage(int32_t id, const std::string& text);
  // Hears the room's game messages (the text is their first value); once
  // is enough, as the handler keeps nothing of a fight.
  static void ListenToRoom();
  static void OnRoomMessage(int32_t id, const ::Orvandel::Networking::NetworkValue& text,
                            const ::Orvandel::Networking::NetworkValue&, const ::Orvandel::Networking::NetworkValue&);

  // Closes the real-time connection. Debt: no connection exists yet; the
  // requests are counted for the real-time client to come and for tests.
  static void Disconnect() { ++disconnectRequests; }
  static inline int32_t disconnectRequests = 0;

  // The search overlay over the hub, shown (waiting for a live opponent or
  // not) or hidden. Debt: shown by the search screen to come; until then
  // its state is kept for it and for tests.
  static void ToggleLoadingIndicator(bool value, bool waitForOpponent = false) {
    loadingIndicatorShown = value;
    loadingIndicatorWaitsForOpponent = value && waitForOpponent;
  }
  static inline bool loadingIndicatorShown = false;
  static inline bool loadingIndicatorWaitsForOpponent = false;
  // Prepares the live connection (and shows the overlay). Debt: counted
  // until the real-time client comes.
  static void SetupConnection() {
    ++setupConnectionRequests;
    ToggleLoadingIndicator(true);
  }
  static inline int32_t setupConnectionRequests = 0;

  // The opponent search screen.
  ::Engine::Handle<::Engine::GameObject> containerSearch;

  // The search screen exists and is shown.
  bool IsSearching() const {
    const ::Engine::GameObject* search = containerSearch.Get();
    return search && search->ActiveInHierarchy();
  }

 private:
  static inline ::Engine::RunWide runWide_{forcedIsMasterClient, isRoomMaster, disconnectRequests,
                                           loadingIndicatorShown, loadingIndicatorWaitsForOpponent,
                                           setupConnectionRequests};
};

}  // namespace Quenthal
