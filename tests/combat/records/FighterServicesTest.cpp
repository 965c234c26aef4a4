// What the widgets read of the fighters: the stat icons.

#include <gtest/gtest.h>

#include "combat/records/ItemStats.h"

namespace {

using namespace Quenthal;

// Health uses the defence icon, not one named after itself. The critical hit statistics, elemental
// damage, gold gain and power have no icon and give an empty name, and so does a value outside the
// enum, such as -1. A caller therefore has to treat an empty name as "show no icon". A statistic
// that gains an icon must move out of the empty group here.
TEST(StatIcons, EveryStatWithAnIconNamesItAndTheRestGiveNone) {
  const std::pair<EnumItemStat, const char*> cases[] = {
      {EnumItemStat::HP, "iconBaseStatisticDefense"},
      {EnumItemStat::Damage, "iconBaseStatisticDamage"},
      {EnumItemStat::HPRegeneration, "iconEffectHpRegeneration"},
      {EnumItemStat::MovementSpeed, "iconEffectMovementSpeed"},
      {EnumItemStat::DodgeChance, "iconEffectDodgeChance"},
      {EnumItemStat::SlowChance, "iconEffectSlow"},
      {EnumItemStat::DecreaseSkillCooldown, "iconEffectCooldownReduction"},
      {EnumItemStat::StunChance, "iconEffectStun"},
      {EnumItemStat::LifeSteal, "iconEffectVamp"},
      {EnumItemStat::LethalPoisonChance, "iconEffectPoison"},
      {EnumItemStat::BleedingChance, "iconEffectBleeding"},
      {EnumItemStat::AttackSpeed, "iconEffectAttackSpeed"},
      {EnumItemStat::DamagePercentReduction, "iconEffectDamagePercentReduction"},
      {EnumItemStat::ImmobilityTimeReduction, "iconEffectImmobilityTimeReduction"},
      {EnumItemStat::CriticalHitChance, ""},
      {EnumItemStat::CriticalHitDamage, ""},
      {EnumItemStat::DamageFromElement, ""},
      {EnumItemStat::IncreaseGoldGained, ""},
      {EnumItemStat::POWER, ""},
      {static_cast<EnumItemStat>(-1), ""},
  };
  // The number is printed with a failure because the same empty name is expected for several
  // statistics, so the name alone would not tell which one failed.
  for (auto [stat, name] : cases) EXPECT_EQ(ItemStats::GetStatIconName(stat), name) << static_cast<int>(stat);
}

}  // namespace
