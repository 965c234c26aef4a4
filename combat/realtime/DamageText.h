#pragma once
// The text of one hit as the attacker's device sends it to its peer:
//
//   <hit record>@<the victim's health after the hit>@<position text>
//
// The hit record is 20 fields joined by ";", in this order: damage,
// isCritical, damageColor, isStrong, direction, doHurtAnimation,
// shouldIncreaseCombo, xVelocityMultiplier, yVelocityMultiplier, useReflect,
// noHurtAnimationWhenLaying, increaseAIComboCounter, bypassBlock,
// isFromProjectile, isFromChargeOrNova, alternative_attack,
// avoidHurtAnimation, isWarriorFromJumpAttack, isFromArcherMele, freezeTime
// (an older peer stops after field 18: no freeze). Numbers are written in
// the general form with point decimals; a reader also takes a decimal
// comma. Booleans are "True"/"False" (read in any case), the colour 8
// upper-case hex digits (RGBA; 6 digits read as opaque).
//
// The attacker decides the victim's health, so a record the reader cannot
// trust is refused whole: fewer than 19 fields, or a health part that is no
// finite number. The direction is read within -1..1, the push multipliers
// within -10..10 and the freeze up to 10 s; a freeze of no positive time is
// none. Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "combat/fighters/GotDamageOptions.h"

namespace Quenthal {

// The damage and the hit's flags as the attacker's device applied them.
// Of the flags, the record carries fields 1 to 18 above; the freeze time is
// none in a record of 19 fields.
struct HitRecord {
  float damage = 0;
  GotDamageOptions options;
  std::optional<float> freezeTime;
};

class DamageText {
 public:
  struct Message {
    HitRecord hit;
    float health = 0;
    std::string position;
  };
  // The reason a text was refused.
  enum class Refusal { TooFewFields, HealthNotANumber };

  static std::string Write(const HitRecord& hit, float health, std::string_view position);
  // The message, or why it is refused (refusal set, message empty).
  static std::optional<Message> Read(std::string_view text, Refusal* refusal = nullptr);

  // A number of a peer's text: decimal comma or point, any standard form;
  // an integer form as the fallback. None when neither reads.
  static std::optional<float> Number(std::string_view text);
};

}  // namespace Quenthal
