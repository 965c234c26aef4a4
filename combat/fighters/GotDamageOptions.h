#pragma once
// The flags of one hit, apart from the fighter, so the real-time hit record
// (combat/realtime/DamageText.h) carries the same set.

#include "engine/math/Color.h"

namespace Quenthal {

// How a hit lands, beside who dealt it and how much: every flag of a hit
// with the plain blow's value (hurt, combo, reflect and the computer's hit
// count on, the rest off, multipliers 1), so that a caller names only what
// differs.
struct GotDamageOptions {
  bool isCritical = false;
  // The basic damage colour (VARNConstants::DamageColor_Basic).
  Engine::Color damageColor = Engine::Color::white();
  bool isStrong = false;
  // The knock direction, +1 or -1.
  float direction = 1;
  bool doHurtAnimation = true;
  bool shouldIncreaseCombo = true;
  float xVelocityMultiplier = 1;
  float yVelocityMultiplier = 1;
  bool useReflect = true;
  bool noHurtAnimationWhenLaying = false;
  bool increaseAIComboCounter = true;
  bool bypassBlock = false;
  // The hit came in a real-time opponent's damage record.
  bool isFromRealTimePlayer = false;
  bool isFromProjectile = false;
  bool ignoreHurtAudio = false;
  bool isFromChargeOrNova = false;
  bool alternative_attack = false;
  bool avoidHurtAnimation = false;
  bool isWarriorFromJumpAttack = false;
  bool isFromArcherMele = false;
  bool forcedHurt = false;
  float freezeTime = 0;
  bool ignoreReceivedDamageFactor = false;
  bool isFromSkill = false;
};

}  // namespace Quenthal
