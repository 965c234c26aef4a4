#pragma once
// The game's message numbers on the real-time layer, each with its text
// payload as the first value (the payloads are described where they are
// written).

#include <cstdint>

namespace Quenthal {

struct GameMessages {
  static constexpr int32_t AttackPressedMessage = 2;
  static constexpr int32_t AttackReleasedMessage = 3;
  static constexpr int32_t JumpMessage = 4;
  // The move buttons: left held, right held, both let go.
  static constexpr int32_t MoveLeftMessage = 5;
  static constexpr int32_t MoveRightMessage = 6;
  static constexpr int32_t MoveReleasedMessage = 7;
  // A hit's damage record, its four effect rolls, and a dodge (no payload).
  static constexpr int32_t DamageRecordMessage = 12;
  static constexpr int32_t EffectRollsMessage = 13;
  static constexpr int32_t DodgeMessage = 16;
  // The fight's start handshake: the client that is not the room's master
  // is ready; the master starts both sides' countdowns.
  static constexpr int32_t ReadyMessage = 14;
  static constexpr int32_t StartMessage = 15;
};

}  // namespace Quenthal
