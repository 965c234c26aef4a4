#pragma once
// The real-time fight's session rules the fight needs: which client is the
// room's master, and the start handshake (the master answers the other
// client's ready message by starting both sides; each side then starts its
// countdown through the fight's entry). Static state; main thread.

#include <cstdint>
#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class RealTimePvPManager {
 public:
  // Answers IsMasterClient in a quick match against a bot.
  static inline bool forcedIsMasterClient = false;
  // The room's master flag as the connection reports it.
  static inline bool isRoomMaster = false;
  // The fight's countdown, filled by the fight scene while it lives. Empty:
  // no fight to start.
  static inline NeighbourSlot<void()> StartCounter;

  // forcedIsMasterClient in a bot match, true in the offline game mode, the
  // room's flag otherwise.
  static bool IsMasterClient();
  // A game message from the room: the master answers a ready message with
  // the start message to all; the start message starts the countdown.
  static void OnGameMessage(int32_t id, const std::string& text);

 private:
  static inline ::Engine::RunWide runWide_{forcedIsMasterClient, isRoomMaster};
};

}  // namespace Quenthal
