#pragma once
// The real-time game messages, the whole set (ids 0 to 16), and the names
// the fighters send them by. Each carries its values as texts, described
// where they are written (the session's hand-shake in
// pvp/RealTimePvPManager.h, the fight's records in combat/realtime/).

#include <cstdint>

namespace Quenthal {

enum class RealTimePVP_MessageEnum : int32_t {
  PLAYER_DATA = 0,
  READY = 1,
  BUTTON_A_PRESSED = 2,
  BUTTON_A_RELEASED = 3,
  BUTTON_B_PRESSED = 4,
  BUTTON_LEFT = 5,
  BUTTON_RIGHT = 6,
  BUTTON_LEFTRIGHT_RELEASED = 7,
  // Not sent: skills travel as timed inputs.
  BUTTON_SKILL1_PRESSED = 8,
  BUTTON_SKILL2_PRESSED = 9,
  BUTTON_SKILL3_PRESSED = 10,
  SYNCHRONIZATION_DATA = 11,
  DAMAGE_DATA = 12,
  EFFECTS_DATA = 13,
  INGAME_READY = 14,
  START_INGAME_COUNTER = 15,
  DODGE_DATA = 16,
};

constexpr int32_t MessageId(RealTimePVP_MessageEnum id) { return static_cast<int32_t>(id); }

struct GameMessages {
  static constexpr int32_t AttackPressedMessage = MessageId(RealTimePVP_MessageEnum::BUTTON_A_PRESSED);
  static constexpr int32_t AttackReleasedMessage = MessageId(RealTimePVP_MessageEnum::BUTTON_A_RELEASED);
  static constexpr int32_t JumpMessage = MessageId(RealTimePVP_MessageEnum::BUTTON_B_PRESSED);
  static constexpr int32_t MoveLeftMessage = MessageId(RealTimePVP_MessageEnum::BUTTON_LEFT);
  static constexpr int32_t MoveRightMessage = MessageId(RealTimePVP_MessageEnum::BUTTON_RIGHT);
  static constexpr int32_t MoveReleasedMessage = MessageId(RealTimePVP_MessageEnum::BUTTON_LEFTRIGHT_RELEASED);
  static constexpr int32_t DamageRecordMessage = MessageId(RealTimePVP_MessageEnum::DAMAGE_DATA);
  static constexpr int32_t EffectRollsMessage = MessageId(RealTimePVP_MessageEnum::EFFECTS_DATA);
  static constexpr int32_t DodgeMessage = MessageId(RealTimePVP_MessageEnum::DODGE_DATA);
  // The fight's start: the device that is not the room's master is in its
  // fight scene; the master starts both countdowns.
  static constexpr int32_t ReadyMessage = MessageId(RealTimePVP_MessageEnum::INGAME_READY);
  static constexpr int32_t StartMessage = MessageId(RealTimePVP_MessageEnum::START_INGAME_COUNTER);
};

}  // namespace Quenthal
