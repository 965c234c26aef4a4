#pragma once
// The real-time fight's input switches and the fighters' position
// synchronisation text.
//
// Synchronisation text: the player's fighter x and y, then the opponent's,
// as "x1;y1;x2;y2", each number in the invariant culture's general form
// (point decimals, 7 significant digits: "-123.5;-70;640;-70"). The fight
// fills FighterPositions while it runs (the net layer sits below the fight
// and cannot read its fighters); without it the text is "0;0;0;0".
// Static state; main thread.

#include <optional>
#include <string>

#include "config/NeighbourSlot.h"
#include "net/realtime/CharacterGameInput.h"
#include "engine/core/RunWide.h"
#include "engine/math/Vector2.h"

namespace Quenthal {

class RealTimeInputController {
 public:
  struct SynchronizationPositions {
    Engine::Vector2 player;
    Engine::Vector2 enemy;
  };
  static inline NeighbourSlot<SynchronizationPositions()> FighterPositions;

  static std::string GetSynchronizationData();
  static std::string SynchronizationText(const SynchronizationPositions& positions);

  // A received jump or skill input runs unforced, so the receiving device
  // still tests it (a skill's readiness, for one).
  static inline bool UseDoubleConfirmationOnAction = true;
  // The remote player's fighter counts its skills ready: its own device
  // tested them before it sent the input.
  static inline bool UseByPassSkillCDReadyOnAction = true;
  // The developer's switch: the move buttons keep their held state in their
  // real-time pair instead of the pair the fighter reads.
  static inline bool UseDelayOnMultiplayerInput = false;
  // The remote switch "_GAME_REAL_TIME_PVP_USE_FPS_MOVEMENT", read on first
  // use and kept for the run.
  static bool UseFpsBasedMovement();
  // Local input waits to be confirmed by the real-time layer; running the
  // local player's own input marks it clean.
  static inline bool isNetworkingInputDirty = false;
  // Sends a local fighter's input to the room, unless an earlier one still
  // waits for its echo: then this one is dropped.
  static void AddInput(const CharacterGameInput& input);

 private:
  static inline std::optional<bool> useFpsBasedMovement_;
  static inline ::Engine::RunWide runWide_{UseDoubleConfirmationOnAction, UseByPassSkillCDReadyOnAction,
                                           UseDelayOnMultiplayerInput,
                                           useFpsBasedMovement_,
                                           isNetworkingInputDirty};
};

}  // namespace Quenthal
