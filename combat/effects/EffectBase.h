#pragma once
// A status effect on a fighter, as the fight HUD lists it: its running id,
// its sign and its kind. The effect's clock, ticks and removal come with the
// effect kinds (debt: this is the least form the HUD and death need). Main
// thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

// The kinds; also the key of the effects factory's templates.
enum class EnumEffect : int32_t {
  Bleeding = 0,
  LethalPoison = 1,
  Cleanse = 2,
  HPRegen = 3,
  Heal = 4,
  Slow = 5,
  Stun = 6,
  Rage = 7,
  ElectricField = 8,
  BleedingPreciseBlow = 9,
  Whirldwind = 10,
  Freeze = 11,
  BoostedDamage = 12,
  BoostedHP = 13,
  FireField = 14,
  Aura = 15,
  PoisonBubbles = 16,
  Lightning = 17,
  IceBullet = 18,
  Count = 19,
};

// Negative effects are the ones that cleansing and the target's death remove.
enum class EnumEffectType : int32_t { Positive = 0, Negative = 1, None = 2 };

class EffectBase : public ::Engine::Behaviour {
 public:
  // Given by the target's HUD list when the effect registers.
  int32_t ID = 0;
  EnumEffectType EffectType = EnumEffectType::None;
  EnumEffect Effect = EnumEffect::Count;

  // Ends the effect from outside or inside: it leaves the target's HUD list
  // and, with forceDestroy, its object goes at once.
  virtual void EffectFinished(bool updateTimer, bool forceDestroy);
};

}  // namespace Quenthal
