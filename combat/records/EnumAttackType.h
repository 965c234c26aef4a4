#pragma once
// The kinds of a fighter's blow: the three steps of the basic chain, the
// blow from a jump, a skill's and a stab. Class records name the damage
// share of each by number ("PercentDamagePerAttack_0" ...), so values never
// change.

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumAttackType : int {
  AttackChain1 = 0,
  AttackChain2 = 1,
  AttackChain3 = 2,
  AttackFromJump = 3,
  AttackSkill = 4,
  AttackStab = 5,
  None = 6,
};

template <>
struct EnumNames<EnumAttackType> {
  static constexpr auto entries = EnumTable<EnumAttackType::None>({
      {EnumAttackType::AttackChain1, "AttackChain1"},
      {EnumAttackType::AttackChain2, "AttackChain2"},
      {EnumAttackType::AttackChain3, "AttackChain3"},
      {EnumAttackType::AttackFromJump, "AttackFromJump"},
      {EnumAttackType::AttackSkill, "AttackSkill"},
      {EnumAttackType::AttackStab, "AttackStab"},
      {EnumAttackType::None, "None"},
  });
};

}  // namespace Quenthal
