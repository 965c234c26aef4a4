// The distance and state tests of the computer opponent and the fighters,
// skill classes and synergies, and the colourful text of GameUtils.

#include <cmath>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/text/Utf8.h"

namespace Quenthal {
namespace {

// A fighter without its rig yet counts as the rig's default class.
EnumClass ClassOf(const CharacterBase& fighter) {
  const SkeletonController* rig = fighter.Skeleton.Get();
  return rig ? rig->Type : EnumClass::WeaponShield;
}

bool WithinDistance(const CharacterBase& from, const CharacterBase& to, float distance, bool onlyX) {
  const float toY = onlyX ? from.Y() : to.Y();
  return VARNUtils::DistanceBetweenPoints(from.X(), to.X(), from.Y(), toY) <= distance;
}

float WeaponDistance(const CharacterBase& fighter, bool isCloseRange) {
  return VARNConstants::MinimumDinstancePerWeapon(ClassOf(fighter), isCloseRange);
}

// Skills the opponent may use both to attack and to defend itself: the
// active skills of the heroes and the enemies' item and talisman skills.
bool IsTwoSidedSkill(int32_t value) {
  switch (static_cast<EnumSkillType>(value)) {
    case EnumSkillType::Charge:
    case EnumSkillType::SuperShot:
    case EnumSkillType::JumpBack:
    case EnumSkillType::ShadowJump:
    case EnumSkillType::Whirldwind:
    case EnumSkillType::Earthquake:
    case EnumSkillType::PowerField:
    case EnumSkillType::Nova:
    case EnumSkillType::ShurikenToss:
    case EnumSkillType::ShadowTeleport:
    case EnumSkillType::BoneSpike:
    case EnumSkillType::LifeDrain:
    case EnumSkillType::Stabs:
    case EnumSkillType::Bash:
      return true;
    default:
      // ItemFall 31 to A_Fury 51, and A_Earthquake 53.
      return (value >= 31 && value <= 51) || value == 53;
  }
}

}  // namespace

bool GameUtils::IsMinimumDistanceReached(const CharacterBase& from, const CharacterBase& to, float distance,
                                         bool onlyX) {
  return WithinDistance(from, to, distance, onlyX);
}

bool GameUtils::IsMinimumDistanceTo_CloseRangeAttackReached(const CharacterBase& from, const CharacterBase& to,
                                                            float scale, bool onlyX) {
  return WithinDistance(from, to, WeaponDistance(from, true) * scale, onlyX);
}

bool GameUtils::IsMinimumDistanceTo_AttackReached(const CharacterBase& from, const CharacterBase& to, float scale) {
  return WithinDistance(from, to, WeaponDistance(from, false) * scale, false);
}

bool GameUtils::IsMinimumDistanceTo_JumpAttackPerformReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, WeaponDistance(from, false) * 0.9f, true);
}

bool GameUtils::IsMinimumDistance_ToJumpOverReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, 350.0f / std::sqrt(from.CurrentMovementSpeed()), false);
}

bool GameUtils::IsMinimumDistanceTo_DoubleJumpOverReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, 500.0f / std::sqrt(from.CurrentMovementSpeed()), false);
}

bool GameUtils::IsMinimumDistanceTo_JumpAttackReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, 800.0f, false);
}

bool GameUtils::IsMinimumDistanceTo_DoubleJumpAttackReached(const CharacterBase& from, const CharacterBase& to) {
  return WithinDistance(from, to, 1400.0f, false);
}

bool GameUtils::ConditionsTo_MoveReached(const SkeletonController& rig) {
  if ((rig.IsWhileHit && !rig.IsWhileJump && !rig.IsWhileBlock) || rig.IsWhileCharge || rig.IsWhileMageCharge)
    return false;
  // Only the archer's jump attack lets it steer in the air.
  if (rig.CurrentAnimation == EnumSkeletonAnimation::AttackWhileJump && rig.Type != EnumClass::Archer) return false;
  if (rig.IsWhileJump && rig.IsWhileAttack && rig.Type == EnumClass::Mage) return false;
  return rig.CurrentAnimation != EnumSkeletonAnimation::Lay && rig.CurrentAnimation != EnumSkeletonAnimation::Stand;
}

bool GameUtils::IsOffensiveSkill(EnumSkillType skill) {
  const auto value = static_cast<int32_t>(skill);
  return IsTwoSidedSkill(value) || skill == EnumSkillType::SpearThrow || skill == EnumSkillType::PreciseBlow;
}

bool GameUtils::IsDefensiveSkill(EnumSkillType skill) {
  const auto value = static_cast<int32_t>(skill);
  return IsTwoSidedSkill(value) || skill == EnumSkillType::ElectricField || skill == EnumSkillType::Heal ||
         skill == EnumSkillType::A_Heal;
}

std::optional<std::vector<EnumSkillType>> GameUtils::GetSynergySkill(EnumSkillType skill) {
  switch (skill) {
    case EnumSkillType::PreciseBlow:
      return std::vector{EnumSkillType::ShadowJump};
    case EnumSkillType::ShadowJump:
      return std::vector{EnumSkillType::PreciseBlow};
    case EnumSkillType::ShurikenToss:
      return std::vector{EnumSkillType::ShadowTeleport};
    default:
      return std::nullopt;
  }
}

const std::vector<std::string>& GameUtils::ArtifactsColorizedColorsList() {
  static const std::vector<std::string> colors = {"#00baff", "#00d2ff", "#00eaff", "#00ffff",
                                                  "#2cffd3", "#67ff98", "#b2ff4e", "#ffff00"};
  return colors;
}

std::string GameUtils::GetColorizedText(std::string_view text, const std::vector<std::string>* colors) {
  // An empty list would leave no colour to cycle through.
  const std::vector<std::string>& list = colors && !colors->empty() ? *colors : ArtifactsColorizedColorsList();
  std::string out;
  size_t next = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    Engine::Utf8::Decode(text, pos);
    out += "<color=";
    out += list[next++ % list.size()];
    out += '>';
    out.append(text.substr(start, pos - start));
    out += "</color>";
  }
  return out;
}

}  // namespace Quenthal
