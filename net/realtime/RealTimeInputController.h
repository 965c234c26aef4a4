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

#include <deque>
#include <optional>
#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/RunWide.h"
#include "engine/math/Vector2.h"
#include "net/realtime/CharacterGameInput.h"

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

  // Jumps sent over the network ask for a double confirmation.
  static inline bool UseDoubleConfirmationOnAction = false;
  // The remote player's fighter counts its skills ready: its own device
  // tested them before it sent the input.
  static inline bool UseByPassSkillCDReadyOnAction = true;
  // The remote switch "_GAME_REAL_TIME_PVP_USE_FPS_MOVEMENT", read on first
  // use and kept for the run.
  static bool UseFpsBasedMovement();
  // Local input waits to be confirmed by the real-time layer; running the
  // local player's own input marks it clean.
  static inline bool isNetworkingInputDirty = false;
  // Sends the local player's input to the room, unless its last input still
  // waits for the room's echo (then this one is dropped). Debt: with no
  // real-time connection yet the inputs are only kept (the last
  // SentInputsKept, oldest first) for the real-time client and for tests.
  static void AddInput(const CharacterGameInput& input);
  static const std::deque<CharacterGameInput>& SentInputs() { return sentInputs_; }
  static constexpr size_t SentInputsKept = 16;

 private:
  static inline std::optional<bool> useFpsBasedMovement_;
  static inline std::deque<CharacterGameInput> sentInputs_;
  static inline ::Engine::RunWide runWide_{UseDoubleConfirmationOnAction, UseByPassSkillCDReadyOnAction,
                                           useFpsBasedMovement_,
                                           isNetworkingInputDirty, sentInputs_};
};

}  // namespace Quenthal
